/*
 * Scrolls content by moving a single child container inside a clipped view. Each frame, Update
 * brings the two axis helpers in line with the view and the container, feeds them the finger's
 * movement and writes their positions back to the container. The container's position is the state
 * that everything shares: the setters, the timed scrolls and the bars all end there, and
 * SyncHelpers carries it back into the helpers. Scroll bars stay outside the container and use the
 * view as their delegate.
 */
#include "Engine/UI/Controls/UIScrollView.h"

#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/UI/Controls/UIScrollBar.h"

#include <algorithm>

namespace Pelma
{
PELMA_REGISTER_CLASS(UIScrollView);

namespace
{
constexpr char kContainerName[] = "scrollContainerControl";
constexpr int kX = 0;
constexpr int kY = 1;

int GetAxis(const UIScrollBar* bar)
{
    // A null bar counts as vertical, so the delegate methods can also be asked without one.
    return bar && bar->GetOrientation() == UIScrollBar::ORIENTATION_HORIZONTAL ? kX : kY;
}

/// Such a child takes its place from the content's size, so it cannot also decide it.
bool FollowsContentSize(const UIControl& child, int axis)
{
    using Anchor = UIControl::Anchor;
    return child.IsAnchorEnabled(axis == kX ? Anchor::Right : Anchor::Bottom) ||
           child.IsAnchorEnabled(axis == kX ? Anchor::HCenter : Anchor::VCenter);
}
} // namespace

UIScrollView::UIScrollView(const Rect& rect)
    : UIControl(rect)
{
    SetClipContents(true);
    CreateContainer();
}

UIScrollView::~UIScrollView()
{
    for (const RefPtr<UIControl>& child : GetChildren())
    {
        UIScrollBar::Unbind(child.Get(), this);
    }
}

void UIScrollView::CreateContainer()
{
    container = MakeRef<UIControl>(Rect({}, GetSize()));
    container->SetName(kContainerName);
    container->SetInputEnabled(false);
    container->GetBackground()->SetColorInheritType(UIControlBackground::COLOR_REPLACE_TO_PARENT);
    // Behind the other children, so that the scroll bars lie over the content.
    BringChildBack(container.Get());
}

void UIScrollView::RecalculateContentSize()
{
    Vector2 contentSize = GetSize();
    for (const RefPtr<UIControl>& child : container->GetChildren())
    {
        if (!child->GetVisible() && !child->GetChildren().empty())
        {
            continue;
        }
        // In a view 100 wide, a child at x 80 with a width of 50 reaches 130. The content becomes
        // 130 wide and can scroll by 30.
        const Vector2 farCorner = child->GetRect().GetPosition() + child->GetSize();
        for (const int axis : {kX, kY})
        {
            // Judged per axis: a child anchored to the right edge still counts for the height.
            if (!FollowsContentSize(*child, axis))
            {
                contentSize[axis] = std::max(contentSize[axis], farCorner[axis]);
            }
        }
    }
    container->SetSize(contentSize);
}

void UIScrollView::SetScrollPosition(const Vector2& offset)
{
    SetHorizontalScrollPosition(offset.x);
    SetVerticalScrollPosition(offset.y);
}

void UIScrollView::SetHorizontalScrollPosition(float offset)
{
    // Helper and container are set together. If only the helper moved, the next SyncHelpers would
    // find the container elsewhere and put the helper back there.
    scrolls[kX].SetPosition(offset);
    container->SetPosition({offset, container->GetPosition().y});
}

void UIScrollView::SetVerticalScrollPosition(float offset)
{
    scrolls[kY].SetPosition(offset);
    container->SetPosition({container->GetPosition().x, offset});
}

void UIScrollView::ScrollToPosition(const Vector2& offset, float seconds)
{
    ScrollToHorizontalPosition(offset.x, seconds);
    ScrollToVerticalPosition(offset.y, seconds);
}

void UIScrollView::ScrollToHorizontalPosition(float offset, float seconds)
{
    // The sizes or the container's position may have changed since the last frame, and the helper
    // must start from the present ones.
    SyncHelpers();
    scrolls[kX].ScrollToPosition(offset, seconds);
    // Written back at once, because SyncHelpers treats any difference as a move from outside and
    // would reset the helper.
    container->SetPosition({scrolls[kX].GetPosition(), scrolls[kY].GetPosition()});
}

void UIScrollView::ScrollToVerticalPosition(float offset, float seconds)
{
    SyncHelpers();
    scrolls[kY].ScrollToPosition(offset, seconds);
    container->SetPosition({scrolls[kX].GetPosition(), scrolls[kY].GetPosition()});
}

float UIScrollView::VisibleAreaSize(UIScrollBar* bar)
{
    return GetSize()[GetAxis(bar)];
}

float UIScrollView::TotalAreaSize(UIScrollBar* bar)
{
    return container->GetSize()[GetAxis(bar)];
}

float UIScrollView::ViewPosition(UIScrollBar* bar)
{
    return GetScrollPosition()[GetAxis(bar)];
}

void UIScrollView::OnViewPositionChanged(UIScrollBar* bar, float distance)
{
    Vector2 offset = GetScrollPosition();
    // The bar counts forward and the offset backward: a distance of 30 becomes -30. The other axis
    // keeps its offset, but its scrolling stops as well, since both are set.
    offset[GetAxis(bar)] = -distance;
    SetScrollPosition(offset);
}

void UIScrollView::AddControl(UIControl* control)
{
    // The container itself has to become a direct child, hence the comparison with control;
    // otherwise it would be added to itself.
    if (container && container != control && !dynamic_cast<UIScrollBar*>(control))
    {
        container->AddControl(control);
        return;
    }
    UIControl::AddControl(control);
    UIScrollBar::Bind(control, this);
}

void UIScrollView::RemoveControl(UIControl* control)
{
    if (control && control->GetParent() == this)
    {
        // Unbound first, since the removal may release the last reference to the control.
        UIScrollBar::Unbind(control, this);
        UIControl::RemoveControl(control);
    }
    else if (container)
    {
        container->RemoveControl(control);
    }
}

void UIScrollView::RemoveAllControls()
{
    container->RemoveAllControls();
}

void UIScrollView::SetSize(const Vector2& newSize)
{
    // Content that merely filled the view goes on filling it.
    Vector2 contentSize = container->GetSize();
    for (const int axis : {kX, kY})
    {
        // Compared while GetSize still gives the old size, so this must come before
        // UIControl::SetSize. When a view of 100 by 100 with content of 100 by 300 grows to 120 by
        // 120, the content becomes 120 by 300.
        if (contentSize[axis] == GetSize()[axis])
        {
            contentSize[axis] = newSize[axis];
        }
    }
    UIControl::SetSize(newSize);
    container->SetSize(contentSize);
    if (sizedByLayout)
    {
        RecalculateContentSize();
    }
}

void UIScrollView::SyncHelpers()
{
    for (const int axis : {kX, kY})
    {
        scrolls[axis].SetViewSize(GetSize()[axis]);
        // An element size set by hand holds until the container itself changes.
        if (container->GetSize()[axis] != syncedContentSize[axis])
        {
            syncedContentSize[axis] = container->GetSize()[axis];
            scrolls[axis].SetElementSize(syncedContentSize[axis]);
        }
        // Setting a position stops a running scroll, so it is done only when something other than
        // the helpers has moved the container.
        if (scrolls[axis].GetPosition() != container->GetPosition()[axis])
        {
            scrolls[axis].SetPosition(container->GetPosition()[axis]);
        }
    }
}

void UIScrollView::Update(float timeElapsed)
{
    SyncHelpers();
    gesture.DropLostTouch(*this);
    const Vector2 movement = gesture.TakeMovement();
    Vector2 offset;
    for (const int axis : {kX, kY})
    {
        // On an axis where the content fits, the finger's movement is replaced by 0, but the
        // helper is still advanced with the elapsed time.
        const bool scrollable = scrolls[axis].GetEndPosition() < 0;
        offset[axis] = scrolls[axis].GetPosition(scrollable ? movement[axis] : 0, timeElapsed, gesture.IsTouched());
    }
    container->SetPosition(offset);
}

bool UIScrollView::SystemInput(UIEvent* event)
{
    // A handler may release the view during the dispatch, and its members are still needed
    // afterwards.
    const RefPtr<UIScrollView> self(this);
    const bool consumed = UIControl::SystemInput(event);
    const Vector2 excess = container->GetSize() - GetSize();
    // The gesture sees the event after the controls have, so that it knows whether one of them
    // consumed it. The flags tell which axes have content to scroll and whether a scroll is still
    // coasting.
    gesture.Observe(*this, *event, consumed,
                    {excess.x > 0, excess.y > 0, scrolls[kX].IsCoasting() || scrolls[kY].IsCoasting()});
    return consumed;
}

RefPtr<UIControl> UIScrollView::CreateBlank() const
{
    return MakeRef<UIScrollView>();
}

void UIScrollView::CopyDataFrom(UIControl* source)
{
    if (const auto* view = dynamic_cast<const UIScrollView*>(source))
    {
        // With no container, the copies of the source's container and bars become direct children.
        container.Reset();
        UIControl::CopyDataFrom(source);
        container = FindByName(kContainerName, false);
        sizedByLayout = view->sizedByLayout;
        if (!container)
        {
            CreateContainer();
        }
    }
    else
    {
        // A source of another class has no container to take over, so the present one is emptied,
        // kept and put behind the copied children.
        container->RemoveAllControls();
        UIControl::CopyDataFrom(source);
        BringChildBack(container.Get());
        RecalculateContentSize();
    }
}

void UIScrollView::LoadFromYamlNodeCompleted()
{
    // Only content present at the end of loading sets this. A view filled from code later must
    // call RecalculateContentSize itself after a resize.
    sizedByLayout = !container->GetChildren().empty();
    RecalculateContentSize();
}
} // namespace Pelma
