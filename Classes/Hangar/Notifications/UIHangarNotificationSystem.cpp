/*
 * Turns account events, server messages, chat requests and crew progress into notifications on one
 * queue, which the popup reads when there is an interface. The constructor subscribes to the
 * sources and works through the messages already there; the destructor undoes the subscriptions.
 * With an interface, battle results take a longer way: they wait in `pending` while the cache
 * fetches them, and enter the queue once they are reported ready. `pending` and `shownArenaIds`
 * together keep a battle from being announced again while its results are awaited or after they
 * have been seen.
 */
#include "Classes/Hangar/Notifications/UIHangarNotificationSystem.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/ExternalChat/Logic/XChatInstance.h"
#include "Classes/ExternalChat/XChatService.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Notifications/BattleResultsNotification.h"
#include "Classes/Hangar/Notifications/FullScreenNotification.h"
#include "Classes/Hangar/Notifications/UIHangarNotificationPopup.h"
#include "Classes/Hangar/Prebattle/ClientPrebattle.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsCache.h"
#include "Classes/NQ/Account/Crew/CrewProgressAchievements.h"
#include "Classes/NQ/Account/Invites/PrebattleInvites.h"
#include "Classes/NQ/Account/ServerValues.h"
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"
#include "Classes/ScreenId.h"
#include "Engine/UI/Screens/UIScreenManager.h"
#include "Engine/UI/UIControlSystem.h"

#include <algorithm>

using namespace Pelma;

namespace
{
// These values are compared with the number in the invoice data, so they must match what the
// server sends and cannot be renumbered freely.
enum AssetType : int64_t
{
    ASSET_GOLD = 1,
    ASSET_CREDITS = 2,
    ASSET_PREMIUM = 3,
    ASSET_ITEMS = 4,
    ASSET_FREE_XP = 5,
};

// A missing entry counts as 0, which the callers take as nothing received.
int Amount(const OC::Val& data, const char* key)
{
    return ServerValues::Get<int>(data, key, 0);
}
} // namespace

UIHangarNotificationSystem::UIHangarNotificationSystem(HangarContext* context)
    : repository(context->GetAccountRepository())
    , context(context)
    , queue(MakeRef<HangarNotificationQueue>())
{
    // Without an interface, as in a session of the model alone, the notices wait in the queue.
    if (UIControlSystem::Instance())
    {
        popup = MakeRef<UIHangarNotificationPopup>(UIControlSystem::GetVirtualScreenRect(), queue.Get(),
                                                   context->GetHangarTutorial());
    }
    PlayerEvents& events = AccountSingleton::Instance()->GetPlayerEvents();
    events.AddEvent(PLAYER_EVENT_SQUAD_INVITE_ACCEPTED, {this, &UIHangarNotificationSystem::OnSquadInviteAccepted});
    events.AddEvent(PLAYER_EVENT_PREBATTLE_INVITE, {this, &UIHangarNotificationSystem::OnLastNewInvite});
    events.AddEvent(PLAYER_EVENT_SYSTEM_MESSAGE, {this, &UIHangarNotificationSystem::OnSysMessage});
    if (XChatInstance* chat = XChatService::Session())
    {
        chat->AddNotificationsListener(this);
    }
    // Messages that came before the subscription raised no event here, so they are worked through
    // once now.
    ProcessSysMessages();
    if (UIControlSystem* controls = UIControlSystem::Instance())
    {
        controls->AddScreenSwitchListener(this);
    }
    repository->GetCrewProgressAchievements()->AddListener(this);
}

UIHangarNotificationSystem::~UIHangarNotificationSystem()
{
    // The account, the interface and the chat session may be gone before this object, so each is
    // tested before it is used.
    if (AccountSingleton* account = AccountSingleton::Instance())
    {
        PlayerEvents& events = account->GetPlayerEvents();
        events.RemoveEvent(PLAYER_EVENT_SQUAD_INVITE_ACCEPTED,
                           {this, &UIHangarNotificationSystem::OnSquadInviteAccepted});
        events.RemoveEvent(PLAYER_EVENT_PREBATTLE_INVITE, {this, &UIHangarNotificationSystem::OnLastNewInvite});
        events.RemoveEvent(PLAYER_EVENT_SYSTEM_MESSAGE, {this, &UIHangarNotificationSystem::OnSysMessage});
    }
    if (UIControlSystem* controls = UIControlSystem::Instance())
    {
        controls->RemoveScreenSwitchListener(this);
    }
    if (XChatInstance* chat = XChatService::Session())
    {
        chat->RemoveNotificationsListener(this);
    }
    repository->GetCrewProgressAchievements()->RemoveListener(this);
    // The popup is reference counted and may outlive this object, so what it shows is taken down
    // here rather than left to its destructor.
    if (popup)
    {
        popup->RemoveCurrentNotification();
        popup->Hide();
    }
    // Each of these was given a pointer to this object and is still registered with the cache, so
    // it is withdrawn before that pointer goes stale.
    for (const RefPtr<BattleResultsNotification>& notification : pending)
    {
        repository->GetBattleResultsCache()->RemoveCalbackDelegate(notification.Get());
    }
}

