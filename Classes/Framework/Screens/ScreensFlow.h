#pragma once

#include "Classes/Common/Items/Nations.h"
#include "Classes/Hangar/Prebattle/RandomQueueInfoMonitor.h"
#include "Classes/Hangar/Tutorial/HangarTutorialListener.h"
#include "Classes/Login/Queues/QueueInfoMonitor.h"
#include "Classes/NQ/Account/PlayerEvents.h"
#include "Classes/NQ/Account/Sync/AccountSyncDataDelegate.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Classes/Options/Store/DevOptionsDelegate.h"
#include "Classes/ScreenId.h"
#include "Engine/Core/Base/Singleton.h"
#include "Engine/UI/Screens/ScreenSwitchListener.h"

#include <map>
#include <memory>
#include <optional>

class ArenaLoadingScreen;
class DebugPopup;
class FadePopup;
class LoginManager;
class PreLoginFlow;
class Screens;

namespace Pelma
{
class UIControl;
class UIScreenTransition;
} // namespace Pelma

/// The one way from screen to screen. It also owns what the screens share (the busy overlay, the key art), and answers
/// what happens to the session by showing the right screen. Main thread only; see Docs/Startup.md.
class ScreensFlow final : public Pelma::Singleton<ScreensFlow>,
                          public AccountSyncDataDelegate,
                          public DevOptionsDelegate,
                          public HangarTutorialListener,
                          public Pelma::ScreenSwitchListener
{
public:
    using NationCallback = Pelma::Function<void(Nations::eNationId)>;

    ScreensFlow();
    ~ScreensFlow() override;

    /// Once every service exists. Starts the way to the first screen.
    void Initialize();

    LoginManager* GetLoginManager() const { return loginManager.get(); }
    RandomQueueInfoMonitor& GetRandomQueueMonitor() { return randomQueueMonitor; }
    QueueInfoMonitor& GetLoginQueueMonitor() { return loginQueueMonitor; }
    QueueInfoMonitor& GetTutorialQueueMonitor() { return tutorialQueueMonitor; }
    PreLoginFlow* GetPreLoginFlow() const { return preLoginFlow.get(); }
    ArenaLoadingScreen* GetArenaLoadingScreen() const { return arenaLoadingScreen.Get(); }

    // Switching. The new screen comes with the next frame.

    void RequestToShowScreen(ScreenId target);
    /// For a button: `{ScreensFlow::Instance(), &ScreensFlow::OnRequestToShowScreen, ToMessageData(SCREEN_LOGIN)}`.
    void OnRequestToShowScreen(Pelma::BaseObject* caller, void* screenId, void* callerData);
    void OnRequestToChangeRegion() { RequestToShowScreen(SCREEN_CHANGE_REGION); }
    void RequestToShowRandomPrebattleScreen();
    void RequestToShowConnectingScreen(const std::wstring& description);

    // The busy overlay, which covers every screen and takes all input.

    void StartFading(const std::wstring& description);
    void StopFading();
    void SetFadeDescription(const std::wstring& description);
    std::wstring GetFadeDescription() const;

    /// The popup with the version.
    void ShowDebugPopup();
    /// It stays while its developer option is on.
    void HideDebugPopup();

    /// The picture and the title behind the screens before the garage. There is one, which moves from screen to screen.
    Pelma::UIControl* GetKeyArtControl();
    /// Puts it behind the screen's own controls.
    void AttachKeyArt(Pelma::UIControl* screen);
    /// Does nothing when another screen has taken it meanwhile.
    void DetachKeyArt(Pelma::UIControl* screen);

    /// The garage or the battle, while it is loaded, to hear of changed developer options; otherwise null.
    void SetCurrentDevOptionsDelegate(DevOptionsDelegate* delegate) { currentDevOptionsDelegate = delegate; }
    DevOptionsDelegate* GetCurrentDevOptionsDelegate() const { return currentDevOptionsDelegate; }

    // The session, in ScreensFlowSession.cpp.

    /// Loads the definitions that an account needs. Later calls are cheap.
    void InitAfterLogin();
    void InitAfterReplay();
    /// Ends the session, turns automatic login off, and goes back to where the player logged in.
    void RequestLogout();
    /// A disconnect that comes while a battle loads waits for this.
    void OnScreenReadyToDisconnect();

    /// The tutorial battle of a player who has no account yet. Cancelling the choice of a nation leads to `returnTo`.
    void RequestToStartAccountTutotial(ScreenId returnTo);
    /// The same for an account that is logged on.
    void RequestToStartTutorial();
    void RequestToTutorialDequeue();
    void RequestToLoginDequeue();

    /// Hears whether the partner has been told of the installation.
    void AnalyticsMessageCallback(bool sent);

    void OnAccountDataSync(AccountResults::Enum result,
                           const Pelma::Function<void(AccountResults::Enum)>& callback) override;
    void OnDevOptionsChanged() override;
    void OnCompletedTutorialsChanged(HangarTutorial* tutorial) override;
    void OnScreenWillSwitch(Pelma::UIScreen* next) override;

private:
    /// The connection manager forgets all of this once it has raised its event.
    struct Disconnect
    {
        ConnectionManager::eDisconnectReason reason;
        std::string kickText;
        std::uint32_t banExpireTime;
    };

    void BuildTransitions();
    Pelma::UIScreenTransition* FindTransition(ScreenId from, ScreenId to) const;
    /// False when the screen cannot be shown without a hangar, and there is none.
    bool HandOverHangar(Pelma::UIScreen* target);
    void PrepareScreen(ScreenId from, ScreenId to);
    void LeaveLoginScreens();

    std::vector<std::pair<ePlayerEvent, Pelma::Message>> GetPlayerEventHandlers();
    void SubscribeToSession();
    void UnsubscribeFromSession();
    void OnDisconnected();
    void ProcessOnDisconnected(const Disconnect& disconnect);
    void ReturnToRequestedScreen();
    void LogInAgain();
    void ReturnWithMessage(const Disconnect& disconnect);
    bool IsTutorialLogin() const;

    void OnAccountShowGUI();
    void SynchronizeStatsAndProceedToHangar();
    void ProceedToHangar();
    /// Tells the server of a tutorial that was passed or is to be skipped.
    void ReportTutorialOutcome(HangarTutorial& tutorial);
    void MarkBattleTutorialCompleted(HangarTutorial& tutorial, Nations::eNationId nation);

    void OnEnqueuedRandom();
    void OnLeaveRandomQueue() { randomQueueMonitor.Stop(); }
    void OnReceiveRandomQueueInfo(Pelma::BaseObject* caller, void* userData, void* queueInfo);

    void ProceedToTutorialVoduv(ScreenId returnTo, NationCallback onChosen);
    void OnStartGuestTutorial(Nations::eNationId nation);
    void OnStartAccountTutorial(Nations::eNationId nation);

    // In ScreensFlowQueues.cpp.
    void OnTutorialEnqueued(Pelma::BaseObject* caller, void* userData, void* queueInfo);
    void OnTutorialDequeued();
    void OnTutorialEnqueueFailure();
    void OnLeaveTutorialQueue() { tutorialQueueMonitor.Stop(); }
    void OnReceiveTutorialQueueInfo(Pelma::BaseObject* caller, void* userData, void* queueInfo);
    void OnLoginEnqueued(Pelma::BaseObject* caller, void* userData, void* queueInfo);
    void OnLoginDequeued();
    void OnLeaveLoginQueue();
    void OnReceiveLoginQueueInfo(Pelma::BaseObject* caller, void* userData, void* queueInfo);
    void OnGuestTutorialFinished(Pelma::BaseObject* caller, void* userData, void* passed);

    RandomQueueInfoMonitor randomQueueMonitor;
    QueueInfoMonitor loginQueueMonitor;
    QueueInfoMonitor tutorialQueueMonitor;
    std::unique_ptr<LoginManager> loginManager;
    /// The way into every battle.
    Pelma::RefPtr<ArenaLoadingScreen> arenaLoadingScreen;
    std::unique_ptr<PreLoginFlow> preLoginFlow;
    std::unique_ptr<Screens> screens;

    Pelma::RefPtr<FadePopup> fadePopup;
    Pelma::RefPtr<DebugPopup> debugPopup;
    Pelma::RefPtr<Pelma::UIControl> keyArt;
    /// By the screen left and the screen entered. `SCREEN_UNKNOWN` stands for any, and null for a plain cut.
    std::map<std::pair<ScreenId, ScreenId>, Pelma::RefPtr<Pelma::UIScreenTransition>> transitions;
    DevOptionsDelegate* currentDevOptionsDelegate = nullptr;

    /// Where the next disconnect that the player has asked for leads; `SCREEN_UNKNOWN` for nowhere.
    ScreenId returnScreen = SCREEN_UNKNOWN;
    std::optional<Disconnect> pendingDisconnect;
    // The way to the hangar waits until the server has recorded these.
    bool waitingForLesson = false;
    bool waitingForCancel = false;
};
