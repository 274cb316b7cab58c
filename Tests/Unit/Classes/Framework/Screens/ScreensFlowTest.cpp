/*
 * Drives the launched game from screen to screen and checks where it ends up after requests, a
 * disconnect and tapped notifications. Most tests go through Show, which asks the flow for a
 * screen, runs frames until it is up and tells whether a transition was seen on the way. Screens
 * that would need an account are replaced by blank ones before a test begins, so what is checked
 * is the choice of screen and not its content. State carries over within a test, and the order of
 * its steps is part of the check.
 */
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Store/OptionNames.h"
#include "Classes/PreLogin/VideoSplashScreen.h"
#include "Classes/PushNotifications/PushNotificationsBridge.h"
#include "Classes/SessionContext.h"
#include "Engine/UI/Screens/UIScreenTransition.h"
#include "Engine/UI/UIControlSystem.h"
#include "Tests/Unit/Classes/Framework/GameTest.h"

#include <chrono>
#include <thread>

using namespace Pelma;
using namespace testing;

namespace
{
/// A lobby screen with nothing on it, which needs no hangar to appear.
class BareLobbyScreen final : public LobbyBaseScreen
{
public:
    void LoadResources() override {}
    void WillAppear() override {}
    void DidAppear() override {}

protected:
    UIControl* LoadUIAndFindHeader() override { return nullptr; }
};

/// The game held on its splash screen, with blank screens in place of those that need an account.
class ScreensFlowTest : public GameTest
{
protected:
    ScreensFlowTest()
    {
        Launch();
        Screens::Get<VideoSplashScreen>(SCREEN_VIDEO_SPLASH)->SetExitMessage({});
        for (const ScreenId id : {SCREEN_GARAGE, SCREEN_BATTLE, SCREEN_EXTERNAL_CHAT, SCREEN_SHOP, SCREEN_NEWS,
                                  SCREEN_QUESTS, SCREEN_XP_TIMER_HELP, SCREEN_RANDOM_PREBATTLE})
        {
            // The temporary reference is gone at the end of this statement, so from here on the
            // screen lives by what the manager holds.
            UIScreenManager::Instance()->RegisterScreen(id, MakeRef<UIScreen>().Get());
        }
    }

    /// True when a transition has led there. A loading transition loads the next screen on a thread of its own, which
    /// a busy machine may not have finished within the frames of the fade: the frames then go on until it has.
    bool Show(ScreenId id)
    {
        Flow().RequestToShowScreen(id);
        RunFrames();
        // While a transition runs, it is itself the current screen. This has to be read after the
        // first frame, as later the target has taken its place.
        const bool faded = dynamic_cast<UIScreenTransition*>(UIControlSystem::Instance()->GetScreen()) != nullptr;
        RunFrames(25);
        // The deadline uses real time because the loading thread does, while the game clock moves
        // only with frames. After 60 seconds the loop gives up, and the check below fails instead
        // of the test hanging.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (UIControlSystem::Instance()->GetScreen() != Screens::Get(id) &&
               std::chrono::steady_clock::now() < deadline)
        {
            // The sleep gives the loading thread real time to work, and the frame after it lets
            // the game notice that the load is done.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunFrames();
        }
        // A fatal assertion cannot be used in a function that returns a value, so a test goes on
        // after a failure here.
        EXPECT_EQ(UIControlSystem::Instance()->GetScreen(), Screens::Get(id));
        return faded;
    }

    static bool IsPopupShown(const char* name)
    {
        return UIControlSystem::Instance()->GetPopupContainer()->FindByName(name, false) != nullptr;
    }
};
} // namespace

// The chat is reached twice, with a transition from the garage and without one from the timer
// help, so the target alone does not decide.
TEST_F(ScreensFlowTest, TheTargetPicksTheTransitionUnlessThePairHasOneOfItsOwn)
{
    EXPECT_TRUE(Show(SCREEN_GARAGE));
    EXPECT_TRUE(Show(SCREEN_EXTERNAL_CHAT));
    EXPECT_FALSE(Show(SCREEN_XP_TIMER_HELP));
    EXPECT_FALSE(Show(SCREEN_EXTERNAL_CHAT));
}

