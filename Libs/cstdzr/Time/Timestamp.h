#pragma once

#include <cstdint>

/// A point in time, or a duration, in units of 1 / stampsPerSecond().
using TimeStamp = uint64_t;

/// Microseconds since 1970. Set from the wall clock once, then steady: a change of the device's clock moves no timer.
TimeStamp timestamp();

constexpr uint64_t stampsPerSecond()
{
    return 1'000'000;
}

constexpr double stampsPerSecondD()
{
    return static_cast<double>(stampsPerSecond());
}

constexpr TimeStamp secondsToStamps(double seconds)
{
    return seconds > 0.0 ? static_cast<TimeStamp>(seconds * stampsPerSecondD()) : 0;
}

constexpr double stampsToSeconds(TimeStamp stamps)
{
    return static_cast<double>(stamps) / stampsPerSecondD();
}

/// Moves the running clock on, so that a test need not sit out a time-out.
void skipTime(TimeStamp stamps);

/// While one exists, timestamp() stands still and moves only when told to. Create it before the timers it is to drive.
class ManualClock
{
public:
    ManualClock();
    explicit ManualClock(TimeStamp start);
    ~ManualClock();

    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void advance(TimeStamp stamps);
    void advanceSeconds(double seconds) { advance(secondsToStamps(seconds)); }
};
