/*
 * Declares a two-state control that reports changes to one optional delegate.
 */
#pragma once

#include "Classes/UICommon/Buttons/UICheckBoxDelegate.h"
#include "Engine/UI/UIControl.h"

/// Toggles when tapped. Frame 0 of its sprite is unchecked, frame 1 checked.
class UICheckBox : public Pelma::UIControl
{
public:
    explicit UICheckBox(const Pelma::Rect& rect = {}, bool rectInAbsoluteCoordinates = false);
    UICheckBox(const std::string& spritePath, const Pelma::Rect& rect, bool rectInAbsoluteCoordinates = false);

    bool GetChecked() const { return checked; }
    // Notifies on request even when the value stays the same, so a delegate that calls back with
    // notify set would recurse.
    void SetChecked(bool isChecked, bool notify);
    // Held as a plain pointer: clear it with null before the delegate is destroyed.
    void SetDelegate(UICheckBoxDelegate* newDelegate) { delegate = newDelegate; }

    void LoadFromYamlNodeCompleted() override;
    void CopyDataFrom(Pelma::UIControl* source) override;

private:
    void OnClick();

    bool checked = false;
    UICheckBoxDelegate* delegate = nullptr;
};