TEST_F(ScreensFlowTest, JoiningTheQueueFromTheLobbyUnloadsItsScreensAndKeepsTheGarage)
{
    Show(SCREEN_GARAGE);
    for (const ScreenId id : {SCREEN_SHOP, SCREEN_QUESTS})
    {
        // The fixture's blank screens were given no group, so they join the hangar's here. Showing
        // each one gets it loaded, without which the unloading checked below would prove nothing.
        Screens::Get(id)->AddToGroup(SCREEN_GROUP_HANGAR);
        Show(id);
    }
    Flow().RequestToShowRandomPrebattleScreen();
    RunFrames(25);

    EXPECT_TRUE(Screens::Get(SCREEN_GARAGE)->IsLoaded());
    EXPECT_FALSE(Screens::Get(SCREEN_SHOP)->IsLoaded());
    EXPECT_FALSE(Screens::Get(SCREEN_QUESTS)->IsLoaded());
}

TEST_F(ScreensFlowTest, TheGarageEndsTheBusyOverlayAndFreesTheKeyArt)
{
    Show(SCREEN_INTRO);
    // A weak pointer does not keep the key art alive, so it reads null at the end only if the flow
    // has really let go of it.
    const WeakPtr<UIControl> keyArt(Flow().GetKeyArtControl());
    EXPECT_EQ(keyArt.Get()->GetParent(), Screens::Get(SCREEN_INTRO));
    Flow().StartFading(L"Wait");
    EXPECT_TRUE(IsPopupShown("FadePopup"));

    Show(SCREEN_GARAGE);
    EXPECT_FALSE(IsPopupShown("FadePopup"));
    EXPECT_EQ(keyArt.Get(), nullptr);
}

TEST_F(ScreensFlowTest, TheVersionPopupCannotBeHiddenWhileItsOptionIsOn)
{
    // The order matters: the first pass leaves the popup up, so the second also checks that saving
    // the option as off takes it down.
    for (const bool pinned : {true, false})
    {
        GameOptions::Instance()->SetValue({SHOW_VERSION_DETAILS_POPUP, GENERAL_GROUP, true}, VariantType(pinned));
        GameOptions::Instance()->Save();
        EXPECT_EQ(IsPopupShown("DebugPopup"), pinned);
        // With the option on, the hide has to be ignored; with it off, the same pair of calls has
        // to leave no popup behind.
        Flow().ShowDebugPopup();
        Flow().HideDebugPopup();
        EXPECT_EQ(IsPopupShown("DebugPopup"), pinned);
    }
}

TEST_F(ScreensFlowTest, ADisconnectThatWasAskedForLeadsToTheReturnScreenOnce)
{
    Show(SCREEN_GARAGE);
    UIScreenManager::Instance()->RegisterScreen(SCREEN_LOGIN, MakeRef<UIScreen>().Get());
    Flow().InitAfterReplay();
    // No frame has run since the call, so the login screen must already be current.
    EXPECT_EQ(Screens::GetCurrentId(), SCREEN_LOGIN);

    Show(SCREEN_GARAGE);
    // InitAfterReplay is not called again before this disconnect, so the logoff has to leave the
    // player in the garage.
    ConnectionManager::Instance()->RequestDisconnect(ConnectionManager::REASON_USER_REQUEST);
    ConnectionManager::Instance()->onLoggedOff();
    EXPECT_EQ(Screens::GetCurrentId(), SCREEN_GARAGE);
}

