#include "Tests/Unit/DevServer/Arena/ArenaTestFixture.h"

#include "Classes/Common/Items/Nations.h"
#include "Classes/Common/Maps/ArenaMap.h"

#include <cmath>
#include <string>

using namespace Testing;
using DevServer::ArenaVehicle;
using NQ::Vector3;

namespace
{
using namespace DevServer::MovementFlags;
constexpr float kNorth = 0.f; // a yaw along +z
constexpr float kEast = 1.5707964f;
constexpr float kSouth = 3.1415927f;

/// The player's vehicle on one of the random maps, or in the training on its own ground, the bots frozen.
class FieldEdge : public ArenaTest, public testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        ArenaTest::SetUp();
        if (std::string_view(GetParam()) == kTraining)
        {
            // Its ground as a new player drives it: a random battle there ends once a bot that stands on the
            // base has taken it.
            Hub().GetAccountGameLogic()->EnqueueInTutorial(Nations::USSR);
            ASSERT_TRUE(RunUntil([this] { return ClientAvatar() && ServerAvatar(); }, 30.f));
            ASSERT_TRUE(Battle().IsTraining());
        }
        else
        {
            ASSERT_TRUE(EnterBattle(std::string(R"({"command": "arena", "seed": 3, "countdown": 1, "map": ")") +
                                    GetParam() + "\"}"));
        }
        FreezeBots();
        Battle().OnClientReady();
        ASSERT_TRUE(RunUntil([this] { return Battle().GetPeriod() == DevServer::Period::Battle; }, 60.f));
    }

    void TearDown() override
    {
        EXPECT_EQ(Battle().GetPeriod(), DevServer::Period::Battle) << "the battle went on to the end";
        ArenaTest::TearDown();
    }

    static constexpr std::string_view kTraining = "training";

    /// Drives the player's vehicle with W held, and whatever else `flags` hold, from where it stands, and gives the
    /// metres it made.
    float DriveFor(float seconds, std::uint16_t flags = kForward)
    {
        ArenaVehicle& own = Battle().Player();
        const Vector3 from = own.position;
        Battle().OnMoveWith(flags);
        Advance(seconds);
        Battle().OnMoveWith(0);
        Advance(1.f);
        const Vector3 went = own.position - from;
        return std::hypot(went.x, went.z);
    }
};
} // namespace

TEST_P(FieldEdge, EachEdgeStopsAVehicleThatDrivesIntoItButNotOneThatDrivesAlongOrAwayFromIt)
{
    ArenaVehicle& own = Battle().Player();
    const ArenaMapData& field = Battle().Map().GetData();
    const Vector3 centre(field.minX + field.size / 2.f, 0.f, field.minZ + field.size / 2.f);
    constexpr float kQuarter = 1.5707964f;
    for (const float into : {kNorth, kEast, kSouth, -kEast})
    {
        const Vector3 out(std::sin(into), 0.f, std::cos(into));
        const auto toEdge = [&] { return field.size / 2.f - (own.position - centre).dotProduct(out); };
        const auto place = [&](float metres, float yaw) {
            Battle().Teleport(own, centre + out * (field.size / 2.f - metres), yaw);
        };

        // Straight at the edge: it stops short of it.
        place(30.f, into);
        DriveFor(10.f);
        EXPECT_GT(toEdge(), 0.f) << "edge " << into;
        EXPECT_LT(toEdge(), 10.f) << "it came up to edge " << into;

        // Turned along the edge, and slightly into it, it drives on beside it.
        const Vector3 at = own.position;
        for (const float along : {into + kQuarter, into + kQuarter - 0.1f, into - kQuarter, into - kQuarter + 0.1f})
        {
            Battle().Teleport(own, at, along);
            EXPECT_GT(DriveFor(3.f), 10.f) << "along edge " << into << ", yaw " << along;
            EXPECT_GT(toEdge(), 0.f);
        }
        // Turned away, it drives off.
        Battle().Teleport(own, at, into + 2.f * kQuarter);
        EXPECT_GT(DriveFor(3.f), 10.f) << "away from edge " << into;

        // Pressed against it, it turns with W held and drives off along it.
        place(10.f, into);
        DriveFor(5.f);
        const float pressed = toEdge();
        EXPECT_GT(DriveFor(4.f, kForward | kTurnRight), 5.f) << "edge " << into;
        EXPECT_GT(std::fabs(std::remainder(own.yaw - into, 2.f * kSouth)), 1.f) << "it turned at edge " << into;
        EXPECT_GE(toEdge(), pressed - 0.01f) << "and went no further out";
    }
}

