/*
 * Draws a control with a background and a text that depend on its state. The normal state uses the
 * control's own background; other states get copies in `looks`, made when first asked for, and
 * fall back on the normal look until then. Setters go through ChangeBackgrounds or ChangeTexts,
 * which pass a change of the normal state on to copies that have no value of their own for that
 * property. Drawing picks one look from `controlState`.
 */
#include "Engine/UI/Controls/UIButton.h"

#include "Engine/Core/Base/ObjectRegistrator.h"

#include <bit>

namespace Pelma
{
PELMA_REGISTER_CLASS(UIButton);

// Bits of `Look::ownProperties`. A set bit means the state was given that property itself and no
// longer follows the normal state.
enum UIButton::Property : unsigned
{
    kSprite = 1 << 0,
    kFrame = 1 << 1,
    kDrawType = 1 << 2,
    kModification = 1 << 3,
    kColor = 1 << 4,
    kColorInheritance = 1 << 5,
    kText = 1 << 6,
    kFont = 1 << 7,
    kTextColor = 1 << 8,
    kTextAlign = 1 << 9,
    kMultiline = 1 << 10,
    kTextColorInheritance = 1 << 11,
};

namespace
{
constexpr int kNormal = 0;

/// Of several states, the one that decides the look.
int GetLookIndex(int states)
{
    // Earlier states win: a button both disabled and hovered looks disabled. The bit's position is
    // the index into `looks`, so 1 << 3 gives 3.
    for (const unsigned state : {UIControl::STATE_DISABLED, UIControl::STATE_PRESSED_INSIDE, UIControl::STATE_SELECTED,
                                 UIControl::STATE_PRESSED_OUTSIDE, UIControl::STATE_HOVER})
    {
        if (states & state)
        {
            return std::countr_zero(state);
        }
    }
    return kNormal;
}
} // namespace

UIButton::UIButton(const Rect& rect)
    : UIControl(rect)
{
    exclusiveInput = true;
}

// With `states` normal, a new colour reaches the normal background and each existing copy whose
// kColor bit is clear; a pressed look with a colour of its own keeps it. The normal state comes
// first in the loop, so a copy first made in the same call already has the change.
template <class Change>
void UIButton::ChangeBackgrounds(int states, Property property, Change change)
{
    for (int index = 0; index < kStateCount; ++index)
    {
        Look& look = looks[index];
        if (states & (1 << index))
        {
            change(*GetStateBackground(1 << index));
            look.ownProperties |= property;
        }
        else if ((states & STATE_NORMAL) && look.background && !(look.ownProperties & property))
        {
            change(*look.background);
        }
    }
}

template <class Change>
void UIButton::ChangeTexts(int states, Property property, Change change)
{
    for (int index = 0; index < kStateCount; ++index)
    {
        Look& look = looks[index];
        if (states & (1 << index))
        {
            change(*GetStateTextControl(1 << index));
            look.ownProperties |= property;
        }
        else if ((states & STATE_NORMAL) && look.text && !(look.ownProperties & property))
        {
            change(*look.text);
        }
    }
}

void UIButton::SetStateSprite(int states, const FilePath& path, int frame)
{
    SetStateSprite(states, Sprite::Create(path).Get(), frame);
}

void UIButton::SetStateSprite(int states, Sprite* sprite, int frame)
{
    // The sprite is set with the frame each background already has, and the frame follows as a
    // property of its own. A state with its own frame thus keeps it when the normal sprite
    // changes.
    ChangeBackgrounds(states, kSprite, [=](UIControlBackground& look) { look.SetSprite(sprite, look.GetFrame()); });
    SetStateFrame(states, frame);
}

void UIButton::SetStateFrame(int states, int frame)
{
    ChangeBackgrounds(states, kFrame, [=](UIControlBackground& look) { look.SetFrame(frame); });
}

void UIButton::SetStateDrawType(int states, UIControlBackground::eDrawType drawType)
{
    ChangeBackgrounds(states, kDrawType, [=](UIControlBackground& look) { look.SetDrawType(drawType); });
}

void UIButton::SetStateModification(int states, int modificationBits)
{
    ChangeBackgrounds(states, kModification,
                      [=](UIControlBackground& look) { look.SetModification(modificationBits); });
}

void UIButton::SetStateColor(int states, const Color& color)
{
    ChangeBackgrounds(states, kColor, [=](UIControlBackground& look) { look.SetColor(color); });
}

void UIButton::SetStateColorInheritType(int states, UIControlBackground::eColorInheritType mode)
{
    ChangeBackgrounds(states, kColorInheritance, [=](UIControlBackground& look) { look.SetColorInheritType(mode); });
}

void UIButton::SetStateText(int states, const std::wstring& text, const Vector2& requestedSize)
{
    ChangeTexts(states, kText, [&](UIStaticText& label) { label.SetText(text, requestedSize); });
}

void UIButton::SetStateFont(int states, Font* font)
{
    ChangeTexts(states, kFont, [=](UIStaticText& label) { label.SetFont(font); });
}

void UIButton::SetStateTextColor(int states, const Color& color)
{
    ChangeTexts(states, kTextColor, [=](UIStaticText& label) { label.SetTextColor(color); });
}

void UIButton::SetStateTextAlign(int states, int alignBits)
{
    ChangeTexts(states, kTextAlign, [=](UIStaticText& label) { label.SetTextAlign(alignBits); });
}

void UIButton::SetStateTextMultiline(int states, bool multiline)
{
    ChangeTexts(states, kMultiline, [=](UIStaticText& label) { label.SetMultiline(multiline); });
}

void UIButton::SetStateTextColorInheritType(int states, UIControlBackground::eColorInheritType mode)
{
    ChangeTexts(states, kTextColorInheritance, [=](UIStaticText& label) { label.SetTextColorInheritType(mode); });
}

void UIButton::SetText(const std::wstring& text)
{
    for (Look& look : looks)
    {
        // Without this, a state that once got its own text would go on showing it. The call below
        // then reaches every existing label.
        look.ownProperties &= ~kText;
    }
    SetStateText(STATE_NORMAL, text);
}

const std::wstring& UIButton::GetText() const
{
    static const std::wstring kNoText;
    const UIStaticText* label = GetCurrentTextControl();
    return label ? label->GetText() : kNoText;
}

void UIButton::SetTextPadding(float left, float top, float right, float bottom)
{
    paddingBefore = {left, top};
    paddingAfter = {right, bottom};
    PlaceTexts();
}

UIControlBackground* UIButton::GetStateBackground(int state)
{
    const int index = GetLookIndex(state);
    if (index == kNormal)
    {
        return GetBackground();
    }
    if (!looks[index].background)
    {
        // The copy takes the normal look as it is now. Later changes to the normal look reach it
        // only through the state setters, not when made directly on `GetBackground()`.
        looks[index].background = GetBackground()->Clone();
    }
    return looks[index].background.Get();
}

UIStaticText* UIButton::GetStateTextControl(int state)
{
    RefPtr<UIStaticText>& label = looks[GetLookIndex(state)].text;
    if (!label)
    {
        UIStaticText* normal = looks[kNormal].text.Get();
        // A state's label made before the normal one starts out new, and is not cloned again once
        // a normal label exists.
        label = normal ? normal->CloneAs<UIStaticText>() : MakeRef<UIStaticText>(GetTextRect());
    }
    return label.Get();
}

const UIButton::Look& UIButton::GetCurrentLook() const
{
    return looks[GetLookIndex(controlState)];
}

UIControlBackground* UIButton::GetCurrentBackground() const
{
    const Look& look = GetCurrentLook();
    return look.background ? look.background.Get() : GetBackground();
}

UIStaticText* UIButton::GetCurrentTextControl() const
{
    const Look& look = GetCurrentLook();
    return (look.text ? look.text : looks[kNormal].text).Get();
}

void UIButton::SetSize(const Vector2& newSize)
{
    UIControl::SetSize(newSize);
    PlaceTexts();
}

Rect UIButton::GetTextRect() const
{
    // A size of (100, 40) with padding 10, 5, 20, 5 gives a text area at (10, 5) of size (70, 30).
    return {paddingBefore, GetSize() - paddingBefore - paddingAfter};
}

void UIButton::PlaceTexts()
{
    for (const Look& look : looks)
    {
        if (look.text)
        {
            look.text->SetRect(GetTextRect());
        }
    }
}

void UIButton::Draw(const UIGeometricData& geometry)
{
    UIControl::Draw(geometry);
    // The label is drawn here, after the control itself, with its geometry combined with the
    // button's. The colour is handed over at each draw, since the current background changes with
    // the state.
    if (UIStaticText* label = GetCurrentTextControl(); label && label->GetVisible())
    {
        UIGeometricData labelGeometry = label->GetLocalGeometricData();
        labelGeometry.AddGeometricData(geometry);
        label->SetParentColor(GetCurrentBackground()->GetDrawColor());
        label->Draw(labelGeometry);
    }
}

RefPtr<UIControl> UIButton::CreateBlank() const
{
    return MakeRef<UIButton>();
}

void UIButton::CopyDataFrom(UIControl* source)
{
    if (const auto* button = dynamic_cast<const UIButton*>(source))
    {
        // This copies references, so each look is cloned below; otherwise both buttons would
        // change together. The own-property bits come along, so the copy's states follow its
        // normal one in the same way.
        looks = button->looks;
        for (Look& look : looks)
        {
            look.background = look.background ? look.background->Clone() : nullptr;
            look.text = look.text ? look.text->CloneAs<UIStaticText>() : nullptr;
        }
        paddingBefore = button->paddingBefore;
        paddingAfter = button->paddingAfter;
        UIControl::CopyDataFrom(source);
    }
    else
    {
        UIControl::CopyDataFrom(source);
        // Labels and padding stay this button's own, so the labels are fitted to whatever size was
        // copied.
        PlaceTexts();
    }
}
} // namespace Pelma