TEST_F(ScreensFlowTest, ATappedNotificationOpensItsScreenOnce)
{
    // A row whose target equals its start stands for a payload that must be ignored: one has a
    // destination that opens nothing, the other has no destination at all.
    const struct
    {
        ScreenId from;
        PushPayload payload;
        ScreenId to;
    } cases[] = {
        {SCREEN_GARAGE, {{"goto", "squadOffer"}, {"id", "5"}}, SCREEN_EXTERNAL_CHAT},
        {SCREEN_GARAGE, {{"goto", "buyPremium"}}, SCREEN_SHOP},
        {SCREEN_GARAGE, {{"goto", "showNews"}}, SCREEN_NEWS},
        {SCREEN_GARAGE, {{"goto", "chatMessage"}}, SCREEN_GARAGE},
        {SCREEN_GARAGE, {{"id", "5"}}, SCREEN_GARAGE},
    };
    // On iOS a notification that arrives while the application is inactive is one the player has
    // tapped.
    delegate.MoveToState(HelperAppDelegate::State::Inactive);
    for (const auto& [from, payload, to] : cases)
    {
        Show(from);
        delegate.DidReceiveRemoteNotification(payload);
        EXPECT_EQ(PushNotificationsBridge::Instance()->ProcessLaunchOptions(), to != from) << PrintToString(payload);
        EXPECT_EQ(Screens::GetCurrentId(), to);
        // The opened screen takes the group of the one it was opened from. For ignored payloads
        // this compares a screen with itself.
        EXPECT_EQ(Screens::Get(to)->GetGroupId(), Screens::Get(from)->GetGroupId());
        // The payload is used up even when it was ignored, so it cannot open anything later.
        EXPECT_EQ(delegate.dequeueLaunchOptions(), std::nullopt);
    }
}

TEST_F(ScreensFlowTest, ANotificationTappedInABattleOrTheQueueWaitsForTheGarage)
{
    delegate.MoveToState(HelperAppDelegate::State::Inactive);
    // The notification arrives once, before the loop, so the same payload has to survive both
    // refusals and still open the news from the garage.
    delegate.DidReceiveRemoteNotification({{"goto", "showNews"}});
    for (const ScreenId busy : {SCREEN_RANDOM_PREBATTLE, SCREEN_BATTLE})
    {
        Show(busy);
        EXPECT_FALSE(PushNotificationsBridge::Instance()->ProcessLaunchOptions());
        RunFrames(25);
        EXPECT_EQ(Screens::GetCurrentId(), busy);
    }
    Show(SCREEN_GARAGE);
    EXPECT_TRUE(PushNotificationsBridge::Instance()->ProcessLaunchOptions());
    RunFrames(25);
    EXPECT_EQ(Screens::GetCurrentId(), SCREEN_NEWS);
    EXPECT_EQ(delegate.dequeueLaunchOptions(), std::nullopt);
}

TEST_F(ScreensFlowTest, ALobbyScreenAskedForWithoutAHangarIsNotShownAndDropsTheLastOne)
{
    const auto session = MakeRef<SessionContext>(GameCore::GetCore()->GetAppContext(), "", nullptr);
    const auto lastHangar = MakeRef<HangarContext>(session.Get());
    const auto waiting = MakeRef<BareLobbyScreen>();
    const auto shown = MakeRef<BareLobbyScreen>();
    UIScreenManager::Instance()->RegisterScreen(SCREEN_SHOP, waiting.Get());
    UIScreenManager::Instance()->RegisterScreen(SCREEN_QUESTS, shown.Get());
    // The manager is called directly because the flow would refuse a lobby screen while there is
    // no hangar.
    UIScreenManager::Instance()->SetScreen(SCREEN_QUESTS);
    RunFrames(3);
    ASSERT_TRUE(shown->IsLoaded());
    waiting->SetHangarContext(lastHangar.Get());
    shown->SetHangarContext(lastHangar.Get());

    // The first request is for a screen that was never loaded, the second for the one already up.
    // Both leave the current screen alone, and they differ in what becomes of the hangar context.
    for (const ScreenId id : {SCREEN_SHOP, SCREEN_QUESTS})
    {
        Flow().RequestToShowScreen(id);
        RunFrames(25);
        EXPECT_EQ(Screens::GetCurrentId(), SCREEN_QUESTS);
    }
    EXPECT_EQ(waiting->GetHangarContext(), nullptr);
    EXPECT_EQ(shown->GetHangarContext(), lastHangar.Get()) << "it is in use until the screen unloads";
}
