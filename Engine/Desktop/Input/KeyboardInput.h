#pragma once

struct SDL_KeyboardEvent;

/// Esc is the back key. The other keys edit the text field that has the focus; without one they are a gamepad.
namespace Pelma::KeyboardInput
{
void OnKey(const SDL_KeyboardEvent& event);
void OnText(const char* utf8);
/// Once a frame: has the system compose text while a field is shown, or, where that brings up a keyboard on the
/// screen, only while one is being edited.
void Update();
} // namespace Pelma::KeyboardInput
