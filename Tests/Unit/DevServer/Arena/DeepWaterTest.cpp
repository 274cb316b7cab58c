/*
 * Drives the player's vehicle into the lake of the salt flats and checks how the depth of the
 * water governs its speed, where it stops and whether it can leave again. Both tests find the
 * shore, teleport the vehicle to dry ground short of it, set the movement flags and then run time
 * on in small steps. Flags given to OnMoveWith stay in force until the next call, so one call
 * stands for a key held down.
 */
#include "Tests/Unit/DevServer/Arena/ArenaTestFixture.h"

#include "Classes/Common/Maps/ArenaMap.h"

#include <algorithm>
#include <cmath>
#include <utility>

using Testing::SaltFlatsTest;

using namespace DevServer::MovementFlags;

TEST_F(SaltFlatsTest, WaterHoldsAHullBackToACrawlAndStopsItWithTheWaterAtItsRoofAndTheTurretAbove)
{
    constexpr float kEast = 1.5707964f;
    constexpr float kStep = 0.1f;
    constexpr float kCrawl = 1.5f;
    DevServer::ArenaVehicle& own = Battle().Player();
    // Height of the hull's roof above the vehicle's position: where the hull sits plus the top of
    // its box. Water depths are compared with it directly.
    const float roof = own.spec->hullPosition.y + own.spec->boxes[int(DevServer::Component::Hull)].maxBounds().y;
    ASSERT_GT(roof, 0.6f);
    const ArenaMap& map = Battle().Map();
    // Captures by reference, so each call gives the depth where the vehicle is now.
    const auto depth = [&] { return map.GetWaterDepth(own.position.x, own.position.z); };
    const auto shore = Battle().FindShore({0.f, 0.f, 0.f}, kEast, 150.f);
    ASSERT_TRUE(shore.has_value()) << "SaltFlats has its lake east of the middle";
    Battle().Teleport(own, {shore->x - 40.f, 0.f, 0.f}, kEast);

    // W held: at full speed to the shore, then ever slower as the water deepens, until it stands.
    Battle().OnMoveWith(kForward);
    float fastestOnLand = 0.f;
    float fastestNearTheRoof = 0.f;
    // The vehicle starts at rest, so speed alone would end the loop at once; the dry-ground
    // condition keeps it going until the vehicle stands in water or 20 s have passed.
    for (float waited = 0.f; waited < 20.f && (own.speed > 0.f || depth() == 0.f); waited += kStep)
    {
        Advance(kStep);
        fastestOnLand = depth() == 0.f ? std::max(fastestOnLand, own.speed) : fastestOnLand;
        // Counts only speeds measured in the last 10 cm below the roof.
        fastestNearTheRoof = depth() > roof - 0.1f ? std::max(fastestNearTheRoof, own.speed) : fastestNearTheRoof;
    }
    EXPECT_FLOAT_EQ(fastestOnLand, own.spec->forwardSpeed) << "dry ground holds nothing back";
    EXPECT_LE(fastestNearTheRoof, kCrawl + 0.01f) << "with the water near its roof it crawls";
    // Tells a real stop from a loop that merely ran out of time.
    ASSERT_EQ(own.speed, 0.f) << "it stands at " << depth() << " m";
    EXPECT_GT(depth(), roof - 0.2f);
    EXPECT_LE(depth(), roof) << "the turret above the water";
    const float stoodAt = own.position.x;
    Advance(2.f);
    EXPECT_NEAR(own.position.x, stoodAt, 0.1f) << "W held, it goes no further than a stride";
    EXPECT_LE(depth(), roof);

    // It turns where it stands, and drives back out.
    Battle().OnMoveWith(kBackward);
    Advance(3.f);
    // The lake lies to the east, so a smaller x means back toward the shore.
    EXPECT_LT(own.position.x, stoodAt - 2.f);
    EXPECT_TRUE(own.IsAlive());
}

TEST_F(SaltFlatsTest, AHullTurnedInTheWaterUntilItsBackFacesTheDeepStillBacksOut)
{
    constexpr float kEast = 1.5707964f;
    constexpr float kStep = 0.1f;
    DevServer::ArenaVehicle& own = Battle().Player();
    const float roof = own.spec->hullPosition.y + own.spec->boxes[int(DevServer::Component::Hull)].maxBounds().y;
    const ArenaMap& map = Battle().Map();
    const auto depthAt = [&](float x, float z) { return map.GetWaterDepth(x, z); };
    const auto depth = [&] { return depthAt(own.position.x, own.position.z); };
    const auto shore = Battle().FindShore({0.f, 0.f, 0.f}, kEast, 150.f);
    ASSERT_TRUE(shore.has_value());
    // Driven in aslant and turned further the same way, or turned right round: the hull's back leads down the bed.
    for (const auto& [aslant, turn] : {std::pair{0.5f, 1.4f}, {-0.5f, -1.4f}, {0.f, 2.f}})
    {
        SCOPED_TRACE(testing::Message() << "in at " << aslant << ", turned " << turn);
        // The offset in z makes the slanted path meet the shore at the point found. For 0.5 it
        // starts 15 * tan(0.5), about 8.2 m, to the side, and loses just that over the 15 m east.
        Battle().Teleport(own, {shore->x - 15.f, 0.f, shore->z + 15.f * std::tan(aslant)}, kEast + aslant);
        Battle().OnMoveWith(kForward);
        for (float waited = 0.f; waited < 20.f && (own.speed > 0.f || depth() == 0.f); waited += kStep)
        {
            Advance(kStep);
        }
        ASSERT_EQ(own.speed, 0.f) << own.position.x << " " << own.position.z << " depth " << depth() << " yaw "
                                  << own.yaw;
        ASSERT_GT(depth(), roof - 0.2f) << "the water stopped it";
        const float yaw = own.yaw + turn;
        Battle().OnMoveWith(turn > 0.f ? kTurnRight : kTurnLeft);
        // The remainder brings the difference into half a turn either way, so a yaw that wraps
        // still matches: 1.57 + 2 = 3.57 and -2.71 are the same heading. The finer step keeps the
        // turn from jumping over the 0.03 tolerance.
        for (float waited = 0.f; waited < 10.f && std::fabs(std::remainder(own.yaw - yaw, 6.2831853f)) > 0.03f;
             waited += 0.02f)
        {
            Advance(0.02f);
        }
        // A point one metre behind the vehicle. Turned by 0.5 + 1.4 = 1.9 from east, the sine is
        // about -0.32, so the point lies 0.32 m further east, toward the deep.
        const float backX = own.position.x - std::sin(own.yaw), backZ = own.position.z - std::cos(own.yaw);
        ASSERT_GT(depthAt(backX, backZ), depth()) << "the water is deeper behind it";

        // A copy, since the vehicle's own position changes as it drives.
        const NQ::Vector3 stood = own.position;
        Battle().OnMoveWith(kBackward);
        Advance(2.5f);
        EXPECT_GT(std::hypot(own.position.x - stood.x, own.position.z - stood.z), 1.5f) << "S moves it at once";
        // Backing out may first lead deeper, yet the water must not rise above the roof.
        EXPECT_LE(depth(), roof);
        for (float waited = 0.f; waited < 15.f && depth() > 0.f; waited += kStep)
        {
            Advance(kStep);
        }
        EXPECT_EQ(depth(), 0.f) << "S held backs it out of the lake";
        EXPECT_TRUE(own.IsAlive());
        // Releases the key and lets the vehicle settle, so the next case doesn't begin with the
        // backward flag still set.
        Battle().OnMoveWith(0);
        Advance(0.5f);
    }
}
