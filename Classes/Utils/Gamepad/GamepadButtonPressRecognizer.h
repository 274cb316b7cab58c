#pragma once

#include "Classes/Utils/Gamepad/GamepadEventRecognizer.h"

/// Makes presses of an analogue button. A value that trembles around the switching level presses only once.
class GamepadButtonPressRecognizer final : public GamepadEventRecognizer
{
public:
    enum Mode
    {
        FIRE_ON_PRESS = 1,
        FIRE_ON_RELEASE = 2,
    };

    /// `level` runs from 0 to 1; `mode` holds `Mode` bits.
    GamepadButtonPressRecognizer(Element element, Pelma::Message message, float level, int mode = FIRE_ON_PRESS);

    void ProcessGamepadElementStateChange(Element changedElement, float value) override;
    /// Held down, as far as this recogniser can tell.
    bool IsPressed() const { return pressed; }

private:
    void Fire(Mode occasion);

    const int mode;
    const float pressThreshold;
    const float releaseThreshold;
    bool pressed = false;
};
