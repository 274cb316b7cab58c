#pragma once

#include "Classes/Utils/Timers/Timer.h"
#include "Engine/Core/Base/BaseObject.h"

#include <cstdint>

/// Counts the whole real seconds that the player spends on a screen or in a state.
class ScreenTimer final : public Pelma::BaseObject, public TimerListener
{
public:
    ScreenTimer();
    ~ScreenTimer() override;

    /// A running timer keeps its count.
    void Start(std::uint32_t startValue = 0);
    /// Clears the count, so read it first.
    void Stop();
    std::uint32_t GetSeconds() const { return seconds; }
    bool IsRunning() const { return timer.IsActive(); }

    void OnTimer(Timer* timer) override;

private:
    std::uint32_t seconds = 0;
    Timer timer;
};
