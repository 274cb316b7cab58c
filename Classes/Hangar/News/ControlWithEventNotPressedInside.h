#pragma once

#include "Engine/UI/UIControl.h"

/// A control that tells when a press on it stops being one: the finger lifted or gone outside, or the touch cancelled.
class ControlWithEventNotPressedInside : public Pelma::UIControl
{
public:
    static constexpr int EVENT_NOT_PRESSED_INSIDE = 11;

    using UIControl::UIControl;

    bool SystemProcessInput(Pelma::UIEvent* event) override;
    void InputCancelled(Pelma::UIEvent* event) override;
};
