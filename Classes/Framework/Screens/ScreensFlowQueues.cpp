// The login queue and the tutorial queue. A guest who wants the tutorial battle waits for it in the login queue.
#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Login/LoginManager.h"
#include "Classes/Login/Screens/TutorialRetryScreen.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

using namespace Pelma;

// Serves accounts directly and guests by way of `OnLoginEnqueued`. Either way `queueInfo` must
// point to a `QueueInfo`, for it is read without a check.
void ScreensFlow::OnTutorialEnqueued(BaseObject* /*caller*/, void* /*userData*/, void* queueInfo)
{
    const auto& info = *static_cast<const QueueInfo*>(queueInfo);
    AnalyticsBridge::Instance()->battleStartPending = true;
    tutorialQueueMonitor.Start();
    // Feeds in the figures that came with the event, so the queue screen need not wait for the
    // next update.
    tutorialQueueMonitor.OnReceiveQueueInfo(info);
    if (info.wait > 0)
    {
        Logger::Info("OnTutorialEnqueued avgWaitingTime %d", info.wait);
    }
    RequestToShowScreen(SCREEN_TUTORIAL_QUEUE);
}

void ScreensFlow::OnTutorialDequeued()
{
    tutorialQueueMonitor.Stop();
    // Undoes the grouping by `PrepareScreen`, which ties the tutorial queue screen to the hangar
    // when it is entered from the garage.
    Screens::Get(Screens::GetCurrentId())->RemoveFromGroup();
    // A guest has to return here, because the steps below need the hangar of an account that is
    // logged on.
    if (IsTutorialLogin())
    {
        RequestToShowConnectingScreen(LocalizedString("Connecting..."));
        loginManager->RequestLoginData({loginManager.get(), &LoginManager::OnTutorialFinishedAutoLoginDataReceived},
                                       false, false);
        return;
    }
    const AccountSingleton& account = *AccountSingleton::Instance();
    HangarTutorial& tutorial = *account.GetHangarContext()->GetHangarTutorial();
    MarkBattleTutorialCompleted(tutorial, account.GetBattleTutorialNation());
    tutorial.AddListener(this);
}

void ScreensFlow::OnTutorialEnqueueFailure()
{
    tutorialQueueMonitor.Stop();
    // The player may have moved on already; only someone still on the queue screen is taken back
    // to the garage.
    if (Screens::GetCurrentId() == SCREEN_TUTORIAL_QUEUE)
    {
        Screens::Get(SCREEN_TUTORIAL_QUEUE)->RemoveFromGroup();
        RequestToShowScreen(SCREEN_GARAGE);
    }
}

void ScreensFlow::OnReceiveTutorialQueueInfo(BaseObject* /*caller*/, void* /*userData*/, void* queueInfo)
{
    tutorialQueueMonitor.OnReceiveQueueInfo(*static_cast<const QueueInfo*>(queueInfo));
}

void ScreensFlow::OnLoginEnqueued(BaseObject* caller, void* userData, void* queueInfo)
{
    // A guest's wait is shown as a tutorial queue, so the event is passed on with its data. The
    // other login queue handlers branch in the same way, which keeps start, updates and stop on
    // one monitor.
    if (IsTutorialLogin())
    {
        return OnTutorialEnqueued(caller, userData, queueInfo);
    }
    loginQueueMonitor.Start();
    RequestToShowScreen(SCREEN_LOGIN_QUEUE);
}

void ScreensFlow::OnLoginDequeued()
{
    if (IsTutorialLogin())
    {
        return OnTutorialDequeued();
    }
    loginQueueMonitor.Stop();
    RequestToShowScreen(SCREEN_LOGIN);
}

// Leaving the queue leads on to connecting, whereas `OnLoginDequeued` leads back to the login
// screen.
void ScreensFlow::OnLeaveLoginQueue()
{
    if (IsTutorialLogin())
    {
        return OnLeaveTutorialQueue();
    }
    loginQueueMonitor.Stop();
    // A lost connection ends the queue too, and by then the player may be on the way back to the login screen.
    if (Screens::GetCurrentId() == SCREEN_LOGIN_QUEUE)
    {
        RequestToShowConnectingScreen({});
    }
}

void ScreensFlow::OnReceiveLoginQueueInfo(BaseObject* /*caller*/, void* /*userData*/, void* queueInfo)
{
    QueueInfoMonitor& monitor = IsTutorialLogin() ? tutorialQueueMonitor : loginQueueMonitor;
    monitor.OnReceiveQueueInfo(*static_cast<const QueueInfo*>(queueInfo));
}

void ScreensFlow::OnGuestTutorialFinished(BaseObject* /*caller*/, void* /*userData*/, void* passed)
{
    // The flag is packed into the pointer itself, unlike `queueInfo` in the handlers above, which
    // points to a struct.
    if (FromMessageData<bool>(passed))
    {
        RequestToShowConnectingScreen(LocalizedString("Connecting..."));
        loginManager->RequestToRegisterAccount(true);
        return;
    }
    // Set before the request, so the retry screen knows whom it serves by the time it is shown.
    Screens::Get<TutorialRetryScreen>(SCREEN_TUTORIAL_RETRY)->isGuest = true;
    RequestToShowScreen(SCREEN_TUTORIAL_RETRY);
}
