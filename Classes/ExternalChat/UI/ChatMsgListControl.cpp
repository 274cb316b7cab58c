/*
 * Scrolls a conversation and places the controls its delegate supplies for the items around the
 * view. Touches and calls such as AddNew record what happened, and Update acts on it once a frame:
 * it turns the finger's movement into a scroll position, then rebuilds the placed controls if the
 * position, the height or the content changed. The position is 0 at the newest message and goes
 * negative towards older ones; `scrollOffset` is its negation. The delegate must stay alive while
 * the list is updated.
 */
#include "Classes/ExternalChat/UI/ChatMsgListControl.h"

#include "Classes/ExternalChat/UI/ChatMsgListControlDelegate.h"
#include "Engine/UI/UIControlSystem.h"
#include "Engine/UI/UIEvent.h"

#include <algorithm>
#include <cmath>

using namespace Pelma;

ChatMsgListControl::ChatMsgListControl(ChatMsgListControlDelegate* delegate)
    : delegate(delegate)
    , scroll(std::make_unique<ScrollHelper>())
    , container(MakeRef<UIControl>())
{
    SetInputEnabled(true, false);
    SetFocusEnabled(false);
    // Rebuilds place items beyond the edges of the view; clipping hides them.
    SetClipContents(true);

    container->SetName("container");
    // The container only holds the messages: a touch between them belongs to the list.
    container->SetInputEnabled(false, false);
    container->SetFocusEnabled(false);
    AddControl(container.Get());
    container->AnchorToParentEdges();
}

ChatMsgListControl::~ChatMsgListControl() = default;

void ChatMsgListControl::AddNew()
{
    addedIndex = delegate->GetItemsCount() - 1;
    itemAdded = true;
}

void ChatMsgListControl::ShowLastItem()
{
    scroll->SetPosition(0);
    fullUpdate = true;
}

void ChatMsgListControl::SetRect(const Rect& rect, bool absolute)
{
    scroll->SetViewSize(rect.dy);
    UIControl::SetRect(rect, absolute);
}

void ChatMsgListControl::Update(float timeElapsed)
{
    UIControl::Update(timeElapsed);
    // A full update also drops a pending shift: after ShowLastItem the position must stay 0 even
    // if a message was just added.
    if (fullUpdate)
    {
        fullUpdate = false;
        itemAdded = false;
    }
    else if (itemAdded)
    {
        itemAdded = false;
        // Away from the newest message the player is reading: the new one enters above without moving the rest.
        if (scroll->GetPosition() != 0)
        {
            // From position -120, a new message 40 high gives -160, so the older items keep their
            // place on screen.
            scroll->SetPosition(scroll->GetPosition() - delegate->GetItemHeightForIndex(addedIndex));
        }
    }
    else
    {
        Scroll(timeElapsed);
        const bool resized = page.UpdateVisibleHeight(GetSize().y, delegate->GetMinimumItemControlHeight());
        if (resized || scroll->GetPosition() != lastPosition)
        {
            RebuildVisiblePage();
        }
        lastPosition = scroll->GetPosition();
        return;
    }
    Scroll(timeElapsed);
    page.UpdateVisibleHeight(GetSize().y, delegate->GetMinimumItemControlHeight());
    RebuildVisiblePage();
    lastPosition = scroll->GetPosition();
}

void ChatMsgListControl::Scroll(float timeElapsed)
{
    scroll->SetViewSize(GetSize().y);
    scroll->SetElementSize(delegate->GetTotalItemsHeight());
    // The movement since the last frame; `previousTouchY` then catches up, so a finger at rest
    // gives a drag of 0.
    const float drag = currentTouchY - previousTouchY;
    previousTouchY = currentTouchY;
    scrollOffset = -scroll->GetPosition(drag, timeElapsed, fingerDown);
}

