/*
 * Keeps a form reachable while the keyboard is up and passes the focus from field to field. Its
 * fields report the return key and the keyboard to it as their delegate. A form that fits above
 * the keyboard is moved together with its view, while a taller one gets a shorter view that
 * scrolls to the focused control. `isTall` remembers which way was taken, so that hiding the
 * keyboard undoes the same one.
 */
#include "Classes/Login/Controls/UIScrollableDialogController.h"

#include "Classes/Login/Controls/UILoginTextField.h"
#include "Classes/UICommon/Dialogs/ResizableDialog.h"
#include "Engine/UI/UIControlSystem.h"

#include <algorithm>

using namespace Pelma;

namespace
{
constexpr float kMoveSeconds = 0.3f;
constexpr int kMoveTrack = 100;

float GetScreenHeight()
{
    return UIControlSystem::GetVirtualScreenRect().GetSize().y;
}
} // namespace

void RefreshForm(ResizableDialog* form, UIScrollableDialogController* controller)
{
    // The form must have its new size and layout before the controller measures it.
    form->RefreshSize();
    form->UpdateLayout();
    if (controller)
    {
        controller->RecalculateContentSize();
    }
}

UIScrollableDialogController::UIScrollableDialogController(UIScrollView* scrollView, UIControl* dialog)
    : scrollView(scrollView)
    , dialog(dialog)
{
    scrollView->SetClipContents(false);
    SetViewHeight(GetScreenHeight());
}

void UIScrollableDialogController::SetFields(std::vector<UILoginTextField*> newFields)
{
    fields = std::move(newFields);
    for (UILoginTextField* field : fields)
    {
        field->SetDelegate(this);
    }
}

void UIScrollableDialogController::RecalculateContentSize()
{
    // Centred while it fits; otherwise from the top, so that all of it can be scrolled to.
    const Vector2 view = scrollView->GetSize();
    dialog->SetPivotPoint(dialog->GetSize() / 2.0f);
    // In a view 600 high, a dialog of 400 has its centre at 300; one of 800 has it at 400, which
    // puts its top at 0.
    dialog->SetPosition({view.x / 2.0f, std::max(view.y, dialog->GetSize().y) / 2.0f});
    scrollView->RecalculateContentSize();
}

void UIScrollableDialogController::SetViewHeight(float height)
{
    scrollView->SetSize({scrollView->GetSize().x, height});
    RecalculateContentSize();
}

void UIScrollableDialogController::LoginFieldShouldReturn(UILoginTextField* field)
{
    // The search only goes forward and passes over fields that are off the screen. From the last
    // field, or from one that is not in the list, it finds none and the focus is released.
    const auto next = std::find_if(std::ranges::find(fields, field), fields.end(), [&](const UILoginTextField* other) {
        return other != field && other->IsOnScreen();
    });
    next != fields.end() ? (*next)->SetFocused() : field->ReleaseFocus();
}

void UIScrollableDialogController::OnKeyboardShown(const Rect& keyboardRect)
{
    // A scroll back may still be waiting for its end, so its timer is stopped and the container it
    // disabled is enabled, even if the keyboard is already known to be up.
    scrollBackTimer.Stop();
    scrollView->GetContainer()->SetDisabled(false, false);
    if (!std::exchange(keyboardHidden, false))
    {
        return;
    }

    const float freeHeight = GetScreenHeight() - keyboardRect.GetSize().y;
    // On a screen 768 high, a keyboard of 350 leaves 418, and a dialog of 418 or more counts as
    // tall.
    isTall = dialog->GetSize().y >= freeHeight;
    if (!isTall)
    {
        return MoveViewToCentreOf(freeHeight);
    }
    SetViewHeight(freeHeight);
    ScrollToFocus(freeHeight);
}

void UIScrollableDialogController::ScrollToFocus(float freeHeight)
{
    if (const UIControl* focused = UIControlSystem::Instance()->GetFocusedControl())
    {
        const float depth = focused->GetPosition(true).y - scrollView->GetContainer()->GetPosition(true).y;
        if (depth > freeHeight / 2.0f)
        {
            // With 400 free and a control at depth 500, the target is -300, which brings the
            // control to 200, the middle. Controls in the upper half are left alone.
            scrollView->ScrollToVerticalPosition(freeHeight / 2.0f - depth, kMoveSeconds);
        }
    }
}

void UIScrollableDialogController::OnKeyboardHidden()
{
    if (std::exchange(keyboardHidden, true))
    {
        return;
    }
    scrollView->SetVerticalScrollPosition(scrollView->GetVerticalScrollPosition());
    SetViewHeight(GetScreenHeight());
    if (!std::exchange(isTall, false))
    {
        return MoveViewToCentreOf(GetScreenHeight());
    }

    scrollView->ScrollToVerticalPosition(0.0f, kMoveSeconds);
    // Touches are held off while the view scrolls back; OnScrolledBack allows them again when the
    // timer, set to the same duration, fires.
    scrollView->GetContainer()->SetDisabled(true, false);
    UIControlSystem::Instance()->CancelInputs(scrollView.Get());
    scrollBackTimer.Start(kMoveSeconds, false, {this, &UIScrollableDialogController::OnScrolledBack});
}

void UIScrollableDialogController::OnScrolledBack()
{
    // Settles the form at the top, however far the scroll got.
    scrollView->ScrollToTop();
    RecalculateContentSize();
    scrollView->GetContainer()->SetDisabled(false, false);
}

void UIScrollableDialogController::MoveViewToCentreOf(float height)
{
    // An earlier move on this track would compete with the new one.
    scrollView->StopAnimations(kMoveTrack);
    // A view 768 high with 418 free goes to -175, so its middle lies at 209, the middle of the
    // free part. With the full screen height the result is 0.
    scrollView->PositionAnimation({scrollView->GetPosition().x, (height - scrollView->GetSize().y) / 2.0f},
                                  kMoveSeconds, Interpolation::EasyInEasyOut, kMoveTrack);
}
