// How a UIControl takes touches.

#include "Engine/UI/UIControl.h"
#include "Engine/UI/UIControlSystem.h"

#include <algorithm>

namespace Pelma
{
void UIControl::SetStateBits(int bits, bool set)
{
    controlState = set ? controlState | bits : controlState & ~bits;
    // STATE_NORMAL is derived: it holds exactly while no bit but hover is set. Clearing
    // STATE_DISABLED on a hovered, disabled control leaves STATE_HOVER and brings STATE_NORMAL
    // back.
    const bool normal = (controlState & ~(STATE_NORMAL | STATE_HOVER)) == 0;
    controlState = normal ? controlState | STATE_NORMAL : controlState & ~STATE_NORMAL;
}

void UIControl::SetDisabled(bool disabled, bool hierarchic)
{
    SetStateBits(STATE_DISABLED, disabled);
    if (hierarchic)
    {
        ForEachChild([=](UIControl& child) { child.SetDisabled(disabled, true); });
    }
}

void UIControl::SetSelected(bool selected, bool hierarchic)
{
    SetStateBits(STATE_SELECTED, selected);
    if (hierarchic)
    {
        ForEachChild([=](UIControl& child) { child.SetSelected(selected, true); });
    }
}

void UIControl::SetInputEnabled(bool enabled, bool hierarchic)
{
    inputEnabled = enabled;
    if (hierarchic)
    {
        ForEachChild([=](UIControl& child) { child.SetInputEnabled(enabled, true); });
    }
}

void UIControl::SetMultiInput(bool enabled, bool hierarchic)
{
    multiInput = enabled;
    if (hierarchic)
    {
        ForEachChild([=](UIControl& child) { child.SetMultiInput(enabled, true); });
    }
}

void UIControl::SetExclusiveInput(bool enabled, bool hierarchic)
{
    exclusiveInput = enabled;
    if (hierarchic)
    {
        ForEachChild([=](UIControl& child) { child.SetExclusiveInput(enabled, true); });
    }
}

bool UIControl::SystemInput(UIEvent* event)
{
    // Set before any early return, so a parent's loop passes over a child that has already been
    // given this event by other means.
    inputVisited = true;
    // Clipping stops only touches that start outside and moves. A drag or an end outside still
    // goes down, so the control that holds the touch hears the rest of it.
    const bool startsHere = event->phase == UIEvent::PHASE_BEGAN || event->phase == UIEvent::PHASE_MOVE;
    if (!visible || (clipContents && startsHere && !IsPointInside(event->point)))
    {
        return false;
    }

    const RefPtr<UIControl> self(this);
    // Handlers may add or remove children, so the loop walks a copy, and the parent check below
    // skips those that have left meanwhile.
    const Children candidates = children;
    for (const RefPtr<UIControl>& child : candidates)
    {
        child->inputVisited = false;
    }
    // The last child is asked first, and the first one to consume the event ends the search. This
    // control's own handling comes after its children's.
    for (auto child = candidates.rbegin(); child != candidates.rend(); ++child)
    {
        if ((*child)->parent == this && !(*child)->inputVisited && (*child)->SystemInput(event))
        {
            return true;
        }
    }
    return customSystemInput(this, event) || SystemProcessInput(event);
}

bool UIControl::SystemProcessInput(UIEvent* event)
{
    const UIControl* exclusiveLocker = UIControlSystem::Instance()->GetExclusiveInputLocker();
    // While one control holds the exclusive lock, the others refuse every phase, even the end of a
    // touch they hold; EndTouch then cancels that touch for them.
    if (!visible || !inputEnabled || GetDisabled() || (exclusiveLocker && exclusiveLocker != this))
    {
        return false;
    }

    const RefPtr<UIControl> self(this);
    const bool owned = event->locker == this;
    // A single-touch control holds on to further fingers only to keep them from the controls below.
    const bool tracked = owned && (multiInput || event->id == currentInputId);
    switch (event->phase)
    {
    case UIEvent::PHASE_BEGAN:
        // A touch that already has a locker cannot start a press on a second control.
        if (event->locker || !IsPointInside(event->point))
        {
            return false;
        }
        BeginPress(event);
        return true;

    case UIEvent::PHASE_DRAG:
        if (tracked)
        {
            FollowPress(event);
        }
        return owned;

    case UIEvent::PHASE_ENDED:
        if (tracked)
        {
            EndPress(event);
        }
        // The handlers run by EndPress may have handed the touch on, so only this control's own
        // lock is removed.
        if (event->locker == this)
        {
            event->locker = nullptr;
        }
        return owned;

    case UIEvent::PHASE_CANCELLED:
        if (tracked)
        {
            Input(event);
        }
        return false;

    case UIEvent::PHASE_MOVE:
        // Acts only when the pointer crosses the edge. The result stays false either way, so the
        // controls underneath can update their hover as well.
        if (const bool inside = IsPointInside(event->point); inside != ((controlState & STATE_HOVER) != 0))
        {
            inside ? SystemDidSetHovered() : SystemDidRemoveHovered();
        }
        return false;

    case UIEvent::PHASE_KEY:
        break;
    }
    return false;
}

// Forgets the press and gives up the exclusive lock before InputCancelled runs, so that hook finds
// the control already at rest. All fingers are forgotten at once, not just the one in the event.
void UIControl::SystemInputCancelled(UIEvent* event)
{
    touchesInside = 0;
    totalTouches = 0;
    currentInputId = 0;
    ShowPress();

    UIControlSystem& system = *UIControlSystem::Instance();
    if (system.GetExclusiveInputLocker() == this)
    {
        system.SetExclusiveInputLocker(nullptr);
    }
    InputCancelled(event);
}

void UIControl::BeginPress(UIEvent* event)
{
    // The id 0 means that no finger is current. A further finger is locked here without being
    // counted, so it raises no event and does not alter the press.
    if (!multiInput && currentInputId != 0)
    {
        event->locker = this;
        return;
    }

    // Counted before the event is raised, so handlers of EVENT_TOUCH_DOWN already see the pressed
    // state.
    CountTouch(event);
    PerformTouchEvent(EVENT_TOUCH_DOWN, event);
    if (event->locker && event->locker != this)
    {
        // A handler gave the touch to another control.
        SystemInputCancelled(event);
        return;
    }

    event->locker = this;
    if (exclusiveInput)
    {
        UIControlSystem::Instance()->SetExclusiveInputLocker(this);
    }
    Input(event);
}

void UIControl::CountTouch(UIEvent* event)
{
    const bool inside = IsPointInside(event->point, true);
    event->controlState = inside ? UIEvent::CONTROL_STATE_INSIDE : UIEvent::CONTROL_STATE_OUTSIDE;
    touchesInside += inside ? 1 : 0;
    ++totalTouches;
    // The latest finger becomes the current one, also on a multi-touch control.
    currentInputId = event->id;
    ShowPress();
}

void UIControl::FollowPress(UIEvent* event)
{
    const bool inside = IsPointInside(event->point, true);
    // The touch's controlState remembers the side it was last on, so touchesInside changes only on
    // a crossing. With two fingers inside, one leaving gives 1 and still shows pressed inside; the
    // second gives 0 and shows pressed outside.
    if (inside != (event->controlState == UIEvent::CONTROL_STATE_INSIDE))
    {
        event->controlState = inside ? UIEvent::CONTROL_STATE_INSIDE : UIEvent::CONTROL_STATE_OUTSIDE;
        touchesInside = std::clamp(touchesInside + (inside ? 1 : -1), 0, totalTouches);
        ShowPress();
    }
    Input(event);
}

void UIControl::EndPress(UIEvent* event)
{
    Input(event);
    if (totalTouches == 0)
    {
        // The press was cancelled while this finger stayed down.
        return;
    }

    --totalTouches;
    touchesInside -= event->controlState == UIEvent::CONTROL_STATE_INSIDE ? 1 : 0;
    touchesInside = std::clamp(touchesInside, 0, totalTouches);
    event->controlState = UIEvent::CONTROL_STATE_RELEASED;
    if (event->id == currentInputId)
    {
        currentInputId = 0;
    }
    ShowPress();
    // Only the last finger to lift raises a touch-up event, and its point alone decides between
    // inside and outside. With two fingers down, the first lift takes totalTouches from 2 to 1 and
    // stops here.
    if (totalTouches > 0)
    {
        return;
    }

    UIControlSystem& system = *UIControlSystem::Instance();
    const bool inside = IsPointInside(event->point, true);
    if (inside && focusEnabled)
    {
        // Not forced, so a text field whose delegate refuses to lose the focus keeps it.
        system.SetFocusedControl(this, false);
    }
    PerformTouchEvent(inside ? EVENT_TOUCH_UP_INSIDE : EVENT_TOUCH_UP_OUTSIDE, event);
    // Checked again after the event, because a handler may have given the exclusive lock to
    // another control.
    if (system.GetExclusiveInputLocker() == this)
    {
        system.SetExclusiveInputLocker(nullptr);
    }
}

void UIControl::ShowPress()
{
    // Both bits are cleared first, so at most one pressed state is ever shown, and with no touches
    // left SetStateBits can restore the normal state.
    SetStateBits(STATE_PRESSED_INSIDE | STATE_PRESSED_OUTSIDE, false);
    if (totalTouches > 0)
    {
        SetStateBits(touchesInside > 0 ? STATE_PRESSED_INSIDE : STATE_PRESSED_OUTSIDE, true);
    }
}

void UIControl::PerformTouchEvent(int eventType, UIEvent* event)
{
    if (RaisesTouchEvents())
    {
        PerformEventWithData(eventType, event);
    }
}
} // namespace Pelma
