/*
 * Lets one touch both press the button and reach the controls underneath. SystemProcessInput
 * tracks a single touch by its id and its down point, and answers false for it until it is lifted
 * within the tap radius, when the press is fired and the event is consumed. A touch that strays is
 * cancelled through UIControlSystem. Disabling or hiding the button goes through
 * CancelTrackedInputs, and cancellations passed on by the battle screen arrive at OnCancelInput.
 */
#include "Classes/Battle/Controls/UITransparentButton.h"

#include "Engine/UI/UIControlSystem.h"

using Pelma::UIControlSystem;
using Pelma::UIEvent;

UITransparentButton::UITransparentButton(const Pelma::Rect& rect, bool rectInAbsoluteCoordinates)
    : UIButton(rect)
{
    if (rectInAbsoluteCoordinates)
    {
        SetRect(rect, true);
    }
    SetName("UITransparentButton");
}

void UITransparentButton::SetTransparent(bool newTransparent)
{
    if (newTransparent == transparent)
    {
        return;
    }
    transparent = newTransparent;
    if (!transparent)
    {
        Forget();
    }
}

void UITransparentButton::Forget()
{
    // IsTracking reads downPoint, so zeroing it is what ends the tracking.
    downPoint = {};
    currentInputId = 0;
}

UIEvent UITransparentButton::Claimed(const UIEvent& event) const
{
    // A copy, because the original goes on to the controls below and must not reach them locked to
    // this button.
    UIEvent copy = event;
    copy.locker = const_cast<UITransparentButton*>(this);
    copy.controlState = UIEvent::CONTROL_STATE_INSIDE;
    return copy;
}

bool UITransparentButton::SystemProcessInput(UIEvent* event)
{
    if (!transparent)
    {
        return UIButton::SystemProcessInput(event);
    }
    if (!GetInputEnabled() || !GetVisible() || GetDisabled())
    {
        return false;
    }

    UIEvent copy = Claimed(*event);
    const bool tracked = IsTracking() && event->id == currentInputId;
    switch (event->phase)
    {
    case UIEvent::PHASE_BEGAN:
        if (!IsTracking() && IsPointInside(event->point, false))
        {
            currentInputId = event->id;
            downPoint = event->point;
            SetState((GetState() & ~STATE_NORMAL) | STATE_PRESSED_INSIDE);
            ++touchesInside;
            ++totalTouches;
            PerformEventWithData(EVENT_TOUCH_DOWN, &copy);
            Input(&copy);
        }
        // The touch goes on to the controls below.
        return false;

    case UIEvent::PHASE_DRAG:
        if (tracked)
        {
            // Squares are compared: with a radius of 20 the limit is 400, so a move of (12, 16)
            // still counts as a tap and (15, 15), at 450, cancels it.
            if ((event->point - downPoint).SquareLength() <= tapDeltaSquared)
            {
                Input(&copy);
            }
            else
            {
                UIControlSystem::Instance()->CancelInput(&copy);
            }
        }
        return false;

    case UIEvent::PHASE_ENDED:
        if (!tracked)
        {
            return false;
        }
        if ((event->point - downPoint).SquareLength() > tapDeltaSquared)
        {
            UIControlSystem::Instance()->CancelInput(&copy);
            return false;
        }
        // Forgotten and counted out before the handlers run: one that disables the button then
        // finds totalTouches at 0, and CancelTrackedInputs leaves the press under way alone.
        Forget();
        touchesInside = touchesInside > 0 ? touchesInside - 1 : 0;
        totalTouches = totalTouches > 0 ? totalTouches - 1 : 0;
        if (totalTouches == 0)
        {
            ShowReleased();
            copy.controlState = UIEvent::CONTROL_STATE_RELEASED;
            PerformEventWithData(EVENT_TOUCH_UP_INSIDE, &copy);
        }
        Input(&copy);
        // Nothing below may take the lift for its own.
        UIControlSystem::Instance()->CancelInput(event);
        return true;

    default:
        return false;
    }
}

void UITransparentButton::ShowReleased()
{
    // STATE_NORMAL comes back only when no state bit other than hover is left.
    const int state = GetState() & ~(STATE_PRESSED_INSIDE | STATE_PRESSED_OUTSIDE);
    SetState((state & ~(STATE_NORMAL | STATE_HOVER)) != 0 ? state : state | STATE_NORMAL);
}

void UITransparentButton::SystemInputCancelled(UIEvent* event)
{
    Forget();
    UIButton::SystemInputCancelled(event);
}

void UITransparentButton::CancelTrackedInputs()
{
    if (!transparent || totalTouches == 0)
    {
        return;
    }
    // Kept aside because a cancellation that reaches SystemInputCancelled sets currentInputId to 0
    // during the loop.
    const int tracked = currentInputId;
    for (const UIEvent& input : UIControlSystem::Instance()->GetAllInputs())
    {
        if (input.id == tracked)
        {
            UIEvent copy = Claimed(input);
            UIControlSystem::Instance()->CancelInput(&copy);
        }
    }
}

void UITransparentButton::SetInputEnabled(bool enabled, bool hierarchic)
{
    if (!enabled)
    {
        // Must precede the base call: once input is off, SystemProcessInput ignores the lift and
        // the button would stay pressed.
        CancelTrackedInputs();
    }
    UIButton::SetInputEnabled(enabled, hierarchic);
}

void UITransparentButton::SetDisabled(bool disabled, bool hierarchic)
{
    if (disabled)
    {
        CancelTrackedInputs();
    }
    UIButton::SetDisabled(disabled, hierarchic);
}

void UITransparentButton::WillBecomeInvisible()
{
    CancelTrackedInputs();
}

void UITransparentButton::OnCancelInput(const UIEvent* event)
{
    if (IsTracking() && event->id == currentInputId)
    {
        UIEvent copy = Claimed(*event);
        UIControlSystem::Instance()->CancelInput(&copy);
    }
}

void UITransparentButton::SystemDidAppear()
{
    UIButton::SystemDidAppear();
    // Dropping an earlier registration first keeps the button from staying a delegate of a screen
    // it has left.
    UnregisterFromScreen();
    RegisterWithScreen();
}

void UITransparentButton::SystemDidDisappear()
{
    UnregisterFromScreen();
    UIButton::SystemDidDisappear();
}

void UITransparentButton::RegisterWithScreen()
{
    // The screen the button is shown on, when it is one that passes cancellations on, as the battle screen does.
    UIControl* root = this;
    while (root->GetParent())
    {
        root = root->GetParent();
    }
    // Under any other root, screen stays null and the button works without these notices.
    if (auto* passing = dynamic_cast<UIScreenEx*>(root))
    {
        screen = passing;
        screen->AddDelegate(this);
    }
}

void UITransparentButton::UnregisterFromScreen()
{
    if (screen)
    {
        screen->RemoveDelegate(this);
    }
    screen = nullptr;
}
