// How UIControlSystem routes touches and keys, and moves the focus.

#include "Engine/Core/Threads/GameLock.h"
#include "Engine/UI/Controls/UITextField.h"
#include "Engine/UI/Screens/UIScreen.h"
#include "Engine/UI/UIControlSystem.h"

#include <algorithm>

namespace Pelma
{
namespace
{
// Gathers fields depth first, a parent before its children, which sets the order that Tab follows.
// A hidden control rules out everything below it, whereas a disabled field is only left out
// itself.
void CollectTextFields(UIControl& control, std::vector<UITextField*>& fields)
{
    if (!control.GetVisible())
    {
        return;
    }
    if (auto* field = dynamic_cast<UITextField*>(&control); field && field->GetInputEnabled() && !field->GetDisabled())
    {
        fields.push_back(field);
    }
    for (const RefPtr<UIControl>& child : control.GetChildren())
    {
        CollectTextFields(*child, fields);
    }
}

// Applies the same test as CollectTextFields but stops at the first match.
bool HasTextField(const UIControl& control)
{
    if (!control.GetVisible())
    {
        return false;
    }
    if (const auto* field = dynamic_cast<const UITextField*>(&control);
        field && field->GetInputEnabled() && !field->GetDisabled())
    {
        return true;
    }
    return std::ranges::any_of(control.GetChildren(),
                               [](const RefPtr<UIControl>& child) { return HasTextField(*child); });
}

/// The innermost ancestor that swallows the touches of the whole screen, such as the dim behind a dialog.
UIControl& FindModalScope(UIControl& control)
{
    const Rect screen = UIControlSystem::GetVirtualScreenRect();
    UIControl* scope = &control;
    // The control itself may be the scope. If nothing up the chain takes input and covers the
    // screen, the top of the tree is used.
    while (scope->GetParent() && !(scope->GetInputEnabled() && scope->GetRect(true).RectInside(screen)))
    {
        scope = scope->GetParent();
    }
    return *scope;
}
} // namespace

bool UIControlSystem::OnInput(const UIEvent& event)
{
    const GameLock::Hold lock;
    // Keys and moves are not tracked as touches: they leave no entry in the list, and a copy is
    // delivered because controls write to the event.
    if (event.phase == UIEvent::PHASE_KEY || event.phase == UIEvent::PHASE_MOVE)
    {
        const RefPtr<UITextField> field = GetEditedTextField();
        // While a field is being edited, the back key cancels the editing and goes no further.
        if (field && event.phase == UIEvent::PHASE_KEY && event.id == UIEvent::KEY_BACK)
        {
            field->PressEditKey(EditKey::Cancel);
            return true;
        }
        UIEvent passing = event;
        return Deliver(&passing);
    }

    Touch* touch = FindTouch(event.id);
    // Above zero, this keeps SweepTouches from erasing entries, so the touch pointer stays valid
    // whatever the handlers cancel.
    ++deliveryDepth;
    if (event.phase == UIEvent::PHASE_BEGAN)
    {
        if (touch)
        {
            // The platform never reported the end of the former touch with this id.
            EndTouch(*touch);
        }
        // The ended touch with the same id may still be in the list, but FindTouch skips it.
        // Adding to a std::list leaves pointers to other entries valid.
        touch = &touches.emplace_back(Touch{event});
        touch->event.locker = nullptr;
    }

    bool consumed = false;
    // Steps of a touch that is unknown, or was ended by CancelAllInputs, find no entry and are
    // reported as not consumed.
    if (touch)
    {
        // Copied field by field, because the locker and controlState must carry over from the
        // previous step.
        touch->event.phase = event.phase;
        touch->event.point = event.point;
        touch->event.timestamp = event.timestamp;
        // The count never falls during a touch: after a 2, a step that reports 1 leaves it at 2.
        touch->event.tapCount = std::max(touch->event.tapCount, event.tapCount);
        touch->event.handledLevel = UIEvent::INPUT_NOT_HANDLED;
        consumed = Deliver(&touch->event);

        // A handler may have marked the touch as over during the delivery, even on a drag.
        if (touch->over || event.phase == UIEvent::PHASE_ENDED || event.phase == UIEvent::PHASE_CANCELLED)
        {
            EndTouch(*touch);
        }
    }
    --deliveryDepth;
    SweepTouches();
    return consumed;
}

// Popups are asked before the screen, which gets the event only if none of them consumes it.
bool UIControlSystem::Deliver(UIEvent* event)
{
    if (popupContainer->SystemInput(event))
    {
        return true;
    }
    const RefPtr<UIScreen> screen = currentScreen;
    return screen && screen->SystemInput(event);
}

void UIControlSystem::EndTouch(Touch& touch)
{
    // Marked before any hook runs, so FindTouch and CancelAllInputs no longer pick this touch up.
    touch.over = true;

    // A locker that was hidden or disabled, or lay under a control that swallowed the end, still believes it is held.
    const UIControl* locker = touch.event.locker;
    // After an ordinary end the control has already cleared the locker, so nothing is left to
    // cancel here.
    const bool missedTheEnd = locker && (locker->totalTouches > 0 || !locker->IsOnScreen());
    if (missedTheEnd || (locker && touch.event.phase != UIEvent::PHASE_ENDED))
    {
        CancelInput(&touch.event);
    }
    touch.event.locker = nullptr;
}

void UIControlSystem::SweepTouches()
{
    // Entries are erased only when no delivery or cancelling loop is running, since those hold
    // references into the list.
    if (deliveryDepth == 0)
    {
        touches.remove_if([](const Touch& touch) { return touch.over; });
    }
}

UIControlSystem::Touch* UIControlSystem::FindTouch(int id)
{
    for (Touch& touch : touches)
    {
        if (touch.event.id == id && !touch.over)
        {
            return &touch;
        }
    }
    return nullptr;
}

std::vector<UIEvent> UIControlSystem::GetAllInputs() const
{
    std::vector<UIEvent> inputs;
    for (const Touch& touch : touches)
    {
        if (!touch.over)
        {
            inputs.push_back(touch.event);
        }
    }
    return inputs;
}

void UIControlSystem::SwitchInputToControl(int touchId, UIControl* control)
{
    Touch* touch = FindTouch(touchId);
    if (!touch || !control || touch->event.locker == control)
    {
        return;
    }

    // Keeps the new locker alive while the former one's hook runs.
    const RefPtr<UIControl> newLocker(control);
    // The copy keeps the former locker and its controlState, which the lines below overwrite in
    // the live touch.
    UIEvent notice = touch->event;
    touch->event.locker = control;
    // The new control counts the finger without raising EVENT_TOUCH_DOWN, so its later FollowPress
    // and EndPress find a matching count.
    control->CountTouch(&touch->event);
    // During a touch-down handler there is no locker yet, so nobody is told here; BeginPress sees
    // the new locker and cancels its own press.
    if (const RefPtr<UIControl> formerLocker = notice.locker)
    {
        formerLocker->SystemInputCancelled(&notice);
    }
}

void UIControlSystem::CancelInput(UIEvent* event)
{
    // The event is unlocked first, so that what the hooks do cannot cancel it a second time.
    UIEvent notice = *event;
    const RefPtr<UIControl> locker = std::exchange(event->locker, nullptr);
    event->controlState = UIEvent::CONTROL_STATE_RELEASED;
    if (locker)
    {
        locker->SystemInputCancelled(&notice);
    }

    // The screen passes the news on, and those it tells may cancel in their turn.
    const RefPtr<UIScreen> screen = currentScreen;
    // A screen that was itself the locker is not told twice. The flag stops endless nesting: a
    // cancel made from within the screen's hook still reaches its locker but not the screen again.
    if (screen && screen != locker && !tellingScreenOfCancel)
    {
        tellingScreenOfCancel = true;
        screen->SystemInputCancelled(&notice);
        tellingScreenOfCancel = false;
    }
}

void UIControlSystem::CancelAllInputs()
{
    // The raised depth keeps the entries in place while the hooks run, as they may cancel or sweep
    // in turn.
    ++deliveryDepth;
    for (Touch& touch : touches)
    {
        // A touch whose end is being delivered is left to finish.
        if (!touch.over && touch.event.phase != UIEvent::PHASE_ENDED)
        {
            // Set before the hooks, so a nested call skips this touch.
            touch.over = true;
            CancelInput(&touch.event);
        }
    }
    --deliveryDepth;
    SweepTouches();
}

void UIControlSystem::CancelInputs(UIControl* control)
{
    const RefPtr<UIControl> root(control);
    ++deliveryDepth;
    for (Touch& touch : touches)
    {
        // Only the lock is taken away and the touch is not marked as over, so its later steps are
        // still delivered, just without a holder. A null control cancels nothing.
        if (root && touch.event.locker && touch.event.phase != UIEvent::PHASE_ENDED &&
            root->Contains(touch.event.locker))
        {
            CancelInput(&touch.event);
        }
    }
    --deliveryDepth;
    SweepTouches();
}

void UIControlSystem::CancelInputsOffScreen()
{
    ++deliveryDepth;
    for (Touch& touch : touches)
    {
        // The touch itself lives on without a locker, as in CancelInputs.
        if (touch.event.locker && touch.event.phase != UIEvent::PHASE_ENDED && !touch.event.locker->IsOnScreen())
        {
            CancelInput(&touch.event);
        }
    }
    --deliveryDepth;
    SweepTouches();
}

// Drops the exclusive lock and the focus. Touches the control still holds are not cancelled here;
// CancelInputsOffScreen does that.
void UIControlSystem::OnControlLeftScreen(UIControl* control)
{
    if (exclusiveLocker == control)
    {
        exclusiveLocker = nullptr;
    }
    if (focusedControl == control)
    {
        ReleaseFocus();
    }
}

// Runs no hooks, since the control is going away; it only clears what would point to it. The focus
// needs no check because focusedControl holds a counted reference.
void UIControlSystem::OnControlDestroyed(const UIControl* control)
{
    if (exclusiveLocker == control)
    {
        exclusiveLocker = nullptr;
    }
    for (Touch& touch : touches)
    {
        if (touch.event.locker == control)
        {
            touch.event.locker = nullptr;
        }
    }
}

// Focus and typing

void UIControlSystem::SetFocusedControl(UIControl* control, bool force)
{
    if (focusedControl == control)
    {
        return;
    }
    // Only an edited field with a delegate can refuse, and only when the change is not forced.
    if (UITextField* field = GetEditedTextField();
        !force && field && field->GetDelegate() && !field->GetDelegate()->IsTextFieldCanLostFocus(field))
    {
        return;
    }

    const RefPtr<UIControl> next(control);
    // The new focus is in place before the hooks run, so they can query it or move it on.
    if (const RefPtr<UIControl> former = std::exchange(focusedControl, next))
    {
        former->OnFocusLost(control);
        former->PerformEvent(UIControl::EVENT_FOCUS_LOST);
    }
    // If a hook of the former control moved the focus elsewhere, this control no longer has it and
    // is not told that it does.
    if (next && focusedControl == next)
    {
        next->OnFocused();
        next->PerformEvent(UIControl::EVENT_FOCUS_SET);
    }
}

UITextField* UIControlSystem::GetEditedTextField() const
{
    // Null both when nothing has the focus and when the focused control is no text field.
    return dynamic_cast<UITextField*>(focusedControl.Get());
}

bool UIControlSystem::IsTextFieldShown() const
{
    return (currentScreen && HasTextField(*currentScreen)) || (popupContainer && HasTextField(*popupContainer));
}

void UIControlSystem::OnTextInput(const std::wstring& text)
{
    const GameLock::Hold lock;
    if (const RefPtr<UITextField> field = GetEditedTextField())
    {
        field->InsertText(text);
    }
}

void UIControlSystem::OnEditKey(EditKey key)
{
    const GameLock::Hold lock;
    const RefPtr<UITextField> field = GetEditedTextField();
    // Tab keys move the focus instead of reaching the field; without an edited field every key is
    // ignored.
    if (field && (key == EditKey::Tab || key == EditKey::BackTab))
    {
        FocusNextTextField(key == EditKey::BackTab);
    }
    else if (field)
    {
        field->PressEditKey(key);
    }
}

void UIControlSystem::FocusNextTextField(bool backwards)
{
    std::vector<UITextField*> fields;
    // Relies on a focused control, which OnEditKey has checked. The scope keeps Tab from leaving a
    // dialog for the fields behind it.
    CollectTextFields(FindModalScope(*focusedControl), fields);
    // Reversing the list lets the same forward step serve both directions.
    if (backwards)
    {
        std::reverse(fields.begin(), fields.end());
    }

    auto current = std::find(fields.begin(), fields.end(), GetEditedTextField());
    // The edited field is missing if it was hidden or disabled meanwhile, and then the focus stays
    // where it is.
    if (current != fields.end())
    {
        // Wraps around: among A, B and C, Tab on C goes to A, and back-tab on A goes to C. The
        // change is forced, so the delegate is not asked.
        SetFocusedControl(++current == fields.end() ? fields.front() : *current);
    }
}

void UIControlSystem::OnKeyboardShown(const Rect& keyboardRect)
{
    // Remembered through a weak reference, so waiting for the keyboard to go does not keep the
    // field alive.
    keyboardOwner = GetEditedTextField();
    if (keyboardOwner && keyboardOwner->GetDelegate())
    {
        keyboardOwner->GetDelegate()->OnKeyboardShown(keyboardRect);
    }
}

void UIControlSystem::OnKeyboardHidden()
{
    // The keyboard goes after the focus has, so the field it came for is remembered.
    const RefPtr<UITextField> field = GetEditedTextField() ? GetEditedTextField() : keyboardOwner.Get();
    // Forgotten before the delegate is told, while the local reference keeps the field alive for
    // the call.
    keyboardOwner = nullptr;
    if (field && field->GetDelegate())
    {
        field->GetDelegate()->OnKeyboardHidden();
    }
}
} // namespace Pelma
