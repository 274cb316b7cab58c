// How the screens follow the session: log-on, queues, the tutorial battle and every kind of disconnect.
#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Battle/Ground/DestructiblesCache.h"
#include "Classes/Battle/Logic/Battle.h"
#include "Classes/Battle/Screens/BattleScreen.h"
#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Framework/GameCore.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"

#include "Classes/Battle/Screens/ArenaLoadingScreen.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Classes/Login/LoginManager.h"
#include "Classes/Login/Screens/TutorialRetryScreen.h"
#include "Classes/Login/Screens/TutorialVoduvScreen.h"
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

// One table serves both SubscribeToSession and UnsubscribeFromSession, so what is added is also
// what is removed. Events may share a handler: the five ways out of the random queue (dequeued,
// enqueue failed, kicked, left, squad dequeued) all lead to OnLeaveRandomQueue, and a squad's
// entry is handled like a single player's.
std::vector<std::pair<ePlayerEvent, Message>> ScreensFlow::GetPlayerEventHandlers()
{
    return {
        {PLAYER_EVENT_SHOW_GUI, {this, &ScreensFlow::OnAccountShowGUI}},
        {PLAYER_EVENT_ENQUEUED_RANDOM, {this, &ScreensFlow::OnEnqueuedRandom}},
        {PLAYER_EVENT_SQUAD_ENQUEUED, {this, &ScreensFlow::OnEnqueuedRandom}},
        {PLAYER_EVENT_DEQUEUED_RANDOM, {this, &ScreensFlow::OnLeaveRandomQueue}},
        {PLAYER_EVENT_ENQUEUE_RANDOM_FAILURE, {this, &ScreensFlow::OnLeaveRandomQueue}},
        {PLAYER_EVENT_KICKED_FROM_RANDOM_QUEUE, {this, &ScreensFlow::OnLeaveRandomQueue}},
        {PLAYER_EVENT_RANDOM_QUEUE_LEFT, {this, &ScreensFlow::OnLeaveRandomQueue}},
        {PLAYER_EVENT_SQUAD_DEQUEUED, {this, &ScreensFlow::OnLeaveRandomQueue}},
        {PLAYER_EVENT_RANDOM_QUEUE_INFO, {this, &ScreensFlow::OnReceiveRandomQueueInfo}},
        {PLAYER_EVENT_TUTORIAL_ENQUEUED, {this, &ScreensFlow::OnTutorialEnqueued}},
        {PLAYER_EVENT_TUTORIAL_DEQUEUED, {this, &ScreensFlow::OnTutorialDequeued}},
        {PLAYER_EVENT_TUTORIAL_ENQUEUE_FAILURE, {this, &ScreensFlow::OnTutorialEnqueueFailure}},
        {PLAYER_EVENT_TUTORIAL_QUEUE_LEFT, {this, &ScreensFlow::OnLeaveTutorialQueue}},
        {PLAYER_EVENT_TUTORIAL_QUEUE_INFO, {this, &ScreensFlow::OnReceiveTutorialQueueInfo}},
        {PLAYER_EVENT_LOGIN_QUEUE_ENTERED, {this, &ScreensFlow::OnLoginEnqueued}},
        {PLAYER_EVENT_LOGIN_QUEUE_LEFT, {this, &ScreensFlow::OnLoginDequeued}},
        {PLAYER_EVENT_LOGIN_QUEUE_KICKED, {this, &ScreensFlow::OnLeaveLoginQueue}},
        {PLAYER_EVENT_LOGIN_QUEUE_POSITION, {this, &ScreensFlow::OnReceiveLoginQueueInfo}},
        {PLAYER_EVENT_GUEST_BATTLE_RESULTS, {this, &ScreensFlow::OnGuestTutorialFinished}},
    };
}

// The account singleton must already exist here. UnsubscribeFromSession, in contrast, copes with
// its absence.
void ScreensFlow::SubscribeToSession()
{
    for (const auto& [event, handler] : GetPlayerEventHandlers())
    {
        AccountSingleton::Instance()->GetPlayerEvents().AddEvent(event, handler);
    }
}

// Removal matches by event and handler, so the pairs are built anew from the same table instead of
// being remembered. Without an account singleton there is nothing left to remove from.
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
    DestructiblesCache::Instance()->Init();
}

