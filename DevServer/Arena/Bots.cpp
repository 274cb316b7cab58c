// The bots: each drives toward its own stretch of the middle of the field, turns on the nearest enemy it can see, stops
// to fight it and fires when its gun is on it. Once the opening is over every third one goes for the enemy's base and
// stays there to capture it, and the others hunt the enemies that are left. A bot whose own base is being captured and
// who has nobody to fight goes back to defend it. On the way a bot steers round obstacles, hulls, deep water and the
// field's edge, and backs away from whatever stops it all the same.

#include "Classes/Common/Maps/ArenaMap.h"
#include "DevServer/Arena/Arena.h"
#include "Libs/math/Angle.h"

#include <algorithm>
#include <cmath>

using NQ::Vector3;

namespace DevServer
{
namespace
{
constexpr float kTicksPerSecond = 10.f;
constexpr float kSightRange = 450.f;
constexpr float kFightRange = 220.f;       // closer than this a bot stops to shoot
constexpr float kFireRange = 320.f;        // farther than this a bot does not waste a shell
constexpr float kSettledDispersion = 1.4f; // of the gun\'s own spread: a bot waits for its aim to settle
constexpr float kAimTolerance = 0.03f;     // radians between the gun and the target's bearing
constexpr float kPitchTolerance = 0.08f;   // radians of elevation, with room for the shell's drop
constexpr int kOffTargetTicks = 60;        // that a bot holds still with its gun off its target before it moves on
constexpr float kSteerTolerance = 0.15f;
constexpr std::int64_t kPlanTicks = 20; // a bot thinks again every two seconds
constexpr float kAimError = 2.5f;       // metres about the target's middle that a bot's aim strays, at the range below
constexpr float kAimErrorRange = 100.f; // nearer, the stray shrinks with the range: a bot's hand errs by an angle
constexpr float kWander = 60.f;         // metres about its goal that a bot picks its way to
constexpr int kLanes = 5;               // stretches of the front that a team spreads over
constexpr float kLaneWidth = 40.f;
constexpr float kGoalMargin = 30.f;      // from the field's edge
constexpr float kOpeningSeconds = 120.f; // of fighting in the middle, before the capturers and the hunt set out

// The way ahead that a bot wants clear, and how far it keeps from what stands there.
constexpr float kLookAhead = 18.f;
constexpr float kLookStep = 3.f;
constexpr float kObstacleClearance = 3.f; // from the hull's middle to an obstacle's side
constexpr float kHullClearance = 6.f;     // between the middles of two hulls
constexpr float kEdgeClearance = 8.f;
constexpr float kDeepWater = 1.2f; // a little shallower than the depth that floods an engine
// The turns off its bearing that a bot tries, in order, when the way ahead is not clear.
constexpr float kDetours[] = {0.35f, 0.7f, 1.05f, 1.4f, 1.75f, 2.1f, 2.45f};
constexpr int kDetourTicks = 20;  // that a bot keeps to a way round before it looks again
constexpr int kStuckTicks = 10;   // bidden to move and not moving for this long, a bot is stuck
constexpr int kBackOffTicks = 20; // and backs away, turning, for this long

constexpr std::uint16_t kForward = 0x1;
constexpr std::uint16_t kBackward = 0x2;
constexpr std::uint16_t kTurnLeft = 0x4;
constexpr std::uint16_t kTurnRight = 0x8;

std::uint16_t Steer(float bearing, bool forward)
{
    std::uint16_t flags = forward ? kForward : 0;
    if (bearing > kSteerTolerance)
    {
        flags |= kTurnRight;
    }
    else if (bearing < -kSteerTolerance)
    {
        flags |= kTurnLeft;
    }
    return flags;
}

float Horizontal(const Vector3& a, const Vector3& b)
{
    return std::hypot(a.x - b.x, a.z - b.z);
}
} // namespace

bool Arena::IsWayClear(const ArenaVehicle& bot, float heading) const
{
    const ArenaMap& map = *setup.map;
    const ArenaMapData& field = map.GetData();
    const Vector3 direction(std::sin(heading), 0.f, std::cos(heading));
    for (float along = kLookStep; along <= kLookAhead; along += kLookStep)
    {
        Vector3 point = bot.position + direction * along;
        if (point.x < field.minX + kEdgeClearance || point.x > field.minX + field.size - kEdgeClearance ||
            point.z < field.minZ + kEdgeClearance || point.z > field.minZ + field.size - kEdgeClearance)
        {
            return false;
        }
        point.y = map.GetHeight(point.x, point.z) + 1.5f;
        if (map.GetWaterDepth(point.x, point.z) > kDeepWater || map.FindObstacle(point, kObstacleClearance))
        {
            return false;
        }
        for (const auto& other : vehicles)
        {
            // Wrecks stand in the way as much as the living do; a hull that the bot already touches is left to the
            // back-off.
            if (other.get() != &bot && Horizontal(other->position, point) < kHullClearance &&
                Horizontal(other->position, point) < Horizontal(other->position, bot.position))
            {
                return false;
            }
        }
    }
    return true;
}

void Arena::DriveBot(ArenaVehicle& bot, float)
{
    if (setup.training)
    {
        DriveTrainingBot(bot);
        return;
    }
    if (bot.isFrozen)
    {
        // A script holds it where it stands: it neither drives nor revs as if it did.
        bot.movementFlags = 0;
        return;
    }
    BotMind& mind = botMinds[bot.id];

    // The nearest enemy that it can see, and the nearest living one wherever it is.
    ArenaVehicle* target = nullptr;
    float nearest = kSightRange;
    const ArenaVehicle* quarry = nullptr;
    for (const auto& other : vehicles)
    {
        if (other->team == bot.team || !other->IsAlive())
        {
            continue;
        }
        const float distance = (other->position - bot.position).length();
        if (!quarry || distance < (quarry->position - bot.position).length())
        {
            quarry = other.get();
        }
        if (distance >= nearest)
        {
            continue;
        }
        const auto blocker = collisions.RayTest(bot.GunPivot(), other->position + Vector3(0.f, 1.2f, 0.f), &bot);
        if (!blocker || blocker->vehicle == other.get())
        {
            target = other.get();
            nearest = distance;
        }
    }

    const float fought = setup.times.battle - float(periodEndsAt - ticks) / kTicksPerSecond;
    const bool opening = fought < kOpeningSeconds;
    const bool capturer = bot.alias % 3 == 1 && !opening;
    const ArenaMapData::Circle& ownBase = setup.map->GetTeam(bot.team).base;
    const bool defending = !capturer && bases[bot.team - 1].points > 0;
    if (ticks >= mind.nextPlan || !mind.planned)
    {
        mind.planned = true;
        mind.nextPlan = ticks + kPlanTicks;
        const ArenaMapData::Circle& enemyBase = setup.map->GetTeam(3 - bot.team).base;
        std::uniform_real_distribution<float> wander(-kWander, kWander);
        const Vector3 around(wander(chance), 0.f, wander(chance));
        // A bot's hand is not sure: each plan aims a little off the middle of its target.
        std::uniform_real_distribution<float> stray(-kAimError, kAimError);
        mind.aimError = Vector3(stray(chance), stray(chance) * 0.4f, stray(chance));
        if (capturer)
        {
            mind.goal = enemyBase.centre + around * (enemyBase.radius / kWander * 0.6f);
        }
        else if (defending)
        {
            mind.goal = ownBase.centre + around * (ownBase.radius / kWander * 0.6f);
        }
        else if (opening || !quarry)
        {
            // Each bot has a stretch of the front of its own, so that a team spreads across the field instead of
            // driving in a column to one spot.
            const Vector3 own = ownBase.centre;
            Vector3 across(enemyBase.centre.z - own.z, 0.f, own.x - enemyBase.centre.x);
            across.normalise();
            const float lane = (float(bot.alias % kLanes) - float(kLanes - 1) / 2.f) * kLaneWidth;
            const ArenaMapData& field = setup.map->GetData();
            const Vector3 goal = own + (enemyBase.centre - own) * 0.5f + across * lane + around * 0.5f;
            mind.goal =
                Vector3(std::clamp(goal.x, field.minX + kGoalMargin, field.minX + field.size - kGoalMargin), 0.f,
                        std::clamp(goal.z, field.minZ + kGoalMargin, field.minZ + field.size - kGoalMargin));
        }
        else
        {
            // The field is quiet where it went: on toward the enemies that are left.
            mind.goal = quarry->position + around * 0.3f;
        }
    }

    Vector3 toGoal = mind.goal - bot.position;
    toGoal.y = 0.f;
    const bool arrived = toGoal.length() < (capturer ? 8.f : 15.f);
    // A bot stops to fight, unless its gun cannot come onto the target from where it stands.
    const bool holdToFight = target && nearest < kFightRange && mind.offTargetTicks < kOffTargetTicks;

    // Bidden to move by the last tick, a bot that has neither moved nor turned since is stuck against something.
    const bool moved = Horizontal(bot.position, mind.lastPosition) > 0.02f ||
                       std::fabs(Angle::normalise(bot.yaw - mind.lastYaw)) > 0.002f;
    mind.stuckTicks = bot.movementFlags & (kForward | kTurnLeft | kTurnRight) && !moved ? mind.stuckTicks + 1 : 0;
    mind.lastPosition = bot.position;
    mind.lastYaw = bot.yaw;
    if (mind.stuckTicks >= kStuckTicks)
    {
        mind.stuckTicks = 0;
        mind.backUntil = ticks + kBackOffTicks;
        mind.detourSide = -mind.detourSide;
        mind.nextPlan = mind.backUntil;
    }

    if (ticks < mind.backUntil)
    {
        bot.movementFlags = kBackward | (mind.detourSide > 0 ? kTurnLeft : kTurnRight);
    }
    else if (arrived || holdToFight)
    {
        bot.movementFlags = 0;
    }
    else
    {
        const float wanted = std::atan2(toGoal.x, toGoal.z);
        float heading = wanted;
        if (ticks < mind.detourUntil && IsWayClear(bot, mind.detour))
        {
            // A way round, once taken, is kept a while, so that the bot does not waver between two.
            heading = mind.detour;
        }
        else if (!IsWayClear(bot, wanted))
        {
            // Round what stands in the way, on the side that it went round last, unless only the other is open.
            bool found = false;
            for (const float detour : kDetours)
            {
                for (const int side : {mind.detourSide, -mind.detourSide})
                {
                    const float candidate = Angle::normalise(wanted + float(side) * detour);
                    if (!found && IsWayClear(bot, candidate))
                    {
                        heading = candidate;
                        mind.detourSide = side;
                        mind.detour = candidate;
                        mind.detourUntil = ticks + kDetourTicks;
                        found = true;
                    }
                }
            }
        }
        const float bearing = Angle::normalise(heading - bot.yaw);
        bot.movementFlags = Steer(bearing, std::fabs(bearing) < 1.2f);
    }

    if (!target)
    {
        mind.offTargetTicks = 0;
        bot.isTracking = true;
        bot.aimPoint =
            bot.position + Vector3(std::sin(bot.yaw), 0.f, std::cos(bot.yaw)) * 100.f + Vector3(0.f, 1.5f, 0.f);
        return;
    }
    bot.isTracking = true;
    bot.aimPoint = target->position + Vector3(0.f, 1.2f, 0.f) + mind.aimError * std::min(1.f, nearest / kAimErrorRange);
    // The barrel as it points in the world, which on a slope is not where the turret's angle alone would say.
    const Vector3 barrel = bot.BarrelDirection();
    const Vector3 sight = bot.aimPoint - bot.GunPivot();
    const float yawGap = Angle::normalise(std::atan2(barrel.x, barrel.z) - std::atan2(sight.x, sight.z));
    const float pitchGap =
        std::asin(std::clamp(barrel.y, -1.f, 1.f)) - std::atan2(sight.y, std::hypot(sight.x, sight.z));
    const bool onTarget =
        std::fabs(yawGap) < kAimTolerance + 2.f / std::max(nearest, 10.f) && std::fabs(pitchGap) < kPitchTolerance;
    mind.offTargetTicks = onTarget ? 0 : mind.offTargetTicks + 1;
    if (onTarget && nearest < kFireRange && bot.dispersion < kSettledDispersion)
    {
        Fire(bot);
    }
}
} // namespace DevServer
