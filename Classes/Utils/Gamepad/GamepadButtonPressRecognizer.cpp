/*
 * Turns an element's analogue value into press and release messages, with two thresholds and a
 * band between them where the state holds.
 */
#include "Classes/Utils/Gamepad/GamepadButtonPressRecognizer.h"

#include <algorithm>

namespace
{
constexpr float kHysteresis = 0.05f;
}

// A level of 0.5 presses at 0.55 and releases at 0.45. The limits keep both ends reachable: level
// 1 presses at 1, level 0 releases at 0.
GamepadButtonPressRecognizer::GamepadButtonPressRecognizer(Element element, Pelma::Message message, float level,
                                                           int mode)
    : GamepadEventRecognizer(element, std::move(message))
    , mode(mode)
    , pressThreshold(std::min(level + kHysteresis, 1.0f))
    , releaseThreshold(std::max(level - kHysteresis, 0.0f))
{
}

void GamepadButtonPressRecognizer::ProcessGamepadElementStateChange(Element changedElement, float value)
{
    if (changedElement != element)
    {
        return;
    }
    if (value >= pressThreshold)
    {
        // Only a change of state fires.
        if (!std::exchange(pressed, true))
        {
            Fire(FIRE_ON_PRESS);
        }
    }
    else if (value <= releaseThreshold)
    {
        if (std::exchange(pressed, false))
        {
            Fire(FIRE_ON_RELEASE);
        }
    }
}

void GamepadButtonPressRecognizer::Fire(Mode occasion)
{
    if (mode & occasion)
    {
        message(this);
    }
}
