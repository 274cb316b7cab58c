/*
 * Wraps touches, keys and gamepad values in timestamped events. Touches and keys go to the UI
 * control system, gamepad changes to the registered callbacks. Gamepad values are stored as well,
 * so the game can also poll them.
 */
#include "Engine/Application/Input/InputSystem.h"

#include "Engine/Core/Time/SystemTimer.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/UI/UIControlSystem.h"

namespace Pelma
{
namespace
{
UIEvent MakeEvent(UIEvent::ePhase phase, int id, const Vector2& point = {})
{
    UIEvent event;
    event.phase = phase;
    event.id = id;
    event.point = point;
    event.timestamp = SystemTimer::AbsoluteSeconds();
    return event;
}
} // namespace

InputSystem::CallbackId InputSystem::AddGamepadCallback(Function<void(UIEvent*)> callback)
{
    gamepadCallbacks.emplace(++lastCallbackId, std::move(callback));
    return lastCallbackId;
}

void InputSystem::SendTouch(UIEvent::ePhase phase, int id, const Vector2& point, int tapCount)
{
    const Size2i screen = VirtualCoordinatesSystem::Instance()->GetVirtualScreenSize();
    UIEvent event = MakeEvent(phase, id, cursorPinned ? Vector2(screen.dx / 2.0f, screen.dy / 2.0f) : point);
    event.tapCount = tapCount;
    UIControlSystem::Instance()->OnInput(event);
}

void InputSystem::SendKey(int key)
{
    UIControlSystem::Instance()->OnInput(MakeEvent(UIEvent::PHASE_KEY, key));
}

void InputSystem::SendGamepadElement(GamepadDevice::eElement element, float value)
{
    // The new value is stored before a callback runs, so polling from inside one already sees it;
    // an unchanged value notifies nobody.
    if (std::exchange(gamepad.values[element], value) == value)
    {
        return;
    }
    gamepad.connected = true;
    // The copy keeps the loop valid while callbacks add or remove entries; the lookup skips one
    // that was removed meanwhile.
    for (const auto listeners = gamepadCallbacks; const auto& [id, callback] : listeners)
    {
        if (gamepadCallbacks.contains(id))
        {
            UIEvent event = MakeEvent(UIEvent::PHASE_MOVE, element, Vector2(value, 0));
            callback(&event);
        }
    }
}

void InputSystem::SetGamepadConnected(bool connected)
{
    if (!connected)
    {
        // Must come before the flag is cleared, since releasing an element that is not at 0 sets
        // `connected` to true again.
        ReleaseAll();
    }
    gamepad.connected = connected;
}

void InputSystem::ReleaseAll()
{
    keyboard.ClearAllKeys();
    for (int element = 0; element < GamepadDevice::ELEMENT_COUNT; ++element)
    {
        SendGamepadElement(GamepadDevice::eElement(element), 0.0f);
    }
}
} // namespace Pelma
