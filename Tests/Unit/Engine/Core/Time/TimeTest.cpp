/*
 * Drives the system timer by hand to check frame times, then checks calendar conversions in a
 * fixed time zone with summer time.
 */
#include "Engine/Core/Time/DateTime.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/ScopedTimeZone.h"

using namespace Pelma;

namespace
{
using TimeTest = Testing::EngineTest;

TEST_F(TimeTest, GameTimeIsScaledAndLimitedWhileRealTimeIsNeither)
{
    SystemTimer::SetAbsoluteMS(1000);
    // Sets the starting point from which the first frame below is measured.
    SystemTimer::StartFrame();
    // 40 ms at half speed gives 0.02 s, a stall of 45 s is cut to 0.1 s, and a scale of zero still
    // gives the smallest step instead of none.
    const struct
    {
        uint64 milliseconds;
        float scale;
        float game;
    } frames[] = {{40, 0.5f, 0.02f}, {45'000, 1.0f, 0.1f}, {40, 0.0f, SystemTimer::kMinFrameDelta}};

    for (const auto& [milliseconds, scale, game] : frames)
    {
        SystemTimer::SetTimeScale(scale);
        SystemTimer::AdvanceMS(milliseconds);
        SystemTimer::StartFrame();
        EXPECT_FLOAT_EQ(SystemTimer::FrameDelta(), game);
        EXPECT_FLOAT_EQ(SystemTimer::realFrameDelta, milliseconds / 1000.0f);
        EXPECT_EQ(SystemTimer::stampTime, SystemTimer::AbsoluteMS());
    }
}

TEST_F(TimeTest, TheCalendarFollowsTheZoneAndItsSummerTime)
{
    const Testing::ScopedTimeZone zone("America/New_York");
    // New York is four hours behind UTC in June, so 02:30 on the first is 22:30 on the last day of
    // May.
    const DateTime summer = DateTime::FromUtc({2015, 6, 1, 2, 30, 0});

    EXPECT_EQ(summer.GetTimestamp(), 1433125800);
    EXPECT_EQ(summer.GetLocal(), (DateTime::Fields{2015, 5, 31, 22, 30, 0}));
    EXPECT_EQ(summer.GetTimeZoneOffset(), -4 * 3600);
    EXPECT_EQ(DateTime(0).GetTimeZoneOffset(), -5 * 3600);
    EXPECT_EQ(summer.GetUtcDayStart().GetTimestamp(), 1433116800);
    // One second before the epoch belongs to the previous day, so the division must round down and
    // not towards zero.
    EXPECT_EQ(DateTime(-1).GetUtcDayStart().GetTimestamp(), -86400);
    EXPECT_EQ(DateTime(INT64_MAX).GetUtc(), DateTime::Fields());
}
} // namespace
