// The bots. Each team spreads over the field: some in the middle of the front, some on its wings, which push on along
// the field's sides, and some in a second line behind them. A bot that sees an enemy within its range fights it as a
// player would: it stops to aim and fire, then moves a little way round its target while it reloads, into the range
// that it fights at, and stops again. A bot that has lost much of its health, or stands alone against several, falls
// back toward its own base, front to the enemy, firing as it goes. Once the opening is over every third one goes for
// the enemy's base, does not stop for a fight until it stands in the circle, and stays there to capture it; the others
// hunt the enemies that are left, and a bot whose own base is being captured goes back to defend it. On the way a bot
// steers round obstacles, hulls, deep water and the field's edge, and backs away from whatever stops it all the same.

#include "Classes/Common/Maps/ArenaMap.h"
#include "DevServer/Arena/Arena.h"
#include "DevServer/Arena/DamageCodes.h"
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
constexpr float kFireRange = 320.f;        // farther than this a bot does not waste a shell
constexpr float kSettledDispersion = 1.4f; // of the gun's own spread: a bot that stands waits for its aim to settle
constexpr float kHastyDispersion = 3.f;    // and one on the move fires at what is near through this much
constexpr float kHastyRange = 120.f;
constexpr float kAimTolerance = 0.03f;   // radians between the gun and the target's bearing
constexpr float kPitchTolerance = 0.08f; // radians of elevation, with room for the shell's drop
constexpr int kOffTargetTicks = 60;      // that a bot holds still with its gun off its target before it moves on
constexpr float kSteerTolerance = 0.15f;
constexpr std::int64_t kPlanTicks = 20; // a bot thinks again every two seconds
constexpr float kAimError = 2.5f;       // metres about the target's middle that a bot's aim strays, at the range below
constexpr float kAimErrorRange = 100.f; // nearer, the stray shrinks with the range: a bot's hand errs by an angle
constexpr float kWander = 60.f;         // metres about its goal that a bot picks its way to
constexpr float kGoalMargin = 30.f;     // from the field's edge
constexpr float kOpeningSeconds = 90.f; // before the capturers and the hunt set out

// Where each role takes a bot in the opening: the share of the way from its own base to the enemy's, and of the
// field's half width off the line between them.
constexpr float kCentreDepth = 0.5f;
constexpr float kCentreSpread = 0.3f;
constexpr float kFlankDepth = 0.6f;
constexpr float kFlankSpread = 0.75f;
constexpr float kSupportDepth = 0.3f;
constexpr float kSupportSpread = 0.45f;
constexpr float kSupportRange = 200.f; // that the second line keeps from the enemy it hunts

// A fight.
constexpr float kNearRange = 90.f; // nearer than this a bot backs off between shots, farther than the next it closes
constexpr float kFarRange = 230.f;
constexpr float kSupportNearRange = 150.f;
constexpr float kStepAround = 40.f; // metres sideways round the target between two shots
constexpr float kFlankEngageRange = 120.f;
constexpr int kMinStepTicks = 15;    // that a bot moves between two shots, at the least
constexpr int kMaxStepTicks = 60;    // and at the most, however long its gun reloads
constexpr float kStepReached = 4.f;  // metres
constexpr float kHurt = 0.35f;       // of its health, below which a bot falls back
constexpr float kFallBack = 90.f;    // metres toward its base that it falls back by at a time
constexpr int kOutnumbered = 3;      // enemies near a bot for each of it and its allies near it: it falls back
constexpr float kCrowdRange = 250.f; // within which enemies and allies count for that

// The way ahead that a bot wants clear, and how far it keeps from what stands there.
constexpr float kLookAhead = 18.f;
constexpr float kLookStep = 3.f;
constexpr float kObstacleClearance = 3.f; // from the hull's middle to an obstacle's side
constexpr float kHullClearance = 6.f;     // between the middles of two hulls
constexpr float kEdgeClearance = 8.f;
constexpr float kDeepWater = 1.2f; // a little shallower than the depth that floods an engine
// The turns off its bearing that a bot tries, in order, when the way ahead is not clear.
constexpr float kDetours[] = {0.35f, 0.7f, 1.05f, 1.4f, 1.75f, 2.1f, 2.45f};
constexpr int kDetourTicks = 20;       // that a bot keeps to a way round before it looks again
constexpr int kStuckTicks = 10;        // bidden to move and not moving for this long, a bot is stuck
constexpr int kBackOffTicks = 20;      // and backs away, turning, for this long
constexpr float kReverseBearing = 2.f; // a goal this far off the bow, in radians, a fighting bot backs toward