TEST_P(FieldEdge, AVehicleHeldAslantAgainstAnEdgeSlidesAlongItAtItsShareOfItsSpeed)
{
    ArenaVehicle& own = Battle().Player();
    const ArenaMapData& field = Battle().Map().GetData();
    const Vector3 centre(field.minX + field.size / 2.f, 0.f, field.minZ + field.size / 2.f);
    const float full = own.spec->forwardSpeed;
    for (const float into : {kNorth, kEast, kSouth, -kEast})
    {
        const Vector3 out(std::sin(into), 0.f, std::cos(into));
        // Turned off straight by 30 and by 60 degrees, either way: the edge takes only what goes out over it.
        for (const float slant : {0.5235988f, -0.5235988f, 1.0471976f, -1.0471976f})
        {
            Battle().Teleport(own, centre + out * (field.size / 2.f - 12.f), into + slant);
            Battle().OnMoveWith(kForward);
            Advance(6.f);
            const Vector3 from = own.position;
            Advance(3.f);
            Battle().OnMoveWith(0);
            Advance(1.f);
            const Vector3 went = own.position - from;
            EXPECT_LT(std::fabs(went.dotProduct(out)), 0.01f) << "it stays at edge " << into;
            EXPECT_GT(std::hypot(went.x, went.z), 0.9f * std::sin(std::fabs(slant)) * full * 3.f)
                << "edge " << into << ", turned off it by " << slant;
        }
    }
}

TEST_P(FieldEdge, AVehicleSlidingAlongAnEdgeSpreadsItsGunAsTheSpeedThatItSlidesAtAndNotAsTheEngines)
{
    ArenaVehicle& own = Battle().Player();
    const ArenaMapData& field = Battle().Map().GetData();
    const Vector3 centre(field.minX + field.size / 2.f, 0.f, field.minZ + field.size / 2.f);
    const float full = own.spec->forwardSpeed;
    const float spread = own.spec->movementDispersionFactor;
    ASSERT_GT(spread, 0.f);
    for (const float into : {kNorth, kEast, kSouth, -kEast})
    {
        // Turned off straight by 20 degrees: it slides along at a third of the engine's speed.
        constexpr float kSlant = 0.35f;
        const Vector3 out(std::sin(into), 0.f, std::cos(into));
        Battle().Teleport(own, centre + out * (field.size / 2.f - 12.f), into + kSlant);
        Battle().OnMoveWith(kForward);
        // Long enough for the spread of the run up to the edge to have settled.
        Advance(12.f);
        EXPECT_NEAR(own.speed, full, 0.01f) << "the engine drives on at edge " << into;
        EXPECT_NEAR(own.movingSpeed, std::sin(kSlant) * full, 0.05f * full) << "edge " << into;
        EXPECT_LT(own.dispersion, std::sqrt(1.f + spread * spread * 0.25f * full * full))
            << "spread as at the speed of the slide, edge " << into;
        Battle().OnMoveWith(0);
        Advance(1.f);
    }
}

TEST_P(FieldEdge, AVehicleDrivenIntoACornerReversesOutOfIt)
{
    ArenaVehicle& own = Battle().Player();
    const ArenaMapData& field = Battle().Map().GetData();
    const Vector3 centre(field.minX + field.size / 2.f, 0.f, field.minZ + field.size / 2.f);
    for (const auto& [east, north] : {std::pair{1.f, 1.f}, {1.f, -1.f}, {-1.f, 1.f}, {-1.f, -1.f}})
    {
        const Vector3 outward(east, 0.f, north);
        const float diagonal = std::atan2(east, north);
        // Into the corner square on, and along either edge into the other.
        for (const float into : {diagonal, north > 0.f ? kNorth : kSouth, east * kEast})
        {
            Battle().Teleport(
                own, centre + outward * (field.size / 2.f - 15.f) - Vector3(std::sin(into), 0.f, std::cos(into)) * 10.f,
                into);
            DriveFor(12.f);
            const Vector3 pressed = own.position;
            const auto fromCorner = [&] { return (own.position - pressed).dotProduct(outward * -0.7071f); };
            EXPECT_GT(own.position.dotProduct(outward), (field.size / 2.f - 4.f) * 1.4f)
                << "it came into corner " << east << ", " << north;

            EXPECT_GT(DriveFor(8.f, kBackward), 15.f)
                << "reversing from corner " << east << ", " << north << ", yaw " << into;
            EXPECT_GT(fromCorner(), 5.f);

            // So does a scripted drive backwards.
            Battle().Teleport(own, pressed, into);
            Battle().Cruise(own, -5.f);
            Advance(8.f);
            Battle().Cruise(own, 0.f);
            EXPECT_GT(fromCorner(), 20.f) << "a scripted drive back from corner " << east << ", " << north;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, FieldEdge, testing::Values("salt_flats", "pine_ridge", "old_foundry", "training"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
