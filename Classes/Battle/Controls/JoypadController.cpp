/*
 * Merges two movement sources into one state a frame and passes changes on. Update takes the
 * joypad's state, lets a gamepad that is off rest replace it, and calls Notify when the movement
 * differs or a notification is forced. SetJoypad forces one and starts again from rest. Without a
 * joypad the gamepad is not read either.
 */
#include "Classes/Battle/Controls/JoypadController.h"

#include "Engine/Application/Input/InputSystem.h"

#include <cmath>

namespace
{
float AtRestIfNear(float value)
{
    return std::abs(value) < JoypadController::kStickRest ? 0.0f : value;
}
} // namespace

void JoypadController::Update(float /*dt*/)
{
    if (!joypad)
    {
        return;
    }
    JoypadAnalogState candidate = joypad->GetJoypadAnalogState();

    const Pelma::GamepadDevice& gamepad = Pelma::InputSystem::Instance()->GetGamepadDevice();
    if (gamepad.IsConnected())
    {
        const Pelma::Vector2 stick = gamepad.GetProfile() == Pelma::GamepadDevice::PROFILE_EXTENDED
                                         ? gamepad.GetLeftStick()
                                         : gamepad.GetDirectionalPad();
        const Pelma::Vector2 off(AtRestIfNear(stick.x), AtRestIfNear(stick.y));
        if (off.x != 0 || off.y != 0)
        {
            candidate = JoypadAnalogState::GetJoypadStateFromVector(off);
        }
    }

    if (!forceNotify && candidate.SameMovement(state))
    {
        return;
    }
    // The flag is cleared here alone, so a forced notification waits through frames without a
    // joypad.
    Notify(candidate);
    forceNotify = false;
}

void JoypadController::ResetState()
{
    Notify(JoypadAnalogState());
}

void JoypadController::Clear()
{
    listeners.clear();
    state = JoypadAnalogState();
}

void JoypadController::SetJoypad(JoypadAnalogStateProvider* newJoypad)
{
    forceNotify = true;
    joypad = newJoypad;
    state = JoypadAnalogState();
}

void JoypadController::Notify(const JoypadAnalogState& candidate)
{
    // Listeners must not change the set while they are told: a frame allocates nothing.
    for (OnStateChangeListener* listener : listeners)
    {
        listener->OnJoypadStateChange(state, candidate);
    }
    // Stored after the loop, so GetState still returns the previous state inside a listener.
    state = candidate;
}
