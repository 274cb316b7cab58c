/*
 * Takes notifications off a shared queue and shows them one at a time, as a sliding panel, a
 * dialog or a full-screen control. ProcessNotification is the pump: it runs on arrivals, on a
 * timer, on a change of the mask and after a slide out, and it stops as soon as `current` is set.
 * The sliding panels are loaded once and reused, found by the notification's type. Whatever is
 * shown leaves through RemoveCurrentNotification, which empties `current` so that the next one can
 * come. A panel whose time has run out also leaves a short guard over its place, and the pump
 * rests until that ends.
 */
#include "Classes/Hangar/Notifications/UIHangarNotificationPopup.h"

#include "Classes/Hangar/Crew/CrewHelpers.h"
#include "Classes/Hangar/Crew/UICrewProgressAchievementDialog.h"
#include "Classes/Hangar/Notifications/FullScreenNotification.h"
#include "Classes/Hangar/Notifications/UIHangarNotificationControl.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Store/OptionNames.h"
#include "Classes/UICommon/Dialogs/ErrorDialog.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Layout/UIYamlLoader.h"
#include "Engine/UI/UIEvent.h"

#include <algorithm>
#include <cstring>
#include <utility>

using namespace Pelma;

namespace
{
constexpr float kProcessSeconds = 1.0f;
// A mask with none of these bits set stops the pump before it pops anything, so the queue keeps
// its contents.
constexpr unsigned kKnownVariants = 0x1F;
/// How long the place of a panel that has left unasked takes no touch, counted from when it is out of sight.
constexpr float kGuardSeconds = 1.0f;
/// How often a panel whose time is up looks again whether the finger on it has been let go.
constexpr float kHeldRecheckSeconds = 0.1f;

float HangarOption(const char* name)
{
    return GameOptions::GetOptionValue<float>(HANGAR_GROUP, name);
}

bool IsTutorialKind(const HangarNotification* notification)
{
    return IsExactClass<TutorialLessonCompleteNotification>(notification) ||
           IsExactClass<HangarTutorialCompleteNotification>(notification);
}
} // namespace

// The answer time is at least the wait time: with options of 5 for waiting and 3 for answering,
// both come to 5. It is computed from the member `waitTime`, which must therefore stay declared
// before `answerTime`.
UIHangarNotificationPopup::UIHangarNotificationPopup(const Rect& rect, HangarNotificationQueue* queue,
                                                     HangarTutorial* tutorial)
    : UIPopup(rect)
    , queue(queue)
    , tutorial(tutorial)
    , animationTime(HangarOption(HANGAR_NOTIFICATION_ANIMATION_TIME))
    , waitTime(HangarOption(HANGAR_NOTIFICATION_WAIT_TIME))
    , answerTime(std::max(waitTime, HangarOption(HANGAR_NOTIFICATION_ANSWER_TIME)))
{
    SetInputEnabled(false, false);
    UIYamlLoader::Load(this, GetPathToUIYaml("NotificationPopup.yaml"));
    const Children loaded = GetChildren();
    for (const RefPtr<UIControl>& child : loaded)
    {
        if (auto* control = dynamic_cast<UIHangarNotificationControl*>(child.Get()))
        {
            control->SetCallbackOnClose({this, &UIHangarNotificationPopup::OnPopupClosed});
            // The control's name in the YAML must equal the notification's type, as that is the
            // key used to find its panel.
            controls[control->GetName()] = control;
        }
    }
    // The references in `controls` keep the panels alive off the popup; each is added again only
    // while it is shown.
    RemoveAllControls();

    queue->AddListener(this);
    ProcessNotification();
    // The repeating timer gives notifications that went back to the queue another try, such as
    // those whose panel answered SETUP_NOT_NOW. Until SetActiveNotifications sets a mask, which
    // starts at 0, each pass ends at once.
    processTimer.Start(kProcessSeconds, true, {this, &UIHangarNotificationPopup::OnProcessTimer});
}

UIHangarNotificationPopup::~UIHangarNotificationPopup()
{
    queue->RemoveListener(this);
}

bool UIHangarNotificationPopup::IsAllowed(const HangarNotification* notification) const
{
    // A variant works as a bit here, so one mask can allow several of them.
    return (notification->GetVariant() & activeMask) != 0;
}

void UIHangarNotificationPopup::OnNotificationAdded()
{
    ProcessNotification();
}

