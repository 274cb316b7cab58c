// The bots: each drives toward the enemy's base or the middle, turns on the nearest enemy it can see, and fires when
// its gun is on it. Every third one goes for the base and stays there to capture it.

#include "Classes/Common/Maps/ArenaMap.h"
#include "DevServer/Arena/Arena.h"
#include "Libs/math/Angle.h"

#include <cmath>

using NQ::Vector3;

namespace DevServer
{
namespace
{
constexpr float kSightRange = 450.f;
constexpr float kFightRange = 220.f;       // closer than this a bot stops to shoot
constexpr float kFireRange = 320.f;        // farther than this a bot does not waste a shell
constexpr float kSettledDispersion = 1.4f; // of the gun\'s own spread: a bot waits for its aim to settle
constexpr float kAimTolerance = 0.03f;     // radians between the gun and the target's bearing
constexpr float kSteerTolerance = 0.15f;
constexpr std::int64_t kPlanTicks = 20; // a bot thinks again every two seconds
constexpr float kAimError = 2.5f;       // metres about the target's middle that a bot's aim strays
constexpr float kWander = 60.f;         // metres about its goal that a bot picks its way to

std::uint16_t Steer(float bearing, bool forward)
{
    std::uint16_t flags = forward ? 0x1 : 0;
    if (bearing > kSteerTolerance)
    {
        flags |= 0x8;
    }
    else if (bearing < -kSteerTolerance)
    {
        flags |= 0x4;
    }
    return flags;
}
} // namespace

void Arena::DriveBot(ArenaVehicle& bot, float)
{
    if (setup.training)
    {
        DriveTrainingBot(bot);
        return;
    }
    // The nearest enemy that it can see.
    ArenaVehicle* target = nullptr;
    float nearest = kSightRange;
    for (const auto& other : vehicles)
    {
        if (other->team == bot.team || !other->IsAlive())
        {
            continue;
        }
        const float distance = (other->position - bot.position).length();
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

    const bool capturer = bot.alias % 3 == 1;
    if (ticks >= botPlans[bot.id] || !botGoals.contains(bot.id))
    {
        botPlans[bot.id] = ticks + kPlanTicks;
        const ArenaMapData::Circle& enemyBase = setup.map->GetTeam(3 - bot.team).base;
        std::uniform_real_distribution<float> wander(-kWander, kWander);
        const Vector3 around(wander(chance), 0.f, wander(chance));
        // A bot's hand is not sure: each plan aims a little off the middle of its target.
        std::uniform_real_distribution<float> stray(-kAimError, kAimError);
        botAimErrors[bot.id] = Vector3(stray(chance), stray(chance) * 0.4f, stray(chance));
        if (capturer)
        {
            botGoals[bot.id] = enemyBase.centre + around * (enemyBase.radius / kWander * 0.6f);
        }
        else
        {
            // Halfway to the enemy's base, then onward once the field is quiet.
            const float share = ticks > 1200 ? 0.9f : 0.5f;
            const Vector3 own = setup.map->GetTeam(bot.team).base.centre;
            botGoals[bot.id] = own + (enemyBase.centre - own) * share + around;
        }
    }

    const Vector3 goal = botGoals[bot.id];
    Vector3 toGoal = goal - bot.position;
    toGoal.y = 0.f;
    const float bearing = Angle::normalise(std::atan2(toGoal.x, toGoal.z) - bot.yaw);
    const bool arrived = toGoal.length() < (capturer ? 8.f : 15.f);
    const bool holdToFight = target && nearest < kFightRange && !capturer;
    const bool stuck = bot.movementFlags & 0x1 && std::fabs(bot.speed) < 0.2f && ticks % 30 > 20;
    if (stuck)
    {
        bot.movementFlags = 0x2 | 0x8; // back off and turn away
    }
    else if (arrived || holdToFight)
    {
        bot.movementFlags = holdToFight ? Steer(0.f, false) : 0;
    }
    else
    {
        bot.movementFlags = Steer(bearing, std::fabs(bearing) < 1.2f);
    }

    if (!target)
    {
        bot.isTracking = true;
        bot.aimPoint =
            bot.position + Vector3(std::sin(bot.yaw), 0.f, std::cos(bot.yaw)) * 100.f + Vector3(0.f, 1.5f, 0.f);
        return;
    }
    bot.isTracking = true;
    bot.aimPoint = target->position + Vector3(0.f, 1.2f, 0.f) + botAimErrors[bot.id];
    const Vector3 toTarget = target->position - bot.position;
    const float targetBearing = Angle::normalise(std::atan2(toTarget.x, toTarget.z) - bot.yaw);
    const bool onTarget =
        std::fabs(Angle::normalise(targetBearing - bot.turretYaw)) < kAimTolerance + 2.f / std::max(nearest, 10.f);
    if (onTarget && nearest < kFireRange && bot.dispersion < kSettledDispersion)
    {
        Fire(bot);
    }
}
} // namespace DevServer
