#pragma once

#include "Classes/Utils/Timers/TimerListener.h"
#include "Engine/Core/Base/Function.h"
#include "Engine/Core/Base/Message.h"

/// A one-shot or repeating timer on real (unscaled) time, which `TimeScheduler` fires at most once a frame.
/// Its handlers may start, stop and destroy any timer, their own included. Main thread only.
///
///     timer.Start(1.0f, false, {this, &Dialog::Close});                    // a message
///     timer.Start(0.2f, true, Timer::Callback(this, &Screen::OnTick));     // OnTick(Timer*, float elapsed)
///     timer.Start(5.0f, false);                                            // only the listener is told
class Timer
{
public:
    /// Gets the seconds since the timer was started or last fired: its interval and however late it is.
    using Callback = Pelma::Function<void(Timer*, float)>;

    explicit Timer(TimerListener* listener = nullptr);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// The listener is borrowed, is told before the callback, and stays through starts and stops.
    void SetListener(TimerListener* newListener) { listener = newListener; }

    /// A running timer starts over.
    void Start(float seconds, bool repeating, const Pelma::Message& message = {});

    /// A template only so that `{this, &Class::Method}` means the message above.
    template <class = void>
    void Start(float seconds, bool repeating, const Callback& newCallback)
    {
        StartWith(seconds, repeating, newCallback);
    }

    void Stop();

    /// False inside its own handlers, unless they started it again.
    bool IsActive() const { return active; }

private:
    friend class TimeScheduler;

    void StartWith(float seconds, bool repeating, Callback newCallback);
    void Schedule();
    void Activate(float elapsed);

    TimerListener* listener;
    Callback callback;
    float interval = 0.0f;
    bool active = false;
    bool repeat = false;
    bool* destroyedWhileFiring = nullptr; // on the stack of `Activate`
};