using namespace MovementFlags;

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

namespace
{
/// The point, brought within the field's margin and down to the ground's plane.
Vector3 OnField(const ArenaMapData& field, const Vector3& point)
{
    return Vector3(std::clamp(point.x, field.minX + kGoalMargin, field.minX + field.size - kGoalMargin), 0.f,
                   std::clamp(point.z, field.minZ + kGoalMargin, field.minZ + field.size - kGoalMargin));
}
} // namespace

bool Arena::FrontHunts(int team) const
{
    // Once the front is gone, the second line and the hurt hunt on their own rather than keep their distance from
    // nobody's hunt.
    return std::ranges::any_of(vehicles, [&](const auto& other) {
        const auto mind = botMinds.find(other->id);
        return other->team == team && other->isBot && other->IsAlive() && mind != botMinds.end() &&
               mind->second.role != BotMind::Role::Support && !mind->second.capturer &&
               float(other->health) >= kHurt * float(other->spec->maxHealth);
    });
}

std::uint16_t Arena::SteerBot(ArenaVehicle& bot, BotMind& mind, const Vector3& goal, bool mayReverse)
{
    const float wanted = std::atan2(goal.x - bot.position.x, goal.z - bot.position.z);
    // A bot in a fight backs away from it rather than turn its side and its rear to the enemy.
    const bool reverse = mayReverse && std::fabs(Angle::normalise(wanted - bot.yaw)) > kReverseBearing;
    const float facing = reverse ? Angle::normalise(bot.yaw + Angle::kPi) : bot.yaw;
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
    const float bearing = Angle::normalise(heading - facing);
    if (reverse)
    {
        // The hull turns the same way whichever way it drives: to swing the rear onto the heading, it turns by the
        // bearing of the heading off the rear.
        return Steer(bearing, false) | (std::fabs(bearing) < 1.2f ? kBackward : 0);
    }
    return Steer(bearing, std::fabs(bearing) < 1.2f);
}

Vector3 Arena::SkirmishStep(const ArenaVehicle& bot, BotMind& mind, const ArenaVehicle& target)
{
    Vector3 away = bot.position - target.position;
    away.y = 0.f;
    const float range = away.length();
    away = range > 1.f ? away * (1.f / range) : Vector3(-std::sin(bot.yaw), 0.f, -std::cos(bot.yaw));
    const Vector3 across(away.z, 0.f, -away.x);
    // Now and then it goes round the other way, as one does who has been seen going one way.
    if (std::bernoulli_distribution(0.1)(chance))
    {
        mind.circleSide = -mind.circleSide;
    }
    const float nearest = mind.role == BotMind::Role::Support ? kSupportNearRange : kNearRange;
    const float wanted = std::clamp(range, nearest, kFarRange);
    const Vector3 step = bot.position + across * (kStepAround * float(mind.circleSide)) + away * (wanted - range);
    const Vector3 onField = OnField(setup.map->GetData(), step);
    if (Horizontal(onField, step) > kStepAround / 2.f)
    {
        // The edge is that way: round the other side next time.
        mind.circleSide = -mind.circleSide;
    }
    return onField;
}

