/*
 * Runs the whole start-up flow, from the splash to the automatic login, with regions, stored
 * device data and a scripted game centre supplied by the tests. Whatever the flow should find is
 * saved or scripted before Launch. The tests then pump frames until a state is reached, or run a
 * fixed number of frames to show that the flow stands still.
 */
#include "Classes/PreLogin/PreLoginFlow.h"

#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/Login/LocalDeviceData.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/Login/Regions/PredefinedHosts.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Tests/Support/PumpUntil.h"
#include "Tests/Unit/Classes/Framework/GameTest.h"

using namespace Pelma;
using State = PreLoginFlow::State;

namespace
{
class PreLoginFlowTest : public GameTest
{
protected:
    PreLoginFlowTest()
    {
        // Written in the constructor, so the regions are in place before a test calls Launch.
        WriteResource("regions_publish.yaml", R"(
            Regions:
              North: {realm: us, hosts: {N1: {url: "127.0.0.1:9", peripheryID: 1}}}
              South: {realm: eu, hosts: {S1: {url: "127.0.0.1:9", peripheryID: 1}}})");
    }

    static State GetState() { return Flow().GetPreLoginFlow()->GetState(); }
    static LocalKit& GameCenter() { return dynamic_cast<LocalKit&>(*GameCenterKit::Instance()); }

    [[nodiscard]] bool RunUntil(State state)
    {
        return Testing::PumpUntil([&] {
            RunFrames();
            // The comparison relies on the order in which the states are declared. A state that
            // passes within one pump is not missed, but a later one satisfies the wait too, so
            // tests that need an exact state check it again afterwards.
            return GetState() >= state;
        });
    }

    // Changes to it count only once Save has been called, and that has to happen before Launch.
    const RefPtr<LocalDeviceData> device = MakeRef<LocalDeviceData>();
};
} // namespace

TEST_F(PreLoginFlowTest, AFirstRunBeginsWithTheSplashAndStopsToAskForTheRegion)
{
    // No film ships, so the splash gives way at once; nor does the file that would start the automation.
    ASSERT_FALSE(FileSystem::IsFile("~res:/Video/KV_Logo.m4v"));
    ASSERT_FALSE(FileSystem::IsFile("~res:/Autotesting/id.yaml"));
    Launch();
    EXPECT_EQ(Screens::GetCurrentId(), SCREEN_VIDEO_SPLASH);
    EXPECT_EQ(GetState(), State::NotStarted);
    RunFrames(3);
    EXPECT_GE(GetState(), State::MemoryPreparation);
    EXPECT_FALSE(GameCore::IsAutotestingActive());

    ASSERT_TRUE(RunUntil(State::RegionResult));
    EXPECT_NE(SfxSystem::Instance()->FindSound(SOUND_BUTTON_OK), nullptr);
    // A hundred further frames show that the flow really waits for an answer and was not just
    // passing through.
    RunFrames(100);
    EXPECT_EQ(GetState(), State::RegionResult);
}

TEST_F(PreLoginFlowTest, ALaterRunTakesOneBlockOfMemoryAFrameAndGoesOnToTheLogin)
{
    device->region = "South";
    device->Save();
    Launch();
    // The frame count is exact: after 26 frames memory is still being taken, and the 27th moves
    // on. A step added or removed before this point shifts it.
    RunFrames(26);
    EXPECT_EQ(GetState(), State::MemoryPreparation);
    RunFrames();
    EXPECT_EQ(GetState(), State::SocialNetwork);
    EXPECT_TRUE(RunUntil(State::AutoLogin));
}

TEST_F(PreLoginFlowTest, AStoredGuestAccountSettlesTheRegion)
{
    LocalAccountData::DemoLoginData& guest = device->demoLoginData;
    guest.accountId = 5;
    guest.name = guest.login = guest.password = "guest";
    // Only the guest account names a region here; the device's own region stays unset.
    guest.region = "South";
    device->Save();
    Launch();

    ASSERT_TRUE(RunUntil(State::AutoLogin));
    EXPECT_EQ(KVXService::Instance()->GetPredefinedHosts()->GetCurrentRegion()->name, "South");
}

TEST_F(PreLoginFlowTest, TheGameCentreIsWaitedForAtTheStartAndAgainAfterALock)
{
    device->region = "South";
    device->Save();
    // While hold is true the sign-in stays unanswered, which keeps the flow in its waiting state
    // until the script releases it.
    GameCenter().Script("{available: true, signedIn: false, hold: true}");
    Launch();
    ASSERT_TRUE(RunUntil(State::ExternalAuthentication));
    RunFrames(20);
    EXPECT_EQ(GetState(), State::ExternalAuthentication);
    EXPECT_EQ(Flow().GetFadeDescription(), L"Signing in to the game centre…");

    GameCenter().Script("{hold: false}");
    ASSERT_TRUE(RunUntil(State::AutoLogin));

    // The hold has to be back before the device is locked; otherwise the renewed sign-in could
    // finish before the logoff and the wait would not be seen.
    GameCenter().Script("{hold: true}");
    delegate.LockDevice();
    delegate.MoveToState(HelperAppDelegate::State::Active);
    ConnectionManager::Instance()->onLoggedOff();
    RunFrames(20);
    EXPECT_EQ(GetState(), State::WaitForExternalAuth);
    GameCenter().Script("{hold: false}");
    EXPECT_TRUE(RunUntil(State::AutoLogin));
}
