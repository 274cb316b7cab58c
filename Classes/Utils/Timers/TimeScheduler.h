#pragma once

#include "Engine/Core/Base/Singleton.h"

#include <cstddef>
#include <vector>

class Timer;

/// Fires every `Timer`, earliest first. Its clock starts at 0 and moves only in `Update`. Main thread only.
class TimeScheduler final : public Pelma::Singleton<TimeScheduler>
{
public:
    /// The timer is borrowed. A negative delay counts as 0.
    void Schedule(Timer* timer, float delay);
    void Unschedule(const Timer* timer);

    /// Once a frame. Advances by `SystemTimer::realFrameDelta`, not by the game time that is passed in, and fires
    /// what is due strictly before the clock; so a timer started by a handler waits for the next frame at least.
    void Update(float gameTimeElapsed = 0.0f);

private:
    struct ScheduledTimer
    {
        Timer* timer;
        double due;
    };

    void RemoveAt(std::size_t index);
    void SiftUp(std::size_t index);
    void SiftDown(std::size_t index);

    std::vector<ScheduledTimer> heap; // the earliest on top
    double clock = 0.0;               // seconds; a float would stop counting frames after a few days
};
