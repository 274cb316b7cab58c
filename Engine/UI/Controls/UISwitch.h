#pragma once

#include "Engine/UI/UIControl.h"

namespace Pelma
{
/// A switch with two sides: left is off, right is on. A tap turns it over. EVENT_VALUE_CHANGED comes with every
/// change, from code too (with no caller data then), and never without one.
/// Frames of its sprite: 0 off, 1 on, and 2 and 3 the same while disabled, when the sprite has them.
class UISwitch : public UIControl
{
public:
    explicit UISwitch(const Rect& rect = Rect());

    bool GetIsLeftSelected() const { return leftSelected; }
    void SetIsLeftSelected(bool left);

    void SetDisabled(bool disabled, bool hierarchic = true) override;
    void Input(UIEvent* event) override;
    void CopyDataFrom(UIControl* source) override;
    void LoadFromYamlNodeCompleted() override;

private:
    void Turn(bool left, UIEvent* event);
    void RefreshFrame();

    bool leftSelected = true;
};
} // namespace Pelma
