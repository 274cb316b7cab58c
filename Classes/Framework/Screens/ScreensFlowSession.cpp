// How the screens follow the session: log-on, queues, the tutorial battle and every kind of disconnect.
#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Sync/AccountSyncData.h"
#include "Classes/Options/BattleControls/BattleControlsLayout.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/PreLogin/PreLoginFlow.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/UIControlSystem.h"

using namespace Pelma;

std::vector<std::pair<ePlayerEvent, Message>> ScreensFlow::GetPlayerEventHandlers()
{
    // TODO(RandomQueueInfoMonitor): hand it PLAYER_EVENT_RANDOM_QUEUE_INFO. Stop it on each way out of the random
    // queue: dequeued, kicked, failed to join, left, and the squad dequeued.
    // TODO(QueueInfoMonitor): hand the tutorial's PLAYER_EVENT_TUTORIAL_QUEUE_INFO, and for a tutorial login
    // PLAYER_EVENT_LOGIN_QUEUE_POSITION. Stop it on each way out of either queue.
    // TODO(QueueInfoMonitor): hand the login queue's PLAYER_EVENT_LOGIN_QUEUE_POSITION, unless this is a tutorial
    // login.
    return {
        {PLAYER_EVENT_SHOW_GUI, {this, &ScreensFlow::OnAccountShowGUI}},
        {PLAYER_EVENT_ENQUEUED_RANDOM, {this, &ScreensFlow::OnEnqueuedRandom}},
        {PLAYER_EVENT_SQUAD_ENQUEUED, {this, &ScreensFlow::OnEnqueuedRandom}},
        {PLAYER_EVENT_TUTORIAL_ENQUEUED, {this, &ScreensFlow::OnTutorialEnqueued}},
        {PLAYER_EVENT_TUTORIAL_DEQUEUED, {this, &ScreensFlow::OnTutorialDequeued}},
        {PLAYER_EVENT_TUTORIAL_ENQUEUE_FAILURE, {this, &ScreensFlow::OnTutorialEnqueueFailure}},
        {PLAYER_EVENT_LOGIN_QUEUE_ENTERED, {this, &ScreensFlow::OnLoginEnqueued}},
        {PLAYER_EVENT_LOGIN_QUEUE_LEFT, {this, &ScreensFlow::OnLoginDequeued}},
        {PLAYER_EVENT_LOGIN_QUEUE_KICKED, {this, &ScreensFlow::OnLeaveLoginQueue}},
        {PLAYER_EVENT_GUEST_BATTLE_RESULTS, {this, &ScreensFlow::OnGuestTutorialFinished}},
    };
}

void ScreensFlow::SubscribeToSession()
{
    for (const auto& [event, handler] : GetPlayerEventHandlers())
    {
        AccountSingleton::Instance()->GetPlayerEvents().AddEvent(event, handler);
    }
}

void ScreensFlow::UnsubscribeFromSession()
{
    if (AccountSingleton* account = AccountSingleton::Instance())
    {
        for (const auto& [event, handler] : GetPlayerEventHandlers())
        {
            account->GetPlayerEvents().RemoveEvent(event, handler);
        }
    }
}

void ScreensFlow::InitAfterLogin()
{
    GameOptions::Instance()->GetBattleControlsLayout()->LoadLayout();
    Items::Instance()->Init();
    Dossiers::Instance()->InitAchievements();
    // TODO(DestructiblesCache): Init() it.
}

void ScreensFlow::InitAfterReplay()
{
    returnScreen = SCREEN_LOGIN;
    ConnectionManager& connection = *ConnectionManager::Instance();
    connection.RequestDisconnect(ConnectionManager::REASON_USER_REQUEST);
    // A replay has no connection whose end would be reported.
    connection.onLoggedOff();
}

void ScreensFlow::RequestLogout()
{
    ConnectionManager::Instance()->RequestDisconnect(ConnectionManager::REASON_USER_REQUEST);
    returnScreen = GetLoginScreenForReturn();
    // TODO(LoginManager): RequestLogout().
}

ScreenId ScreensFlow::GetLoginScreenForReturn() const
{
    // TODO(LoginManager): ask it instead.
    return SCREEN_LOGIN;
}

bool ScreensFlow::IsTutorialLogin() const
{
    // TODO(LoginManager): true when it has connection data of the tutorial kind.
    return false;
}

void ScreensFlow::OnDisconnected()
{
    const ConnectionManager& connection = *ConnectionManager::Instance();
    const Disconnect disconnect{connection.GetDisconnectReason(), connection.GetKickText(),
                                connection.GetBanExpireTime()};
    // TODO(BattleScreen): while its battle is loading, only keep this as pendingDisconnect.
    ProcessOnDisconnected(disconnect);
}

