#include "Classes/Battle/Logic/KVVehicleFilter2.h"
#include "Libs/connection/ServerTimeHandler.h"
#include "Tests/Unit/Classes/Battle/FlatWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using Testing::FlatWorld;

/// A vehicle driving along z at a steady speed, reported ten times a second and shown sixty times a second.
struct DrivingVehicle : testing::Test
{
    static constexpr float SPEED = 10.0f;
    static constexpr double FRAME = 1.0 / 60.0;

    FlatWorld world;
    KVVehicleFilterHelper helper{world, nullptr};
    double clock = 0.0;
    double nextInput = 0.0;
    double lastShown = 0.0;
    NQ::Vector3 shown;

    void SetUp() override { helper.teleportDistance = 2.0f * SPEED; }

    /// Runs the frames up to `until`; positions come while `reporting`.
    void Run(double until, bool reporting)
    {
        while (clock < until)
        {
            clock += FRAME;
            if (reporting && clock >= nextInput)
            {
                helper.input(nextInput, 1, 0, {0.0f, 0.0f, static_cast<float>(nextInput) * SPEED}, {0.1f, 0.1f, 0.1f},
                             {});
                nextInput += 0.1;
            }
            SpaceID space = 0;
            EntityID vehicle = 0;
            NQ::Vector3 velocity;
            Direction3D direction;
            lastShown = helper.output(clock, space, vehicle, shown, velocity, direction);
        }
    }
};

TEST_F(DrivingVehicle, SettlesAFifthOfASecondBehindTheServer)
{
    Run(60.0, true);
    const double behind = clock - lastShown;
    EXPECT_GT(behind, 0.18);
    EXPECT_LT(behind, 0.3);
    EXPECT_NEAR(shown.z, static_cast<float>(lastShown) * SPEED, 0.5f);
}

TEST_F(DrivingVehicle, RunsOnWhenTheServerStallsThenSlowsAndStands)
{
    Run(10.0, true);
    const double stall = clock;
    const auto at = [&](double seconds) {
        Run(stall + seconds, false);
        return shown.z;
    };
    const float afterOne = at(1.0);
    const float afterTwo = at(2.0);
    EXPECT_NEAR(afterTwo - afterOne, SPEED, 0.5f) << "runs on at its speed";
    const float afterFourAndAHalf = at(4.5);
    const float afterFive = at(5.0);
    EXPECT_LT(afterFive - afterFourAndAHalf, 0.8f * SPEED * 0.5f) << "slows from 4 s";
    EXPECT_GT(afterFive - afterFourAndAHalf, 0.0f);
    const float afterSevenAndAHalf = at(7.5);
    EXPECT_FLOAT_EQ(at(20.0), afterSevenAndAHalf) << "stands from 6 s";
    EXPECT_TRUE(helper.IsExtrapolating());

    // The next position ends the lag and is followed again.
    nextInput = clock;
    Run(clock + 1.0, true);
    EXPECT_FALSE(helper.IsExtrapolating());
}

TEST_F(DrivingVehicle, StampedByAClockThatRanAheadItIsStillFollowedAtItsSpeed)
{
    // Since the server's game time came, the client's clock has run 1.9 s further than the server's; each tick's
    // positions come just before its tick sync and carry the time of the last message, as the connection stamps them.
    constexpr double AHEAD = 1.9;
    ServerTimeHandler server;
    server.gameTime(0, 0.0);
    int tick = 0;
    float slowest = SPEED;
    float fastest = SPEED;
    double furthestBehind = 0.0;
    while (clock < 10.0 + AHEAD)
    {
        clock += FRAME;
        if (clock - AHEAD >= (tick + 1) * 0.1)
        {
            ++tick;
            helper.input(server.lastMessageTime(), 1, 0, {0.0f, 0.0f, tick * 0.1f * SPEED}, {0.1f, 0.1f, 0.1f}, {});
            server.tickSync(static_cast<std::uint8_t>(tick), clock);
        }
        SpaceID space = 0;
        EntityID vehicle = 0;
        NQ::Vector3 velocity;
        Direction3D direction;
        lastShown = helper.output(clock, space, vehicle, shown, velocity, direction);
        if (clock > 2.0 + AHEAD)
        {
            slowest = std::min(slowest, helper.GetSmoothedSpeed());
            fastest = std::max(fastest, helper.GetSmoothedSpeed());
            furthestBehind = std::max(furthestBehind, clock - lastShown);
        }
    }
    EXPECT_GT(slowest, 0.8f * SPEED);
    EXPECT_LT(fastest, 1.2f * SPEED);
    EXPECT_LT(furthestBehind, 0.5);
}

TEST_F(DrivingVehicle, GunAnglesCloseTogetherReplaceEachOtherAndTheHistoryIsCut)
{
    EXPECT_FALSE(helper.extractGunAngles(1.0).has_value());
    helper.syncGunAnglesAt(0.5f, 0.1f, 1.0);
    helper.syncGunAnglesAt(0.6f, 0.1f, 1.005);
    ASSERT_TRUE(helper.extractGunAngles(2.0).has_value());
    EXPECT_FLOAT_EQ(helper.extractGunAngles(2.0)->first, 0.6f);
    helper.syncGunAnglesAt(3.0f, 0.0f, 2.0);
    helper.syncGunAnglesAt(-3.0f, 0.0f, 2.1);
    // Halfway from 3 to -3 goes through pi, not through 0.
    EXPECT_NEAR(std::abs(helper.extractGunAngles(2.05)->first), 3.1415927f, 0.01f);
    EXPECT_FLOAT_EQ(helper.extractGunAngles(0.0)->first, 0.6f) << "before every sample: the oldest";
}

} // namespace
