/*
 * Keeps a timer's state in step with its entry in the scheduler. A start first undoes the previous
 * one, then stores the callback and schedules the timer; `Activate` tells the listener, then the
 * callback, and then schedules a repeating timer again.
 */
#include "Classes/Utils/Timers/Timer.h"

#include "Classes/Utils/Timers/TimeScheduler.h"

namespace
{
void CallMessage(const Pelma::Message& message)
{
    message(nullptr);
}
} // namespace

Timer::Timer(TimerListener* listener)
    : listener(listener)
{
}

Timer::~Timer()
{
    if (destroyedWhileFiring)
    {
        *destroyedWhileFiring = true;
    }
    Stop();
}

void Timer::Start(float seconds, bool repeating, const Pelma::Message& message)
{
    StartWith(seconds, repeating, [message](Timer*, float) { CallMessage(message); });
}

void Timer::StartWith(float seconds, bool repeating, Callback newCallback)
{
    // Drops the pending entry, so a restarted timer is scheduled only once.
    Stop();
    callback = std::move(newCallback);
    interval = seconds;
    repeat = repeating;
    Schedule();
}

void Timer::Stop()
{
    if (TimeScheduler* scheduler = TimeScheduler::Instance(); scheduler && active)
    {
        scheduler->Unschedule(this);
    }
    active = false;
    repeat = false;
    callback = nullptr;
}

void Timer::Schedule()
{
    // Objects that die after the scheduler at exit may still start their timers.
    if (TimeScheduler* scheduler = TimeScheduler::Instance())
    {
        scheduler->Schedule(this, interval);
        active = true;
    }
}

void Timer::Activate(float elapsed)
{
    // A handler may destroy the timer. The destructor then sets this local, and from there on no
    // member may be touched.
    bool destroyed = false;
    destroyedWhileFiring = &destroyed;
    active = false;

    if (listener)
    {
        listener->OnTimer(this);
    }
    if (!destroyed)
    {
        callback(this, elapsed);
    }
    if (destroyed)
    {
        return;
    }
    destroyedWhileFiring = nullptr;

    const bool restarted = active;
    if (restarted)
    {
        return;
    }
    if (repeat)
    {
        // The full interval again: lateness in `elapsed` is not subtracted.
        Schedule();
    }
    else
    {
        callback = nullptr;
    }
}
