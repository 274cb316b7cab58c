/*
 * Follows the connection from login through hangar and battle, and keeps what outlasts each stage.
 * Logging on creates the session; the login, account and avatar entities then report when they
 * become the player and when they cease to be. Each report hands the logic to the session or takes
 * it back, builds or drops the hangar or battle context, and tells the listeners. The session goes
 * once the connection is offline and no player entity is left, whichever happens last. Requests to
 * the server pass through the current account or login logic and do nothing without it.
 */
#include "Classes/NQ/Account/AccountSingleton.h"

#include "Classes/Tutorial/TutorialController.h"
#include "Engine/Core/Files/FileSystem.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Analytics/ScreenTimer.h"
#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Battle/Logic/Battle.h"
#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/CrashReports/CrashReportHelper.h"
#include "Classes/Facebook/FacebookBridge.h"
#include "Classes/Framework/AppContext.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Classes/Login/LoginManager.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/Login/Regions/PredefinedHosts.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingletonListener.h"
#include "Classes/NQ/Account/ServerStatsListener.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"
#include "Classes/NQ/EntitiesGameLogic/LoginGameLogic.h"
#include "Classes/NQ/NQApp.h"
#include "Classes/ObsceneLangFilter/ObsceneLangFilterService.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/PushNotifications/PushNotificationsBridge.h"
#include "Classes/Replay/ReplayMessageHandler.h"
#include "Classes/SessionContext.h"
#include "Classes/Utils/ExternalServices/GameCenter/GameCenterInvitationBridge.h"
#include "Classes/Utils/ValUtils.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Platform/DeviceInfo.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Libs/connection_model/NQConnection.h"
#include "Libs/cstdzr/Base64.h"

using namespace Pelma;

namespace
{
/// Follows the account's name. Older versions kept one nation for all accounts, under this key alone.
constexpr char kTutorialNationKey[] = "tutorialTankNation";

// One key per database id, so that accounts sharing a device are reported separately: id 42 gives
// "loginMessageSent_42".
std::string LoginReportedKey(std::uint64_t databaseId)
{
    return Format("loginMessageSent_%ld", static_cast<int64>(databaseId));
}

double ClientClock()
{
    return NQApp::Instance() ? NQApp::Instance()->GetClientTime() : 0.0;
}

// The pointer alone is not enough; the entity must also say that it is the player.
// ReleaseSessionIfOver relies on this to keep the session while an entity still uses it.
bool HasPlayerEntity()
{
    const NQEntity* entity = NQApp::Instance() ? NQApp::Instance()->GetConnection().entities().pPlayer() : nullptr;
    return entity && entity->isPlayer();
}

// An empty name marks that nobody is playing.
void NotePlayerForCrashReports(const std::string& name)
{
    if (CrashReportHelper* reports = CrashReportHelper::Instance())
    {
        reports->SetPlayerNameStr(UTF8Utils::EncodeToWideString(name));
    }
}
} // namespace

AccountSingleton::AccountSingleton(AppContext* appContext)
    : appContext(appContext)
{
    // The connection manager must exist before this object, as it is used here without a check.
    ConnectionManager& connection = *ConnectionManager::Instance();
    connection.AddEvent(ConnectionManager::EVENT_LOGGED_ON, {this, &AccountSingleton::OnConnected});
    connection.AddEvent(ConnectionManager::EVENT_LOGGED_OFF, {this, &AccountSingleton::OnDisconnected});

    analyticsBridge = MakeRef<AnalyticsBridge>(GameOptions::GetOptionValue<bool>(ANALYTICS_GROUP, ANALYTICS_TEST_MODE));
    invitationBridge = MakeRef<GameCenterInvitationBridge>();
    pushBridge = MakeRef<PushNotificationsBridge>();
    outOfBattleTimer = MakeRef<ScreenTimer>();
    outOfBattleTimer->Start();
}

