#pragma once

#include <cstdint>

namespace DevServer
{
/// What the server tells a player of its own vehicle's devices and crew (`showVehicleDamageInfo`). The client sorts
/// them into criticals, destructions, healings and fire, some of them silent.
enum DamageCode : std::uint8_t
{
    kDeviceDamagedSilently = 0,
    kDeviceDamagedByShot = 4,
    kDeviceDestroyedByShot = 5,
    kDeviceRepairedToDamaged = 6,
    kFireStarted = 8,
    kCrewContusedByShot = 13,
    kDeviceRepaired = 19,
    kCrewHealed = 22,
    kDestroyedByFire = 29,
    kDrowned = 31,
    kFireStopped = 35,
};

/// Why a vehicle's health changed (`onHealthChanged`), and why it died (kind 6).
enum AttackReason : std::uint8_t
{
    kByShot = 0,
    kByFire = 1,
    kByRamming = 2,
    kByWorld = 3,
    kByDrowning = 4,
    kByScript = 5,
};

/// The results of one segment of a shot through a component (`showDamageFromShot`).
enum ShotResultCode : std::uint8_t
{
    kRicochet = 0,
    kNotPierced = 1,
    kHitWithoutPiercing = 2,
    kPierced = 3,
    kCriticalHit = 4,
};

/// The bits of the flag word of a `showShotResults` entry, which pick the voice that the shooter hears.
enum ShotResultFlag : std::uint32_t
{
    kResultSilent = 0x1,
    kResultIgnored = 0x2,
    kResultFirstHit = 0x4,
    kResultNotPierced = 0x8,
    kResultKilled = 0x10,
    kResultHeavyDamage = 0x20,
    kResultDamaged = 0x100,
    kResultCrewHit = 0x400,
    kResultFire = 0x800,
    kResultRicochet = 0x1000,
    kResultDeviceDamaged = 0x4000,
    kResultDeviceDestroyed = 0x8000,
    kResultAmmoExploded = 0x10000,
    kResultAlly = 0x40000,
};

/// The codes of `updateVehicleMiscStatus`.
enum MiscStatus : std::uint8_t
{
    kRepairProgress = 7, ///< data: the device's extra index, and the per cent done in the next byte
};

/// Materials of an explosion, by their place in the client's table of effect materials.
enum ExplosionMaterial : std::uint8_t
{
    kGround = 0,
    kStone = 1,
    kWood = 2,
    kMetal = 3,
    kSnow = 4,
    kSand = 5,
    kWater = 6,
};
} // namespace DevServer
