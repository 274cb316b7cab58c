#pragma once

#include "Engine/UI/UIControl.h"

/// One section of what a vehicle carries. It dims its children, the slots, while it is pressed or disabled.
class UIHangarTankInventoryPanel final : public Pelma::UIControl
{
public:
    static constexpr Pelma::Color NORMAL_BG_COLOR{1, 1, 1, 1};
    static constexpr Pelma::Color DISABLED_BG_COLOR{1, 1, 1, 0.5f};

    using UIControl::UIControl;

    void SetDisabled(bool disabled, bool hierarchic = true) override;
    void Input(Pelma::UIEvent* event) override;
    void InputCancelled(Pelma::UIEvent* event) override;
    void WillDisappear() override { wasPressed = false; }

private:
    void SetChildrenSlotsState(const Pelma::Color& contentColor, const Pelma::Color& backgroundColor);

    bool wasPressed = false;
};