bool UIHangarNotificationPopup::SystemInput(UIEvent* event)
{
    // A touch claimed by the guard stays with the popup until it ends or is cancelled, even if the
    // guard runs out in between. The lock is given up on that last event.
    if (event->locker == this)
    {
        if (event->phase == UIEvent::PHASE_ENDED || event->phase == UIEvent::PHASE_CANCELLED)
        {
            event->locker = nullptr;
        }
        return true;
    }
    // Only a new touch that no other control has locked is claimed; a drag that began elsewhere
    // passes on as usual.
    if (!current && guardTimer.IsActive() && event->phase == UIEvent::PHASE_BEGAN && !event->locker &&
        guardedArea.PointInside(event->point))
    {
        event->locker = this;
        return true;
    }
    return UIPopup::SystemInput(event);
}

void UIHangarNotificationPopup::ProcessNotification()
{
    // The next panel would come in where the last one's button was, under a touch meant for that.
    if (guardTimer.IsActive())
    {
        return;
    }
    // What cannot be shown now is kept aside until the loop is over. Put back at once, it could be
    // popped again in the same pass and the loop might not end.
    Skipped skipped;
    while ((activeMask & kKnownVariants) != 0 && !current && !queue->IsEmpty())
    {
        const RefPtr<HangarNotification> next = queue->PopNotification();
        if (tutorial && tutorial->IsTutorialActive())
        {
            // The mask is not asked about the single variant here, so these are shown as long as
            // it has a known bit set.
            if (next->GetVariant() == HangarNotification::VARIANT_SYSTEM_DIALOG || IsTutorialKind(next.Get()))
            {
                Show(next.Get(), skipped);
            }
            continue; // anything else is dropped while the tutorial runs
        }
        if (!IsAllowed(next.Get()))
        {
            skipped.push_back(next);
            continue;
        }
        Show(next.Get(), skipped);
    }
    if (!skipped.empty())
    {
        queue->AddAllNotificationsStilly(skipped);
    }
}

void UIHangarNotificationPopup::Show(HangarNotification* notification, Skipped& skipped)
{
    switch (notification->GetVariant())
    {
    case HangarNotification::VARIANT_SLIDE_IN:
        SetupNotificationControl(notification, skipped);
        break;
    case HangarNotification::VARIANT_CREW_DIALOG:
        // The two crew dialogs share a variant and are told apart by type; another type shows
        // nothing.
        if (std::strcmp(notification->GetType(), "NewSkillLevel") == 0)
        {
            ShowNewSkillLevelNotification(notification);
        }
        else if (std::strcmp(notification->GetType(), "MaxMastery") == 0)
        {
            ShowMaxMasteryNotification(notification);
        }
        break;
    case HangarNotification::VARIANT_SYSTEM_DIALOG:
        ShowSystemNotification(notification);
        break;
    case HangarNotification::VARIANT_FULL_SCREEN:
        ShowCustomFullscreenNotification(notification);
        break;
    default:
        break;
    }
}

void UIHangarNotificationPopup::SetupNotificationControl(HangarNotification* notification, Skipped& skipped)
{
    const auto found = controls.find(notification->GetType());
    if (found == controls.end())
    {
        Logger::Warning("UIHangarNotificationPopup::SetupNotificationControl - no panel for %s",
                        notification->GetType());
        return;
    }
    UIHangarNotificationControl* control = found->second.Get();
    switch (control->Setup(notification))
    {
    case UIHangarNotificationControl::SETUP_NOT_NOW:
        // `current` stays null, so the loop goes on to the next notification, and the caller puts
        // this one back afterwards.
        skipped.emplace_back(notification);
        return;
    case UIHangarNotificationControl::SETUP_CONSUMED:
        // It counts as shown though no panel came up, and the next notification gets its turn in
        // the same pass.
        notification->OnShown();
        return;
    default:
        break;
    }
    // The panel may still carry an animation from its last use, so that is stopped before it is
    // placed just above the top edge. One 120 high starts at y -120 and slides to 0.
    control->StopAnimations();
    control->SetPosition({0.0f, -control->GetSize().y});
    control->SetActive(true);
    control->PositionAnimation({0.0f, 0.0f}, animationTime, Interpolation::EaseOut);
    AddControl(control);
    currentControl = control;
    current = notification;
    notification->OnShown();
    UIPopup::Show();
    // The time runs from the start of the slide in, so the animation takes its share of it.
    hideTimer.Start(control->AsksToAct() ? answerTime : waitTime, false,
                    {this, &UIHangarNotificationPopup::OnHideNotificationTimer});
}

