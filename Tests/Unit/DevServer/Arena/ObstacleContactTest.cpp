#include "Tests/Unit/DevServer/Arena/ArenaTestFixture.h"

#include "Classes/Common/Maps/ArenaMap.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace Testing;
using DevServer::ArenaVehicle;
using NQ::Vector3;

namespace
{
using namespace DevServer::MovementFlags;
constexpr float kQuarter = 1.5707964f;

/// One side of a box standing on the ground: a point in its middle, the way out of it, and the way along it.
struct Side
{
    Vector3 middle;
    Vector3 out;
    Vector3 along;
    float halfLength = 0.f;
};

std::vector<Side> SidesOf(const Vector3& centre, const Vector3& halfExtents, float yaw)
{
    // The box's own z axis is the world's turned by its yaw, and its x axis lies a quarter turn clockwise of that.
    const Vector3 z(std::sin(yaw), 0.f, std::cos(yaw));
    const Vector3 x(std::cos(yaw), 0.f, -std::sin(yaw));
    return {{centre + z * halfExtents.z, z, x, halfExtents.x},
            {centre - z * halfExtents.z, z * -1.f, x * -1.f, halfExtents.x},
            {centre + x * halfExtents.x, x, z * -1.f, halfExtents.z},
            {centre - x * halfExtents.x, x * -1.f, z, halfExtents.z}};
}

float Heading(const Vector3& direction)
{
    return std::atan2(direction.x, direction.z);
}

/// The player's vehicle on one of the random maps, in a battle long enough for every side of every building, the
/// bots frozen.
class ObstacleContact : public ArenaTest, public testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        ArenaTest::SetUp();
        ASSERT_TRUE(
            EnterBattle(std::string(R"({"command": "arena", "seed": 3, "countdown": 1, "battle": 3600, "map": ")") +
                        GetParam() + "\"}"));
        FreezeBots();
        ASSERT_TRUE(StartFighting());
    }

    ArenaVehicle& Own() const { return Battle().Player(); }

    /// Drives with `flags` held for that long, a tick at a time, and tells whether the hull ever stood inside
    /// something, whether anything held it back, and how far it went along `along` meanwhile.
    struct Drive
    {
        bool entered = false;
        bool held = false;
        bool reversed = false;
        float along = 0.f;
    };
    Drive DriveFor(float seconds, std::uint16_t flags, const Vector3& along = Vector3(0.f, 0.f, 0.f))
    {
        Drive drive;
        const Vector3 from = Own().position;
        Battle().OnMoveWith(flags);
        for (float driven = 0.f; driven < seconds; driven += 0.1f)
        {
            Advance(0.1f);
            drive.entered = drive.entered || Battle().World().Blocked(Own(), Own().World());
            drive.held = drive.held || Own().againstObstacle;
            drive.reversed = drive.reversed || Own().movingSpeed < 0.f;
        }
        Battle().OnMoveWith(0);
        Advance(1.f);
        drive.along = (Own().position - from).dotProduct(along);
        return drive;
    }

    /// Has the vehicle meet a side aslant, turned off straight by `slant` toward its `along`, and tells how far it
    /// slid along it in the two seconds after it met it.
    float SlideAlong(const Side& side, float slant, const std::string& what)
    {
        // On a way that crosses the side at its middle.
        constexpr float kOut = 9.f;
        const Vector3 heading = side.out * -std::cos(slant) + side.along * std::sin(slant);
        Battle().Teleport(Own(), side.middle + side.out * kOut - side.along * (kOut * std::tan(slant)),
                          Heading(heading));
        Battle().OnMoveWith(kForward);
        float waited = 0.f;
        for (; waited < 6.f && !Own().againstObstacle; waited += 0.1f)
        {
            Advance(0.1f);
        }
        EXPECT_TRUE(Own().againstObstacle) << what << ": it meets it";
        const Drive slid = DriveFor(2.f, kForward, side.along);
        EXPECT_FALSE(slid.entered) << what << ": it stays outside";
        return slid.along;
    }

    /// Has the vehicle drive straight into a side and keep W held, then turn with W still held, and tells whether it
    /// got free without reversing.
    void TurnAway(const Side& side, const std::string& what)
    {
        Battle().Teleport(Own(), side.middle + side.out * 9.f, Heading(side.out * -1.f));
        const Drive pressed = DriveFor(4.f, kForward);
        EXPECT_TRUE(pressed.held) << what << ": it meets it";
        EXPECT_FALSE(pressed.entered) << what;
        const float yaw = Own().yaw;
        const Vector3 at = Own().position;
        const Drive away = DriveFor(4.f, kForward | kTurnRight);
        EXPECT_FALSE(away.entered) << what << ": it stays outside as it turns";
        EXPECT_FALSE(away.reversed) << what;
        EXPECT_GT(std::fabs(std::remainder(Own().yaw - yaw, 4.f * kQuarter)), 1.f) << what << ": it turns";
        EXPECT_GT((Own().position - at).length(), 5.f) << what << ": and drives off";
    }

    /// How a run into a building's corner by W alone went in the four seconds after the corner met the hull.
    struct CornerRun
    {
        bool entered = false;
        float turnedAway = 0.f; ///< radians, away from the side of the hull's front that the corner met
        float driven = 0.f;     ///< metres from where it met it
    };
    /// Has the vehicle come from beyond the end of a side, `slant` off straight into it, so that the corner at that
    /// end meets its front `share` of its half width off its axis, on its right for a share above 0. Nothing where
    /// the way there is not open or something else meets the hull first.
    std::optional<CornerRun> MeetCorner(const Side& side, float slant, float share)
    {
        const Vector3 corner = side.middle + side.along * side.halfLength;
        const Vector3 heading = side.out * -std::cos(slant) - side.along * std::sin(slant);
        const float yaw = Heading(heading);
        const Vector3 right(std::cos(yaw), 0.f, -std::sin(yaw));
        const auto& hull = Own().spec->boxes[int(DevServer::Component::Hull)];
        const float front = Own().spec->hullPosition.z + hull.maxBounds().z;
        constexpr float kRunUp = 6.f;
        const Vector3 start =
            corner - right * (share * (hull.maxBounds().x - hull.minBounds().x) / 2.f) - heading * (kRunUp + front);
        Battle().Teleport(Own(), start, yaw);
        Advance(0.1f);
        if (Battle().World().Blocked(Own(), Own().World()) || Own().position.x != start.x ||
            Own().position.z != start.z)
        {
            return std::nullopt;
        }
        Battle().OnMoveWith(kForward);
        for (float waited = 0.f; waited < 6.f && !Own().againstObstacle; waited += 0.1f)
        {
            Advance(0.1f);
        }
        const Vector3 nose = Own().position + heading * front;
        if (!Own().againstObstacle || std::hypot(nose.x - corner.x, nose.z - corner.z) > 2.f)
        {
            Battle().OnMoveWith(0);
            Advance(1.f);
            return std::nullopt;
        }
        const Vector3 met = Own().position;
        CornerRun run;
        run.entered = DriveFor(4.f, kForward).entered;
        run.turnedAway = std::remainder(Own().yaw - yaw, 4.f * kQuarter) * (share > 0.f ? -1.f : 1.f);
        run.driven = std::hypot(Own().position.x - met.x, Own().position.z - met.z);
        return run;
    }
};
} // namespace

