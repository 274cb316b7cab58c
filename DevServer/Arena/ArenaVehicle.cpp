/*
 * Turns a vehicle descriptor into the plain numbers a battle works with, and derives from them
 * where the vehicle's parts stand in the world. VehicleSpec::Make reads the definition once and
 * fills its gaps with defaults; ArenaVehicle combines that spec with its current position and
 * angles on each call, so no matrix is cached. The pivot, the muzzle and the barrel's direction
 * all come from ComponentWorld and so need a spec that is not null. Frames chain from chassis to
 * hull to turret to gun, and a matrix keeps its translation in the fourth row.
 */
#include "DevServer/Arena/ArenaVehicle.h"

#include "Classes/Common/Items/Components/Chassi.h"
#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Components/Hull.h"
#include "Classes/Common/Items/Components/Turret.h"
#include "Classes/Common/Items/Extras/EntityExtra.h"
#include "Classes/Common/Items/Unset.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"

#include <cmath>

using NQ::Vector3;

namespace DevServer
{
namespace
{
// What a definition leaves unset.
constexpr float kDefaultAimingTime = 2.f;
constexpr float kDefaultDispersion = 0.001f;
constexpr float kDefaultHullTurn = 0.6f;
constexpr float kDefaultTurretTurn = 0.8f;
constexpr float kDefaultGunTurn = 0.5f;
constexpr float kDefaultReload = 4.f;

// Calls nest to form a chain of fallbacks, as for the pitch limits: the absolute limit, else the
// basic one, else a constant.
float Or(float value, float otherwise)
{
    return IsSet(value) ? value : otherwise;
}

Vector3 Server(const Pelma::Vector3& v)
{
    return {v.x, v.y, v.z}; // the definitions have y up, as the server does
}

NQ::BoundingBox Box(const Pelma::AABBox3& box)
{
    if (box.min.x > box.max.x)
    {
        return {{-1.f, -0.5f, -1.f}, {1.f, 0.5f, 1.f}};
    }
    return {Server(box.min), Server(box.max)};
}

std::array<int, 3> Armor(const PrimaryArmor& armor)
{
    // Each face falls back to 20 mm by itself, so one missing side leaves the other two as
    // defined.
    const auto mm = [](int thickness) { return IsSet(thickness) ? thickness : 20; };
    return {mm(armor.front), mm(armor.side), mm(armor.rear)};
}

/// A transform of a yaw about y (the z axis turned toward x), then an offset.
Matrix YawThenOffset(float yaw, const Vector3& offset)
{
    // The rows are the images of the axes: at a yaw of pi/2, z goes to (1, 0, 0) and x to (0, 0,
    // -1).
    const float s = std::sin(yaw), c = std::cos(yaw);
    return Matrix({c, 0.f, -s, 0.f}, {0.f, 1.f, 0.f, 0.f}, {s, 0.f, c, 0.f}, {offset.x, offset.y, offset.z, 1.f});
}

/// A pitch about x: positive turns the z axis down.
Matrix PitchThenOffset(float pitch, const Vector3& offset)
{
    // At a pitch of 0.1 the z axis becomes about (0, -0.1, 0.995), so raising the gun takes a
    // negative pitch.
    const float s = std::sin(pitch), c = std::cos(pitch);
    return Matrix({1.f, 0.f, 0.f, 0.f}, {0.f, c, s, 0.f}, {0.f, -s, c, 0.f}, {offset.x, offset.y, offset.z, 1.f});
}
} // namespace

std::unique_ptr<VehicleSpec> VehicleSpec::Make(const std::string& compactDescr)
{
    Pelma::RefPtr<VehicleDescr> descr = VehicleDescr::Create(compactDescr);
    if (!descr)
    {
        return nullptr;
    }
    auto spec = std::make_unique<VehicleSpec>();
    // The spec holds on to the descriptor because its gun is a raw pointer to what the descriptor
    // refers to.
    spec->descr = descr;
    spec->compactDescr = compactDescr;
    const Gun& gun = *descr->gun;
    spec->gun = &gun;
    // At least 1, since IsAlive asks for health above 0.
    spec->maxHealth = std::max(1, descr->maxHealth);
    // These three speeds are replaced when they are 0 or negative, while the values that go
    // through Or are replaced only when unset.
    spec->forwardSpeed = descr->forwardSpeedLimit > 0.f ? descr->forwardSpeedLimit : 10.f;
    spec->backwardSpeed = descr->backwardSpeedLimit > 0.f ? descr->backwardSpeedLimit : 4.f;
    spec->hullTurnSpeed = descr->rotationSpeed > 0.f ? descr->rotationSpeed : kDefaultHullTurn;
    spec->turretTurnSpeed = Or(descr->turret->rotationSpeed, kDefaultTurretTurn);
    spec->gunTurnSpeed = Or(gun.rotationSpeed, kDefaultGunTurn);
    const PitchLimits& limits = gun.pitchLimits;
    // Negative is up, so the last resorts allow 0.3 radians of elevation and 0.15 of depression.
    spec->minPitch = Or(limits.absoluteMin, Or(limits.basicMin, -0.3f));
    spec->maxPitch = Or(limits.absoluteMax, Or(limits.basicMax, 0.15f));
    spec->reloadTime = Or(gun.reloadTime, kDefaultReload);
    // A gun without a clip counts as one with a clip of a single shell, and likewise for bursts.
    spec->clipSize = std::max(1, gun.clip.count);
    spec->clipInterval = gun.clip.interval;
    spec->burstSize = std::max(1, gun.burst.count);
    spec->burstInterval = gun.burst.interval;
    spec->aimingTime = Or(gun.aimingTime, kDefaultAimingTime);
    spec->dispersionAngle = Or(gun.shotDispersionAngle, kDefaultDispersion);
    spec->turretDispersionFactor = Or(gun.shotDispersionFactors.turretRotation, 0.f);
    spec->afterShotDispersion = Or(gun.shotDispersionFactors.afterShot, 0.f);
    spec->movementDispersionFactor = Or(descr->chassis->movementDispersionFactor, 0.f);
    spec->rotationDispersionFactor = Or(descr->chassis->rotationDispersionFactor, 0.f);

    // The order must follow the numbers of Component, by which the array is indexed.
    spec->boxes = {Box(descr->chassis->boundingBox), Box(descr->hull->boundingBox), Box(descr->turret->boundingBox),
                   Box(gun.boundingBox)};
    spec->hullPosition = Server(descr->chassis->hullPosition);
    // Only the hull's first turret position is used; without one the turret sits at the hull's
    // origin.
    spec->turretPosition =
        descr->hull->turretPositions.empty() ? Vector3() : Server(descr->hull->turretPositions.front());
    spec->gunPosition = Server(descr->turret->gunPosition);
    // The minimum of a metre keeps the muzzle ahead of the pivot.
    spec->gunLength = std::max(gun.GetLength(), 1.f);
    spec->hullArmor = Armor(descr->hull->primaryArmor);
    spec->turretArmor = Armor(descr->turret->primaryArmor);

    for (int extra = EXTRA_ENGINE; extra <= EXTRA_SURVEYING_DEVICE; ++extra)
    {
        if (descr->GetExtraByIndex(extra))
        {
            spec->devices.push_back(extra);
        }
    }
    for (const EntityExtra* member : descr->type->crewExtras)
    {
        if (member)
        {
            spec->crew.push_back(member->index);
        }
    }
    return spec;
}

// Looks up without inserting, because an extra that is absent from the map is one in working
// order.
ModuleState::State ArenaVehicle::StateOf(int extra) const
{
    const auto found = modules.find(extra);
    return found == modules.end() ? ModuleState::Working : found->second.state;
}

Matrix ArenaVehicle::World() const
{
    Matrix world;
    world.setRotate(yaw, pitch, roll);
    world.translation(position);
    return world;
}

// Each part's local matrix is multiplied by its parent's world matrix, so a part inherits every
// turn below it. With the hull level at yaw 0, a turret yaw of pi/2 and a gun pitch of 0, the
// barrel points along +x.
Matrix ArenaVehicle::ComponentWorld(Component component) const
{
    const Matrix world = World();
    Matrix hull = YawThenOffset(0.f, spec->hullPosition);
    hull.postMultiply(world);
    if (component == Component::Chassis)
    {
        return world;
    }
    if (component == Component::Hull)
    {
        return hull;
    }
    Matrix turret = YawThenOffset(turretYaw, spec->turretPosition);
    turret.postMultiply(hull);
    if (component == Component::Turret)
    {
        return turret;
    }
    Matrix gun = PitchThenOffset(gunPitch, spec->gunPosition);
    gun.postMultiply(turret);
    return gun;
}

Vector3 ArenaVehicle::GunPivot() const
{
    return ComponentWorld(Component::Gun)[3];
}

Vector3 ArenaVehicle::Muzzle() const
{
    // A point takes the frame's translation along, so this lies gunLength metres from GunPivot
    // along the barrel.
    return ComponentWorld(Component::Gun).applyPoint({0.f, 0.f, spec->gunLength});
}

Vector3 ArenaVehicle::BarrelDirection() const
{
    // A vector is only rotated, so the vehicle's position does not enter the direction.
    Vector3 direction = ComponentWorld(Component::Gun).applyVector({0.f, 0.f, 1.f});
    direction.normalise();
    return direction;
}

const ShellStock* ArenaVehicle::CurrentAmmunition() const
{
    // The signed size lets a negative index, one past the end and an empty list all give null. The
    // pointer leads into the vector and does not outlast a change of its storage.
    return currentShell >= 0 && currentShell < std::ssize(ammunition) ? &ammunition[currentShell] : nullptr;
}
} // namespace DevServer
