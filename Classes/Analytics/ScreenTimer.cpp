/*
 * Adds one to a counter at each tick of a one-second timer; starting sets the counter, and
 * stopping clears it.
 */
#include "Classes/Analytics/ScreenTimer.h"

ScreenTimer::ScreenTimer()
    : timer(this)
{
}

ScreenTimer::~ScreenTimer() = default;

void ScreenTimer::Start(std::uint32_t startValue)
{
    if (!timer.IsActive())
    {
        seconds = startValue;
        timer.Start(1.0f, true);
    }
}

void ScreenTimer::Stop()
{
    timer.Stop();
    seconds = 0;
}

void ScreenTimer::OnTimer(Timer* /*timer*/)
{
    ++seconds;
}