void UIHangarNotificationPopup::ShowNewSkillLevelNotification(HangarNotification* notification)
{
    HangarContext* context = AccountSingleton::Instance()->GetHangarContext();
    if (context == nullptr)
    {
        return;
    }
    const RefPtr<UISkillTrainedDialog> dialog = CrewHelpers::CreateSkillTrainedDialog(
        context, static_cast<NewSkillLevelNotification*>(notification)->GetSkill());
    // `current` is not set yet, so this cleanup hides the popup without telling the tutorial that
    // a notification has closed.
    if (!dialog)
    {
        RemoveCurrentNotification();
        return;
    }
    current = notification;
    UIPopup::Show();
    dialog->SetCloseMessage({this, &UIHangarNotificationPopup::OnCloseSysMsgDlg});
    AddDialog(dialog.Get());
}

void UIHangarNotificationPopup::ShowMaxMasteryNotification(HangarNotification* notification)
{
    HangarContext* context = AccountSingleton::Instance()->GetHangarContext();
    if (context == nullptr)
    {
        return;
    }
    current = notification;
    UIPopup::Show();
    const RefPtr<UICrewProgressAchievementDialog> dialog = CrewHelpers::CreateMasteryAchievementDialog(
        context, static_cast<MaxMasteryNotification*>(notification)->GetVehicle());
    // Here `current` is already set, so the cleanup does report a closed notification to the
    // tutorial, if there is one.
    if (!dialog)
    {
        RemoveCurrentNotification();
        return;
    }
    dialog->SetCloseMessage({this, &UIHangarNotificationPopup::OnCloseSysMsgDlg});
    AddDialog(dialog.Get());
}

void UIHangarNotificationPopup::ShowSystemNotification(HangarNotification* notification)
{
    current = notification;
    notification->OnShown();
    UIPopup::Show();
    const auto dialog = MakeRef<ErrorDialog>(GetRect());
    dialog->SetOkText(LocalizedString("SQUAD_NOTIFICATION_CREATED_CLOSE"));
    dialog->SetTitleText(LocalizedString("#hangar:notification/adminTitle"));
    dialog->SetDialogText(static_cast<SystemDialogNotification*>(notification)->GetDialogText());
    dialog->SetOkMessage({this, &UIHangarNotificationPopup::OnCloseSysMsgDlg});
    // This dialog puts itself on the popup instead of going through AddDialog, so it is recorded
    // here for RemoveCurrentNotification to find.
    currentDialog = dialog;
    dialog->Show(this);
}

void UIHangarNotificationPopup::ShowCustomFullscreenNotification(HangarNotification* notification)
{
    current = notification;
    const RefPtr<UIControl> dialog = static_cast<FullScreenNotification*>(notification)
                                         ->ShowCustom({this, &UIHangarNotificationPopup::OnCloseSysMsgDlg});
    // With no dialog, `current` is emptied again, so the pump can go on, and OnShown is not
    // called.
    if (!dialog)
    {
        RemoveCurrentNotification();
        return;
    }
    AddDialog(dialog.Get());
    UIPopup::Show();
    notification->OnShown();
}

void UIHangarNotificationPopup::AddDialog(UIControl* dialog)
{
    // The children are aligned after the resize, as their places depend on the new size.
    dialog->SetRect(Rect({0.0f, 0.0f}, GetSize()));
    dialog->ApplyAlignSettingsForChildren();
    currentDialog = dialog;
    AddControl(dialog);
}

void UIHangarNotificationPopup::CloseNotification(bool animated)
{
    // Only a sliding panel can be animated; a dialog goes at once, whatever `animated` says.
    if (!currentControl)
    {
        RemoveCurrentNotification();
        return;
    }
    hideTimer.Stop();
    if (!animated)
    {
        RemoveCurrentNotification();
        return;
    }
    // `current` stays set during the slide, so nothing new comes in before OnHidden has taken this
    // panel off.
    currentControl->SetActive(false);
    currentControl->StopAnimations();
    currentControl->PositionAnimation({0.0f, -currentControl->GetSize().y}, animationTime, Interpolation::EaseOut)
        ->AddEvent(Animation::EVENT_ANIMATION_END, {this, &UIHangarNotificationPopup::OnHidden});
}

