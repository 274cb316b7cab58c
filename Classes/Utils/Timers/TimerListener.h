#pragma once

class Timer;

/// An owner that wants to hear its timers fire.
class TimerListener
{
public:
    virtual void OnTimer(Timer* timer) = 0;
    virtual ~TimerListener() = default;
};
