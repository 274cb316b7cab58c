// Where a UIControl lies: its rectangle and its anchors.

#include "Engine/UI/UIControl.h"

#include <cmath>

namespace Pelma
{
namespace
{
/// Each axis has an anchor for the start, one for the centre and one for the end, in this order.
constexpr int kAnchorsPerAxis = 3;
} // namespace

Vector2 UIControl::GetPosition(bool absolute) const
{
    return absolute ? GetGeometricData().position : position;
}

void UIControl::SetPosition(const Vector2& newPosition, bool absolute)
{
    // The stored position is in the parent's local space, measured from its top left corner.
    // Without a parent there is nothing to convert by, so the point is kept as given and flagged
    // as absolute.
    position = absolute && parent ? parent->GetGeometricData().ToLocal(newPosition) : newPosition;
    rectIsAbsolute = absolute && !parent;
}

void UIControl::SetSize(const Vector2& newSize)
{
    size = newSize;
    // Children's anchors are measured against this size. A child whose own size changes in turn
    // comes back through here, which carries the layout down the tree.
    UpdateChildrenLayout();
}

Rect UIControl::GetRect(bool absolute) const
{
    return {GetPosition(absolute) - pivotPoint, size};
}

void UIControl::SetRect(const Rect& rect, bool absolute)
{
    const Vector2 corner = rect.GetPosition();
    SetSize(rect.GetSize());
    SetPosition(corner + pivotPoint, absolute);
    // Must come last, as it reads the position and size just stored. Without it the next layout
    // pass would pull the control back to its old anchor distances.
    FitAnchorsToRect();
}

void UIControl::SetSizeFromBg(bool pivotToCenter)
{
    if (const Sprite* sprite = GetSprite())
    {
        SetSize(sprite->GetSize());
        if (pivotToCenter)
        {
            // The position stays as it is, so the top left corner moves to position - size / 2.
            pivotPoint = size / 2;
        }
    }
}

UIGeometricData UIControl::GetLocalGeometricData() const
{
    UIGeometricData geometry{position, size, pivotPoint, scale};
    geometry.SetAngle(angle);
    return geometry;
}

UIGeometricData UIControl::GetGeometricData() const
{
    UIGeometricData geometry = GetLocalGeometricData();
    if (parent)
    {
        // Recurses up to the root on each call and caches nothing, so the cost grows with the
        // depth of the tree.
        geometry.AddGeometricData(parent->GetGeometricData());
    }
    return geometry;
}

bool UIControl::IsPointInside(const Vector2& absolutePoint, bool expandByTouchMargin) const
{
    const UIGeometricData geometry = GetGeometricData();
    // A zero scale cannot be inverted, and the margin below is divided by it.
    if (geometry.scale.x == 0 || geometry.scale.y == 0)
    {
        return false;
    }

    // The margin is a measure of the finger, so it does not shrink with the control.
    const float margin = expandByTouchMargin ? kTouchMargin : 0;
    // At scale 0.5 a margin of 15 becomes 30 local units, which is 15 on the screen again. The
    // absolute value keeps a mirrored control's margin pointing outwards.
    const Vector2 localMargin(margin / std::abs(geometry.scale.x), margin / std::abs(geometry.scale.y));
    return Rect(-localMargin, size + localMargin * 2).PointInside(geometry.ToLocal(absolutePoint));
}

void UIControl::SetAnchor(Anchor anchor, float distance, bool applyNow)
{
    // Stored without applying, so that the layout runs once, with both the distance and the flag
    // in place.
    SetAnchorDistance(anchor, distance, false);
    SetAnchorEnabled(anchor, true, applyNow);
}

void UIControl::AnchorToParentEdges(float margin)
{
    for (const Anchor edge : {Anchor::Left, Anchor::Right, Anchor::Top, Anchor::Bottom})
    {
        SetAnchor(edge, margin, false);
    }
    // Applied after all four are set, so no half-anchored layout reaches the children.
    UpdateLayout();
}

float UIControl::GetAnchorDistance(Anchor anchor) const
{
    return anchors[static_cast<int>(anchor)].distance;
}

void UIControl::SetAnchorDistance(Anchor anchor, float distance, bool applyNow)
{
    anchors[static_cast<int>(anchor)].distance = distance;
    if (applyNow)
    {
        ApplyAnchors();
    }
}

bool UIControl::IsAnchorEnabled(Anchor anchor) const
{
    return anchors[static_cast<int>(anchor)].enabled;
}

void UIControl::SetAnchorEnabled(Anchor anchor, bool enabled, bool applyNow)
{
    anchors[static_cast<int>(anchor)].enabled = enabled;
    // Disabling an anchor moves nothing; the control stays where the anchor last put it.
    if (applyNow && enabled)
    {
        ApplyAnchors();
    }
}

void UIControl::UpdateLayout()
{
    ApplyAnchors();
}

void UIControl::UpdateChildrenLayout()
{
    ForEachChild([](UIControl& child) { child.UpdateLayout(); });
}

void UIControl::ApplyAlignSettingsForChildren()
{
    ForEachChild([](UIControl& child) {
        // Parent before child, since the grandchildren are measured against the size set here.
        child.ApplyAnchors();
        child.ApplyAlignSettingsForChildren();
    });
}

void UIControl::ApplyAnchors()
{
    if (!parent)
    {
        return;
    }

    Vector2 newPosition = position;
    Vector2 newSize = size;
    for (const int axis : {0, 1})
    {
        // The index relies on the order of the Anchor enum: axis 1 starts at 3, which is Top.
        const AnchorSetting& start = anchors[axis * kAnchorsPerAxis];
        const AnchorSetting& center = anchors[axis * kAnchorsPerAxis + 1];
        const AnchorSetting& end = anchors[axis * kAnchorsPerAxis + 2];
        const float centerLine = parent->size[axis] / 2 + center.distance;
        const float endLine = parent->size[axis] - end.distance;

        float corner = 0;
        if (start.enabled)
        {
            corner = start.distance;
            if (end.enabled || center.enabled)
            {
                // With Left 10 and Right 20 in a parent 200 wide, the corner is 10 and the width
                // 180 - 10 = 170. When all three anchors are enabled, the end wins and the centre
                // is ignored.
                newSize[axis] = (end.enabled ? endLine : centerLine) - corner;
            }
        }
        else if (center.enabled && end.enabled)
        {
            corner = centerLine;
            newSize[axis] = endLine - centerLine;
        }
        else if (center.enabled || end.enabled)
        {
            // A single anchor keeps the size: a control 50 wide in a parent of 200 gets corner 75
            // from HCenter 0, or 130 from Right 20.
            corner = center.enabled ? centerLine - size[axis] / 2 : endLine - size[axis];
        }
        else
        {
            // An axis without anchors keeps its position and size.
            continue;
        }
        newPosition[axis] = corner + pivotPoint[axis];
    }

    if (newPosition != position)
    {
        SetPosition(newPosition);
    }
    // Skipping an unchanged size spares the whole subtree another layout pass.
    if (newSize != size)
    {
        SetSize(newSize);
    }
}

// The inverse of ApplyAnchors: derives the distances of the enabled anchors from the present
// rectangle. Disabled anchors keep their old distance.
void UIControl::FitAnchorsToRect()
{
    if (!parent)
    {
        return;
    }

    for (const int axis : {0, 1})
    {
        AnchorSetting& start = anchors[axis * kAnchorsPerAxis];
        AnchorSetting& center = anchors[axis * kAnchorsPerAxis + 1];
        AnchorSetting& end = anchors[axis * kAnchorsPerAxis + 2];
        const float from = position[axis] - pivotPoint[axis];
        const float to = from + size[axis];

        if (start.enabled)
        {
            start.distance = from;
        }
        if (end.enabled)
        {
            end.distance = parent->size[axis] - to;
        }
        if (center.enabled)
        {
            // Paired with an edge anchor, it holds the opposite edge.
            const float line = start.enabled == end.enabled ? (from + to) / 2 : (start.enabled ? to : from);
            // With Left enabled and the control spanning 10 to 100 in a parent of 200, the line is
            // 100 and the distance 0, from which ApplyAnchors gets the width of 90 back.
            center.distance = line - parent->size[axis] / 2;
        }
    }
}
} // namespace Pelma