// Leaves a replay along the path of a requested log-out. The target is stored first, so that it is
// in place when the disconnect is handled and ReturnToRequestedScreen reads it.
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
    returnScreen = loginManager->GetLoginScreenForReturn();
    loginManager->RequestLogout();
}

bool ScreensFlow::IsTutorialLogin() const
{
    return loginManager->IsConnectionType(LoginManager::CONNECTION_TUTORIAL);
}

// Reason, kick text and ban time are copied at once, because the drop may be handled much later,
// when OnScreenReadyToDisconnect is called. Without a battle screen, or with a battle that has
// finished loading, it is handled immediately.
void ScreensFlow::OnDisconnected()
{
    const ConnectionManager& connection = *ConnectionManager::Instance();
    const Disconnect disconnect{connection.GetDisconnectReason(), connection.GetKickText(),
                                connection.GetBanExpireTime()};
    // A battle that is loading takes the drop once its screen can show it.
    const BattleScreen* battleScreen = Screens::GetBattleScreen();
    if (const Battle* battle = battleScreen == nullptr ? nullptr : battleScreen->GetBattle();
        battle != nullptr && battle->IsLoading())
    {
        // A second drop during the same loading replaces the first, since one is kept at a time.
        pendingDisconnect = disconnect;
        return;
    }
    ProcessOnDisconnected(disconnect);
}

void ScreensFlow::OnScreenReadyToDisconnect()
{
    Logger::Debug("AccountSingleton::OnScreenReadyToDisconnect");
    // This has to be a copy: ProcessOnDisconnected resets pendingDisconnect first, and a reference
    // into it would then point to a destroyed value. With nothing pending the call does nothing,
    // so a screen may report itself ready at any time.
    if (const std::optional<Disconnect> disconnect = pendingDisconnect)
    {
        ProcessOnDisconnected(*disconnect);
    }
}

// Clears up what hung on the connection, then picks the next screen by the reason: a requested end
// goes to the stored screen, inactivity leads to a new log-in, and the rest return with a message.
void ScreensFlow::ProcessOnDisconnected(const Disconnect& disconnect)
{
    pendingDisconnect.reset();
    // No event tells of a squad that has lost its place in the queue in this way.
    randomQueueMonitor.Stop();
    // The battle screen hears of the drop before the switch below asks for another screen.
    if (Screens::GetCurrentId() == SCREEN_BATTLE)
    {
        if (BattleScreen* battleScreen = Screens::GetBattleScreen())
        {
            battleScreen->OnDisconnect();
        }
    }

    switch (disconnect.reason)
    {
    case ConnectionManager::REASON_USER_REQUEST:
        return ReturnToRequestedScreen();
    case ConnectionManager::REASON_INACTIVITY:
        return LogInAgain();
    // When the login manager deals with the change of periphery itself, no screen is requested
    // here. If it returns false, the drop is treated like an ordinary one and explained to the
    // player.
    case ConnectionManager::REASON_PERIPHERY_CHANGE:
        if (loginManager->HandleDisconnectOnChangePeriphery())
        {
            return;
        }
        [[fallthrough]];
    default:
        return ReturnWithMessage(disconnect);
    }
}

