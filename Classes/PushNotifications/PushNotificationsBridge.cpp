/*
 * Connects push notifications with the game in both directions. Outwards, it sends criteria that
 * describe the player, such as realm and locale, and holds them back until the bridge is ready;
 * registration then flushes what was held, and only afterwards tells the listeners. Inwards,
 * ProcessLaunchOptions turns the payload of a tapped notification into a screen, prepares that
 * screen and requests it. Log-on, the return of the application and changes of the player's data
 * trigger the updates.
 */
#include "Classes/PushNotifications/PushNotificationsBridge.h"

#include "Classes/ExternalChat/ExternalChatScreen.h"

#include "Classes/Framework/GameCore.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Hangar/News/NewsScreen.h"
#include "Classes/Hangar/Shop/ShopScreen.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/Login/Regions/PredefinedHosts.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/ScreenId.h"
#include "Classes/Utils/ClientVersion.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Screens/UIScreenManager.h"

#include <charconv>

using namespace Pelma;

namespace
{
// Which notifications a mode lets through. In this code the masks matter only by comparison with
// kMaskAll.
constexpr std::uint32_t kMaskAll = 15;
constexpr std::uint32_t kMaskImportant = 9;
constexpr std::uint32_t kMaskNone = 0;

/// A notification must not pull the player out of a battle, or out of the queue for one.
bool IsBusy(int screenId)
{
    return screenId == SCREEN_PREBATTLE || screenId == SCREEN_RANDOM_PREBATTLE || screenId == SCREEN_BATTLE ||
           screenId == SCREEN_TUTORIAL_QUEUE;
}

/// The account that a chat notification names; 0 when its id is no number.
std::int64_t ReadContactId(const PushPayload& options)
{
    // at() throws when the key is missing. GetTargetScreen chooses the chat only for a payload
    // that has an id, so the check has been made by then.
    const std::string& id = options.at("id");
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    // The whole text must be a number that fits: "42" gives 42, while "42a", an empty id and one
    // too large for 64 bits give 0.
    return error == std::errc() && end == id.data() + id.size() ? value : 0;
}

std::optional<ScreenId> GetTargetScreen(const PushPayload& options)
{
    // A payload without "goto" is treated like an unknown target and leads nowhere.
    const std::string target = options.contains("goto") ? options.at("goto") : "";
    if ((target == "friendshipOffer" || target == "squadOffer" || target == "chatMessage") && options.contains("id"))
    {
        return SCREEN_EXTERNAL_CHAT;
    }
    if (target == "buyPremium")
    {
        return SCREEN_SHOP;
    }
    if (target == "showNews")
    {
        return SCREEN_NEWS;
    }
    return std::nullopt;
}
} // namespace

PushNotificationsBridge::PushNotificationsBridge()
{
    ConnectionManager& connection = *ConnectionManager::Instance();
    connection.AddEvent(ConnectionManager::EVENT_LOGGED_ON, {this, &PushNotificationsBridge::OnConnected});
    connection.AddEvent(ConnectionManager::EVENT_LOGGED_OFF, {this, &PushNotificationsBridge::OnDisconnected});
    if (GameCore* core = GameCore::GetCore())
    {
        core->AddEvent(GameCore::EVENT_RESUME, {this, &PushNotificationsBridge::UpdateActionsState});
    }

    // Passes through the same gate as the other criteria, so it waits in the pending list if the
    // bridge is not ready yet.
    SetTargetingCriteriaString("gameVersion", kClientVersion);
    SendOSSpecificCriterias();
}

PushNotificationsBridge::~PushNotificationsBridge()
{
    // Unlike the constructor, this allows for a connection manager that is already gone.
    if (ConnectionManager* connection = ConnectionManager::Instance())
    {
        connection->RemoveEvent(ConnectionManager::EVENT_LOGGED_ON, {this, &PushNotificationsBridge::OnConnected});
        connection->RemoveEvent(ConnectionManager::EVENT_LOGGED_OFF, {this, &PushNotificationsBridge::OnDisconnected});
    }
}

void PushNotificationsBridge::AddListener(PushNotificationsBridgeListener* listener)
{
    listeners.Add(listener);
}

void PushNotificationsBridge::RemoveListener(PushNotificationsBridgeListener* listener)
{
    listeners.Remove(listener);
}

void PushNotificationsBridge::OnRegisteredForPushNotifications()
{
    // The member is emptied before the loop starts. A value that is put on hold while these are
    // being sent lands in the fresh container and does not disturb the one being walked through.
    for (const auto& [name, value] : std::exchange(pendingCriteria, {}))
    {
        SetTargetingCriteriaStringImpl(name, value);
    }
    for (const auto& [channel, change] : std::exchange(pendingChannelChanges, {}))
    {
        change == ChannelChange::Subscribe ? SubscribeToChannelImpl(channel) : UnsubscribeFromChannelImpl(channel);
    }

    listeners.Notify(&PushNotificationsBridgeListener::OnRegisteredForPushNotifications);
}

