/*
 * Flips between two states on a tap and shows the state as a sprite frame, 0 for left and 1 for
 * right. Turn is the one path that raises the event; loading, copying and disabling only refresh
 * the frame.
 */
#include "Engine/UI/Controls/UISwitch.h"

#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/UI/UIEvent.h"

namespace Pelma
{
PELMA_REGISTER_CLASS(UISwitch);

namespace
{
constexpr int kDisabledFrames = 2;
} // namespace

UISwitch::UISwitch(const Rect& rect)
    : UIControl(rect)
{
}

void UISwitch::SetIsLeftSelected(bool left)
{
    Turn(left, nullptr);
}

void UISwitch::Turn(bool left, UIEvent* event)
{
    if (left == leftSelected)
    {
        return;
    }
    leftSelected = left;
    // The frame is updated before the event, so handlers see the switch already turned.
    RefreshFrame();
    const RefPtr<UISwitch> self(this); // a handler may take it from its parent
    PerformEventWithData(EVENT_VALUE_CHANGED, event);
}

void UISwitch::SetDisabled(bool disabled, bool hierarchic)
{
    UIControl::SetDisabled(disabled, hierarchic);
    RefreshFrame();
}

void UISwitch::Input(UIEvent* event)
{
    // A finger that slides off before lifting changes nothing.
    if (event->phase == UIEvent::PHASE_ENDED && IsPointInside(event->point))
    {
        Turn(!leftSelected, event);
    }
}

void UISwitch::CopyDataFrom(UIControl* source)
{
    UIControl::CopyDataFrom(source);
    if (const auto* other = dynamic_cast<UISwitch*>(source))
    {
        leftSelected = other->leftSelected;
    }
    RefreshFrame();
}

void UISwitch::LoadFromYamlNodeCompleted()
{
    RefreshFrame();
}

void UISwitch::RefreshFrame()
{
    const Sprite* sprite = GetSprite();
    if (!sprite)
    {
        return;
    }
    const int frame = leftSelected ? 0 : 1;
    // Disabled frames lie two after the normal ones, so right needs frame 3 and thus four frames.
    // With three frames, only left has a disabled look, and right stays on frame 1.
    const bool hasDisabledLook = sprite->GetFrameCount() >= frame + kDisabledFrames + 1;
    SetSpriteFrame(GetDisabled() && hasDisabledLook ? frame + kDisabledFrames : frame);
}
} // namespace Pelma
