/*
 * Keeps an icon beside the drawn text of a label. FindParts picks both from the children after
 * loading or copying; from then on each update measures the offset anew and moves the icon when it
 * has changed.
 */
#include "Classes/UICommon/Labels/UIStaticTextWithAlignedIcon.h"

#include "Engine/Core/Base/ObjectRegistrator.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UIStaticTextWithAlignedIcon);

namespace
{
constexpr float kIconGap = 5;
} // namespace

void UIStaticTextWithAlignedIcon::FitSize()
{
    if (text)
    {
        FollowText();
        SetSize({text->GetPosition().x + iconOffset + icon->GetSize().x, GetSize().y});
    }
}

void UIStaticTextWithAlignedIcon::Update(float)
{
    if (text)
    {
        FollowText();
    }
}

void UIStaticTextWithAlignedIcon::LoadFromYamlNodeCompleted()
{
    FindParts();
}

void UIStaticTextWithAlignedIcon::CopyDataFrom(UIControl* source)
{
    UIControl::CopyDataFrom(source);
    // The lookup waits for the base copy, so that it works on the children this control has
    // afterwards.
    FindParts();
}

void UIStaticTextWithAlignedIcon::FindParts()
{
    const Children& parts = GetChildren();
    // Cleared first, so an early return or a missing label leaves neither set.
    text.Reset();
    icon.Reset();
    if (parts.size() < 2)
    {
        return;
    }

    // Either order works; if both children are texts, the first is the label.
    const bool textComesFirst = DynamicRefCast<UIStaticText>(parts.front()) != nullptr;
    text = DynamicRefCast<UIStaticText>(textComesFirst ? parts.front() : parts.back());
    if (text)
    {
        icon = textComesFirst ? parts.back() : parts.front();
        iconOffset = MeasureIconOffset();
        icon->SetPosition({text->GetPosition().x + iconOffset, icon->GetPosition().y});
    }
}

float UIStaticTextWithAlignedIcon::MeasureIconOffset() const
{
    // With a room of 100, 40 drawn, an icon 20 wide and a pivot of 0, the offset is 45 for left,
    // 35 for right and 75 for centred text.
    const int align = text->GetTextAlign();
    const float room = text->GetSize().x;
    const float drawn = text->GetTextSize().x;
    const float pivot = icon->GetPivotPoint().x;
    if (align & ALIGN_LEFT)
    {
        return drawn + kIconGap + pivot;
    }
    if (align & ALIGN_RIGHT)
    {
        return room - drawn - kIconGap - icon->GetSize().x + pivot;
    }
    return align & ALIGN_HCENTER ? (room + drawn) / 2 + kIconGap + pivot : 0;
}

void UIStaticTextWithAlignedIcon::FollowText()
{
    if (const float offset = MeasureIconOffset(); offset != iconOffset)
    {
        iconOffset = offset;
        icon->SetPosition(text->GetPosition() + Vector2(offset, 0));
    }
}
