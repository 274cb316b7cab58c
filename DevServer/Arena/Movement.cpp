// How vehicles drive: the flag word, the ground's slope, what stops them, and deep water.

#include "Classes/Common/Maps/ArenaMap.h"
#include "DevServer/Arena/Arena.h"
#include "DevServer/Arena/DamageCodes.h"
#include "Libs/math/Angle.h"

#include <algorithm>
#include <cmath>
#include <tuple>

using NQ::Vector3;

namespace DevServer
{
namespace
{
// The bits of the movement flag word.
constexpr std::uint16_t kForward = 0x1;
constexpr std::uint16_t kBackward = 0x2;
constexpr std::uint16_t kTurnLeft = 0x4;
constexpr std::uint16_t kTurnRight = 0x8;
constexpr int kSpeedLevelShift = 4;
constexpr int kTurnLevelShift = 8;
constexpr int kLevels = 16; // a level of 0 is the full speed

constexpr float kAcceleration = 5.f; // metres a second, each second
constexpr float kBraking = 10.f;
constexpr float kEdgeMargin = 3.f;  // metres the hull keeps from the field's edge
constexpr float kDrownDepth = 1.6f; // water deeper than this floods the engine
constexpr float kDrownSeconds = 10.f;
constexpr float kFordDepth = 0.3f;   // water that a vehicle drives through as over dry ground
constexpr float kWadingSpeed = 1.5f; // metres a second, as fast as a hull pushes through water up to its roof
constexpr float kHullRadius = 2.f;   // what a hull knocks over when it drives into it
constexpr float kHalfTurn = 3.14159265f;
constexpr int kCruisePasses = 3; // each brings a step over a slope nearer to its length along the ground

float Level(std::uint16_t flags, int shift)
{
    const int level = (flags >> shift) & (kLevels - 1);
    return level == 0 ? 1.f : float(level) / kLevels;
}

/// How deep a vehicle drives into water: up to its hull's roof, so that its turret always stands above the surface.
float DeepestWading(const VehicleSpec& spec)
{
    const float roof = spec.hullPosition.y + spec.boxes[int(Component::Hull)].maxBounds().y;
    return std::max(roof, 2.f * kFordDepth);
}

/// The fastest a vehicle drives in water this deep: the deeper, the slower, down to a crawl at the deepest it goes.
float WadingLimit(float depth, float deepest, float topSpeed)
{
    if (depth <= kFordDepth)
    {
        return topSpeed;
    }
    const float share = std::clamp((deepest - depth) / (deepest - kFordDepth), 0.f, 1.f);
    return std::min(topSpeed, std::max(kWadingSpeed, topSpeed * share));
}

float Approach(float value, float target, float step)
{
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}
} // namespace

bool Arena::KeepOffEdge(Vector3& position, const Vector3& from) const
{
    const ArenaMapData& field = setup.map->GetData();
    bool held = false;
    for (const auto& [to, was, low] : {std::tuple{&position.x, from.x, field.minX}, {&position.z, from.z, field.minZ}})
    {
        const float lowest = low + kEdgeMargin;
        const float highest = low + field.size - kEdgeMargin;
        // Never further out than it was: one that stands beyond the margin may still come back in.
        if (*to < lowest && *to < was)
        {
            *to = std::min(was, lowest);
            held = true;
        }
        else if (*to > highest && *to > was)
        {
            *to = std::max(was, highest);
            held = true;
        }
    }
    return held;
}

void Arena::PlaceOnGround(ArenaVehicle& vehicle) const
{
    const ArenaMap& map = *setup.map;
    vehicle.position.y = map.GetHeight(vehicle.position.x, vehicle.position.z);
    const Vector3 normal = map.GetNormal(vehicle.position.x, vehicle.position.z);
    const Vector3 forward(std::sin(vehicle.yaw), 0.f, std::cos(vehicle.yaw));
    const Vector3 right(std::cos(vehicle.yaw), 0.f, -std::sin(vehicle.yaw));
    // A slope that rises ahead lifts the nose, and a positive pitch points it down.
    vehicle.pitch = std::atan(normal.dotProduct(forward) / normal.y);
    vehicle.roll = -std::atan(normal.dotProduct(right) / normal.y);
}

std::optional<Vector3> Arena::FindShore(const Vector3& from, float yaw, float range) const
{
    constexpr float kStep = 0.25f;
    const Vector3 heading(std::sin(yaw), 0.f, std::cos(yaw));
    for (float along = 0.f; along <= range; along += kStep)
    {
        const Vector3 point = from + heading * along;
        if (setup.map->GetWaterDepth(point.x, point.z) > 0.f)
        {
            return Vector3(point.x, setup.map->GetHeight(point.x, point.z), point.z);
        }
    }
    return std::nullopt;
}

void Arena::Cruise(ArenaVehicle& vehicle, float speed)
{
    if (speed == 0.f)
    {
        if (vehicle.cruise)
        {
            vehicle.cruise.reset();
            vehicle.movementFlags = 0;
            vehicle.speed = 0.f;
        }
        return;
    }
    vehicle.cruise = speed;
}

void Arena::Move(ArenaVehicle& vehicle, float dt)
{
    const bool canDrive = vehicle.IsAlive() && !vehicle.isFrozen && period == Period::Battle &&
                          vehicle.StateOf(EXTRA_ENGINE) != ModuleState::Destroyed &&
                          vehicle.StateOf(EXTRA_LEFT_TRACK) != ModuleState::Destroyed &&
                          vehicle.StateOf(EXTRA_RIGHT_TRACK) != ModuleState::Destroyed;
    if (vehicle.cruise)
    {
        vehicle.movementFlags = *vehicle.cruise > 0.f ? kForward : kBackward;
    }
    const std::uint16_t flags = canDrive ? vehicle.movementFlags : 0;
    const VehicleSpec& spec = *vehicle.spec;
    const float engine = vehicle.StateOf(EXTRA_ENGINE) == ModuleState::Damaged ? 0.5f : 1.f;

    float targetSpeed = 0.f;
    if (flags & kForward)
    {
        targetSpeed = spec.forwardSpeed * Level(flags, kSpeedLevelShift) * engine;
    }
    else if (flags & kBackward)
    {
        targetSpeed = -spec.backwardSpeed * Level(flags, kSpeedLevelShift) * engine;
    }
    const bool braking = std::fabs(targetSpeed) < std::fabs(vehicle.speed) || targetSpeed * vehicle.speed < 0.f;
    vehicle.speed = Approach(vehicle.speed, targetSpeed, (braking ? kBraking : kAcceleration) * dt);
    // Water holds a hull back at once, so that a lake is not crossed at speed with the turret's roof alone above it.
    const float deepest = DeepestWading(spec);
    const float limit = WadingLimit(setup.map->GetWaterDepth(vehicle.position.x, vehicle.position.z), deepest,
                                    std::max(spec.forwardSpeed, spec.backwardSpeed));
    vehicle.speed = std::clamp(vehicle.speed, -limit, limit);
    if (vehicle.cruise)
    {
        vehicle.speed = canDrive ? *vehicle.cruise : 0.f;
    }

    float targetTurn = 0.f;
    if (flags & kTurnLeft)
    {
        targetTurn = -spec.hullTurnSpeed * Level(flags, kTurnLevelShift);
    }
    else if (flags & kTurnRight)
    {
        targetTurn = spec.hullTurnSpeed * Level(flags, kTurnLevelShift);
    }
    vehicle.turnSpeed = targetTurn;

    if (vehicle.speed == 0.f && vehicle.turnSpeed == 0.f)
    {
        return;
    }
    const Vector3 before = vehicle.position;
    const float yawBefore = vehicle.yaw;
    vehicle.yaw = Angle::normalise(vehicle.yaw + vehicle.turnSpeed * dt);
    const Vector3 heading(std::sin(vehicle.yaw), 0.f, std::cos(vehicle.yaw));
    vehicle.position += heading * (vehicle.speed * dt);
    PlaceOnGround(vehicle);
    if (vehicle.cruise)
    {
        // A cruise keeps its pace along the ground, up and down a slope as on the flat.
        const float wanted = std::fabs(vehicle.speed * dt);
        float along = wanted;
        for (int pass = 0; pass < kCruisePasses; ++pass)
        {
            const float went = (vehicle.position - before).length();
            along = went > 0.f ? along * wanted / went : along;
            vehicle.position = before + heading * std::copysign(along, vehicle.speed);
            PlaceOnGround(vehicle);
        }
    }

    // A hull goes no deeper into water than its roof: it still turns there, and backs out. A scripted drive keeps its
    // pace, in water as everywhere else, so that a script may still sink a vehicle.
    const float depthBefore = setup.map->GetWaterDepth(before.x, before.z);
    const float depthAfter = setup.map->GetWaterDepth(vehicle.position.x, vehicle.position.z);
    if (!vehicle.cruise && depthAfter > deepest && depthAfter > depthBefore)
    {
        vehicle.position = before;
        PlaceOnGround(vehicle);
        vehicle.speed = 0.f;
    }

    // The edge of the field takes away only the part of a step that goes out over it: a vehicle turns, and drives
    // along or away from it, as anywhere else. A scripted drive goes straight on or not at all.
    const Vector3 wanted = vehicle.position;
    const bool heldByEdge = KeepOffEdge(vehicle.position, before);
    const bool metEdge = heldByEdge && !vehicle.againstEdge;
    vehicle.againstEdge = heldByEdge && !vehicle.cruise;
    if (heldByEdge && !vehicle.cruise)
    {
        PlaceOnGround(vehicle);
        const float stepWanted = std::hypot(wanted.x - before.x, wanted.z - before.z);
        const float stepMade = std::hypot(vehicle.position.x - before.x, vehicle.position.z - before.z);
        // What drives all but straight into the edge stops there.
        constexpr float kLeastSlide = 0.02f;
        const float ratio = stepWanted > 0.f ? stepMade / stepWanted : 0.f;
        const float kept = ratio < kLeastSlide ? 0.f : ratio;
        // Meeting the edge costs the speed that went out over it, once. Held against it, the engine drives on as
        // anywhere else and the vehicle slides along at its share of that: taken again on every step, the speed
        // would dwindle to a crawl.
        if (metEdge || kept == 0.f)
        {
            const float lost = vehicle.speed * std::sqrt(std::max(0.f, 1.f - kept * kept));
            vehicle.speed *= kept;
            if (InSight(vehicle) && lost != 0.f && metEdge)
            {
                Vector3 normal = before - wanted;
                normal.y = 0.f;
                normal.normalise();
                VehicleCalls(vehicle).onStaticCollision(0.5f * lost * lost, vehicle.position, normal, 0);
            }
        }
    }
    if ((heldByEdge && vehicle.cruise) || collisions.Blocked(vehicle, vehicle.World()))
    {
        const float energy = 0.5f * vehicle.speed * vehicle.speed;
        const Vector3 direction = vehicle.position - before;
        vehicle.position = before;
        vehicle.yaw = yawBefore;
        PlaceOnGround(vehicle);
        vehicle.speed = 0.f;
        if (vehicle.cruise)
        {
            vehicle.cruise.reset();
            vehicle.movementFlags = 0;
        }
        if (InSight(vehicle) && energy > 0.f)
        {
            Vector3 normal = -direction;
            normal.normalise();
            VehicleCalls(vehicle).onStaticCollision(energy, vehicle.position, normal, 0);
        }
    }

    vehicle.mileage += (vehicle.position - before).length();
    collisions.Update(vehicle);

    // What the hull runs into falls the way it drives, or breaks.
    while (const auto rammed = destructibles->Touching(vehicle.position, kHullRadius))
    {
        KnockOver(*rammed, vehicle.speed < 0.f ? Angle::normalise(vehicle.yaw + kHalfTurn) : vehicle.yaw);
    }

    const float depth = setup.map->GetWaterDepth(vehicle.position.x, vehicle.position.z);
    vehicle.underWater = depth > kDrownDepth ? vehicle.underWater + dt : 0.f;
    if (vehicle.underWater >= kDrownSeconds && vehicle.IsAlive())
    {
        Kill(vehicle, 0, kByDrowning);
    }
}
} // namespace DevServer
