/*
 * Mirrors layouts for right-to-left languages, either by moving the children themselves, by
 * swapping their anchors, or by turning the alignment of a text. The functions flip whatever they
 * find, so each layout should go through once.
 */
#include "Classes/UICommon/UIFormatter/ArabicLayout.h"

#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;
using Anchor = UIControl::Anchor;

namespace
{
void SwapHorizontalAnchors(UIControl& control)
{
    // Read first, because the left side is overwritten before the right side takes over its
    // settings.
    const bool hadLeft = control.IsAnchorEnabled(Anchor::Left);
    const bool hadRight = control.IsAnchorEnabled(Anchor::Right);
    const float leftDistance = control.GetAnchorDistance(Anchor::Left);

    control.SetAnchorEnabled(Anchor::Left, hadRight, false);
    control.SetAnchorDistance(Anchor::Left, control.GetAnchorDistance(Anchor::Right), false);
    control.SetAnchorEnabled(Anchor::Right, hadLeft, false);
    control.SetAnchorDistance(Anchor::Right, leftDistance, false);
    if (control.IsAnchorEnabled(Anchor::HCenter) && (hadLeft || hadRight))
    {
        // An offset of 10 to one side of the centre becomes 10 to the other.
        control.SetAnchorDistance(Anchor::HCenter, -control.GetAnchorDistance(Anchor::HCenter), false);
    }
}
} // namespace

void ReverseControlChildrenForArabic(UIControl* parent)
{
    if (!LocalizationSystem::IsRightToLeft())
    {
        return;
    }

    for (const RefPtr<UIControl>& child : parent->GetChildren())
    {
        for (const Anchor anchor : {Anchor::Left, Anchor::HCenter, Anchor::Right})
        {
            // An anchor left on could pull the child back to its old side at the next layout.
            child->SetAnchorEnabled(anchor, false);
        }
        const Rect rect = child->GetRect();
        // In a parent 400 wide, a child 100 wide at 30 moves to 270. The pivot is added because
        // the position refers to it and not to the left edge.
        const float mirroredLeft = parent->GetSize().x - rect.GetPosition().x - rect.GetSize().x;
        child->SetPosition({mirroredLeft + child->GetPivotPoint().x, child->GetPosition().y});
    }
}

void ReverseControlChildrenAlignsForArabic(UIControl* parent)
{
    if (LocalizationSystem::IsRightToLeft())
    {
        for (const RefPtr<UIControl>& child : parent->GetChildren())
        {
            SwapHorizontalAnchors(*child);
        }
    }
    // Runs for every language, so callers need no layout call of their own for left-to-right.
    parent->ApplyAlignSettingsForChildren();
}

void ReverseTextAlignsForArabic(UIStaticText* text)
{
    constexpr int kSides = ALIGN_LEFT | ALIGN_RIGHT;
    const int align = text->GetTextAlign();
    if (LocalizationSystem::IsRightToLeft() && (align & kSides) != 0)
    {
        // Only the side is exchanged; the other flags, such as the vertical ones, stay.
        text->SetTextAlign((align & ~kSides) | ((align & ALIGN_RIGHT) != 0 ? ALIGN_LEFT : ALIGN_RIGHT));
    }
}
