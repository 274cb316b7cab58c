/*
 * Keeps a checked flag and mirrors it in the sprite frame. Taps, loading and copying all go
 * through SetChecked, and of these only a tap notifies the delegate.
 */
#include "Classes/UICommon/Buttons/UICheckBox.h"

#include "Engine/Core/Base/ObjectRegistrator.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UICheckBox);

UICheckBox::UICheckBox(const Rect& rect, bool rectInAbsoluteCoordinates)
    : UIControl(rect, rectInAbsoluteCoordinates)
{
    GetBackground()->SetAlign(ALIGN_HCENTER | ALIGN_VCENTER);
    GetBackground()->SetDrawType(UIControlBackground::DRAW_SCALE_TO_RECT);
    AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &UICheckBox::OnClick});
}

UICheckBox::UICheckBox(const std::string& spritePath, const Rect& rect, bool rectInAbsoluteCoordinates)
    : UICheckBox(rect, rectInAbsoluteCoordinates)
{
    SetSprite(FilePath(spritePath));
}

void UICheckBox::SetChecked(bool isChecked, bool notify)
{
    checked = isChecked;
    if (HasSprite())
    {
        // Without a sprite the flag still changes and the delegate is still told.
        SetSpriteFrame(checked ? 1 : 0);
    }
    if (notify && delegate)
    {
        delegate->ValueChanged(this, checked);
    }
}

void UICheckBox::LoadFromYamlNodeCompleted()
{
    // Applies the current flag again, to bring the loaded sprite to the right frame.
    SetChecked(checked, false);
}

void UICheckBox::CopyDataFrom(UIControl* source)
{
    UIControl::CopyDataFrom(source);
    const auto* other = dynamic_cast<UICheckBox*>(source);
    // A source of another class leaves the box unchecked.
    SetChecked(other && other->checked, false);
}

void UICheckBox::OnClick()
{
    SetChecked(!checked, true);
}