AccountSingleton::~AccountSingleton()
{
    ReleaseSession();
    // Unlike at construction, the manager may already be gone by now.
    if (ConnectionManager* connection = ConnectionManager::Instance())
    {
        connection->RemoveEvent(ConnectionManager::EVENT_LOGGED_ON, {this, &AccountSingleton::OnConnected});
        connection->RemoveEvent(ConnectionManager::EVENT_LOGGED_OFF, {this, &AccountSingleton::OnDisconnected});
    }
}

void AccountSingleton::AddListener(AccountSingletonListener* listener)
{
    listeners.Add(listener);
}

void AccountSingleton::RemoveListener(AccountSingletonListener* listener)
{
    listeners.Remove(listener);
}

AccountRepository* AccountSingleton::GetAccountRepository() const
{
    return session ? session->GetAccountRepository() : nullptr;
}

ClientChat* AccountSingleton::GetClientChat() const
{
    return session ? session->GetClientChat() : nullptr;
}

HangarTank* AccountSingleton::GetHangarTank() const
{
    return session ? GetAccountRepository()->GetHangarVoduvList()->GetSelectedTank() : nullptr;
}

// `serverMessage` must point to a std::string, since the cast can't check it. Without a portal
// service the session gets a null region.
void AccountSingleton::OnConnected(BaseObject* /*caller*/, void* /*userData*/, void* serverMessage)
{
    const KVXService* portal = KVXService::Instance();
    session = MakeRef<SessionContext>(appContext.Get(), *static_cast<const std::string*>(serverMessage),
                                      portal ? portal->GetPredefinedHosts()->GetCurrentRegion() : nullptr);
    GameOptions::Instance()->SetRemoteOptionsProvider(session->GetRemoteOptionsProvider());
    pushBridge->OnAccountRepositoryAvailable();
}

void AccountSingleton::OnDisconnected()
{
    // Empties the name, the battle results, the clock correction and the timeouts together, so the
    // next connection sets them anew. `pendingInvite` lies outside and survives, which lets an
    // invite wait through a change of periphery.
    facts = {};
    ReleaseSessionIfOver();
}

// Called on disconnection and whenever an entity ceases to be the player, because either can come
// last. Passing from hangar to battle keeps the session, as the connection is still online then.
void AccountSingleton::ReleaseSessionIfOver()
{
    if (ConnectionManager::Instance()->IsOffline() && !HasPlayerEntity())
    {
        ReleaseSession();
    }
}

void AccountSingleton::ReleaseSession()
{
    if (session)
    {
        // The provider came from the session, so the options must let go of it before the session
        // is dropped.
        GameOptions::Instance()->SetRemoteOptionsProvider(nullptr);
        session.Reset();
    }
}

// Needs the session that OnConnected creates. The logic is also kept here for DequeueFromLogin.
void AccountSingleton::OnLoginBecomePlayer(LoginGameLogic* logic)
{
    loginLogic = logic;
    session->SetLoginGameLogic(logic);
}

void AccountSingleton::OnLoginBecomeNonPlayer()
{
    loginLogic = nullptr;
    session->SetLoginGameLogic(nullptr);
    facts.lastArenaGuiType = 0;
    // Stays last: the session may be gone after this call, and the lines above still use it.
    ReleaseSessionIfOver();
}

void AccountSingleton::OnAccountBecomePlayer(AccountGameLogic* logic)
{
    // The hangar reads what the device remembers under that name.
    SetPlayerName(logic->entity()->name());
    hangarContext = MakeRef<HangarContext>(session.Get());
    // Set before the steps below, because IntroduceClient and AcceptPendingInvite use it without a
    // check.
    accountLogic = logic;
    Logger::Debug("%s", "OnAccountBecomePlayer");

    IntroduceClient();
    session->SetAccountGameLogic(logic);
    if (ObsceneLangFilterService* filter = ObsceneLangFilterService::Instance())
    {
        filter->ReloadDictionariesByRegion();
    }
    AcceptPendingInvite();
    InitServerInactivityTimeout(logic->entity()->serverSettings());
    // Listeners come last, so they find the hangar context, the session's logic and the timeouts
    // in place.
    listeners.Notify(&AccountSingletonListener::OnAccountPlayer);
}

