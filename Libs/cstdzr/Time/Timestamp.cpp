#include "Libs/cstdzr/Time/Timestamp.h"

#include <atomic>
#include <ctime>

namespace
{
/// 0 while the real clock runs.
std::atomic<TimeStamp> s_manualTime = 0;
std::atomic<TimeStamp> s_skippedTime = 0;

TimeStamp readClock(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<TimeStamp>(time.tv_sec) * stampsPerSecond() + time.tv_nsec / 1000;
}
} // namespace

TimeStamp timestamp()
{
    if (const TimeStamp manualTime = s_manualTime.load(std::memory_order_relaxed))
    {
        return manualTime;
    }

    // The boot clock goes on while the device sleeps, as the server's time-outs do.
    static const TimeStamp bootTime = readClock(CLOCK_REALTIME) - readClock(CLOCK_BOOTTIME);
    return bootTime + readClock(CLOCK_BOOTTIME) + s_skippedTime.load(std::memory_order_relaxed);
}

void skipTime(TimeStamp stamps)
{
    s_skippedTime += stamps;
}

ManualClock::ManualClock()
    : ManualClock(timestamp())
{
}

ManualClock::ManualClock(TimeStamp start)
{
    s_manualTime = start;
}

ManualClock::~ManualClock()
{
    s_manualTime = 0;
}

void ManualClock::advance(TimeStamp stamps)
{
    s_manualTime += stamps;
}
