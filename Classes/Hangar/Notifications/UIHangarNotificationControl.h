#pragma once

#include "Engine/Core/Base/Message.h"
#include "Engine/UI/UIControl.h"

#include <optional>

class HangarNotification;

/// A panel that slides in at the top of the hangar to show one notification. The player pushes it back up to dismiss
/// it.
class UIHangarNotificationControl : public Pelma::UIControl
{
public:
    enum SetupResult
    {
        SETUP_SHOW = 0,
        /// Used up without being shown.
        SETUP_CONSUMED = 1,
        /// To be tried again later.
        SETUP_NOT_NOW = 2,
    };

    explicit UIHangarNotificationControl(const Pelma::Rect& rect = Pelma::Rect());

    /// Fills the panel; it starts by clearing what the last notification left.
    virtual int Setup(HangarNotification* notification) = 0;
    /// Clears what `Setup` filled.
    virtual void OnClosed() {}
    /// Whether the panel asks the player to act with a button of its own; such a panel stays up longer.
    virtual bool AsksToAct() const { return false; }

    /// Called with the control as caller once the player wants the panel gone.
    void SetCallbackOnClose(const Pelma::Message& message) { closeCallback = message; }
    /// An inactive panel, one that slides out, ignores every touch; what lies under its card hears none of them.
    void SetActive(bool isActive);
    bool IsActive() const { return active; }
    /// Whether a finger that came down on the panel while it was up is still on it, as on a button about to be let go.
    bool IsHeld() const { return heldTouch.has_value(); }

    bool SystemInput(Pelma::UIEvent* event) override;
    void Input(Pelma::UIEvent* event) override;

protected:
    ~UIHangarNotificationControl() override = default;

    /// For the buttons of the panels, which close it once they have acted.
    void Close();

private:
    Pelma::Message closeCallback;
    Pelma::Vector2 lastTouch;
    std::optional<int> heldTouch;
    bool active = true;
};