void AccountSingleton::OnAccountBecomeNonPlayer()
{
    NotePlayerForCrashReports({});
    Logger::Debug("%s %p", "OnAccountBecomeNonPlayer", static_cast<const void*>(accountLogic));
    ClearBattleResults();
    // Cleared before the listeners run, so any request they make through this object is dropped
    // instead of reaching a departing account.
    accountLogic = nullptr;
    session->SetAccountGameLogic(nullptr);
    listeners.Notify(&AccountSingletonListener::OnAccountNonPlayer);
    // Dropped only after the listeners, which may still need it, and before the session from which
    // it was made.
    hangarContext.Reset();
    ReleaseSessionIfOver();
}

void AccountSingleton::OnAvatarBecomePlayer(AvatarGameLogic* logic)
{
    SetPlayerName(logic->entity()->name());
    // Not reset when the avatar leaves, so the hangar can still tell what kind of battle came
    // last. The end of a login, or a disconnection, clears it.
    facts.lastArenaGuiType = logic->entity()->arenaGuiType();
    battleContext = Pelma::MakeRef<BattleContext>(session.Get(), logic);
    arenaInProgress = true;
    // A program that only uses the connection has no session.
    if (session)
    {
        session->SetAvatarGameLogic(logic);
    }
    listeners.Notify(&AccountSingletonListener::OnAvatarPlayer, logic);
}

void AccountSingleton::OnAvatarBecomeNonPlayer()
{
    NotePlayerForCrashReports({});
    if (session)
    {
        session->SetAvatarGameLogic(nullptr);
    }
    listeners.Notify(&AccountSingletonListener::OnAvatarNonPlayer);
    // Listeners have had their last look at the battle; the context is built on the session and so
    // goes before it.
    battleContext.Reset();
    ReleaseSessionIfOver();
}

// The name is also the prefix under which the tutorial nation is stored, so it has to be set
// before that is read or written.
void AccountSingleton::SetPlayerName(const std::string& name)
{
    facts.name = name;
    NotePlayerForCrashReports(name);
}

void AccountSingleton::IntroduceClient()
{
    accountLogic->SendCmdStr(AccountCommands::CMD_SET_LANGUAGE, appContext->GetServerLanguageCode(), {});
    accountLogic->LogDeviceInfo(DeviceInfo::GetPlatformString(), DeviceInfo::GetVersion(),
                                DeviceInfo::GetManufacturer(), DeviceInfo::GetModel(), DeviceInfo::GetRegion(),
                                DeviceInfo::GetDistributionChannel());
}

// Only notes the invite and starts the move; AcceptPendingInvite answers it once an account
// becomes the player over there. A later invite replaces one still waiting. Noting it first means
// that it is in place whatever the change of periphery sets off.
void AccountSingleton::AcceptPrebattleInviteFromOtherPeriphery(std::uint32_t prebattleId, std::int32_t peripheryId)
{
    pendingInvite = {prebattleId, peripheryId};
    if (const ScreensFlow* flow = ScreensFlow::Instance())
    {
        flow->GetLoginManager()->ChangePeriphery(peripheryId);
    }
}

// A prebattle id of 0 means that none is waiting. With invite 17 for periphery 3, becoming the
// player on periphery 2 leaves it waiting; on periphery 3 it is sent and cleared, so it goes out
// once.
void AccountSingleton::AcceptPendingInvite()
{
    if (pendingInvite.prebattleId != 0 && pendingInvite.peripheryId == ConnectionManager::Instance()->GetPeripheryId())
    {
        accountLogic->PrebattleAcceptInvite(pendingInvite.prebattleId, pendingInvite.peripheryId);
        pendingInvite = {};
    }
}