void ScreensFlow::ReturnToRequestedScreen()
{
    // The target is used up by reading it, so a later disconnect with the same reason cannot jump
    // to an outdated screen. SCREEN_UNKNOWN means that no return was asked for.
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

// An inactive player is logged in again without a message. The tutorial account is the exception:
// it goes back to the login screen instead of trying the automatic log-in.
void ScreensFlow::LogInAgain()
{
    StopFading();
    if (IsTutorialLogin())
    {
        RequestToShowScreen(loginManager->GetLoginScreenForReturn());
        return;
    }
    preLoginFlow->WaitForExternalAuthAndTryAutoLogin();
}

void ScreensFlow::ReturnWithMessage(const Disconnect& disconnect)
{
    StopFading();
    const ScreenId target = loginManager->GetLoginScreenForReturn();
    // If the login screen is already showing, the message is dropped along with the switch.
    if (target == Screens::GetCurrentId())
    {
        return;
    }
    // Only a kick carries a text and a ban time worth formatting; for other reasons the general
    // sentence is shown.
    const std::wstring message = disconnect.reason == ConnectionManager::REASON_KICKED
                                     ? GameplayUtils::FormatBanMessage(disconnect.kickText, disconnect.banExpireTime)
                                     : LocalizedString("You were disconnected from server.");
    LoginErrorHandler::ShowOnScreen(target, message);
}

// Entry into the hangar after log-on or after a battle. The waiting flags are reset because an
// answer from an earlier session must not hold up this one. The way then goes through
// SynchronizeStatsAndProceedToHangar, either at once or from OnScreenWillSwitch.
void ScreensFlow::OnAccountShowGUI()
{
    RequestToShowConnectingScreen(LocalizedString("Connecting..."));
    waitingForLesson = false;
    waitingForCancel = false;

    // Back from a battle whose screen is still loading: the way to the garage goes on once the loading screen goes.
    if (const UIScreen* current = UIControlSystem::Instance()->GetScreen();
        current != nullptr && typeid(*current) == typeid(ArenaLoadingScreen))
    {
        UIControlSystem::Instance()->AddScreenSwitchListener(this);
        return;
    }
    SynchronizeStatsAndProceedToHangar();
}

// Serves a single switch: the listener takes itself off before anything else, so the screens
// requested from here on do not call it again. If the connection was lost while the loading screen
// stood, the way to the garage is given up.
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
    // An earlier wait by this object is taken back before a new one is registered, so that
    // repeated entries do not pile up.
    sync.RemoveSyncListener(this);
    sync.WaitForSync(this, {this, &ScreensFlow::ProceedToHangar});
}

// Passes the result on whatever it is, a failure included. ProceedToHangar therefore checks for
// itself whether there is still an account.
void ScreensFlow::OnAccountDataSync(AccountResults::Enum result, const Function<void(AccountResults::Enum)>& callback)
{
    callback(result);
}

// Chooses the first screen after log-on and may run twice. If ReportTutorialOutcome has set a
// waiting flag, this pass only registers as a listener, and OnCompletedTutorialsChanged calls
// again once the answers are in. The order of the branches matters: a completed lesson leads to
// the garage even when the last arena was the tutorial.
void ScreensFlow::ProceedToHangar()
{
    constexpr int32 kTutorialArena = 4;
    const AccountSingleton& account = *AccountSingleton::Instance();
    // The wait for the account's data also ends when the account does.
    if (!account.GetAccountGameLogic())
    {
        return;
    }

    HangarTutorial& tutorial = *account.GetHangarContext()->GetHangarTutorial();
    ReportTutorialOutcome(tutorial);
    if (waitingForLesson || waitingForCancel)
    {
        tutorial.AddListener(this);
    }
    else if (tutorial.IsLessonCompleted(TutorialIds::BATTLE_TUTORIAL))
    {
        // Reached when nothing is awaited and the battle lesson is done.
        RequestToShowScreen(SCREEN_GARAGE);
    }
    else if (account.GetLastArenaGuiType() == kTutorialArena)
    {
        // The last battle was the tutorial, yet the lesson is not completed, so the player is
        // offered another try. The screen is told beforehand that this is not a guest.
        Screens::Get<TutorialRetryScreen>(SCREEN_TUTORIAL_RETRY)->isGuest = false;
        RequestToShowScreen(SCREEN_TUTORIAL_RETRY);
    }
    else
    {
        RequestToStartTutorial();
    }
}

// The account's flags are read and cleared together, so each outcome is reported once even though
// ProceedToHangar may come here again. The exchange stands to the left of the "or", so a flag is
// cleared under autotesting too.
void ScreensFlow::ReportTutorialOutcome(HangarTutorial& tutorial)
{
    AccountSingleton& account = *AccountSingleton::Instance();
    const bool passedBattle = std::exchange(account.battleTutorialPassed, false);
    const bool skipBattle = std::exchange(account.skipBattleTutorial, false) || GameCore::IsAutotestingActive();
    const bool skipHangar = std::exchange(account.skipHangarTutorial, false) || GameCore::IsAutotestingActive();

    if (passedBattle || skipBattle)
    {
        // A passed battle counts for the nation it was played with. A skipped one has no such
        // nation and is entered under USSR; if both flags are set, the passed battle decides.
        MarkBattleTutorialCompleted(tutorial, passedBattle ? account.GetBattleTutorialNation() : Nations::USSR);
    }
    if (skipHangar && tutorial.IsTutorialActive())
    {
        waitingForCancel = true;
        tutorial.CancelTutorial();
    }
}

