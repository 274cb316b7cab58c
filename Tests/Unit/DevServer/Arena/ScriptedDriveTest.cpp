/*
 * Drives a bot by script commands and by direct Cruise calls, and checks how such a drive runs and
 * what ends it. The fixture picks a bot of the player's team and unfreezes it; its `cruise` holds
 * a value while a drive lasts and is empty once something has ended it. The tests cover an even
 * pace down a slope into water, the ends by order, by the field's edge and by death, and two hulls
 * that meet head on.
 */
#include "Tests/Unit/DevServer/Arena/ArenaTestFixture.h"

#include "Classes/Common/Maps/ArenaMap.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace Testing;
using DevServer::ArenaVehicle;
using NQ::Vector3;

namespace
{
constexpr float kEast = 1.5707964f; // a yaw along +x

/// A bot of SaltFlats, whose lake lies in a hollow with steep banks, that its own wits would drive elsewhere.
class ScriptedDrive : public SaltFlatsTest
{
protected:
    void SetUp() override
    {
        SaltFlatsTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only, so without this check
        // the code below would use a battle that may not exist.
        if (HasFatalFailure())
        {
            return;
        }
        for (ArenaVehicle* vehicle : Battle().Vehicles())
        {
            if (vehicle->isBot && vehicle->team == Battle().Player().team)
            {
                bot = vehicle;
                break;
            }
        }
        ASSERT_NE(bot, nullptr);
        bot->isFrozen = false;
    }

    void Command(const std::string& arguments)
    {
        // The arguments are bare JSON members without braces, which are set after the command and
        // the bot's id in one object.
        Script(R"({"command": "arena_vehicle", "vehicle": )" + std::to_string(bot->id) + ", " + arguments + "}");
    }

    ArenaVehicle* bot = nullptr;
};
} // namespace

TEST_F(ScriptedDrive, ADrivenVehicleKeepsItsPaceAlongTheGroundDownTheBankIntoTheLakeWhateverItsBotWants)
{
    const auto shore = Battle().FindShore({0.f, 0.f, 0.f}, kEast, 150.f);
    ASSERT_TRUE(shore.has_value()) << "SaltFlats has its lake east of the middle";
    // Starts 12 metres short of the shore, facing it, so that the drive covers level ground, the
    // bank and the water. At 3 metres a second that is about 4 of the 10 seconds allowed.
    Command(R"("action": "move", "z": 0, "yaw": 1.5707964, "x": )" + std::to_string(shore->x - 12.f));
    Command(R"("action": "drive", "speed": 3)");

    // Every tick the same stride along the ground, level or down the bank, until it is well in the water.
    const ArenaMap& map = Battle().Map();
    Vector3 last = bot->position;
    int strides = 0;
    float steepest = 0.f;
    ASSERT_TRUE(RunUntil(
        [&] {
            // A look that finds the bot where it was is no stride and is not measured.
            if (bot->position != last)
            {
                const Vector3 stride = bot->position - last;
                // The length counts the height too: a speed of 3 over a tick of 0.1 seconds gives
                // 0.3 metres along the slope, so the horizontal part shrinks as the bank steepens.
                EXPECT_NEAR(stride.length(), 0.3f, 0.002f) << "at x " << bot->position.x;
                steepest = std::max(steepest, std::fabs(stride.y) / std::hypot(stride.x, stride.z));
                ++strides;
                last = bot->position;
            }
            return map.GetWaterDepth(bot->position.x, bot->position.z) > 0.5f;
        },
        10.f));
    EXPECT_GT(strides, 30);
    EXPECT_GT(steepest, 0.2f) << "the bank is steep";
    EXPECT_FLOAT_EQ(bot->yaw, kEast) << "straight on";
    EXPECT_EQ(bot->speed, 3.f);
    EXPECT_EQ(bot->movementFlags, 0x1) << "the client hears it driving forward";
    EXPECT_THAT(Script(R"({"command": "arena_report"})"), testing::HasSubstr(R"("cruise":3.0)"));

    // Told 0, it stops at once, and its bot drives it again.
    Command(R"("action": "drive", "speed": 0)");
    EXPECT_FALSE(bot->cruise.has_value());
    EXPECT_EQ(bot->speed, 0.f);
}

TEST_F(ScriptedDrive, WhatStopsADrivenVehicleEndsTheDrive)
{
    const ArenaMapData& field = Battle().Map().GetData();
    // Six metres from the eastern edge, which a speed of 3 reaches in about 2 seconds, well within
    // the 5 allowed.
    Command(R"("action": "move", "z": 0, "yaw": 1.5707964, "x": )" + std::to_string(field.minX + field.size - 6.f));
    Command(R"("action": "drive", "speed": 3)");
    ASSERT_TRUE(RunUntil([&] { return !bot->cruise; }, 5.f)) << "the edge of the field";
    EXPECT_EQ(bot->speed, 0.f);
    EXPECT_LT(bot->position.x, field.minX + field.size);

    Command(R"("action": "drive", "speed": -2)");
    Command(R"("action": "kill")");
    EXPECT_FALSE(bot->cruise.has_value()) << "a wreck drives nowhere";
}

TEST_F(ScriptedDrive, TwoHullsThatMeetHeadOnStopApartAndEachCanBackAway)
{
    ArenaVehicle* other = nullptr;
    for (ArenaVehicle* vehicle : Battle().Vehicles())
    {
        // Keeps the first bot of the other team, since once `other` is set the condition fails for
        // the rest.
        other = vehicle->isBot && vehicle->team != bot->team && !other ? vehicle : other;
    }
    ASSERT_NE(other, nullptr);
    other->isFrozen = false;
    // Both move in the same ticks: each must meet the other where it has just gone, not where it stood before.
    for (const float gap : {19.f, 19.35f, 19.7f})
    {
        // At 7 metres a second each, the two close by 1.4 metres a tick. The gaps differ by 0.35,
        // a quarter of that, so each round they meet at another point within the tick.
        Battle().Teleport(*bot, {-150.f, 0.f, 0.f}, 0.f);
        Battle().Teleport(*other, {-150.f, 0.f, gap}, 3.1415927f);
        Battle().Cruise(*bot, 7.f);
        Battle().Cruise(*other, 7.f);
        ASSERT_TRUE(RunUntil([&] { return !bot->cruise && !other->cruise; }, 5.f)) << gap;
        const float met = other->position.z - bot->position.z;
        EXPECT_GT(met, 3.f) << gap;

        Battle().Cruise(*bot, -3.f);
        Battle().Cruise(*other, -3.f);
        Advance(1.f);
        // Backing off at 3 each opens up to 6 metres in the second; asking for more than 4 leaves
        // room for getting under way, yet fails if either hull sticks.
        EXPECT_GT(other->position.z - bot->position.z, met + 4.f) << "neither is caught in the other, at " << gap;
        Battle().Cruise(*bot, 0.f);
        Battle().Cruise(*other, 0.f);
    }
}