void UIHangarNotificationSystem::SetActiveNotifications(unsigned mask)
{
    if (popup)
    {
        popup->SetActiveNotifications(mask);
    }
}

// Takes over a reference that the caller owns. The queue gets the notification before that
// reference is released, and the caller must not use the pointer afterwards unless it holds
// another.
void UIHangarNotificationSystem::AddAndReleaseNotification(HangarNotification* notification)
{
    queue->AddNotification(notification);
    notification->Release();
}

void UIHangarNotificationSystem::PushPremiumAccountNotification(int days)
{
    // No system message stands behind this purchase, so null goes where ProcessInvoice passes its
    // message.
    queue->AddNotification(MakeRef<PremiumBoughtNotification>(nullptr, days).Get());
}

void UIHangarNotificationSystem::PushHangarTutorialCompleteNotification()
{
    queue->AddNotification(MakeRef<HangarTutorialCompleteNotification>(nullptr).Get());
}

HangarNotification* UIHangarNotificationSystem::GetCurrentNotification() const
{
    return popup ? popup->GetCurrentNotification() : nullptr;
}

// The notification of a battle may be queued, still pending or not yet made. The queue is told for
// the first case, the stored id stops ProcessBattleResults in the last, and a pending one is
// withdrawn below.
void UIHangarNotificationSystem::MarkBattleResultsAsShowed(unsigned long long arenaUniqueId)
{
    queue->MarkBattleResultsAsShowed(arenaUniqueId);
    shownArenaIds.push_back(arenaUniqueId);
    const auto found = std::ranges::find_if(pending, [&](const RefPtr<BattleResultsNotification>& waiting) {
        return waiting->GetArenaUniqueId() == arenaUniqueId;
    });
    if (found != pending.end())
    {
        // Unregistered before the erase, which may drop the last reference to it.
        repository->GetBattleResultsCache()->RemoveCalbackDelegate(found->Get());
        pending.erase(found);
    }
}

void UIHangarNotificationSystem::BattleResultNotificationProcessed(BattleResultsNotification* notification)
{
    const auto found = std::ranges::find(pending, notification, &RefPtr<BattleResultsNotification>::Get);
    // A notification no longer pending has been queued or withdrawn already, so a late or repeated
    // report adds nothing.
    if (found == pending.end())
    {
        return;
    }
    // This reference keeps the notification alive between leaving `pending` and entering the
    // queue.
    const RefPtr<BattleResultsNotification> ready = *found;
    pending.erase(found);
    queue->AddNotification(ready.Get());
}

void UIHangarNotificationSystem::ReceiveFullBattleResults(BattleResultsNotification* notification)
{
    // The notification itself is handed to the cache to receive the answer, as in
    // ProcessBattleResults.
    repository->GetBattleResultsCache()->Get(notification->GetArenaUniqueId(), notification);
}

void UIHangarNotificationSystem::OnScreenWillSwitch(UIScreen* next)
{
    // The full results are about to fill the screen, so their panel goes. Null is ruled out first,
    // so that a switch to no screen cannot match a results screen that GetScreen does not find.
    if (popup && next != nullptr && next == UIScreenManager::Instance()->GetScreen(SCREEN_BATTLE_RESULTS))
    {
        popup->CloseCurrentBattleResultsNotification();
    }
}

void UIHangarNotificationSystem::OnTrainedSkillsChanged(CrewProgressAchievements* achievements)
{
    const std::vector<SkillID>& skills = achievements->GetTrainedSkills();
    // Starts after the last skill announced: with five skills and a stored index of 2, those at 3
    // and 4 are queued and 4 is stored. An index of -1 starts from the first.
    for (int i = achievements->GetIndexOfLastTrainedSkillShownInNotification() + 1; i < static_cast<int>(skills.size());
         ++i)
    {
        queue->AddNotification(MakeRef<NewSkillLevelNotification>(skills[i]).Get());
    }
    // An empty list stores -1, so the next skill to come, at index 0, is announced.
    achievements->SetIndexOfLastTrainedSkillShownInNotification(static_cast<int>(skills.size()) - 1);
}

