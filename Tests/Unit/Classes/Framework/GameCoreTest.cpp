/*
 * Tests how the game core and its helpers respond to the device: screen size, long frames, locking
 * and returning, locale, notifications and memory warnings. The first two tests call plain
 * functions; the others use GameTest, start the game with Launch where they need it and then play
 * the system by calling the app delegate. Anything that Launch reads, such as the locale and the
 * string files, has to be set up before it. Effects are read from the core, from the local kits
 * that record calls, or from stderr.
 */
#include "Classes/Framework/AppContext.h"
#include "Classes/Framework/BackgroundTickListener.h"
#include "Classes/Framework/InactivityGuard.h"
#include "Classes/Framework/ScreenSetup.h"
#include "Classes/Kits/AnalyticsKit.h"
#include "Classes/Kits/CrashReporterKit.h"
#include "Engine/Core/Platform/DeviceInfo.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/Text/TextBlock.h"
#include "Engine/Sound/SoundSystem.h"
#include "Platform/Kits/LocalKits.h"
#include "Tests/Unit/Classes/Framework/GameTest.h"

#include <algorithm>

using namespace Pelma;
using namespace testing;

TEST(ScreenSetup, TheDiagonalGivesTheKindOfDevice)
{
    // Sides of 4 to 3 at 100 dots an inch: 6.5, 6.55, 7.9, 8.45 and 8.5 inches.
    const std::pair<Size2i, eTarvoDevice> cases[] = {{{520, 390}, eTarvoDevice::Phone},
                                                     {{524, 393}, eTarvoDevice::MiniTablet},
                                                     {{632, 474}, eTarvoDevice::MiniTablet},
                                                     {{676, 507}, eTarvoDevice::MiniTablet},
                                                     {{680, 510}, eTarvoDevice::Tablet}};
    for (const auto& [pixels, kind] : cases)
    {
        // The sides are multiples of 4 and 3, so the diagonal is the same multiple of 5: 520 by
        // 390 gives 650 pixels, or 6.5 inches. The cases close in on the limits: 6.5 is still a
        // phone and 6.55 is not, 8.45 is still a mini tablet and 8.5 is not.
        EXPECT_EQ(ScreenSetup::ClassifyScreen(pixels, 100), kind) << pixels.dx;
    }
}

TEST(InactivityGuard, AFrameLongerThanTheTimeoutEndsTheConnection)
{
    using InactivityGuard::Judge;
    // A timeout of -1 falls back to a limit that 40 keeps and 41 breaks, and it applies only when
    // the last argument is true.
    EXPECT_EQ(Judge(41, -1, true), ConnectionManager::REASON_CONNECTION_LOST);
    EXPECT_EQ(Judge(40, -1, true), std::nullopt);
    EXPECT_EQ(Judge(41, -1, false), std::nullopt);
    // A positive timeout is the limit itself and has to be exceeded: 31 ends the connection, 30
    // does not. The last argument is not needed for it, and the reason differs too.
    EXPECT_EQ(Judge(31, 30, false), ConnectionManager::REASON_INACTIVITY);
    EXPECT_EQ(Judge(30, 30, true), std::nullopt);
    // Zero switches the check off, however long the frame.
    EXPECT_EQ(Judge(9999, 0, true), std::nullopt);
}

