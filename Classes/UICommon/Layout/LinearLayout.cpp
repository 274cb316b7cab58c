/*
 * Places a container's children in one row or column, working out each axis by itself. Layout
 * gathers the children that take part into a list, runs the X pass and then the Y pass over it,
 * and only then writes to the controls. Each pass hands an AxisPass to one resize policy, which
 * sets positions by AlignEach or Stack. Several children are stacked on the main axis; on the
 * cross axis they share the same room.
 */
#include "Classes/UICommon/Layout/LinearLayout.h"

#include "Engine/Core/Base/Logger.h"
#include "Engine/UI/UIControl.h"
#include "Engine/UI/UIControlHelpers.h"

#include <algorithm>

using namespace Pelma;

/// One axis of one layout: all that a resize policy needs, and all that it may change.
struct LinearLayout::AxisPass
{
    float GetInnerExtent() const { return extent - startMargin - endMargin; }
    float GetCount() const { return static_cast<float>(items.size()); }

    /// Aligns every child by itself in the same room.
    void AlignEach(float room) const
    {
        for (ControlData& item : items)
        {
            item.topLeft[axis] = startMargin + alignFactor * (room - item.size[axis]);
        }
    }

    /// Sets the children one after another, each aligned in a slot that is `slack` larger than itself.
    void Stack(float gap, float slack) const
    {
        float cursor = startMargin;
        for (ControlData& item : items)
        {
            // With no margin, sizes 20 and 30, gap 10, slack 6 and centring, the children land at
            // 3 and 39.
            item.topLeft[axis] = cursor + alignFactor * slack;
            cursor += item.size[axis] + slack + gap;
        }
    }

    float SumExtents() const
    {
        float sum = 0;
        for (const ControlData& item : items)
        {
            sum += item.size[axis];
        }
        return sum;
    }

    eAxis axis;
    bool stacked; ///< Several children follow each other on this axis.
    float startMargin;
    float endMargin;
    float spacing;
    float alignFactor;
    // A reference, so that a policy can write the new size back through a const pass.
    float& extent; ///< The container's.
    std::vector<ControlData>& items;
};

LinearLayout::LinearLayout(eLayoutDirection direction, eResizePolicy horizontalResize, eResizePolicy verticalResize,
                           eAlignPolicy horizontalAlign, eAlignPolicy verticalAlign)
    : direction(direction)
    , resizePolicies{horizontalResize, verticalResize}
    , alignPolicies{horizontalAlign, verticalAlign}
{
}

std::unique_ptr<AbstractLayout> LinearLayout::Clone() const
{
    // The layout holds only settings, so a plain copy shares nothing with the original.
    return std::make_unique<LinearLayout>(*this);
}

void LinearLayout::Layout(UIControl* container)
{
    CheckAnchors(container);

    std::vector<ControlData> items;
    for (const RefPtr<UIControl>& child : container->GetChildren())
    {
        if (NeedLayoutControl(child.Get()))
        {
            items.push_back({child->GetRect().GetPosition(), child->GetSize(), child.Get()});
        }
    }
    // With no child to place, the container keeps its size even under RESIZE_SELF.
    if (items.empty())
    {
        return;
    }

    Vector2 size = container->GetSize();
    LayOutAxis(AXIS_X, size, items);
    LayOutAxis(AXIS_Y, size, items);
    if (size != container->GetSize())
    {
        container->SetSize(size);
    }

    for (const ControlData& item : items)
    {
        // Compared with the rect as it is now, so a child is set right even if resizing the
        // container has moved it. A child whose rect stays the same is not laid out again here.
        if (const Rect rect(item.topLeft, item.size); rect != item.control->GetRect())
        {
            item.control->SetRect(rect);
            item.control->UpdateLayout();
        }
    }
}

