#pragma once

union SDL_Event;

/// Passes real gamepads on to `InputSystem`; several act as one.
namespace Pelma::GamepadInput
{
/// Ignores events of other kinds.
void OnEvent(const SDL_Event& event);
} // namespace Pelma::GamepadInput