TEST_F(GameTest, LockingAndComingBackRaisesEveryEventInOrder)
{
    Launch();
    GameCore& game = *GameCore::GetCore();

    // What each event finds the sound, the analytics session and the crash context told by then.
    struct Heard
    {
        int event;
        bool soundSuspended;
        std::string analytics;
        std::string appState;
        bool operator==(const Heard&) const = default;
    };
    // Searches from the newest call back, skipping calls that are not about sessions; an empty
    // string means that none was started or stopped yet.
    const auto lastSessionCall = [] {
        const auto& calls = dynamic_cast<LocalKit&>(*AnalyticsKit::Instance()).GetCalls();
        const auto last = std::find_if(calls.rbegin(), calls.rend(), [](const LocalKit::Call& call) {
            return call.name == "StartSession" || call.name == "StopSession";
        });
        return last == calls.rend() ? std::string() : last->name;
    };
    std::vector<Heard> heard;
    // Relies on these two being the first and last values of the enum, with the other events
    // between them. The event is captured by value because the loop variable moves on.
    for (int event = GameCore::EVENT_BACKGROUND; event <= GameCore::EVENT_FOREGROUND; ++event)
    {
        game.AddEvent(GameCore::eEvent(event), [&heard, &lastSessionCall, event] {
            heard.push_back(
                {event, SoundSystem::Instance()->IsSuspended(), lastSessionCall(),
                 dynamic_cast<LocalCrashReporter&>(*CrashReporterKit::Instance()).GetValues().at("APP STATE")});
        });
    }
    struct OneTick final : BackgroundTickListener
    {
        void OnBackgroundTick() override
        {
            ++ticks;
            // Removes itself in the middle of a tick, so the core has to cope with its listeners
            // changing while it calls them. Two frames run after the lock, yet the count must stay
            // at 1.
            GameCore::GetCore()->RemoveBackgroundTickListener(this);
        }
        int ticks = 0;
    } listener;
    game.AddBackgroundTickListener(&listener);

    RunFrames();
    EXPECT_EQ(listener.ticks, 0);
    delegate.LockDevice();
    RunFrames(2);
    EXPECT_EQ(listener.ticks, 1);
    EXPECT_TRUE(game.IsInBackground());
    EXPECT_EQ(ConnectionManager::Instance()->GetDisconnectReason(), ConnectionManager::REASON_INACTIVITY);

    delegate.MoveToState(HelperAppDelegate::State::Active);
    EXPECT_FALSE(game.IsInBackground());
    // Locking raises the first three, coming back the last two. The rows also fix what is done
    // before an event is raised: sound and analytics are stopped before SUSPEND, analytics
    // restarts before FOREGROUND, and sound only before RESUME. The crash context still says
    // "Background" at FOREGROUND.
    const std::vector<Heard> expected = {
        {GameCore::EVENT_SUSPEND, true, "StopSession", "Foreground"},
        {GameCore::EVENT_DEVICE_LOCKED, true, "StopSession", "Device locked"},
        {GameCore::EVENT_BACKGROUND, true, "StopSession", "Background"},
        {GameCore::EVENT_FOREGROUND, true, "StartSession", "Background"},
        {GameCore::EVENT_RESUME, false, "StartSession", "Foreground"},
    };
    // An ASSERT, so that the loop cannot index past the end of a shorter list.
    ASSERT_EQ(heard.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index)
    {
        EXPECT_EQ(heard[index], expected[index]) << "event " << heard[index].event;
    }
}

TEST_F(GameTest, TheDevicesLocaleSetsTheDirectionOfTextAndTheServersLanguage)
{
    // Both the string file and the locale must be in place before Launch, which picks the
    // language. The region is dropped: ar_EG leads to ar.
    WriteResource("Strings/ar.yaml", "LANGUAGE_CODE: ar");
    LocalizationSystem::SetDeviceLocale("ar_EG");
    Launch();

    EXPECT_EQ(LocalizationSystem::GetCurrentLocale(), "ar");
    EXPECT_TRUE(TextBlock::IsBiDiSupportEnabled());
    EXPECT_EQ(GameCore::GetCore()->GetAppContext()->GetServerLanguageCode(), "ar");
}

TEST_F(GameTest, OnlyANotificationThatFindsTheGameAwayIsKeptAndItIsHandedOverOnce)
{
    Launch();
    const PushPayload payload = {{"goto", "showNews"}};
    // The game is active, so nothing is put aside for later.
    delegate.DidReceiveRemoteNotification(payload);
    EXPECT_EQ(delegate.dequeueLaunchOptions(), std::nullopt);

    delegate.MoveToState(HelperAppDelegate::State::Background);
    delegate.DidReceiveRemoteNotification(payload);
    delegate.MoveToState(HelperAppDelegate::State::Active);
    // Taking the payload empties the store, so the second call finds nothing and the same
    // notification is not acted on twice.
    EXPECT_EQ(delegate.dequeueLaunchOptions(), payload);
    EXPECT_EQ(delegate.dequeueLaunchOptions(), std::nullopt);
}

TEST_F(GameTest, AMemoryWarningLogsTheMemoryInUseOrWhyItIsNotKnown)
{
    const auto warn = [this] {
        internal::CaptureStderr();
        delegate.DidReceiveMemoryWarning();
        return internal::GetCapturedStderr();
    };
    // The first digit must not be 0, so a reading of zero bytes would fail here.
    EXPECT_THAT(warn(), ContainsRegex("Memory in use \\(in bytes\\): [1-9][0-9]*\n"));

    DeviceInfo::SetMemoryUsage(DeviceInfo::MemoryUsage{.residentBytes = 0, .virtualBytes = 0, .error = "Bad address"});
    const std::string failed = warn();
    // The override is shared by the whole process, so it is lifted before the checks and the tests
    // that follow read real figures again.
    DeviceInfo::SetMemoryUsage(std::nullopt);
    EXPECT_THAT(failed, HasSubstr("Error with task_info(): Bad address"));
    EXPECT_THAT(failed, Not(HasSubstr("Memory in use")));
}