void UIHangarNotificationPopup::RemoveCurrentNotification()
{
    // Taken off otherwise than by its own slide, it leaves nothing to guard.
    isLeavingUnasked = false;
    // The member is emptied before the calls below, so a nested call finds nothing to remove a
    // second time, while the local reference keeps the control alive.
    if (const RefPtr<UIHangarNotificationControl> control = std::exchange(currentControl, nullptr))
    {
        control->OnClosed();
        control->StopAnimations();
        RemoveControl(control.Get());
    }
    // A dialog may already have left the popup by itself, so it is removed only while it is still
    // a child.
    if (const RefPtr<UIControl> dialog = std::exchange(currentDialog, nullptr); dialog && dialog->GetParent() == this)
    {
        RemoveControl(dialog.Get());
    }
    // `current` is still set while the tutorial reacts, so a notification queued by that reaction
    // waits for a later pass. A completed lesson sends both actions, its own one first.
    if (current)
    {
        if (tutorial && tutorial->IsTutorialActive() && IsExactClass<TutorialLessonCompleteNotification>(current.Get()))
        {
            tutorial->HandleAction(ACTION_LESSON_NOTIFICATION_CLOSED);
        }
        if (tutorial)
        {
            tutorial->HandleAction(ACTION_NOTIFICATION_CLOSED);
        }
    }
    UIPopup::Hide();
    current = nullptr;
}

void UIHangarNotificationPopup::SetActiveNotifications(unsigned mask)
{
    activeMask = mask;
    // A notification that the new mask rules out goes without its slide and does not return to the
    // queue.
    if (!current || !IsAllowed(current.Get()))
    {
        if (currentControl)
        {
            // RemoveCurrentNotification leaves this timer alone. Left running, it could fire later
            // and take down a dialog shown next.
            hideTimer.Stop();
        }
        RemoveCurrentNotification();
    }
    ProcessNotification();
}

void UIHangarNotificationPopup::CloseCurrentBattleResultsNotification()
{
    // Any other notification stays up. The next one is not fetched here but waits for another pass
    // of the pump.
    if (current && IsAllowed(current.Get()) && std::strcmp(current->GetType(), "BattleResults") == 0)
    {
        if (currentControl)
        {
            hideTimer.Stop();
        }
        RemoveCurrentNotification();
    }
}

void UIHangarNotificationPopup::OnProcessTimer()
{
    ProcessNotification();
}

void UIHangarNotificationPopup::OnHideNotificationTimer()
{
    // A finger that came down on the panel while it was up, as on its Details, is let go on it before it leaves, so
    // that the button does what it said rather than the panel going away under it.
    if (currentControl && currentControl->IsHeld())
    {
        hideTimer.Start(kHeldRecheckSeconds, false, {this, &UIHangarNotificationPopup::OnHideNotificationTimer});
        return;
    }
    // Its time is up while the player may be reaching for it.
    if (currentControl)
    {
        // The area is taken before the slide moves the card, so it covers the place where the
        // player saw it. A panel without a card is guarded whole.
        const UIControl* card = currentControl->FindByName("Card", false);
        guardedArea = (card ? card : currentControl.Get())->GetRect(true);
        // Set only here, so a panel that the player closes leaves no guard behind.
        isLeavingUnasked = true;
    }
    CloseNotification(true);
}

void UIHangarNotificationPopup::OnPopupClosed()
{
    CloseNotification(true);
}

void UIHangarNotificationPopup::OnHidden()
{
    // Read before the removal, which resets the flag.
    const bool guarded = std::exchange(isLeavingUnasked, false);
    RemoveCurrentNotification();
    if (guarded)
    {
        // The removal has hidden the popup, so it is shown again, empty, to go on receiving the
        // touches it must hold back.
        UIPopup::Show();
        guardTimer.Start(kGuardSeconds, false, {this, &UIHangarNotificationPopup::EndGuard});
        return;
    }
    ProcessNotification();
}

void UIHangarNotificationPopup::EndGuard()
{
    guardedArea = {};
    if (!current)
    {
        UIPopup::Hide();
    }
    // Notifications that arrived during the guard have waited in the queue until this pass.
    ProcessNotification();
}

void UIHangarNotificationPopup::OnCloseSysMsgDlg()
{
    // The pump is not run here, so the next notification may wait for the timer, which ticks once
    // a second.
    RemoveCurrentNotification();
}
