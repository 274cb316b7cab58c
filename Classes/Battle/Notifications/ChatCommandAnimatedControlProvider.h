#pragma once

namespace Pelma
{
class UIControl;
}

/// Answers the control over which a vehicle's chat-command animation plays: the marker over the vehicle, or its mark
/// on the minimap. A host has no children of its own, since an animation's end removes every child of its host.
class ChatCommandAnimatedControlProvider
{
public:
    /// Null when the vehicle has no such control.
    virtual Pelma::UIControl* GetChatCommandAnimatedControl(int vehicleID) = 0;

protected:
    ~ChatCommandAnimatedControlProvider() = default;
};
