#pragma once

#include "Engine/Core/Math/Vector2.h"

#include <array>

namespace Pelma
{
/// The state of the gamepad. Buttons read 0 to 1; axes -1 to 1 with y up, and exactly 0 at rest.
class GamepadDevice
{
public:
    enum eElement
    {
        ELEMENT_BUTTON_A = 0,
        ELEMENT_BUTTON_B = 1,
        ELEMENT_BUTTON_X = 2,
        ELEMENT_BUTTON_Y = 3,
        ELEMENT_LEFT_SHOULDER = 4,
        ELEMENT_RIGHT_SHOULDER = 5,
        ELEMENT_LEFT_TRIGGER = 6,
        ELEMENT_RIGHT_TRIGGER = 7,
        ELEMENT_LEFT_STICK_X,
        ELEMENT_LEFT_STICK_Y,
        ELEMENT_RIGHT_STICK_X,
        ELEMENT_RIGHT_STICK_Y,
        ELEMENT_DPAD_X,
        ELEMENT_DPAD_Y,

        ELEMENT_COUNT
    };

    enum eProfile
    {
        PROFILE_SIMPLE = 0,
        PROFILE_EXTENDED = 2 ///< has sticks and triggers
    };

    /// From the first time that a pad is plugged in or the keyboard is used as one.
    bool IsConnected() const { return connected; }
    eProfile GetProfile() const { return connected ? PROFILE_EXTENDED : PROFILE_SIMPLE; }

    float GetElementValue(eElement element) const { return values[element]; }
    Vector2 GetLeftStick() const { return {values[ELEMENT_LEFT_STICK_X], values[ELEMENT_LEFT_STICK_Y]}; }
    Vector2 GetRightStick() const { return {values[ELEMENT_RIGHT_STICK_X], values[ELEMENT_RIGHT_STICK_Y]}; }
    Vector2 GetDirectionalPad() const { return {values[ELEMENT_DPAD_X], values[ELEMENT_DPAD_Y]}; }

private:
    friend class InputSystem;

    bool connected = false;
    std::array<float, ELEMENT_COUNT> values{};
};
} // namespace Pelma
