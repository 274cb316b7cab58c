#pragma once

namespace Pelma
{
class UIControl;
}

/// Answers the control over which a vehicle's chat-command animation plays: the marker over the vehicle, or its mark
/// on the minimap. An animation's end takes off only its own layers, so a host may hold controls of its own.
class ChatCommandAnimatedControlProvider
{
public:
    /// Null when the vehicle has no such control.
    virtual Pelma::UIControl* GetChatCommandAnimatedControl(int vehicleID) = 0;

protected:
    ~ChatCommandAnimatedControlProvider() = default;
};
