#include "Classes/Framework/AppContext.h"
#include "Classes/Framework/BackgroundTickListener.h"
#include "Classes/Framework/InactivityGuard.h"
#include "Classes/Framework/ScreenSetup.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/Text/TextBlock.h"
#include "Tests/Unit/Classes/Framework/GameTest.h"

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
        EXPECT_EQ(ScreenSetup::ClassifyScreen(pixels, 100), kind) << pixels.dx;
    }
}

TEST(InactivityGuard, AFrameLongerThanTheTimeoutEndsTheConnection)
{
    using InactivityGuard::Judge;
    EXPECT_EQ(Judge(41, -1, true), ConnectionManager::REASON_CONNECTION_LOST);
    EXPECT_EQ(Judge(40, -1, true), std::nullopt);
    EXPECT_EQ(Judge(41, -1, false), std::nullopt);
    EXPECT_EQ(Judge(31, 30, false), ConnectionManager::REASON_INACTIVITY);
    EXPECT_EQ(Judge(30, 30, true), std::nullopt);
    EXPECT_EQ(Judge(9999, 0, true), std::nullopt);
}

TEST_F(GameTest, LockingAndComingBackRaisesEveryEventInOrder)
{
    Launch();
    GameCore& game = *GameCore::GetCore();
    std::vector<int> heard;
    for (int event = GameCore::EVENT_BACKGROUND; event <= GameCore::EVENT_FOREGROUND; ++event)
    {
        game.AddEvent(GameCore::eEvent(event), [&heard, event] { heard.push_back(event); });
    }
    struct OneTick final : BackgroundTickListener
    {
        void OnBackgroundTick() override
        {
            ++ticks;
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
    EXPECT_THAT(heard, ElementsAre(GameCore::EVENT_SUSPEND, GameCore::EVENT_DEVICE_LOCKED, GameCore::EVENT_BACKGROUND,
                                   GameCore::EVENT_FOREGROUND, GameCore::EVENT_RESUME));
}

TEST_F(GameTest, TheDevicesLocaleSetsTheDirectionOfTextAndTheServersLanguage)
{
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
    delegate.DidReceiveRemoteNotification(payload);
    EXPECT_EQ(delegate.dequeueLaunchOptions(), std::nullopt);

    delegate.MoveToState(HelperAppDelegate::State::Background);
    delegate.DidReceiveRemoteNotification(payload);
    delegate.MoveToState(HelperAppDelegate::State::Active);
    EXPECT_EQ(delegate.dequeueLaunchOptions(), payload);
    EXPECT_EQ(delegate.dequeueLaunchOptions(), std::nullopt);
}
