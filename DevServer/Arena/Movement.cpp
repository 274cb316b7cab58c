// How vehicles drive: the flag word, the ground's slope, what stops them, and deep water.

#include "Classes/Common/Maps/ArenaMap.h"
#include "DevServer/Arena/Arena.h"
#include "DevServer/Arena/DamageCodes.h"
#include "Libs/math/Angle.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

using NQ::Vector3;

namespace DevServer
{
namespace
{
using namespace MovementFlags;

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

void Arena::KeepClear(ArenaVehicle& vehicle, const Vector3& before, float yawBefore, float deepest, float turn)
{
    const auto overlap = [&](const Vector3& at, float yaw) {
        vehicle.position = at;
        vehicle.yaw = yaw;
        PlaceOnGround(vehicle);
        return collisions.OverlapOf(vehicle, vehicle.World());
    };
    const Vector3 wanted = vehicle.position;
    const float yawWanted = vehicle.yaw;
    const CollisionWorld::Overlap met = overlap(wanted, yawWanted);
    const Vector3 hullAcross = vehicle.World().applyVector(Vector3(1.f, 0.f, 0.f));
    // A hull that slides along a wall leaves it by a hair now and then: it met it anew only once it has been clear of
    // it a while.
    constexpr int kClearTicks = 5;
    if (met.depth == 0.f)
    {
        vehicle.againstObstacle = vehicle.againstObstacle && ++vehicle.clearTicks < kClearTicks;
        return;
    }
    // A hull caught in another already, as where a vehicle was put down on it, may still go whichever way takes it
    // no deeper in.
    const float caught = overlap(before, yawBefore).depth;
    const float depthBefore = setup.map->GetWaterDepth(before.x, before.z);
    const auto clear = [&](const Vector3& at, float yaw) {
        const float depth = setup.map->GetWaterDepth(at.x, at.z);
        return !(depth > deepest && depth > depthBefore) && overlap(at, yaw).depth <= caught;
    };
    // Put out of what it runs into along the contact's normal, by as far as it went in: a hull that turns against a
    // wall is pushed back as its corner swings round. Never further than the step and the turn could have taken it
    // in, so that nothing is crossed.
    const float stepWanted = std::hypot(wanted.x - before.x, wanted.z - before.z);
    const float turned = std::fabs(Angle::normalise(yawWanted - yawBefore));
    const NQ::BoundingBox& hull = vehicle.spec->boxes[int(Component::Hull)];
    const float reach = (hull.maxBounds() - hull.minBounds()).length() / 2.f;
    const float furthest = stepWanted + reach * turned + 0.05f;
    const auto pushedOut = [&](const Vector3& at, float yaw) -> std::optional<Vector3> {
        // A push out along one contact may leave the hull a hair inside, where the ground tilts it, or inside another
        // side of a corner: a few pushes, each as deep as what is left.
        constexpr int kPushes = 3;
        constexpr float kClearance = 0.02f;
        Vector3 moved = at;
        for (int push = 0; push <= kPushes; ++push)
        {
            if (clear(moved, yaw))
            {
                return moved;
            }
            const CollisionWorld::Overlap in = overlap(moved, yaw);
            Vector3 out(in.normal.x, 0.f, in.normal.z);
            if (push == kPushes || out.length() < 0.1f || in.depth > furthest)
            {
                break;
            }
            out.normalise();
            moved += out * ((in.depth - caught) / std::max(out.dotProduct(in.normal), 0.1f) + kClearance);
            KeepOffEdge(moved, before);
            if (std::hypot(moved.x - at.x, moved.z - at.z) > furthest)
            {
                break;
            }
        }
        return std::nullopt;
    };
    // A slide: the step turned off toward one side or the other, shortened to its share along that way. The nearest
    // way that is free is the one along what it met, whichever shape that has; the side that leads away from it is
    // tried first.
    const Vector3 step(wanted.x - before.x, 0.f, wanted.z - before.z);
    const auto slid = [&](float yaw) -> std::optional<Vector3> {
        constexpr int kWays = 6;
        constexpr float kWay = kHalfTurn / 2.f / kWays;
        const Vector3 across(step.z, 0.f, -step.x);
        const float first = across.dotProduct(met.normal) >= 0.f ? 1.f : -1.f;
        const auto along = [&](float angle) {
            Vector3 at = before + (step * std::cos(angle) + across * std::sin(angle)) * std::cos(angle);
            KeepOffEdge(at, before);
            return at;
        };
        for (int way = 1; way <= kWays && stepWanted > 0.f; ++way)
        {
            for (const float side : {first, -first})
            {
                float free = side * kWay * float(way);
                if (!clear(along(free), yaw))
                {
                    continue;
                }
                // Closer to the way that it met it, so that it keeps to the side rather than zigzag off it and back.
                constexpr int kHalvings = 3;
                float blocked = side * kWay * float(way - 1);
                for (int halving = 0; halving < kHalvings; ++halving)
                {
                    const float middle = (free + blocked) / 2.f;
                    (clear(along(middle), yaw) ? free : blocked) = middle;
                }
                return along(free);
            }
        }
        return std::nullopt;
    };
    // A corner, an upright edge of what it met, pressed into the face that leads the hull refuses every step that
    // keeps some of its way ahead, however far it is turned off. Met off the hull's axis, it turns the hull away from
    // the side that it holds, the corner going along the face until it is past its edge, and the hull drives on beside
    // it as beside a side. Met square, it holds the hull. A hull that the player turns turns as he has it, and is
    // pushed back as it turns against the corner.
    const auto offCorner = [&]() -> std::optional<std::pair<Vector3, float>> {
        if (yawWanted != yawBefore)
        {
            return std::nullopt;
        }
        const Vector3 half = (hull.maxBounds() - hull.minBounds()) / 2.f;
        const Vector3 nose(std::sin(yawWanted), 0.f, std::cos(yawWanted));
        Vector3 across(hullAcross.x, 0.f, hullAcross.z);
        Vector3 against(met.normal.x, 0.f, met.normal.z);
        if (!met.atCorner || stepWanted == 0.f || across.length() < 0.1f || against.length() < 0.1f)
        {
            return std::nullopt;
        }
        across.normalise();
        against.normalise();
        // +1 as it drives on, -1 as it backs.
        const float leading = nose.dotProduct(step) >= 0.f ? 1.f : -1.f;
        constexpr float kAlongAxis = 0.9f; // the contact pushes it straight back along its own axis
        constexpr float kOnFace = 0.25f;   // metres inside the leading face that its contact may lie
        constexpr float kEdge = 0.02f;     // metres from the face's edge at which the corner is past it
        constexpr float kSquare = 0.1f;    // the share of the half width about the axis where a corner holds it
        const float off = met.local.x;
        if (against.dotProduct(nose) * leading > -kAlongAxis || met.local.z * leading < half.z - kOnFace ||
            std::fabs(off) > half.x - kEdge || std::fabs(off) < kSquare * half.x)
        {
            return std::nullopt;
        }
        const Vector3 away = across * (off > 0.f ? -1.f : 1.f);
        // The way the nose goes as the yaw grows: the leading face swings away, the nose with it as it drives on.
        const Vector3 turning(std::cos(yawWanted), 0.f, -std::sin(yawWanted));
        const float swing = (turning.dotProduct(away) > 0.f ? 1.f : -1.f) * leading;
        // Turned as far as the step would swing its corners, though no faster than its tracks turn it, the face that
        // swings forward at the corner pushed back off it, so that the corner goes along the face as the hull turns;
        // else that and sideways by the step; else sideways alone; else as much of the step as goes.
        for (const float share : {1.f, 0.5f, 0.25f})
        {
            const float by = stepWanted * share;
            const float yaw = Angle::normalise(yawWanted + swing * std::min(by / reach, turn * share));
            for (const auto& [turnedTo, sideways] : {std::pair{yaw, 0.f}, {yaw, by}, {yawWanted, by}})
            {
                Vector3 at = before + away * sideways;
                KeepOffEdge(at, before);
                if (const auto out = pushedOut(at, turnedTo))
                {
                    return std::pair{*out, turnedTo};
                }
            }
        }
        return std::nullopt;
    };
    // Off a corner; else slide on as it turns; else be pushed back as it turns; else turn where it stands; else slide
    // on without the turn; else stand.
    std::optional<Vector3> place;
    float yaw = yawWanted;
    const auto corner = offCorner();
    if (corner)
    {
        place = corner->first;
        yaw = corner->second;
    }
    else if (!(place = slid(yawWanted)) && !(place = pushedOut(wanted, yawWanted)) &&
             !(place = pushedOut(before, yawWanted)))
    {
        yaw = yawBefore;
        if (!(place = slid(yawBefore)))
        {
            place = before;
        }
    }
    overlap(*place, yaw);

    // As at the edge: meeting it costs the speed that went into it, once, and held against it the vehicle slides on
    // at its share of the engine's speed. Going off a corner, it keeps what the engine gives.
    const bool metNow = !vehicle.againstObstacle;
    vehicle.againstObstacle = true;
    vehicle.clearTicks = 0;
    const Vector3 ahead =
        stepWanted > 0.f ? Vector3(wanted.x - before.x, 0.f, wanted.z - before.z) / stepWanted : Vector3(0.f, 0.f, 0.f);
    const float along = ahead.dotProduct(Vector3(place->x - before.x, 0.f, place->z - before.z));
    constexpr float kLeastSlide = 0.02f;
    const float ratio = stepWanted > 0.f ? std::max(0.f, along) / stepWanted : 0.f;
    const float kept = ratio < kLeastSlide ? 0.f : std::min(ratio, 1.f);
    if (metNow || (kept == 0.f && !corner))
    {
        const float lost = vehicle.speed * std::sqrt(std::max(0.f, 1.f - kept * kept));
        vehicle.speed *= kept;
        if (InSight(vehicle) && lost != 0.f && metNow)
        {
            VehicleCalls(vehicle).onStaticCollision(0.5f * lost * lost, vehicle.position, met.normal, 0);
        }
    }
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
        vehicle.movingSpeed = 0.f;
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

    // A hull goes no deeper into water than its roof: driven on, it stops there; it still turns there, and backs out.
    // Backing, its step keeps the part that runs along the lake bed rather than down it, as along a wall, so that a
    // hull whose back has come round towards deeper water still backs away rather than stand for as long as S is held.
    // A scripted drive keeps its pace, in water as everywhere else, so that a script may still sink a vehicle.
    const float depthBefore = setup.map->GetWaterDepth(before.x, before.z);
    const auto tooDeep = [&](const Vector3& at) {
        const float depth = setup.map->GetWaterDepth(at.x, at.z);
        return depth > deepest && depth > depthBefore;
    };
    if (!vehicle.cruise && tooDeep(vehicle.position))
    {
        const Vector3 bed = setup.map->GetNormal(before.x, before.z);
        Vector3 down(bed.x, 0.f, bed.z);
        const Vector3 step(vehicle.position.x - before.x, 0.f, vehicle.position.z - before.z);
        std::optional<Vector3> along;
        if (vehicle.speed < 0.f && down.length() > 1e-4f && step.length() > 0.f)
        {
            down.normalise();
            const Vector3 kept = step - down * std::max(0.f, step.dotProduct(down));
            // A step all but straight down the bed stops, rather than creep sideways by a hair.
            constexpr float kLeastShare = 0.1f;
            if (kept.length() >= kLeastShare * step.length() && !tooDeep(before + kept))
            {
                along = before + kept;
            }
        }
        vehicle.position = along.value_or(before);
        PlaceOnGround(vehicle);
        vehicle.speed = along ? vehicle.speed : 0.f;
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
    if (!vehicle.cruise)
    {
        KeepClear(vehicle, before, yawBefore, deepest, spec.hullTurnSpeed * dt);
    }
    else if (heldByEdge || collisions.Blocked(vehicle, vehicle.World()))
    {
        const float energy = 0.5f * vehicle.speed * vehicle.speed;
        const Vector3 direction = vehicle.position - before;
        vehicle.position = before;
        vehicle.yaw = yawBefore;
        PlaceOnGround(vehicle);
        vehicle.speed = 0.f;
        vehicle.cruise.reset();
        vehicle.movementFlags = 0;
        if (InSight(vehicle) && energy > 0.f)
        {
            Vector3 normal = -direction;
            normal.normalise();
            VehicleCalls(vehicle).onStaticCollision(energy, vehicle.position, normal, 0);
        }
    }

    // The speed that the hull went at, which is what its gun feels: less than the engine's while something holds it.
    const float made = std::hypot(vehicle.position.x - before.x, vehicle.position.z - before.z) / dt;
    vehicle.movingSpeed = std::copysign(made, vehicle.speed);
    if (vehicle.yaw == yawBefore)
    {
        vehicle.turnSpeed = 0.f;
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