void PushNotificationsBridge::SetTargetingCriteriaString(const std::string& name, const std::string& value)
{
    if (ReadyToSendTargetingData())
    {
        SetTargetingCriteriaStringImpl(name, value);
    }
    else
    {
        // Only the latest value of a name is kept, so setting "locale" twice before registration
        // sends it once.
        pendingCriteria[name] = value;
    }
}

void PushNotificationsBridge::SetRealm(const std::string& realm)
{
    SetTargetingCriteriaString("realm", realm);
}

void PushNotificationsBridge::SetLocale(const std::string& locale)
{
    SetTargetingCriteriaString("locale", locale);
}

void PushNotificationsBridge::SetAccountToken(const std::string& token)
{
    SetTargetingCriteriaString(kAccountTokenCriterion, token);
}

void PushNotificationsBridge::OnConnected()
{
    const KVXService* service = KVXService::Instance();
    // Without the service or a current region, the realm is left as it was; the locale is sent in
    // either case.
    if (const Region* region = service ? service->GetPredefinedHosts()->GetCurrentRegion() : nullptr)
    {
        SetRealm(region->realm);
    }
    SetLocale(LocalizationSystem::GetCurrentLocale());
}

void PushNotificationsBridge::OnAccountRepositoryAvailable()
{
    // Opens the gate in UpdateActionsState, and is set even when there is no account to listen to.
    // From then on a resume also refreshes the criterion.
    hasAccountRepository = true;
    if (const AccountSingleton* account = AccountSingleton::Instance())
    {
        account->GetAccountRepository()->GetStatsData()->AddEvent(STATS_EVENT_PUSH_MASK,
                                                                  {this, &PushNotificationsBridge::UpdateActionsState});
    }
}

// Does nothing until the account repository has been announced. Resuming counts as a trigger
// because the permission can be changed in the system settings while the game is in the
// background.
void PushNotificationsBridge::UpdateActionsState()
{
    if (hasAccountRepository)
    {
        const auto mode = GameOptions::Instance()->GetPlayerOptions()->pushNotificationsMode;
        // Only the full mask counts as subscribed. A player who wants just the important
        // notifications is reported as "false", the same as one who has them off or is not
        // registered.
        const bool wanted = IsRegisteredForPushNotifications() && GetPushNotificationsMaskForMode(mode) == kMaskAll;
        SetTargetingCriteriaString("subscribedToActions", wanted ? "true" : "false");
    }
}

std::uint32_t PushNotificationsBridge::GetPushNotificationsMaskForMode(PlayerOptions::ePushNotificationsMode mode)
{
    switch (mode)
    {
    case PlayerOptions::PUSH_IMPORTANT:
        return kMaskImportant;
    case PlayerOptions::PUSH_OFF:
        return kMaskNone;
    // Any mode without a case of its own gets everything.
    default:
        return kMaskAll;
    }
}

bool PushNotificationsBridge::ProcessLaunchOptions()
{
    UIScreenManager& screens = *UIScreenManager::Instance();
    // A notification tapped while the player cannot be taken elsewhere stays with the delegate for the next screen
    // that can act on it, such as the garage after the battle.
    if (!screens.GetScreen() || IsBusy(screens.GetScreenId()))
    {
        return false;
    }
    // Taken only after the checks above, because an early return has to leave the options in
    // place. A payload that turns out to have no target is used up here all the same.
    const PushPayload options = DequeueLaunchOptions();
    const std::optional<ScreenId> targetId = GetTargetScreen(options);
    // The target also has to exist among the registered screens; otherwise the notification has no
    // effect.
    UIScreen* target = targetId ? screens.GetScreen(*targetId) : nullptr;
    if (!target)
    {
        return false;
    }

    if (auto* chat = dynamic_cast<ExternalChatScreen*>(target))
    {
        // An id that could not be read gives 0, and the chat then opens without a selected
        // contact.
        if (const std::int64_t contact = ReadContactId(options); contact > 0)
        {
            chat->SetSelectedContactByDbId(contact);
        }
        // When the chat is already showing it keeps its earlier previous screen, since it would
        // otherwise lead back to itself.
        if (screens.GetScreenId() != ExternalChatScreen::SCREEN_ID)
        {
            chat->SetPrevScreenId(static_cast<ScreenId>(screens.GetScreenId()));
        }
    }
    if (auto* news = dynamic_cast<NewsScreen*>(target))
    {
        // The slug is optional; without it only the tab is chosen.
        if (const auto slug = options.find("slug"); slug != options.end())
        {
            news->SetInitialNewsBySlug(slug->second);
        }
        news->SetInitialTab(NewsScreen::TAB_NEWS);
    }
    // The shop is opened by its own function, which is given the current screen, so the general
    // request below is skipped.
    if (dynamic_cast<ShopScreen*>(target))
    {
        ShopScreen::Open(ShopScreen::RESOURCE_PREMIUM, -1, static_cast<ScreenId>(screens.GetScreenId()));
        return true;
    }
    // The target joins the group of the current screen before it is requested. The current screen
    // is known to exist from the first check.
    target->AddToGroup(screens.GetScreen()->GetGroupId());
    ScreensFlow::Instance()->RequestToShowScreen(*targetId);
    return true;
}