void AccountSingleton::OnShowGUI(bool inRandomQueue, bool /*inTutorialQueue*/, std::uint32_t prebattleId,
                                 std::uint64_t databaseId)
{
    // Stored before the event below, whose listeners may ask for it.
    facts.databaseId = databaseId;
    session->OpenQuestHistory(databaseId);
    Logger::Debug("AccountSingleton::OnShowGUI isInQueue=%d prebattleId=%u", inRandomQueue, prebattleId);
    if (ReplayMessageHandler::IsLive())
    {
        playerEvents.PerformEvent(PLAYER_EVENT_SHOW_GUI);
    }
    ReportFirstLogin(databaseId);
    appContext->GetFacebookBridge()->ValidateUser(databaseId);
}

void AccountSingleton::ReportFirstLogin(std::uint64_t databaseId)
{
    const KeyedArchive* state = ApplicationData().GetArchive(GameOptions::ANALYTICS_STATE);
    // The key's presence is what counts, not its value. It is written only after a successful
    // report, so a failed one is tried again the next time the GUI is shown.
    if (!state || !state->IsKeyExists(LoginReportedKey(databaseId)))
    {
        // Tied to a member, because the hub is no counted object and the answer may come after its end.
        analyticsBridge->LogEventToPartnerSystem(eRequestToPartnerSystem::Login, static_cast<int64>(databaseId),
                                                 {&playerEvents, [this, databaseId](bool sent) {
                                                      DidSendLoginMessageToPartnerAnalytics(databaseId, sent);
                                                  }});
    }
}

// The id travels with the request instead of being read from `facts`, which a disconnection may
// have emptied or another login changed before the answer arrives.
void AccountSingleton::DidSendLoginMessageToPartnerAnalytics(std::uint64_t databaseId, bool sent)
{
    if (sent)
    {
        ApplicationData().GetOrCreateArchive(GameOptions::ANALYTICS_STATE)->SetBool(LoginReportedKey(databaseId), true);
        GameOptions::Instance()->SaveApplicationData();
    }
}

void AccountSingleton::OnReceivedBattleResults(bool received, std::uint64_t arenaUniqueId)
{
    if (received)
    {
        facts.resultsArenaId = arenaUniqueId;
        // While a battle is still loading the event is withheld, but the arena id and the flag are
        // kept, so the results can be picked up later.
        if (!battleContext || !battleContext->GetBattle()->IsLoading())
        {
            playerEvents.PerformEvent(PLAYER_EVENT_BATTLE_RESULTS_READY);
        }
        facts.resultsReady = true;
    }
}

void AccountSingleton::ClearBattleResults()
{
    facts.resultsArenaId = 0;
    facts.resultsReady = false;
}

// The two clocks must be read at the same moment, since GetServerUTCTime adds the client time
// elapsed since then to the server's time.
void AccountSingleton::SetTimeCorrection(double clientClock, double serverUtc)
{
    facts.clientClockAtCorrection = clientClock;
    facts.serverUtcAtCorrection = serverUtc;
}

// If the client clock stood at 100 when the server said 5000, then at 130 the result is 5030.
double AccountSingleton::GetServerUTCTime() const
{
    return facts.serverUtcAtCorrection + (ClientClock() - facts.clientClockAtCorrection);
}

void AccountSingleton::InitServerInactivityTimeout(const std::string& pickledSettings)
{
    // The first positive timeout holds for the whole connection; returning from a battle does not
    // read the settings again. OnDisconnected resets it.
    if (facts.inactivityTimeout > 0)
    {
        return;
    }
    OC::Val settings;
    if (!ValUtils::TarvoLoadValFromString(pickledSettings, settings))
    {
        Logger::Error("[AccountSingleton::InitServerInactivityTimeout] Wrong pickled data was recieved");
        return;
    }
    // A missing key or a value that is no number leaves the field as it was.
    const auto read = [&settings](const char* key, std::int32_t& seconds) {
        if (const OC::Val* value = settings.find(key); value && (value->isInteger() || value->isReal()))
        {
            seconds = value->as<std::int32_t>();
        }
    };
    read("inactivity_timeout", facts.inactivityTimeout);
    read("battle_inactivity_timeout", facts.battleInactivityTimeout);
}

// Without an account logic, as in battle, the battle timeout applies.
std::int32_t AccountSingleton::GetServerInactivityTimeout() const
{
    return accountLogic ? facts.inactivityTimeout : facts.battleInactivityTimeout;
}