void ScreensFlow::OnScreenReadyToDisconnect()
{
    Logger::Debug("AccountSingleton::OnScreenReadyToDisconnect");
    if (const std::optional<Disconnect> disconnect = pendingDisconnect)
    {
        ProcessOnDisconnected(*disconnect);
    }
}

void ScreensFlow::ProcessOnDisconnected(const Disconnect& disconnect)
{
    pendingDisconnect.reset();
    // TODO(BattleScreen): OnDisconnect() when it is the current screen.

    switch (disconnect.reason)
    {
    case ConnectionManager::REASON_USER_REQUEST:
        return ReturnToRequestedScreen();
    case ConnectionManager::REASON_INACTIVITY:
        return LogInAgain();
    case ConnectionManager::REASON_PERIPHERY_CHANGE:
        // TODO(LoginManager): return when HandleDisconnectOnChangePeriphery() is true.
    default:
        return ReturnWithMessage(disconnect);
    }
}

void ScreensFlow::ReturnToRequestedScreen()
{
    const ScreenId target = std::exchange(returnScreen, SCREEN_UNKNOWN);
    if (target == SCREEN_UNKNOWN)
    {
        return;
    }
    StopFading();
    if (target == Screens::GetCurrentId())
    {
        Logger::Warning(
            "AccountSingleton::ProcessDisconnect Warning: tried to return to login screen from login screen");
        return;
    }
    RequestToShowScreen(target);
}

void ScreensFlow::LogInAgain()
{
    StopFading();
    if (IsTutorialLogin())
    {
        RequestToShowScreen(GetLoginScreenForReturn());
        return;
    }
    preLoginFlow->WaitForExternalAuthAndTryAutoLogin();
}

void ScreensFlow::ReturnWithMessage(const Disconnect& disconnect)
{
    StopFading();
    const ScreenId target = GetLoginScreenForReturn();
    if (target == Screens::GetCurrentId())
    {
        return;
    }
    [[maybe_unused]] const std::wstring message =
        disconnect.reason == ConnectionManager::REASON_KICKED
            ? GameplayUtils::FormatBanMessage(disconnect.kickText, disconnect.banExpireTime)
            : LocalizedString("You were disconnected from server.");
    // TODO(LoginScreen): SetLoginErrorMessage(message) when it is the target.
    // TODO(EntryScreen): SetErrorMessage(message) when it is the target.
    RequestToShowScreen(target);
}

void ScreensFlow::OnAccountShowGUI()
{
    RequestToShowConnectingScreen(LocalizedString("Connecting..."));
    // TODO(HangarTutorial): stop waiting for its first lesson and for its cancellation.

    // TODO(ArenaLoadingScreen): while it is shown, only become a screen-switch listener; OnScreenWillSwitch goes on.
    SynchronizeStatsAndProceedToHangar();
}

void ScreensFlow::OnScreenWillSwitch(UIScreen* /*next*/)
{
    UIControlSystem::Instance()->RemoveScreenSwitchListener(this);
    if (!ConnectionManager::Instance()->IsOffline())
    {
        SynchronizeStatsAndProceedToHangar();
    }
}

void ScreensFlow::SynchronizeStatsAndProceedToHangar()
{
    AccountSyncData& sync = *AccountSingleton::Instance()->GetAccountRepository()->GetAccountSyncData();
    // Back from a battle, the data of before will do until the difference comes.
    if (sync.HasData())
    {
        ProceedToHangar();
        return;
    }
    StartFading(LocalizedString("hangar loading sync data"));
    sync.RemoveSyncListener(this);
    sync.WaitForSync(this, {this, &ScreensFlow::ProceedToHangar});
}

void ScreensFlow::OnAccountDataSync(AccountResults::Enum result, const Function<void(AccountResults::Enum)>& callback)
{
    callback(result);
}

void ScreensFlow::ProceedToHangar()
{
    // TODO(HangarTutorial): record the first lesson as completed when the tutorial battle was passed or skipped, cancel
    // the tutorial when that was asked for (automated testing skips both), and wait until it reports these. While the
    // first lesson is open, go to SCREEN_TUTORIAL_RETRY after a tutorial battle, or else RequestToStartTutorial().
    RequestToShowScreen(SCREEN_GARAGE);
}

void ScreensFlow::RequestToStartAccountTutotial(ScreenId returnTo)
{
    ProceedToTutorialVoduv(returnTo, {this, &ScreensFlow::OnStartGuestTutorial});
}

void ScreensFlow::RequestToStartTutorial()
{
    ProceedToTutorialVoduv(GetLoginScreenForReturn(), {this, &ScreensFlow::OnStartAccountTutorial});
}

