#pragma once

#include "Classes/Battle/Controls/JoypadAnalogState.h"

#include <set>

/// Reads the installed on-screen joypad and the gamepad once a frame and tells its listeners when the movement
/// changes: the camera controller, the avatar, which sends it to the server, and the direction node under the vehicle.
/// Listeners and the joypad are borrowed; listeners must not add or remove listeners while they are told. Main thread
/// only.
class JoypadController
{
public:
    class OnStateChangeListener
    {
    public:
        virtual void OnJoypadStateChange(const JoypadAnalogState& previous, const JoypadAnalogState& current) = 0;

    protected:
        ~OnStateChangeListener() = default;
    };

    /// Stick components below this count as at rest.
    static constexpr float kStickRest = 0.01f;

    /// The gamepad overrides the joypad for a frame in which its stick is off rest. `dt` is not used.
    void Update(float dt);
    /// Tells everyone that the vehicle stops.
    void ResetState();
    /// Forgets the listeners, and the state without telling anyone.
    void Clear();

    void AddListener(OnStateChangeListener* listener) { listeners.insert(listener); }
    void RemoveListener(OnStateChangeListener* listener) { listeners.erase(listener); }

    /// Null for none, which stops all notifications: call `ResetState` first. The next `Update` tells even a rest.
    void SetJoypad(JoypadAnalogStateProvider* newJoypad);
    JoypadAnalogStateProvider* GetJoypad() const { return joypad; }
    const JoypadAnalogState& GetState() const { return state; }

private:
    void Notify(const JoypadAnalogState& candidate);

    std::set<OnStateChangeListener*> listeners;
    JoypadAnalogState state;
    JoypadAnalogStateProvider* joypad = nullptr;
    bool forceNotify = true;
};