TEST_P(ObstacleContact, AVehicleThatMeetsABuildingAslantSlidesAlongItAndOneHeldAgainstItTurnsAwayWithoutReversing)
{
    const float full = Own().spec->forwardSpeed;
    const auto& obstacles = Battle().Map().GetData().obstacles;
    ASSERT_FALSE(obstacles.empty());
    for (std::size_t index = 0; index < obstacles.size(); ++index)
    {
        const auto& obstacle = obstacles[index];
        const auto sides = SidesOf(obstacle.centre, obstacle.halfExtents, obstacle.yaw);
        for (std::size_t number = 0; number < sides.size(); ++number)
        {
            const Side& side = sides[number];
            const std::string what = "obstacle " + std::to_string(index) + ", side " + std::to_string(number);
            // Turned off straight by 40 degrees either way: it slides on at a good share of its speed. The end of a
            // wall, narrower than a hull, is met square by its front and stops it.
            for (const float slant : {0.7f, -0.7f})
            {
                if (side.halfLength < 2.f)
                {
                    continue;
                }
                const Side facing =
                    slant > 0.f ? side : Side{side.middle, side.out, side.along * -1.f, side.halfLength};
                const float slid = SlideAlong(facing, std::fabs(slant), what);
                // Along a side shorter than the slide, it drives past the end: at least the side's length.
                EXPECT_GT(slid, std::min(0.3f * full * 2.f, facing.halfLength)) << what << ", slant " << slant;
            }
            TurnAway(side, what);
        }
    }
}

