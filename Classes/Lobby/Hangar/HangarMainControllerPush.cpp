// The game offers push notifications once the player has won a few battles, and only then lets the system ask.
#include "Classes/Common/Dossiers/DossierDescr.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Notifications/UIHangarNotificationSystem.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Lobby/Hangar/HangarMainController.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/PushNotifications/PushNotificationsBridge.h"
#include "Classes/SessionContext.h"
#include "Classes/UICommon/Dialogs/WarningDialog.h"

using namespace Pelma;

namespace
{
// The count is inclusive: one win is too few, two are enough.
constexpr uint32 kWinsBeforeOffer = 2;

/// Kept in the application data.
enum OfferState : int32
{
    // SubscribeToPushNotifications compares the stored number with these values, so renumbering
    // them would change the meaning of answers already saved.
    OFFER_UNANSWERED = 0,
    OFFER_ACCEPTED = 1,
    OFFER_DECLINED = 2,
};

void SetOfferState(OfferState state)
{
    ApplicationData().SetInt32(GameOptions::PUSH_NOTIFICATIONS_OFFER_STATE, state);
}

void Subscribe(PlayerOptions::ePushNotificationsMode mode)
{
    AccountSingleton::Instance()->PushSubscribe(PushNotificationsBridge::GetPushNotificationsMaskForMode(mode));
}
} // namespace

void HangarMainController::SubscribeToPushNotifications()
{
    const GameOptions& options = *GameOptions::Instance();
    PushNotificationsBridge& push = *PushNotificationsBridge::Instance();
    // Read before SetOfferState below, so the tests at the end see the answer as it stood on
    // entry. A registered player whose stored answer was OFFER_DECLINED is therefore not
    // registered again by this call.
    const int32 state = options.GetApplicationData()->GetInt32(GameOptions::PUSH_NOTIFICATIONS_OFFER_STATE);
    const bool isRegistered = push.IsRegisteredForPushNotifications();
    if (isRegistered)
    {
        SetOfferState(OFFER_ACCEPTED);
        // The chosen mode is sent only while the garage has not yet been shown in this session,
        // which spares a repeat on each return to it.
        if (!GetHangarContext()->GetSessionContext()->GetScreenShownInThisSession(SCREEN_GARAGE))
        {
            Subscribe(options.GetPlayerOptions()->pushNotificationsMode);
        }
    }

    const DossierDescr* record = GetHangarContext()->GetAccountRepository()->GetStatsData()->GetDossierDescr();
    // A missing record counts as too few wins. Players already registered have been subscribed
    // above and lose only the renewed registration.
    if (!record || record->GetWins() < kWinsBeforeOffer)
    {
        return;
    }
    // With enough wins, an unregistered player who has not answered gets the offer. If the
    // system's dialog has already been shown, the offer is skipped and registration is requested
    // directly. An accepted offer also registers directly; a declined one does neither.
    if (!isRegistered && state == OFFER_UNANSWERED && !push.IsRegistrationSystemDialogAlreadyShown())
    {
        ShowPushNotificationsOffer();
    }
    else if (state != OFFER_DECLINED)
    {
        push.RegisterForPushNotifications();
    }
}

// Passed to the dialog when it is created and used to find it again, so both uses must share this
// one string.
constexpr char kOffer[] = "PushNotificationsOfferDialog";

bool HangarMainController::IsPushNotificationsOfferShown() const
{
    // The screen itself is the record of whether the offer is open; there is no separate flag to
    // keep in step.
    return GetScreen()->FindByName(kOffer, false) != nullptr;
}

void HangarMainController::ShowPushNotificationsOffer()
{
    // An offer that was left unanswered when the garage gave way to the queue is still there on the return.
    if (!IsPushNotificationsOfferShown())
    {
        const auto dialog = MakeRef<WarningDialog>(GetScreen()->GetRect(), false, kOffer,
                                                   "~res:/UI/Screens/Hangar/PushNotificationDialogs.yaml");
        dialog->SetOkMessage({this, &HangarMainController::OnAcceptPushNotificationsOfferPressed});
        dialog->SetCancelMessage({this, &HangarMainController::OnDeclinePushNotificationsOfferPressed});
        dialog->Show(GetScreen());
    }
    // Outside the test on purpose: an offer still standing from an earlier visit must hold the
    // notifications back again.
    HoldNotificationsForOffer(true);
}

bool HangarMainController::HoldsNotificationsForOffer() const
{
    // While the tutorial runs the popup shows only the tutorial's own notifications, whose lessons wait for them.
    return IsPushNotificationsOfferShown() && !tutorial->IsTutorialActive();
}

void HangarMainController::HoldNotificationsForOffer(bool hold)
{
    // Only a request to hold can be turned down. A release goes through unconditionally, since the
    // answer handlers call it without first making sure that the dialog has left the screen.
    if (hold && !HoldsNotificationsForOffer())
    {
        return;
    }
    // Recorded even when there is no notification system to pass it to.
    activeNotifications = hold ? NOTIFICATIONS_NONE : NOTIFICATIONS_ALL;
    if (UIHangarNotificationSystem* notifications = GetHangarContext()->GetNotificationSystem())
    {
        notifications->SetActiveNotifications(activeNotifications);
    }
}

void HangarMainController::OnAcceptPushNotificationsOfferPressed()
{
    HoldNotificationsForOffer(false);
    PlayerOptions& playerOptions = *GameOptions::Instance()->GetPlayerOptions();
    // The enum value serves as the combo's index, so the entries of that option must keep the
    // order of the enum.
    playerOptions.SetSelectedComboIndex(PLAYER_OPTIONS_PUSH_NOTIFICATIONS_MODE, PlayerOptions::PUSH_ALL);
    playerOptions.UpdateOurOptions();
    Subscribe(PlayerOptions::PUSH_ALL);
    PushNotificationsBridge::Instance()->RegisterForPushNotifications();
    SetOfferState(OFFER_ACCEPTED);
    GameOptions::Instance()->SaveApplicationData();
}

void HangarMainController::OnDeclinePushNotificationsOfferPressed()
{
    HoldNotificationsForOffer(false);
    // With this answer stored, SubscribeToPushNotifications neither offers nor registers again,
    // unless it finds the device registered, which it records as an acceptance.
    SetOfferState(OFFER_DECLINED);
    GameOptions::Instance()->SaveApplicationData();
}
