/*
 * Checks the frame-rate figures and the device name that the battle screen gives to analytics,
 * feeding a counter with frames of a set length.
 */
#include "Classes/Battle/Screens/BattleScreen.h"
#include "Engine/Core/Time/SystemTimer.h"

#include <gtest/gtest.h>

namespace
{
FpsCounter CountFrames(int frames, float frameSeconds)
{
    FpsCounter counter;
    // The frame length goes through the engine's static timer value, which stays set after this
    // function returns.
    Pelma::SystemTimer::realFrameDelta = frameSeconds;
    for (int i = 0; i < frames; ++i)
    {
        counter.OnFrame();
    }
    return counter;
}

TEST(BattleFrameRateFigures, ABattleLeftBeforeItsFirstSecondReportsNoRateRatherThanFiguresOfNothing)
{
    struct Case
    {
        int frames;
        float frameSeconds;
        BattleScreen::FpsFigures expected;
    };
    // 30 frames of 0.02 s make only 0.6 s, so the figures stay 0; 150 make 3 s at 1 / 0.02 = 50
    // frames a second.
    for (const Case& c : {Case{0, 0.016f, {0, 0, 0}}, Case{30, 0.02f, {0, 0, 0}}, Case{150, 0.02f, {50, 50, 50}}})
    {
        const BattleScreen::FpsFigures figures = BattleScreen::GetFpsFigures(CountFrames(c.frames, c.frameSeconds));
        EXPECT_EQ(figures.average, c.expected.average) << c.frames << " frames";
        EXPECT_EQ(figures.minimum, c.expected.minimum) << c.frames << " frames";
        EXPECT_EQ(figures.maximum, c.expected.maximum) << c.frames << " frames";
    }
}

TEST(BattleFrameRateFigures, TheDeviceNameKeepsLettersAndDigitsInThirtyBytes)
{
    const std::string name = BattleScreen::AnalyticsDeviceName("Tab S9 (Wi-Fi)");
    // The 14 characters are kept or replaced one for one, and 16 zero bytes fill the rest.
    EXPECT_EQ(name, std::string("Tab_S9__Wi_Fi_") + std::string(16, '\0'));
    EXPECT_EQ(BattleScreen::AnalyticsDeviceName(std::string(40, 'x')), std::string(30, 'x'));
}
} // namespace
