// The tutorial's battle: its bots do nothing until the client's script bids them, through the vehicles' cells.

#include "Classes/Common/Items/Extras/ExtrasTypes.h"
#include "DevServer/Arena/Arena.h"
#include "DevServer/Arena/DamageCodes.h"
#include "Libs/cstdzr/Debug.h"
#include "Libs/math/Angle.h"

#include <cmath>

using NQ::Vector3;

namespace DevServer
{
namespace
{
constexpr float kWaypointReached = 6.f; // metres
// About 7 degrees each way in which the bot drives straight on, so that it does not swing left and
// right around its course.
constexpr float kSteerTolerance = 0.12f;
constexpr float kAimTolerance = 0.02f; // radians between the gun and the player's bearing

using namespace MovementFlags;
} // namespace

// `from` is the vehicle that was addressed, and it must exist even for start_move, which takes its
// bot from `value`. The other biddings act on `from` itself.
void Arena::OnTutorialFeature(EntityID from, const std::string& name, std::int32_t value)
{
    ArenaVehicle* vehicle = Find(from);
    if (!setup.training || vehicle == nullptr)
    {
        ZR_WARNING("setTutorialFeature %s from %d, outside a training battle\n", name.c_str(), int(from));
        return;
    }
    // Kept before the name is looked at, so unknown biddings are listed too.
    tutorialFeatures.push_back({from, name, value});
    callLog.push_back("setTutorialFeature " + name + " " + std::to_string(value));
    if (name == "start_move")
    {
        if (ArenaVehicle* bot = Find(EntityID(value)); bot && bot->isBot)
        {
            // A bot without a path stays where it is. `pathStep` is not reset, so a repeated
            // bidding goes on from the waypoint already reached.
            bot->drivingPath = !bot->path.empty();
        }
    }
    else if (name == "start_shooting" || name == "stop_shooting")
    {
        vehicle->shootingAtPlayer = vehicle->isBot && name == "start_shooting";
    }
    else if (name == "deactivate_module" && (value == EXTRA_ENGINE || value == EXTRA_RADIO))
    {
        DamageModule(*vehicle, value, ModuleState::Damaged, 0);
    }
    else if (name == "deactivate_tankman" && value >= 0 && std::size_t(value) < vehicle->spec->crew.size())
    {
        // `value` is an index into the vehicle's crew: with a crew of four, 0 to 3 are taken.
        DamageModule(*vehicle, vehicle->spec->crew[std::size_t(value)], ModuleState::Destroyed, 0);
    }
    else if (name == "explode" && vehicle->isBot && vehicle->IsAlive())
    {
        Kill(*vehicle, EntityID(value), kByShot);
    }
    else
    {
        // Known names end here as well when their conditions fail, such as explode for a bot
        // already dead.
        ZR_WARNING("setTutorialFeature %s %d is not known\n", name.c_str(), value);
    }
}

// Holds only for a bot's hits on the player's own vehicle. An attacker that cannot be found spares
// nobody.
bool Arena::IsSparedInTraining(const ArenaVehicle& victim, EntityID attacker) const
{
    const ArenaVehicle* by = Find(attacker);
    return setup.training && &victim == &Player() && by != nullptr && by->isBot;
}

void Arena::DriveTrainingBot(ArenaVehicle& bot)
{
    // The flags are built anew on each call, so a bot with no waypoint left stops.
    bot.movementFlags = 0;
    if (bot.drivingPath && bot.pathStep < bot.path.size())
    {
        Vector3 toWaypoint = bot.path[bot.pathStep] - bot.position;
        // Distance is measured on the flat, since the waypoints' heights need not match the
        // ground.
        toWaypoint.y = 0.f;
        if (toWaypoint.length() < kWaypointReached)
        {
            ++bot.pathStep;
        }
        else
        {
            // The angle is taken from the z axis towards x, relative to the hull. At yaw 0 a
            // waypoint due east gives about 1.57, so the bot turns right on the spot; at 0.5 it
            // drives and turns right; at 0.05 it only drives.
            const float bearing = Angle::normalise(std::atan2(toWaypoint.x, toWaypoint.z) - bot.yaw);
            bot.movementFlags = std::fabs(bearing) < 1.2f ? kForward : 0;
            bot.movementFlags |= bearing > kSteerTolerance ? kTurnRight : (bearing < -kSteerTolerance ? kTurnLeft : 0);
        }
    }
    const ArenaVehicle& player = Player();
    // The gun follows the player even while shooting is not allowed.
    bot.isTracking = true;
    bot.aimPoint = player.position + Vector3(0.f, 1.2f, 0.f);
    if (!bot.shootingAtPlayer || !player.IsAlive())
    {
        return;
    }
    const Vector3 toPlayer = player.position - bot.position;
    const float bearing = Angle::normalise(std::atan2(toPlayer.x, toPlayer.z) - bot.yaw);
    // Both angles are relative to the hull, so their difference is how far the turret is off. Only
    // the sideways error is checked: 0.02 radians is about 2 metres at a distance of 100.
    if (std::fabs(Angle::normalise(bearing - bot.turretYaw)) < kAimTolerance)
    {
        Fire(bot);
    }
}
} // namespace DevServer