TEST_P(ObstacleContact, AVehicleThatMeetsAnotherHullOrAWreckAslantSlidesAlongItAndTurnsAwayFromIt)
{
    const float full = Own().spec->forwardSpeed;
    ArenaVehicle& other = *Bots(Own().team == 1 ? 2 : 1).front();
    const ArenaMap& map = Battle().Map();
    // Open ground: no building, water or edge within reach of either.
    std::optional<Vector3> open;
    for (float x = -150.f; x <= 150.f && !open; x += 25.f)
    {
        for (float z = -150.f; z <= 150.f && !open; z += 25.f)
        {
            bool clear = true;
            for (float dx = -30.f; dx <= 30.f; dx += 5.f)
            {
                for (float dz = -30.f; dz <= 30.f; dz += 5.f)
                {
                    const Vector3 point(x + dx, map.GetHeight(x + dx, z + dz), z + dz);
                    clear = clear && map.GetWaterDepth(point.x, point.z) == 0.f && !map.FindObstacle(point, 5.f);
                }
            }
            open = clear ? std::optional(Vector3(x, 0.f, z)) : std::nullopt;
        }
    }
    ASSERT_TRUE(open) << "the map has open ground";
    for (const bool wreck : {false, true})
    {
        if (wreck)
        {
            Battle().Kill(other, 0, 0);
        }
        Battle().Teleport(other, *open, kQuarter);
        Advance(0.2f);
        const auto& hull = other.spec->boxes[int(DevServer::Component::Hull)];
        const Vector3 centre =
            other.ComponentWorld(DevServer::Component::Hull).applyPoint((hull.minBounds() + hull.maxBounds()) * 0.5f);
        const auto sides = SidesOf(centre, (hull.maxBounds() - hull.minBounds()) * 0.5f, other.yaw);
        const std::string what = wreck ? "the wreck's side" : "the hull's side";
        // Either long side, aslant either way: it slides along it at a good share of its speed, or past its end.
        for (const Side& side : {sides[2], sides[3]})
        {
            for (const Side& facing : {side, Side{side.middle, side.out, side.along * -1.f, side.halfLength}})
            {
                EXPECT_GT(SlideAlong(facing, 0.7f, what), std::min(0.3f * full * 2.f, facing.halfLength)) << what;
            }
            TurnAway(side, what);
        }
        ASSERT_EQ(other.IsAlive(), !wreck);
        EXPECT_LT(std::hypot(other.position.x - open->x, other.position.z - open->z), 0.01f)
            << "it stood where it was, its engine off";
    }
}

TEST_P(ObstacleContact, AVehicleThatMeetsABuildingsCornerOffItsAxisTurnsOffItAndDrivesOnAndOneMetSquareStaysOutside)
{
    const auto& obstacles = Battle().Map().GetData().obstacles;
    int runs = 0;
    for (std::size_t index = 0; index < obstacles.size(); ++index)
    {
        const auto& obstacle = obstacles[index];
        const auto sides = SidesOf(obstacle.centre, obstacle.halfExtents, obstacle.yaw);
        for (std::size_t number = 0; number < sides.size(); ++number)
        {
            const Side& side = sides[number];
            if (side.halfLength < 2.f)
            {
                continue;
            }
            // 20 and 45 degrees off straight into the side, the corner on either half of the hull's front.
            for (const float slant : {0.35f, 0.785f})
            {
                for (const float share : {0.5f, -0.5f})
                {
                    const std::string what = "obstacle " + std::to_string(index) + ", side " + std::to_string(number) +
                                             ", slant " + std::to_string(slant) + ", off by " + std::to_string(share);
                    const auto run = MeetCorner(side, slant, share);
                    if (!run)
                    {
                        continue;
                    }
                    ++runs;
                    EXPECT_FALSE(run->entered) << what << ": it stays outside";
                    EXPECT_GT(run->turnedAway, 0.1f) << what << ": it turns off the corner";
                    EXPECT_GT(run->driven, 5.f) << what << ": and drives on";
                }
            }
            // Straight at the corner, half way between its two sides: it may stop, but never goes in.
            const auto square = MeetCorner(side, kQuarter / 2.f, 0.f);
            EXPECT_FALSE(square && square->entered) << "obstacle " << index << ", side " << number << ", square";
        }
    }
    EXPECT_GE(runs, 8) << "runs into corners with open ground before them";
}

INSTANTIATE_TEST_SUITE_P(Maps, ObstacleContact, testing::Values("salt_flats", "pine_ridge", "old_foundry"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
