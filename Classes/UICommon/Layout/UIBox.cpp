/*
 * Lays children end to end along one axis, then fits the box's own size and pivot to the result.
 * Invalidate does this in two passes: Layout sets each child's place on the main axis while the
 * extent grows, and Align runs after the last of them, because it needs the final cross extent.
 * Calls that add or remove a child end in Invalidate, and so does UpdateLayout.
 */
#include "Classes/UICommon/Layout/UIBox.h"

#include "Engine/Core/Base/Logger.h"
#include "Engine/UI/Layout/LayoutNode.h"
#include "Engine/UI/UIControlHelpers.h"

#include <algorithm>

using namespace Pelma;

namespace
{
/// In the units of the parent.
Vector2 GetDrawnSize(const UIControl* control)
{
    return control->GetSize() * control->GetScale();
}

bool HasEdgeAnchor(const UIControl* control, int axis)
{
    using Anchor = UIControl::Anchor;
    // One anchored edge is enough, because the box itself sets the position on this axis.
    return control->IsAnchorEnabled(axis == 0 ? Anchor::Left : Anchor::Top) ||
           control->IsAnchorEnabled(axis == 0 ? Anchor::Right : Anchor::Bottom);
}
} // namespace

// The settings are filled by position, so the order of the first five fields in Settings matters;
// the rest keep their defaults.
UIBox::UIBox(int mainAxis, const Rect& rect, float gap, eHorGrowDirection horizontalGrowth,
             eVerGrowDirection verticalGrowth, bool usePivotX, bool usePivotY)
    : UIControl(rect)
    , mainAxis(mainAxis)
    , settings{gap, usePivotX, usePivotY, horizontalGrowth, verticalGrowth}
{
}

void UIBox::SetGap(float newGap)
{
    settings.gap = newGap;
    Invalidate();
}

void UIBox::SetMargins(float leading, float trailing)
{
    settings.leadingMargin = leading;
    settings.trailingMargin = trailing;
    Invalidate();
}

void UIBox::SetLayoutVisibleOnly(bool visibleOnly)
{
    if (std::exchange(settings.layoutVisibleOnly, visibleOnly) != visibleOnly)
    {
        Invalidate();
    }
}

void UIBox::SetUsePivot(bool x, bool y)
{
    settings.usePivotX = x;
    settings.usePivotY = y;
}

void UIBox::AddControl(UIControl* control)
{
    UIControl::AddControl(control);
    Invalidate();
}

void UIBox::RemoveControl(UIControl* control)
{
    UIControl::RemoveControl(control);
    Invalidate();
}

void UIBox::UpdateLayout()
{
    UIControl::UpdateLayout();
    Invalidate();
}

void UIBox::CopyDataFrom(UIControl* source)
{
    // The settings go first, because each child that is copied lays the box out.
    if (const auto* box = dynamic_cast<UIBox*>(source))
    {
        settings = box->settings;
    }
    UIControl::CopyDataFrom(source);
}

void UIBox::LoadFromYamlNode(const LayoutNode& node, UIYamlLoader&)
{
    if (const LayoutValue* gap = node.Find("gap"))
    {
        settings.gap = gap->AsFloat();
    }
}

void UIBox::Invalidate()
{
    // A copy, so that filtering and reversing leave the real order of the children alone.
    Children items = GetChildren();
    if (settings.layoutVisibleOnly)
    {
        std::erase_if(items, [](const RefPtr<UIControl>& child) { return !child->GetVisible(); });
    }
    if (IsInversiveTraverse())
    {
        std::ranges::reverse(items);
    }

    // The cross axis starts at the present size, and Layout can only raise it.
    Vector2 extent = GetSize();
    extent[mainAxis] = settings.leadingMargin;
    for (const RefPtr<UIControl>& child : items)
    {
        Layout(child.Get(), extent);
    }
    extent[mainAxis] += settings.trailingMargin - settings.gap;

    PlacePivot(extent);
    for (const RefPtr<UIControl>& child : items)
    {
        Align(child.Get(), extent);
    }
    SetSize(extent);
}

/// Puts the child at the end of what `extent` holds so far, and grows that by the child.
void UIBox::Layout(UIControl* child, Vector2& extent) const
{
    if (HasEdgeAnchor(child, mainAxis))
    {
        Logger::Error("Wrong align settings in control(%s) with path(%s)", child->GetName(),
                      UIControlHelpers::GetControlPath(child));
    }

    const float pivot = child->GetPivotPoint()[mainAxis];
    Vector2 place = child->GetPosition();
    // Take a child of 30 with a pivot of 15, at extent 0 and with a gap of 10. Using the pivot
    // puts it at 15 and takes the extent to 40; otherwise it sits at 0 and the extent reaches 25.
    place[mainAxis] = extent[mainAxis] + (UsesPivot(mainAxis) ? pivot : 0);
    child->SetPosition(place);

    const int crossAxis = 1 - mainAxis;
    const Vector2 drawn = GetDrawnSize(child);
    extent[mainAxis] = place[mainAxis] - pivot + drawn[mainAxis] + settings.gap;
    extent[crossAxis] = std::max(extent[crossAxis], drawn[crossAxis]);
}

void UIBox::Align(UIControl* child, const Vector2& extent) const
{
    const int axis = 1 - mainAxis;
    // Not negative, as Layout has raised the cross extent to at least this child's drawn size.
    const float freeRoom = extent[axis] - GetDrawnSize(child)[axis];
    Vector2 place = child->GetPosition();
    // Alignments 0, 1 and 2 take none, half or all of the free room: 60 free gives 0, 30 or 60.
    place[axis] = freeRoom * static_cast<float>(settings.crossAlignment) / 2;
    place[axis] += UsesPivot(axis) ? child->GetPivotPoint()[axis] : 0;
    child->SetPosition(place);
}

void UIBox::PlacePivot(const Vector2& extent)
{
    // Indexed by both growth enums, which share their order. Growing left or up puts the pivot at
    // the far edge, so a width of 200 gives 200. The keep value, 3, lies outside the table and
    // must be tested for first.
    constexpr float kPivotShareByGrowth[] = {1, 0, 0.5f};
    Vector2 pivot = GetPivotPoint();
    if (settings.horizontalGrowth != GROW_KEEP_PIVOT_X)
    {
        pivot.x = extent.x * kPivotShareByGrowth[settings.horizontalGrowth];
    }
    if (settings.verticalGrowth != GROW_KEEP_PIVOT_Y)
    {
        pivot.y = extent.y * kPivotShareByGrowth[settings.verticalGrowth];
    }
    SetPivotPoint(pivot);
}
