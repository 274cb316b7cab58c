#pragma once

#include "Classes/Utils/Timers/Timer.h"
#include "Engine/Core/Time/DateTime.h"
#include "Engine/UI/UIControl.h"

/// Counts down in hours and minutes, and through the last minute in seconds. Its layout gives it the labels "Hours" and
/// "Minutes" and, to blink between them, "ColonHM". It rests while it is off the screen.
class UIStrangeHMTimer final : public Pelma::UIControl
{
public:
    using UIControl::UIControl;

    /// By the device's clock.
    void Start(const Pelma::DateTime& newEndTime);
    void Stop();
    void SetBlinkInterval(float seconds);

    void WillBecomeVisible() override;
    void WillBecomeInvisible() override;
    void CopyDataFrom(Pelma::UIControl* source) override;

private:
    void RefreshTimer(std::int64_t elapsed);
    void UpdateText();
    void OnTextTimer(Timer* timer, float elapsed);
    void OnBlinkTimer();

    Pelma::DateTime endTime;
    std::int64_t remaining = 0; ///< seconds
    float blinkInterval = 0.5f;
    bool running = false;
    Timer textTimer;
    Timer blinkTimer;
};
