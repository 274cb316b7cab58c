#pragma once

#include "Engine/UI/UIControl.h"

/// A row of toggles, its children, which take no input themselves. One stroke across several sets them all to the
/// opposite of what the first one was; leaving the row takes the stroke back.
class UICategoryFilter final : public Pelma::UIControl
{
public:
    using UIControl::UIControl;

    /// All chosen filters as much as none chosen, so a stroke that ends so may clear the row.
    void SetResetAllIfAllSelected(bool reset) { resetAllIfAllSelected = reset; }
    /// Sent at the end of each stroke.
    void SetFilterChangedMessage(const Pelma::Message& message) { changedMessage = message; }

    void AddSelectedControl(Pelma::UIControl* button);

    void Input(Pelma::UIEvent* event) override;
    void InputCancelled(Pelma::UIEvent* event) override;

private:
    struct TouchedButton
    {
        Pelma::RefPtr<Pelma::UIControl> button;
        int stateBefore;
    };

    Pelma::UIControl* FindNearestButton(float x) const;
    void BeginStroke(const Pelma::Vector2& point);
    void FollowStroke(const Pelma::Vector2& point);
    void EndStroke();
    void ShowStroke(bool applied);

    bool inside = false;
    bool resetAllIfAllSelected = false;
    int targetState = STATE_NORMAL;
    std::vector<TouchedButton> touched;
    Pelma::Message changedMessage;
};