void UIHangarNotificationSystem::OnTopMasteryVehiclesChanged(CrewProgressAchievements* achievements)
{
    const std::vector<ItemCompactDescr>& vehicles = achievements->GetTopMasteryVehicles();
    // Works as for the skills. If the list has shrunk to two entries while the index is 4, nothing
    // is queued and the index falls back to 1.
    for (int i = achievements->GetIndexOfLastTopMasteryVehicleShownInNotification() + 1;
         i < static_cast<int>(vehicles.size()); ++i)
    {
        queue->AddNotification(MakeRef<MaxMasteryNotification>(vehicles[i]).Get());
    }
    achievements->SetIndexOfLastTopMasteryVehicleShownInNotification(static_cast<int>(vehicles.size()) - 1);
}

void UIHangarNotificationSystem::OnNewFriendRequest(const std::string& key, int /*total*/)
{
    const XChatService* service = XChatService::Instance();
    // Without a chat service there is no record to ask, so the request is announced.
    if (service && service->GetChatInstance()->WasFriendRequestAnnounced(key))
    {
        return;
    }
    queue->AddNotification(MakeRef<NewFriendshipNotification>(key).Get());
}

void UIHangarNotificationSystem::OnSysMessage()
{
    ProcessSysMessages();
}

void UIHangarNotificationSystem::ProcessSysMessages()
{
    // A notification may add a message of its own; walk what was there.
    const std::vector<RefPtr<SystemMessages::SysMessage>> messages = repository->GetSystemMessages()->GetMessages();
    for (const RefPtr<SystemMessages::SysMessage>& message : messages)
    {
        // Each new message brings a walk over the whole list, so those already handled, or with a
        // notification still in the queue, are passed over.
        if (!message->handled && !queue->HasRelatedToSysMessageNotifications(message.Get()))
        {
            ProcessSysMessage(message.Get());
        }
    }
}

void UIHangarNotificationSystem::ProcessSysMessage(SystemMessages::SysMessage* message)
{
    switch (message->type)
    {
    case SystemMessages::BattleResults:
        ProcessBattleResults(static_cast<SystemMessages::BattleResultSysMessage*>(message));
        break;
    case SystemMessages::GoldReceived:
        queue->AddNotification(MakeRef<FinanceOperationNotification>(FinanceOperationNotification::OP_GOLD,
                                                                     ServerValues::Get<int>(message->data, "gold", -1),
                                                                     message)
                                   .Get());
        break;
    case SystemMessages::InvoiceReceived:
        ProcessInvoice(message);
        break;
    case SystemMessages::PremiumExpired:
        queue->AddNotification(MakeRef<PremiumAccountExpiryNotification>(true, 0, message).Get());
        break;
    case SystemMessages::PremiumExpiriesSoon:
        // The data here is the bare number of days, not a set of named entries.
        queue->AddNotification(
            MakeRef<PremiumAccountExpiryNotification>(false, message->data.as<int>(), message).Get());
        break;
    default:
        break;
    }
}

