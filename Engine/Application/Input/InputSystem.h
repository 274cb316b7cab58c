#pragma once

#include "Engine/Application/Input/GamepadDevice.h"
#include "Engine/Application/Input/KeyboardDevice.h"
#include "Engine/Core/Base/Function.h"
#include "Engine/Core/Base/Singleton.h"
#include "Engine/UI/UIEvent.h"

#include <map>

namespace Pelma
{
/// Where the platform layer hands in what the player does, and where the game reads the gamepad and the keyboard.
class InputSystem final : public Singleton<InputSystem>
{
public:
    using CallbackId = int;

    const GamepadDevice& GetGamepadDevice() const { return gamepad; }
    KeyboardDevice& GetKeyboard() { return keyboard; }

    /// Told of every change of a gamepad element: the event's id is the element and its `point.x` the value.
    /// Callbacks may be added and removed from inside one.
    CallbackId AddGamepadCallback(Function<void(UIEvent*)> callback);
    void RemoveGamepadCallback(CallbackId id) { gamepadCallbacks.erase(id); }

    /// While the cursor is pinned, every touch lands in the centre of the screen.
    void SetCursorPinned(bool pinned) { cursorPinned = pinned; }
    bool IsCursorPinned() const { return cursorPinned; }

    // For the platform layer.

    /// `point` is in virtual coordinates.
    void SendTouch(UIEvent::ePhase phase, int id, const Vector2& point, int tapCount = 1);
    void SendKey(int key);
    /// Also marks the gamepad as connected.
    void SendGamepadElement(GamepadDevice::eElement element, float value);
    void SetGamepadConnected(bool connected);
    /// Lets go of every key and gamepad element.
    void ReleaseAll();

private:
    GamepadDevice gamepad;
    KeyboardDevice keyboard;
    std::map<CallbackId, Function<void(UIEvent*)>> gamepadCallbacks;
    CallbackId lastCallbackId = 0;
    bool cursorPinned = false;
};
} // namespace Pelma
