/*
 * Translates SDL controller events into the engine's gamepad elements. `OnEvent` opens and closes
 * controllers and passes button and axis events to `Send`, which looks the source up in a binding
 * table and hands the signed value to `InputSystem`. Axis values first go through `ReadAxis`,
 * which removes the dead zone.
 */
#include "Engine/Desktop/Input/GamepadInput.h"

#include "Engine/Application/Input/InputSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Pelma::GamepadInput
{
namespace
{
/// A worn stick never quite returns to the centre, and the game takes any value at all for steering.
constexpr float kDeadZone = 0.15f;

// `source` is an SDL button or axis number, depending on the table that holds it. `sign` lets two
// buttons share one element: the left and right of the pad give -1 and 1 on `ELEMENT_DPAD_X`.
struct Binding
{
    int source;
    GamepadDevice::eElement element;
    float sign = 1.0f;
};

constexpr Binding kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, GamepadDevice::ELEMENT_BUTTON_A},
    {SDL_CONTROLLER_BUTTON_B, GamepadDevice::ELEMENT_BUTTON_B},
    {SDL_CONTROLLER_BUTTON_X, GamepadDevice::ELEMENT_BUTTON_X},
    {SDL_CONTROLLER_BUTTON_Y, GamepadDevice::ELEMENT_BUTTON_Y},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadDevice::ELEMENT_LEFT_SHOULDER},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadDevice::ELEMENT_RIGHT_SHOULDER},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadDevice::ELEMENT_DPAD_X},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadDevice::ELEMENT_DPAD_X, -1.0f},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadDevice::ELEMENT_DPAD_Y},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadDevice::ELEMENT_DPAD_Y, -1.0f},
};

// SDL counts a stick's Y axis as positive downwards, so the sign turns it over to make up
// positive, as the D-pad has it above.
constexpr Binding kAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, GamepadDevice::ELEMENT_LEFT_STICK_X},
    {SDL_CONTROLLER_AXIS_LEFTY, GamepadDevice::ELEMENT_LEFT_STICK_Y, -1.0f},
    {SDL_CONTROLLER_AXIS_RIGHTX, GamepadDevice::ELEMENT_RIGHT_STICK_X},
    {SDL_CONTROLLER_AXIS_RIGHTY, GamepadDevice::ELEMENT_RIGHT_STICK_Y, -1.0f},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, GamepadDevice::ELEMENT_LEFT_TRIGGER},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, GamepadDevice::ELEMENT_RIGHT_TRIGGER},
};

// A source without an entry in the table sends nothing.
void Send(std::span<const Binding> bindings, int source, float value)
{
    for (const Binding& binding : bindings)
    {
        if (binding.source == source)
        {
            InputSystem::Instance()->SendGamepadElement(binding.element, value * binding.sign);
        }
    }
}

// Rescales what lies beyond the dead zone to the full range, so that the value grows from 0 at its
// edge instead of jumping to 0.15. A raw 16384 is about 0.5 and gives (0.5 - 0.15) / 0.85, about
// 0.41. The clamp also takes in -32768, which divides to slightly below -1.
float ReadAxis(Sint16 raw)
{
    const float value = float(raw) / SDL_JOYSTICK_AXIS_MAX;
    return std::copysign(std::clamp((std::abs(value) - kDeadZone) / (1.0f - kDeadZone), 0.0f, 1.0f), value);
}
} // namespace

void OnEvent(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_CONTROLLERDEVICEADDED:
        // SDL reports buttons and axes only for controllers that are open. Here `which` is a
        // device index, whereas on removal it is an instance id, hence the lookup there.
        if (SDL_GameControllerOpen(event.cdevice.which))
        {
            InputSystem::Instance()->SetGamepadConnected(true);
        }
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        InputSystem::Instance()->SetGamepadConnected(false);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        Send(kButtons, event.cbutton.button, event.cbutton.state == SDL_PRESSED ? 1.0f : 0.0f);
        break;
    case SDL_CONTROLLERAXISMOTION:
        Send(kAxes, event.caxis.axis, ReadAxis(event.caxis.value));
        break;
    }
}
} // namespace Pelma::GamepadInput