// Like the other account requests below, silently ignored unless the account is the player, so not
// sent during a battle.
void AccountSingleton::RequestServerStats()
{
    if (accountLogic)
    {
        accountLogic->RequestServerStats();
    }
}

void AccountSingleton::ReceiveServerStats(const ServerStatistics& statistics)
{
    if (statsListener)
    {
        statsListener->OnServerStatsReceived(statistics);
    }
}

void AccountSingleton::RemoveStatsListener(ServerStatsListener* listener)
{
    // There is room for one listener only. The comparison keeps a late removal by an earlier
    // listener from cutting off the one that took its place.
    if (statsListener == listener)
    {
        statsListener = nullptr;
    }
}

void AccountSingleton::RequestQueueInfo(std::uint8_t queueType)
{
    if (accountLogic)
    {
        accountLogic->RequestQueueInfo(queueType);
    }
}

void AccountSingleton::CreateArenaFromQueue()
{
    if (accountLogic)
    {
        accountLogic->CreateArenaFromQueue();
    }
}

void AccountSingleton::EnqueueInTutorial(Nations::eNationId nation)
{
    if (accountLogic)
    {
        // Joining the queue starts the training afresh.
        if (TutorialController::CreateProgressFile(Pelma::File::OPEN | Pelma::File::READ))
        {
            Pelma::FileSystem::DeleteFile(TutorialController::GetProgressFilePath());
        }
        // Saved before the request goes out, so the choice is remembered whatever the server
        // answers.
        SetBattleTutorialNation(nation);
        accountLogic->EnqueueInTutorial(nation);
    }
}

void AccountSingleton::DequeueFromTutorial()
{
    if (accountLogic)
    {
        accountLogic->DequeueFromTutorial();
    }
}

// Goes through the login logic, because this queue is waited in before there is an account.
void AccountSingleton::DequeueFromLogin()
{
    if (loginLogic)
    {
        loginLogic->DequeueFromLogin();
    }
}

bool AccountSingleton::IsOnTutorialQueue() const
{
    return accountLogic && accountLogic->IsInTutorialQueue();
}

// For a player named "abc" the key is "abctutorialTankNation".
void AccountSingleton::SetBattleTutorialNation(Nations::eNationId nation)
{
    ApplicationData().SetInt32(facts.name + kTutorialNationKey, nation);
    GameOptions::Instance()->SaveApplicationData();
}

// Tries the account's own key first, then the shared one. A missing or invalid nation moves on to
// the next key, and USSR is the answer when neither holds a valid one.
Nations::eNationId AccountSingleton::GetBattleTutorialNation() const
{
    for (const std::string& key : {facts.name + kTutorialNationKey, std::string(kTutorialNationKey)})
    {
        if (const int32 nation = ApplicationData().GetInt32(key, Nations::Unknown); Nations::IsValid(nation))
        {
            return static_cast<Nations::eNationId>(nation);
        }
    }
    return Nations::USSR;
}

void AccountSingleton::PushSubscribe(std::uint32_t mask)
{
    if (accountLogic)
    {
        accountLogic->PushSubscribe(static_cast<int32>(mask), DeviceInfo::GetTimeZoneOffset(),
                                    {this, &AccountSingleton::OnPushNotificationsTokenReceived});
    }
}

// `answer` must point to a CommandResponse. A success without extra data leaves the bridge's token
// as it was.
void AccountSingleton::OnPushNotificationsTokenReceived(BaseObject* /*caller*/, void* /*userData*/, void* answer)
{
    const auto& response = *static_cast<const CommandResponse*>(answer);
    if (response.result != AccountResults::RES_SUCCESS)
    {
        Logger::Error("CMD_PUSH_SUBSCRIBE failed.");
    }
    else if (response.extraData)
    {
        const auto token = response.extraData->as<std::string>();
        // Passed with its size and encoded as text, since the token may hold any bytes, zeros
        // included.
        pushBridge->SetAccountToken(Base64::encode(token.data(), token.size()));
    }
}
