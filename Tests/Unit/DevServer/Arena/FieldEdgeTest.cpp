#include "Tests/Unit/DevServer/Arena/ArenaTestFixture.h"

#include "Classes/Common/Maps/ArenaMap.h"

#include <cmath>
#include <string>

using namespace Testing;
using DevServer::ArenaVehicle;
using NQ::Vector3;

namespace
{
constexpr std::uint16_t kForward = 0x1;
constexpr std::uint16_t kTurnRight = 0x8;
constexpr float kNorth = 0.f; // a yaw along +z
constexpr float kEast = 1.5707964f;
constexpr float kSouth = 3.1415927f;

/// The player's vehicle on one of the random maps, the bots frozen, held against the northern edge of the field.
class FieldEdge : public ArenaTest, public testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        ArenaTest::SetUp();
        ASSERT_TRUE(EnterBattle(std::string(R"({"command": "arena", "seed": 3, "countdown": 1, "map": ")") +
                                GetParam() + "\"}"));
        FreezeBots();
        ASSERT_TRUE(StartFighting());
    }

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

TEST_P(FieldEdge, TheEdgeStopsAVehicleThatDrivesIntoItButNotOneThatDrivesAlongOrAwayFromIt)
{
    ArenaVehicle& own = Battle().Player();
    const ArenaMapData& field = Battle().Map().GetData();
    const float north = field.minZ + field.size;
    const float middle = field.minX + field.size / 2.f;

    // Straight at the edge: it stops short of it.
    Battle().Teleport(own, {middle, 0.f, north - 30.f}, kNorth);
    DriveFor(10.f);
    EXPECT_LT(own.position.z, north);
    EXPECT_GT(own.position.z, north - 10.f) << "it came up to the edge";

    // Turned along the edge, and slightly into it, it drives on beside it.
    for (const float yaw : {kEast, kEast - 0.1f, -kEast, -kEast + 0.1f})
    {
        const Vector3 at = own.position;
        own.yaw = yaw;
        EXPECT_GT(DriveFor(3.f), 10.f) << "along the edge, yaw " << yaw << " from x " << at.x;
        EXPECT_LT(own.position.z, north);
        Battle().Teleport(own, at, own.yaw);
    }
    // Turned away, it drives off.
    own.yaw = kSouth;
    EXPECT_GT(DriveFor(3.f), 10.f) << "away from the edge";

    // Pressed against it, it turns with W held and drives off along it.
    Battle().Teleport(own, {middle, 0.f, north - 10.f}, kNorth);
    DriveFor(5.f);
    const float pressed = own.position.z;
    EXPECT_GT(DriveFor(4.f, kForward | kTurnRight), 5.f);
    EXPECT_GT(own.yaw, 1.f) << "it turned";
    EXPECT_LE(own.position.z, pressed + 0.01f) << "and went no further out";
}

INSTANTIATE_TEST_SUITE_P(Maps, FieldEdge, testing::Values("salt_flats", "pine_ridge", "old_foundry"));
