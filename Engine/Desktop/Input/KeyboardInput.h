#pragma once

struct SDL_KeyboardEvent;

/// Esc is the back key. The other keys edit the text field that has the focus; without one they are a gamepad.
namespace Pelma::KeyboardInput
{
void OnKey(const SDL_KeyboardEvent& event);
void OnText(const char* utf8);
/// Once a frame: has the system compose text only while a field is being edited.
void Update();
} // namespace Pelma::KeyboardInput