void ScreensFlow::ProceedToTutorialVoduv(ScreenId /*returnTo*/, NationCallback /*onChosen*/)
{
    // TODO(TutorialVoduvScreen): give it the callback and the screen to return to.
    RequestToShowScreen(SCREEN_TUTORIAL_VODUV);
}

void ScreensFlow::OnStartGuestTutorial(Nations::eNationId nation)
{
    AccountSingleton::Instance()->SetBattleTutorialNation(nation);
    // TODO(LoginManager): LoginInTutorialAccount(nation).
}

void ScreensFlow::OnStartAccountTutorial(Nations::eNationId nation)
{
    AccountSingleton::Instance()->EnqueueInTutorial(nation);
}

void ScreensFlow::RequestToTutorialDequeue()
{
    // A guest waits for the tutorial in the login queue.
    AccountSingleton& account = *AccountSingleton::Instance();
    account.GetAccountGameLogic() ? account.DequeueFromTutorial() : account.DequeueFromLogin();
}

void ScreensFlow::RequestToLoginDequeue()
{
    AccountSingleton::Instance()->DequeueFromLogin();
}

void ScreensFlow::OnEnqueuedRandom()
{
    AnalyticsBridge::Instance()->battleStartPending = true;
    // TODO(RandomQueueInfoMonitor): start it.
    if (AccountSingleton::Instance()->GetAccountRepository()->GetHangarVoduvList()->DescriptorsLoaded())
    {
        RequestToShowRandomPrebattleScreen();
    }
}

void ScreensFlow::OnTutorialEnqueued(BaseObject* /*caller*/, void* /*userData*/, void* position)
{
    AnalyticsBridge::Instance()->battleStartPending = true;
    // TODO(QueueInfoMonitor): start the tutorial's, and hand it the position.
    if (const int32 wait = static_cast<const QueuePosition*>(position)->wait; wait > 0)
    {
        Logger::Info("OnTutorialEnqueued avgWaitingTime %d", wait);
    }
    // TODO(TutorialQueueScreen): set its waiting time back to 0.
    RequestToShowScreen(SCREEN_TUTORIAL_QUEUE);
}

void ScreensFlow::OnTutorialDequeued()
{
    if (UIScreen* screen = Screens::Get(Screens::GetCurrentId()))
    {
        screen->RemoveFromGroup();
    }
    if (IsTutorialLogin())
    {
        RequestToShowConnectingScreen(LocalizedString("Connecting..."));
        // TODO(LoginManager): ask it for login data, with OnTutorialFinishedAutoLoginDataReceived as the reply.
        return;
    }
    // TODO(HangarTutorial): record the first lesson as completed, with the battle tutorial's nation, and go on to the
    // hangar when it reports that.
}

void ScreensFlow::OnTutorialEnqueueFailure()
{
    if (Screens::GetCurrentId() == SCREEN_TUTORIAL_QUEUE)
    {
        Screens::Get(SCREEN_TUTORIAL_QUEUE)->RemoveFromGroup();
        RequestToShowScreen(SCREEN_GARAGE);
    }
}

void ScreensFlow::OnLoginEnqueued(BaseObject* caller, void* userData, void* position)
{
    if (IsTutorialLogin())
    {
        return OnTutorialEnqueued(caller, userData, position);
    }
    // TODO(QueueInfoMonitor): start the login queue's.
    RequestToShowScreen(SCREEN_LOGIN_QUEUE);
}

void ScreensFlow::OnLoginDequeued()
{
    if (IsTutorialLogin())
    {
        return OnTutorialDequeued();
    }
    // TODO(QueueInfoMonitor): stop the login queue's.
    RequestToShowScreen(SCREEN_LOGIN);
}

void ScreensFlow::OnLeaveLoginQueue()
{
    // TODO(QueueInfoMonitor): stop the login queue's, unless this is a tutorial login.

    // When the queue has ended with the connection, the way back has been chosen already.
    if (!IsTutorialLogin() && !ConnectionManager::Instance()->IsOffline())
    {
        RequestToShowConnectingScreen({});
    }
}

void ScreensFlow::OnGuestTutorialFinished(BaseObject* /*caller*/, void* /*userData*/, void* passed)
{
    if (FromMessageData<bool>(passed))
    {
        RequestToShowConnectingScreen(LocalizedString("Connecting..."));
        // TODO(LoginManager): RequestToRegisterAccount(true).
        return;
    }
    // TODO(TutorialRetryScreen): set its guest flag.
    RequestToShowScreen(SCREEN_TUTORIAL_RETRY);
}