// One invoice carries either a single asset with an amount or a bundle of items, and a bundle may
// give several notifications. Each of them keeps the message it came from.
void UIHangarNotificationSystem::ProcessInvoice(SystemMessages::SysMessage* message)
{
    const OC::Val& data = message->data;
    const int amount = Amount(data, "amount");
    const auto finance = [&](FinanceOperationNotification::OpType operation, int value) {
        queue->AddNotification(MakeRef<FinanceOperationNotification>(operation, value, message).Get());
    };
    // An invoice without a type reads as -1, which matches no case and gives no notification.
    switch (ServerValues::Get<int64_t>(data, "assetType", -1))
    {
    case ASSET_GOLD:
        // A missing, zero or negative amount announces nothing; the cases below keep the same
        // limit.
        if (amount >= 1)
        {
            finance(FinanceOperationNotification::OP_GOLD, amount);
        }
        break;
    case ASSET_CREDITS:
        if (amount >= 1)
        {
            finance(FinanceOperationNotification::OP_CREDITS, amount);
        }
        break;
    case ASSET_PREMIUM:
        if (amount >= 1)
        {
            queue->AddNotification(MakeRef<PremiumBoughtNotification>(message, amount).Get());
        }
        break;
    case ASSET_FREE_XP:
        if (amount >= 1)
        {
            finance(FinanceOperationNotification::OP_FREE_XP, amount);
        }
        break;
    case ASSET_ITEMS:
    {
        // The entries are looked at independently: 100 gold and 3 premium days make two
        // notifications tied to the same message.
        const OC::Val& items = ServerValues::Entry(data, "data");
        if (const int gold = Amount(items, "gold"); gold > 0)
        {
            finance(FinanceOperationNotification::OP_GOLD, gold);
        }
        if (const int credits = Amount(items, "credits"); credits > 0)
        {
            finance(FinanceOperationNotification::OP_CREDITS, credits);
        }
        if (const int freeXp = Amount(items, "freeXP"); freeXp > 0)
        {
            finance(FinanceOperationNotification::OP_FREE_XP, freeXp);
        }
        if (const int premium = Amount(items, "premium"); premium > 0)
        {
            queue->AddNotification(MakeRef<PremiumBoughtNotification>(message, premium).Get());
        }
        const OC::Val& vehicles = ServerValues::Entry(items, "vehicles");
        // The vehicles come last in the bundle, so leaving the switch here skips nothing else.
        if (vehicles.isNone())
        {
            break;
        }
        std::vector<ItemCompactDescr> added;
        std::vector<ItemCompactDescr> removed;
        // The call fills both lists, but only vehicles gained are announced.
        SystemMessages::GetVehicles(vehicles, added, removed);
        for (const ItemCompactDescr vehicle : added)
        {
            // A vehicle that this client does not know of is not worth a notification.
            const VehicleType* type = VehicleCache::Instance()->GetVehicle(vehicle);
            // The tank is needed as well as the type, since it tells below which of the two
            // notifications fits.
            if (type == nullptr || type->tank == nullptr)
            {
                continue;
            }
            if (type->tank->IsPremium())
            {
                queue->AddNotification(MakeRef<PremiumTankNotification>(message, vehicle).Get());
            }
            else
            {
                queue->AddNotification(MakeRef<TankReceivedNotification>(vehicle, message).Get());
            }
        }
        break;
    }
    default:
        break;
    }
}

void UIHangarNotificationSystem::ProcessBattleResults(SystemMessages::BattleResultSysMessage* message)
{
    const uint64_t arena = message->result->arenaUniqueID;
    // Pending notifications are not in the queue, so the check in ProcessSysMessages does not see
    // them. Without this one, each further message would fetch the same results again.
    const bool isPending = std::ranges::any_of(pending, [&](const RefPtr<BattleResultsNotification>& waiting) {
        return waiting->GetRelatedSysMessage()->IsEqual(message);
    });
    if (isPending || std::ranges::find(shownArenaIds, arena) != shownArenaIds.end())
    {
        return;
    }
    const auto notification = MakeRef<BattleResultsNotification>(message, this);
    if (!popup)
    {
        // Nothing can open the full results without an interface, so they are not fetched for it.
        queue->AddNotification(notification.Get());
        return;
    }
    // Stored before the request, because an answer given within the call is looked up in `pending`
    // and ignored if it is not there.
    pending.push_back(notification);
    repository->GetBattleResultsCache()->Get(arena, notification.Get());
}

void UIHangarNotificationSystem::OnLastNewInvite(BaseObject* /*caller*/, void* /*userData*/, void* callerData)
{
    const AccountGameLogic* logic = AccountSingleton::Instance()->GetAccountGameLogic();
    if (logic == nullptr || callerData == nullptr)
    {
        return;
    }
    const ClientPrebattle* prebattle = logic->GetPrebattle();
    // A player who already has a squad mate is not shown further invites.
    if (prebattle != nullptr && prebattle->GetSquadTeamMate() != nullptr)
    {
        return;
    }
    // The event passes the invite's key as an untyped pointer, so whoever raises it must hand over
    // exactly this type.
    const auto& invite = *static_cast<const PrebattleInvite::Key*>(callerData);
    queue->AddNotification(
        MakeRef<SquadInviteNotification>(static_cast<int>(invite.prebattleId), invite.peripheryId).Get());
}

void UIHangarNotificationSystem::OnSquadInviteAccepted()
{
    // Squad notifications still waiting are out of date once a squad exists. They are cleared
    // before the new one is added, as clearing afterwards could take that one too.
    queue->RemoveAllSquadNotifications();
    queue->AddNotification(MakeRef<SquadCreatedNotification>().Get());
    if (AnalyticsBridge* analytics = AccountSingleton::Instance()->GetAnalyticsBridge())
    {
        analytics->LogPlatoonCreated();
    }
}