Vector3 Arena::FallBackPoint(const ArenaVehicle& bot, float metres) const
{
    const Vector3 base = setup.map->GetTeam(bot.team).base.centre;
    Vector3 back = base - bot.position;
    back.y = 0.f;
    const float distance = back.length();
    if (distance < 1.f)
    {
        return OnField(setup.map->GetData(), bot.position);
    }
    return OnField(setup.map->GetData(), bot.position + back * (std::min(metres, distance) / distance));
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
    const ArenaMapData::Circle& ownBase = setup.map->GetTeam(bot.team).base;
    const ArenaMapData::Circle& enemyBase = setup.map->GetTeam(3 - bot.team).base;
    if (!mind.planned)
    {
        // Its place in the team, counted in the order of the vehicles, gives its role: a team fills its wings, its
        // middle and its second line in turn, and every third of it captures once the opening is over.
        int index = 0;
        for (const auto& other : vehicles)
        {
            if (other.get() == &bot)
            {
                break;
            }
            index += other->team == bot.team;
        }
        constexpr BotMind::Role kRoles[] = {BotMind::Role::Flank,   BotMind::Role::Centre, BotMind::Role::Flank,
                                            BotMind::Role::Support, BotMind::Role::Centre, BotMind::Role::Support};
        constexpr int kWings[] = {1, 1, -1, 1, -1, -1};
        mind.role = kRoles[index % 6];
        mind.wing = kWings[index % 6];
        mind.circleSide = mind.wing;
        mind.capturer = index % 3 == 1;
        mind.shotsSeen = bot.shots;
    }

    // The nearest enemy that it can see, the nearest living one wherever it is, and how many stand near it on either
    // side.
    ArenaVehicle* target = nullptr;
    float nearest = kSightRange;
    const ArenaVehicle* quarry = nullptr;
    int enemiesNear = 0;
    int unhurtEnemiesNear = 0;
    int alliesNear = 0;
    for (const auto& other : vehicles)
    {
        if (!other->IsAlive() || other.get() == &bot)
        {
            continue;
        }
        const float distance = (other->position - bot.position).length();
        if (other->team == bot.team)
        {
            alliesNear += distance < kCrowdRange;
            continue;
        }
        enemiesNear += distance < kCrowdRange;
        unhurtEnemiesNear += distance < kCrowdRange && float(other->health) >= kHurt * float(other->spec->maxHealth);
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
    const bool capturer = mind.capturer && !opening;
    const bool capturing = capturer && Horizontal(bot.position, enemyBase.centre) < enemyBase.radius * 0.8f;
    // Points that a capture came to stay when it stops: only one going on calls the defenders back.
    const BaseCapture& ownCapture = bases[bot.team - 1];
    const bool defending = !capturer && ownCapture.points > 0 && !ownCapture.stopped;
    const bool frontHunts = FrontHunts(bot.team);
    const bool hurt = float(bot.health) < kHurt * float(bot.spec->maxHealth);
    const bool outnumbered = enemiesNear >= kOutnumbered * (alliesNear + 1);
    // A hurt bot keeps away from the enemy, but comes on again, warily, once none is near; a capturer in the circle
    // holds it, however it fares. With its front gone there is nothing to fall back on: it keeps away only from an
    // enemy that is not hurt too, and fights the others.
    const int fledFrom = frontHunts ? enemiesNear : unhurtEnemiesNear;
    const bool fallingBack = ((hurt && fledFrom > 0) || outnumbered) && !capturing;
    // On the way to its place in the opening a wing stops only for an enemy close by, and the middle for one
    // within its range; the second line fights whatever it can reach.
    const float engageRange = !opening || mind.role == BotMind::Role::Support ? kFireRange
                              : mind.role == BotMind::Role::Flank             ? kFlankEngageRange
                                                                              : kFarRange;
    const bool fighting = target && nearest < engageRange;
    if (ticks >= mind.nextPlan || !mind.planned)
    {
        mind.planned = true;
        mind.nextPlan = ticks + kPlanTicks;
        std::uniform_real_distribution<float> wander(-kWander, kWander);
        const Vector3 around(wander(chance), 0.f, wander(chance));
        // A bot's hand is not sure: each plan aims a little off the middle of its target.
        std::uniform_real_distribution<float> stray(-kAimError, kAimError);
        mind.aimError = Vector3(stray(chance), stray(chance) * 0.4f, stray(chance));
        const ArenaMapData& field = setup.map->GetData();
        if (capturer)
        {
            mind.goal = enemyBase.centre + around * (enemyBase.radius / kWander * 0.6f);
        }
        else if (fallingBack)
        {
            mind.goal = FallBackPoint(bot, kFallBack) + around * 0.2f;
        }
        else if (defending)
        {
            mind.goal = ownBase.centre + around * (ownBase.radius / kWander * 0.6f);
        }
        else if (opening || !quarry)
        {
            // Each role has its own depth and its own stretch of the front, so that a team spreads across the
            // field and along it instead of driving in a column to one spot.
            const Vector3 own = ownBase.centre;
            Vector3 across(enemyBase.centre.z - own.z, 0.f, own.x - enemyBase.centre.x);
            across.normalise();
            const float depth = mind.role == BotMind::Role::Flank     ? kFlankDepth
                                : mind.role == BotMind::Role::Support ? kSupportDepth
                                                                      : kCentreDepth;
            const float spread = mind.role == BotMind::Role::Flank     ? kFlankSpread
                                 : mind.role == BotMind::Role::Support ? kSupportSpread
                                                                       : kCentreSpread;
            const Vector3 goal = own + (enemyBase.centre - own) * depth +
                                 across * (float(mind.wing) * spread * field.size / 2.f) + around * 0.4f;
            mind.goal = OnField(field, goal);
        }
        else if ((mind.role == BotMind::Role::Support || hurt) && frontHunts)
        {
            // The second line follows the hunt at a distance, and so does the hurt, farther off.
            Vector3 back = bot.position - quarry->position;
            back.y = 0.f;
            back.normalise();
            const float distance = hurt ? kCrowdRange + kWander / 2.f : kSupportRange;
            mind.goal = OnField(field, quarry->position + back * distance + around * 0.3f);
        }
        else
        {
            // The field is quiet where it went: on toward the enemies that are left.
            mind.goal = quarry->position + around * 0.3f;
        }
    }

    // Bidden to move by the last tick, a bot that has neither moved nor turned since is stuck against something.
    const bool moved = Horizontal(bot.position, mind.lastPosition) > 0.02f ||
                       std::fabs(Angle::normalise(bot.yaw - mind.lastYaw)) > 0.002f;
    mind.stuckTicks =
        bot.movementFlags & (kForward | kBackward | kTurnLeft | kTurnRight) && !moved ? mind.stuckTicks + 1 : 0;
    mind.lastPosition = bot.position;
    mind.lastYaw = bot.yaw;
    if (mind.stuckTicks >= kStuckTicks)
    {
        // It backs away from what stopped it, or, stopped while backing, drives off it.
        mind.backOff = bot.movementFlags & kBackward ? kForward : kBackward;
        mind.stuckTicks = 0;
        mind.backUntil = ticks + kBackOffTicks;
        mind.detourSide = -mind.detourSide;
        mind.circleSide = -mind.circleSide;
        mind.stepUntil = 0;
        mind.nextPlan = mind.backUntil;
    }

    // Each shot sends a fighting bot on a little way round its target while its gun reloads.
    if (bot.shots != mind.shotsSeen)
    {
        mind.shotsSeen = bot.shots;
        if (fighting && !capturer && !fallingBack)
        {
            mind.step = SkirmishStep(bot, mind, *target);
            const int reloadTicks = int(bot.spec->reloadTime * kTicksPerSecond * 0.7f);
            mind.stepUntil = ticks + std::clamp(reloadTicks, kMinStepTicks, kMaxStepTicks);
        }
    }

    Vector3 toGoal = mind.goal - bot.position;
    toGoal.y = 0.f;
    const bool arrived = toGoal.length() < (capturer ? 8.f : 15.f);
    if (ticks < mind.backUntil)
    {
        bot.movementFlags = mind.backOff | (mind.detourSide > 0 ? kTurnLeft : kTurnRight);
    }
    else if (fallingBack)
    {
        // Toward its base, front to the enemy; once there it stands and fights.
        bot.movementFlags = arrived ? 0 : SteerBot(bot, mind, mind.goal, target && nearest < kFireRange);
    }
    else if (capturer)
    {
        // On to the circle whatever it meets, and in it, still.
        bot.movementFlags = arrived || capturing ? 0 : SteerBot(bot, mind, mind.goal, false);
    }
    else if (fighting && ticks < mind.stepUntil && Horizontal(bot.position, mind.step) > kStepReached)
    {
        bot.movementFlags = SteerBot(bot, mind, mind.step, true);
    }
    else if (fighting && mind.offTargetTicks < kOffTargetTicks)
    {
        // It stops to aim and fire, unless its gun cannot come onto the target from where it stands.
        bot.movementFlags = 0;
    }
    else
    {
        bot.movementFlags = arrived ? 0 : SteerBot(bot, mind, mind.goal, false);
    }

    // Without its engine or a track it stays where it is, and fights from there, until they are mended.
    if (bot.StateOf(EXTRA_ENGINE) == ModuleState::Destroyed ||
        bot.StateOf(EXTRA_LEFT_TRACK) == ModuleState::Destroyed ||
        bot.StateOf(EXTRA_RIGHT_TRACK) == ModuleState::Destroyed)
    {
        bot.movementFlags = 0;
        mind.backUntil = 0;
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
    // Standing, it waits for its aim to settle; on the move it snaps at what is near.
    const bool settled = bot.dispersion < kSettledDispersion ||
                         (bot.speed != 0.f && nearest < kHastyRange && bot.dispersion < kHastyDispersion);
    if (onTarget && nearest < kFireRange && settled)
    {
        Fire(bot);
    }
}
} // namespace DevServer
