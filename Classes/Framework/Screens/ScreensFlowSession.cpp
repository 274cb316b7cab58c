// How the screens follow the session: log-on, queues, the tutorial battle and every kind of disconnect.
#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Options/BattleControls/BattleControlsLayout.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/PreLogin/PreLoginFlow.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/UIControlSystem.h"

using namespace Pelma;

void ScreensFlow::SubscribeToSession()
{
    // TODO(AccountSingleton): subscribe OnAccountShowGUI and the handlers of the queues to its player events.
}

void ScreensFlow::UnsubscribeFromSession()
{
    // TODO(AccountSingleton): unsubscribe from its player events.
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
    // TODO(AccountSyncData): unless the statistics are synchronised, StartFading with "hangar loading sync data" and
    // proceed only when WaitForSync answers, whatever the result.
    ProceedToHangar();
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

void ScreensFlow::OnStartGuestTutorial(Nations::eNationId /*nation*/)
{
    // TODO(AccountSingleton): SetBattleTutorialNation(nation).

    // TODO(LoginManager): LoginInTutorialAccount(nation).
}

void ScreensFlow::OnStartAccountTutorial(Nations::eNationId /*nation*/)
{
    // TODO(AccountSingleton): EnqueueInTutorial(nation).
}

void ScreensFlow::RequestToTutorialDequeue()
{
    // TODO(AccountSingleton): DequeueFromTutorial() with an account game logic, else DequeueFromLogin() with a login
    // one.
}

void ScreensFlow::RequestToLoginDequeue()
{
    // TODO(AccountSingleton): DequeueFromLogin().
}
