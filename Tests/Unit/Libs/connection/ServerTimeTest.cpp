/*
 * Checks a clock that estimates server time from game ticks, and a meter of how fast tick messages
 * arrive. The clock needs one full tick number first; from then on the low byte of a tick is
 * enough. Times are passed in as plain numbers, so no test has to wait.
 */
#include "Libs/connection/ServerTimeHandler.h"
#include "Libs/connection/TickSyncMeter.h"

#include <gtest/gtest.h>

TEST(ServerTime, RunsOnFromTheLastGameTime)
{
    ServerTimeHandler time;
    EXPECT_FALSE(time.tickSync(5, 10.0));
    time.gameTime(1000, 50.0);
    EXPECT_NEAR(time.lastMessageTime(), 50.0, 1e-4);
    EXPECT_NEAR(time.serverTime(51.0), 101.0, 1e-4);
}

TEST(ServerTime, SlewsOnlyBeyondTheToleranceAndFollowsTheTickByteRound)
{
    // Tick 1000 has the low byte 232 and came at 50 s; a tick is 0.1 s.
    const struct
    {
        // 233 is tick 1001, due at 50.1 s. Arriving at 50.16 s it is 0.06 s late, and the clock
        // gives way by just 0.005 s, to 100.995.
        std::uint8_t tickByte;
        double arrival, error, serverTimeAt51;
    } cases[] = {
        {233, 50.14, 0.04, 101.0},
        {233, 50.16, 0.06, 100.995},
        {233, 50.04, -0.06, 101.005},
        {0, 52.41, 0.01, 101.0}, // tick 1024
        // A client clock that ran 1.9 s ahead: the next tick is due when it comes.
        {233, 52.0, 1.9, 99.1},
        {233, 48.2, -1.9, 101.005},
    };
    for (const auto& [tickByte, arrival, error, serverTimeAt51] : cases)
    {
        ServerTimeHandler time;
        time.gameTime(1000, 50.0);
        // The 99 makes a missing error fail the comparison, instead of passing for a small one.
        EXPECT_NEAR(time.tickSync(tickByte, arrival).value_or(99), error, 1e-4) << arrival;
        EXPECT_NEAR(time.serverTime(51.0), serverTimeAt51, 1e-4) << arrival;
    }
}

TEST(ServerTime, BurstsOfTickSyncsRaiseTheirRatesAndAPauseLowersThem)
{
    const struct
    {
        double arrival, rateShort, rateLong;
    } steps[] = {{1.0, 0, 0}, {3.0, 2, 1 / 1.5}, {3.001, 12, 12}, {3.002, 80, 20}, {3.502, 2, 14}};

    TickSyncMeter meter;
    for (const auto& [arrival, rateShort, rateLong] : steps)
    {
        meter.kv_updateTickSyncCounts(arrival);
        EXPECT_NEAR(meter.rateShort(), rateShort, 1e-6) << arrival;
        EXPECT_NEAR(meter.rateLong(), rateLong, 1e-6) << arrival;
    }
}