void ScreensFlow::MarkBattleTutorialCompleted(HangarTutorial& tutorial, Nations::eNationId nation)
{
    // A lesson that is already complete starts no wait, because no change would follow to end it.
    if (!tutorial.IsLessonCompleted(TutorialIds::BATTLE_TUTORIAL))
    {
        waitingForLesson = true;
        tutorial.MarkLessonCompleted(TutorialIds::BATTLE_TUTORIAL, nation, /*logAnalytics*/ true);
    }
}

// Each flag can only fall here, never rise. With both set, a first change that completes the
// lesson leaves the cancellation open, and the listener stays until a later change settles that as
// well.
void ScreensFlow::OnCompletedTutorialsChanged(HangarTutorial* tutorial)
{
    waitingForLesson = waitingForLesson && !tutorial->IsLessonCompleted(TutorialIds::BATTLE_TUTORIAL);
    waitingForCancel = waitingForCancel && !tutorial->IsTutorialCancelled();
    if (!waitingForLesson && !waitingForCancel)
    {
        tutorial->RemoveListener(this);
        ProceedToHangar();
    }
}

// The nation chosen on the next screen leads to a log-in on the tutorial account, not to the queue
// of an account already logged on.
void ScreensFlow::RequestToStartAccountTutotial(ScreenId returnTo)
{
    ProceedToTutorialVoduv(returnTo, {this, &ScreensFlow::OnStartGuestTutorial});
}

// For a player who is logged on: the chosen nation leads straight into the tutorial queue.
void ScreensFlow::RequestToStartTutorial()
{
    ProceedToTutorialVoduv(loginManager->GetLoginScreenForReturn(), {this, &ScreensFlow::OnStartAccountTutorial});
}

// Shared by both ways into the tutorial, which differ in the callback and the return screen. Both
// are set before the screen is requested, replacing those of the previous visit.
void ScreensFlow::ProceedToTutorialVoduv(ScreenId returnTo, NationCallback onChosen)
{
    TutorialVoduvScreen& screen = *Screens::Get<TutorialVoduvScreen>(SCREEN_TUTORIAL_VODUV);
    screen.onNationChosen = std::move(onChosen);
    screen.returnScreen = returnTo;
    RequestToShowScreen(SCREEN_TUTORIAL_VODUV);
}

void ScreensFlow::OnStartGuestTutorial(Nations::eNationId nation)
{
    // Stored before the log-in, since ReportTutorialOutcome later asks the account for the nation
    // of a passed battle.
    AccountSingleton::Instance()->SetBattleTutorialNation(nation);
    loginManager->LoginInTutorialAccount(nation);
}

void ScreensFlow::OnStartAccountTutorial(Nations::eNationId nation)
{
    AccountSingleton::Instance()->EnqueueInTutorial(nation);
}

// The presence of the game logic tells the two cases apart: with it the player leaves the tutorial
// queue, without it the login queue.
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

// Handles single players and squads. The monitor starts in either case, but the prebattle screen
// is requested only if the vehicle descriptors are loaded.
void ScreensFlow::OnEnqueuedRandom()
{
    AnalyticsBridge::Instance()->battleStartPending = true;
    randomQueueMonitor.Start();
    if (AccountSingleton::Instance()->GetAccountRepository()->GetHangarVoduvList()->DescriptorsLoaded())
    {
        RequestToShowRandomPrebattleScreen();
    }
}

// The event hands over an untyped pointer, which must be a non-null RandomQueueInfo; nothing here
// can check that.
void ScreensFlow::OnReceiveRandomQueueInfo(BaseObject* /*caller*/, void* /*userData*/, void* queueInfo)
{
    randomQueueMonitor.OnReceiveQueueInfo(*static_cast<const RandomQueueInfo*>(queueInfo));
}