void LinearLayout::CheckAnchors(const UIControl* container) const
{
    using Anchor = UIControl::Anchor;
    // Anchors at both edges and a size taken from the children both claim the extent. This is only
    // logged; the layout still runs.
    const auto conflicts = [&](eAxis axis, Anchor start, Anchor end) {
        return resizePolicies[axis] == RESIZE_SELF && container->IsAnchorEnabled(start) &&
               container->IsAnchorEnabled(end);
    };
    if (conflicts(AXIS_X, Anchor::Left, Anchor::Right) || conflicts(AXIS_Y, Anchor::Top, Anchor::Bottom))
    {
        Logger::Error("Wrong align settings in UILayoutControl(%s) with path(%s)", container->GetName(),
                      UIControlHelpers::GetControlPath(container));
    }
}

void LinearLayout::LayOutAxis(eAxis axis, Vector2& containerSize, std::vector<ControlData>& items) const
{
    const eAxis mainAxis = direction == DIRECTION_HORIZONTAL ? AXIS_X : AXIS_Y;
    const eAlignPolicy align = alignPolicies[axis];
    // A lone child is not stacked: it aligns in the whole room, and a stacked pass has at least
    // one gap to divide by.
    const AxisPass pass{
        .axis = axis,
        .stacked = axis == mainAxis && items.size() > 1,
        .startMargin = axis == AXIS_X ? margins.left : margins.top,
        .endMargin = axis == AXIS_X ? margins.right : margins.bottom,
        .spacing = spacing,
        .alignFactor = align == ALIGN_END ? 1.0f : (align == ALIGN_CENTER ? 0.5f : 0.0f),
        .extent = containerSize[axis],
        .items = items,
    };

    switch (resizePolicies[axis])
    {
    case RESIZE_CHILDREN:
        ResizeChildrenLayout(pass);
        break;
    case RESIZE_NOTHING:
        NotResizeLayout(pass);
        break;
    case RESIZE_SELF:
        ResizeSelfLayout(pass);
        break;
    }
}

void LinearLayout::ResizeChildrenLayout(const AxisPass& pass)
{
    const float count = pass.stacked ? pass.GetCount() : 1;
    // An inner extent of 90 with three stacked children and a spacing of 6 gives (90 - 12) / 3 =
    // 26 each. When not stacked, the count is 1 and each child fills the whole.
    const float extent = (pass.GetInnerExtent() - (count - 1) * pass.spacing) / count;
    for (ControlData& item : pass.items)
    {
        item.size[pass.axis] = extent;
    }
    pass.stacked ? pass.Stack(pass.spacing, 0) : pass.AlignEach(extent);
}

void LinearLayout::NotResizeLayout(const AxisPass& pass)
{
    if (!pass.stacked)
    {
        pass.AlignEach(pass.GetInnerExtent());
        return;
    }

    // When room is short the gaps shrink first, and may turn negative.
    const float gaps = pass.GetCount() - 1;
    const float freeRoom = pass.GetInnerExtent() - pass.SumExtents();
    const float gap = std::min(pass.spacing, (freeRoom - gaps * pass.spacing) / gaps);
    // What the gaps leave is split evenly among the slots, and the alignment places each child
    // within its own.
    pass.Stack(gap, (freeRoom - gaps * gap) / pass.GetCount());
}

void LinearLayout::ResizeSelfLayout(const AxisPass& pass)
{
    float content = 0;
    if (pass.stacked)
    {
        content = pass.SumExtents() + (pass.GetCount() - 1) * pass.spacing;
        pass.Stack(pass.spacing, 0);
    }
    else
    {
        for (const ControlData& item : pass.items)
        {
            content = std::max(content, item.size[pass.axis]);
        }
        // Smaller children align against the largest one.
        pass.AlignEach(content);
    }
    // Children of 30 and 50 with spacing 10 and margins of 5 make 5 + 90 + 5 = 100 when stacked,
    // and 60 when not.
    pass.extent = pass.startMargin + content + pass.endMargin;
}
