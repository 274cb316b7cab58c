#pragma once

#include "Classes/Battle/Screens/UIScreenEx.h"
#include "Engine/UI/Controls/UIButton.h"

/// A battle button that does not take the touches it reacts to: a touch that starts on it goes on to the controls
/// below, above all the input layer, so that the same finger can turn the camera. It presses only when the finger is
/// lifted within the tap radius of where it came down; moving farther releases it. Not transparent, it is a plain
/// button.
class UITransparentButton : public Pelma::UIButton, public UIScreenDelegate
{
public:
    explicit UITransparentButton(const Pelma::Rect& rect = Pelma::Rect(), bool rectInAbsoluteCoordinates = false);

    /// How far, in points, the finger may move between down and up and still press.
    void SetDeltaForTap(float radius) { tapDeltaSquared = radius * radius; }
    void SetTransparent(bool newTransparent);
    bool IsTransparent() const { return transparent; }
    bool IsTracking() const { return downPoint != Pelma::Vector2(); }

    void SetInputEnabled(bool enabled, bool hierarchic = true) override;
    void SetDisabled(bool disabled, bool hierarchic = true) override;
    void SystemDidAppear() override;
    void SystemDidDisappear() override;
    bool SystemProcessInput(Pelma::UIEvent* event) override;
    void SystemInputCancelled(Pelma::UIEvent* event) override;
    void WillBecomeInvisible() override;
    /// The screen tells of a touch that the system cancelled.
    void OnCancelInput(const Pelma::UIEvent* event) override;

private:
    /// A copy of the event as this button sees it.
    Pelma::UIEvent Claimed(const Pelma::UIEvent& event) const;
    /// Lets go of the tracked touch everywhere, without a press.
    void CancelTrackedInputs();
    void Forget();
    void ShowReleased();
    void RegisterWithScreen();
    void UnregisterFromScreen();

    /// Where the tracked touch came down; (0, 0) for none.
    Pelma::Vector2 downPoint;
    float tapDeltaSquared = 0.0f;
    /// The battle screen this button is registered with.
    UIScreenEx* screen = nullptr;
    bool transparent = true;
};