void ChatMsgListControl::RebuildVisiblePage()
{
    page.RemoveControlsFromParent();

    const int count = delegate->GetItemsCount();
    if (count > 0)
    {
        const int last = count - 1;
        // The item under the top edge of the view, counted from the newest.
        int topItem = 0;
        float sum = 0;
        // With 20 items 40 high and an offset of 300, the eight newest add up to 320, so `topItem`
        // is 12 and `first` is 15. If the sum falls short of the offset, `topItem` stays 0 and the
        // oldest items are placed.
        for (int index = last; index >= 0; --index)
        {
            sum += delegate->GetItemHeightForIndex(index);
            if (sum >= scrollOffset)
            {
                topItem = index;
                break;
            }
        }

        const int first = std::min(last, topItem + ChatMsgCachedPage::kMargin);
        // In the same example the newest item's top lies at -300; the four skipped items, 19 to
        // 16, bring item 15 to -140, which puts item 12 at -20, across the top edge.
        float y = -scrollOffset;
        for (int index = last; index > first; --index)
        {
            y += delegate->GetItemHeightForIndex(index);
        }

        const int belowBottom = ChatMsgCachedPage::kMargin - 1;
        int placedBelow = -1; // counts once an item reaches past the bottom edge
        for (int index = first; index >= 0; --index)
        {
            const RefPtr<UIControl> reused = page.GetDetachedControl(index);
            const RefPtr<UIControl> control = delegate->GetItemControlForIndex(index, reused.Get());
            if (!control)
            {
                continue;
            }
            container->AddControl(control.Get());
            page.AddControl(control.Get(), index);
            control->SetPosition({0, y});
            y += delegate->GetItemHeightForIndex(index);

            // The item that passes the bottom edge sets the count to 0, and two more are placed
            // after it before the loop ends.
            if (placedBelow >= 0 && ++placedBelow == belowBottom)
            {
                break;
            }
            if (placedBelow < 0 && y > page.GetVisibleHeight())
            {
                placedBelow = 0;
            }
        }
    }
    // Brings the children's anchors up to date.
    SetSize(GetSize());
}

void ChatMsgListControl::Input(UIEvent* event)
{
    currentTouchY = event->point.y;
    switch (event->phase)
    {
    case UIEvent::PHASE_BEGAN:
        fingerDown = true;
        // Both coordinates start at the touch, so the jump from where the last finger left is not
        // taken for a drag.
        previousTouchY = event->point.y;
        trackedTouch = event->id;
        break;
    case UIEvent::PHASE_ENDED:
    case UIEvent::PHASE_CANCELLED:
        fingerDown = false;
        trackedTouch = -1;
        break;
    default:
        break;
    }
}

bool ChatMsgListControl::SystemInput(UIEvent* event)
{
    if (!GetInputEnabled() || !GetVisible() || GetDisabled())
    {
        return false;
    }
    if (event->locker == this)
    {
        return UIControl::SystemInput(event);
    }

    // Handlers may release the list while they run; this reference keeps it alive until the method
    // returns.
    const RefPtr<ChatMsgListControl> self(this);
    if (event->phase == UIEvent::PHASE_BEGAN && IsPointInside(event->point))
    {
        // The list follows every finger that lands on it, while the cells below still get the touch.
        PerformEventWithData(EVENT_TOUCH_DOWN, event);
        Input(event);
        return UIControl::SystemInput(event);
    }
    if (event->phase == UIEvent::PHASE_DRAG && event->id == trackedTouch)
    {
        // Smaller moves leave `currentTouchY` alone here, so the distance counts from where the
        // finger landed: from 200, a move to 215 stays with the cells and one to 216 becomes a
        // scroll.
        if (std::fabs(event->point.y - currentTouchY) > kDragThreshold)
        {
            UIControlSystem::Instance()->SwitchInputToControl(event->id, this);
            currentTouchY = event->point.y;
            return true;
        }
        return UIControl::SystemInput(event);
    }
    if (event->phase == UIEvent::PHASE_ENDED && event->id == trackedTouch)
    {
        trackedTouch = -1;
        fingerDown = false;
        // Focus is on only while the base class handles the lift, then off again as the
        // constructor set it.
        SetFocusEnabled(true);
        container->SetFocusEnabled(true);
        const bool handled = UIControl::SystemInput(event);
        SetFocusEnabled(false);
        container->SetFocusEnabled(false);
        return handled;
    }
    return UIControl::SystemInput(event);
}

float ChatMsgListControl::VisibleAreaSize(UIScrollBar* /*bar*/)
{
    return scroll->GetViewSize();
}

float ChatMsgListControl::TotalAreaSize(UIScrollBar* /*bar*/)
{
    return delegate->GetTotalItemsHeight();
}

float ChatMsgListControl::ViewPosition(UIScrollBar* /*bar*/)
{
    return scroll->GetPosition();
}

void ChatMsgListControl::OnViewPositionChanged(UIScrollBar* /*bar*/, float distance)
{
    // The bar gives the distance from the newest message, which is the position's own measure, negated.
    scroll->SetPosition(-distance);
}
