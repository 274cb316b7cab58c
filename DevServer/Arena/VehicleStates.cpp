// What lasts on a vehicle: damaged devices and their repair, fire, consumables, death; and the player's commands.

#include "Classes/Common/Items/Equipment/Equipment.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Maps/ArenaMap.h"
#include "DevServer/Arena/Arena.h"
#include "DevServer/Arena/DamageCodes.h"
#include "Libs/cstdzr/Debug.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>

using NQ::Vector3;

namespace DevServer
{
namespace
{
// Carries the lasting effects on the vehicles of a battle, and carries out what the player's
// client orders. UpdateStates moves the clocks of one vehicle: repairs, fire, then consumables.
// Damage to a device or crew member goes through DamageModule, and mending through RepairModule,
// so that the client hears of both. Deaths from fire or a lost crew end in Kill, which settles the
// wreck's state and the killer's score. The On... methods act on Player() and log most orders in
// callLog. UpdateBases and HoldBase share the two BaseCapture records, and a full base ends the
// battle through Finish.
constexpr float kRepairSeconds = 12.f; // for the crew to make a destroyed device work, damaged
constexpr float kFireSeconds = 8.f;    // a fire that nobody puts out burns this long
constexpr float kFireShare = 0.02f;    // of the vehicle's health that a fire burns a second
constexpr float kKitCooldown = 120.f;  // for the reusable kits without a cool-down of their own

// The settings of `vehicle_changeSetting`.
constexpr std::uint8_t kCurrentShell = 0;
constexpr std::uint8_t kNextShell = 1;
constexpr std::uint8_t kUseConsumable = 16;
constexpr std::uint8_t kReloadClip = 17;

bool IsCrew(int extra)
{
    // Relies on the numbering of the extras: whatever is numbered from EXTRA_COMMANDER up counts
    // as crew, so a device must be numbered below it.
    return extra >= EXTRA_COMMANDER;
}
} // namespace

void Arena::UpdateStates(ArenaVehicle& vehicle, float dt)
{
    // A wreck keeps its damage as it was: nothing on it is repaired, burns or cools down any more.
    if (!vehicle.IsAlive())
    {
        return;
    }
    for (auto& [extra, state] : vehicle.modules)
    {
        // Only destroyed devices mend by themselves, and only as far as damaged. Crew members wait
        // for a medkit or a recovery kit.
        if (state.state != ModuleState::Destroyed || IsCrew(extra))
        {
            continue;
        }
        const float before = state.repairLeft;
        state.repairLeft -= dt;
        // The player hears of the progress once for each whole second passed, not on each tick.
        // From 9.05 to 8.95 seconds left, the whole part falls from 9 to 8, and done becomes 100 *
        // (1 - 8.95 / 12), cut to 25.
        if (&vehicle == &Player() && int(before) != int(state.repairLeft))
        {
            const int done = std::clamp(int(100.f * (1.f - state.repairLeft / kRepairSeconds)), 0, 100);
            // One number carries both values: the extra in the low eight bits and the percentage
            // above them. Extra 5 at 25 percent is 5 | 6400, which is 6405.
            Avatar().updateVehicleMiscStatus(vehicle.id, kRepairProgress, extra | done << 8, state.repairLeft);
        }
        if (state.repairLeft <= 0.f)
        {
            // Changes the entry in place and removes none, so the loop over the modules may go on.
            // Attacker 0 stands for the crew's own work.
            DamageModule(vehicle, extra, ModuleState::Damaged, 0);
        }
    }
    if (vehicle.isBurning)
    {
        vehicle.fireLeft -= dt;
        // At least one point a tick, so that a fire hurts a small vehicle too. With 1000 points of
        // health and a tick of 0.1 seconds it burns 2; with 200 points the product 0.4 rounds to 0
        // and is raised to 1.
        int burnt = std::max(1, int(std::lround(vehicle.spec->maxHealth * kFireShare * dt)));
        if (IsSparedInTraining(vehicle, vehicle.lastAttacker))
        {
            // A fire that a training bot's shell lit burns the player's vehicle down to its last point, not out.
            burnt = std::min(burnt, vehicle.health - 1);
        }
        // Checked before the subtraction, so that the death goes through Kill and not through a
        // plain health message. For a spared vehicle with one point left, burnt is 0 and the test
        // fails.
        if (vehicle.health <= burnt)
        {
            Kill(vehicle, vehicle.lastAttacker, kByFire);
            // Kill has already put the fire out and reported the health; a wreck's consumables
            // need no counting.
            return;
        }
        if (burnt > 0)
        {
            vehicle.health -= burnt;
            SendHealth(vehicle, vehicle.lastAttacker, kByFire);
        }
        // Comes after the burning, so the tick in which the fire runs out still costs health.
        if (vehicle.fireLeft <= 0.f)
        {
            vehicle.isBurning = false;
            SendDamageCode(vehicle, kFireStopped, EXTRA_FUEL_TANK, 0);
        }
    }
    for (ConsumableSlot& slot : vehicle.consumables)
    {
        if (slot.stage != ConsumableSlot::Cooldown && slot.stage != ConsumableSlot::Active)
        {
            continue;
        }
        slot.timeLeft -= dt;
        if (slot.timeLeft <= 0.f)
        {
            // The server ends each stage: the client only counts it down.
            slot.timeLeft = 0.f;
            slot.stage = ConsumableSlot::Ready;
            SendConsumable(vehicle, slot);
        }
    }
}

void Arena::Damage(ArenaVehicle& vehicle, int points, EntityID attacker)
{
    // The points are applied as a script's damage, whoever is named as the source.
    ApplyDamage(vehicle, points, Find(attacker), kByScript);
}

void Arena::DamageModule(ArenaVehicle& vehicle, int extra, ModuleState::State state, EntityID attacker)
{
    if (!vehicle.IsAlive())
    {
        return;
    }
    const ModuleState::State before = vehicle.StateOf(extra);
    if (state == ModuleState::Working)
    {
        // A working module has no entry in the map, so this state is never stored: the entry is
        // removed instead.
        RepairModule(vehicle, extra);
        return;
    }
    // Only an enemy gets credit. Hits by the own team, and the crew's repair with attacker 0,
    // leave the dealing records alone.
    if (ArenaVehicle* by = Find(attacker); by && by->team != vehicle.team)
    {
        // The extras are inserted by number, and damaged and destroyed ones are kept apart, so a
        // device that was first damaged and then destroyed appears under both.
        ArenaVehicle::Dealing& dealt = by->dealtTo[vehicle.id];
        (state == ModuleState::Destroyed ? dealt.destroyedExtras : dealt.damagedExtras).insert(extra);
        if (state == ModuleState::Destroyed && (extra == EXTRA_LEFT_TRACK || extra == EXTRA_RIGHT_TRACK))
        {
            // The latest enemy to destroy a track replaces the one before.
            vehicle.trackedBy = by->id;
        }
    }
    // Creates the entry at the first damage. A device that is destroyed again while under repair
    // starts over with the full twelve seconds.
    ModuleState& module = vehicle.modules[extra];
    module.state = state;
    module.repairLeft = kRepairSeconds;
    const bool repairedToDamaged = before == ModuleState::Destroyed && state == ModuleState::Damaged;
    // Crew comes first, as it has one code for either state. The step from destroyed to damaged
    // counts as a repair, since only the crew's work leads that way; a device hit from working to
    // damaged gets the code of a shot.
    const DamageCode code = IsCrew(extra)                   ? kCrewContusedByShot
                            : repairedToDamaged             ? kDeviceRepairedToDamaged
                            : state == ModuleState::Damaged ? kDeviceDamagedByShot
                                                            : kDeviceDestroyedByShot;
    SendDamageCode(vehicle, code, extra, attacker);
    SendDevices(vehicle);
    if (IsCrew(extra) && extra == EXTRA_COMMANDER && std::ranges::all_of(vehicle.spec->crew, [&](int member) {
            return vehicle.StateOf(member) == ModuleState::Destroyed;
        }))
    {
        vehicle.isCrewActive = false;
        Kill(vehicle, attacker, kByShot);
    }
}

void Arena::RepairModule(ArenaVehicle& vehicle, int extra)
{
    // Erasing is the repair. When there was no entry the module already worked, and the client is
    // told nothing.
    if (vehicle.modules.erase(extra) == 0)
    {
        return;
    }
    SendDamageCode(vehicle, IsCrew(extra) ? kCrewHealed : kDeviceRepaired, extra, 0);
    SendDevices(vehicle);
}

void Arena::Ignite(ArenaVehicle& vehicle, EntityID attacker)
{
    // A second hit on a burning vehicle neither prolongs the fire nor changes who is held to have
    // lit it.
    if (!vehicle.IsAlive() || vehicle.isBurning)
    {
        return;
    }
    vehicle.isBurning = true;
    vehicle.fireLeft = kFireSeconds;
    // UpdateStates credits the fire's damage and a death by it to lastAttacker, so a fire lit by
    // nobody keeps the last known one.
    vehicle.lastAttacker = attacker ? attacker : vehicle.lastAttacker;
    SendDamageCode(vehicle, kFireStarted, EXTRA_FUEL_TANK, attacker);
}

void Arena::Kill(ArenaVehicle& vehicle, EntityID killer, std::uint8_t reason)
{
    // A vehicle is destroyed once: a wreck that a script or a late shell kills again counts for nobody.
    if (vehicle.lifeTime)
    {
        return;
    }
    if (vehicle.health > 0 && vehicle.isCrewActive)
    {
        vehicle.health = 0;
    }
    // Health below zero is kept: 50 becomes 0, while -30 stays -30.
    vehicle.health = std::min(vehicle.health, 0);
    vehicle.lifeTime = static_cast<int>(std::time(nullptr) - startedAt);
    vehicle.deathReason = reason;
    if (&vehicle == &Player())
    {
        playerDestroyedAt = Seconds();
        playerKiller = killer;
    }
    // From here on nothing may go on acting on the wreck: fire, driving, cruise, aiming and the
    // rest of a burst all end before the clients are told.
    vehicle.isBurning = false;
    vehicle.movementFlags = 0;
    vehicle.cruise.reset();
    vehicle.speed = 0.f;
    vehicle.isTracking = false;
    vehicle.burstLeft = 0;
    if (reason == kByDrowning || reason == kByFire)
    {
        SendDamageCode(vehicle, reason == kByDrowning ? kDrowned : kDestroyedByFire, EXTRA_ENGINE, killer);
    }
    SendHealth(vehicle, killer, reason);

    ArenaVehicle* killerVehicle = Find(killer);
    // An enemy's kill counts as a kill and goes out to the clients; one by the own team only
    // raises tkills. A vehicle that destroys itself, or has no killer, adds to neither.
    if (killerVehicle && killerVehicle != &vehicle && killerVehicle->team != vehicle.team)
    {
        ++killerVehicle->kills;
        killerVehicle->dealtTo[vehicle.id].killedBy = reason;
        SendArena(ArenaUpdate::VehicleStatistics, OC::Tup{std::uint32_t(killer), killerVehicle->kills});
    }
    else if (killerVehicle && killerVehicle != &vehicle)
    {
        ++killerVehicle->tkills;
    }
    // Without a killer the victim names itself, so that the client knows both ids.
    const EntityID named = killerVehicle ? killer : vehicle.id;
    SendArena(ArenaUpdate::VehicleKilled,
              OC::Tup{std::uint32_t(vehicle.id), std::uint32_t(named), std::uint32_t(reason)});
}

void Arena::Teleport(ArenaVehicle& vehicle, const Vector3& position, float yaw)
{
    // The position is brought inside the field first, because PlaceOnGround at the end works on
    // the vehicle where it then stands.
    vehicle.position = setup.map->ClampToField(position);
    vehicle.yaw = yaw;
    // Speed and contacts belong to the old place; kept, they would carry over into the movement at
    // the new one.
    vehicle.speed = 0.f;
    vehicle.movingSpeed = 0.f;
    vehicle.againstEdge = false;
    vehicle.againstObstacle = false;
    PlaceOnGround(vehicle);
}

void Arena::CoolConsumables(ArenaVehicle& vehicle, float seconds)
{
    // A time of zero or less would be over by the next tick, so it is refused before a slot is
    // touched.
    if (seconds <= 0.f)
    {
        throw std::runtime_error("a cool-down lasts a while");
    }
    for (ConsumableSlot& slot : vehicle.consumables)
    {
        // Empty and used-up slots are passed over. The others start the given time afresh, even
        // those that are already cooling or active.
        if (slot.descriptor != 0 && slot.count > 0)
        {
            slot.stage = ConsumableSlot::Cooldown;
            slot.timeLeft = seconds;
            SendConsumable(vehicle, slot);
        }
    }
}

void Arena::UseConsumable(ArenaVehicle& vehicle, std::int32_t value)
{
    // The order packs two numbers: the kind of consumable in the low 16 bits and the module to
    // treat above them. 327682 is 5 * 65536 + 2, so kind 2 for extra 5.
    const int kind = value & 0xFFFF;
    const int extra = value >> 16;
    const auto slot = std::ranges::find_if(
        vehicle.consumables, [kind](const ConsumableSlot& s) { return s.descriptor != 0 && s.kind == kind; });
    if (slot == vehicle.consumables.end() || slot->count <= 0 || slot->stage == ConsumableSlot::Cooldown ||
        !vehicle.IsAlive())
    {
        // Each refusal is logged, but only a consumable that the vehicle does not carry is worth a
        // warning; an empty or cooling slot is ordinary play.
        callLog.push_back("refused consumable " + std::to_string(value));
        if (slot == vehicle.consumables.end())
        {
            ZR_WARNING("the player used the consumable %d, which its vehicle does not carry\n", kind);
        }
        return;
    }
    const Equipment* definition =
        VehicleCache::Instance()->FindEquipment(ItemCompactDescr(slot->descriptor).GetItemId());
    // Whether a kit mends everything or just the chosen module depends on its definition, not on
    // the small or large kind. Without a definition only the chosen one is mended.
    const bool all = definition && definition->repairAll;
    const auto fix = [&](bool crew) {
        // The modules are gathered first because RepairModule erases them from the very map that
        // this loop walks.
        std::vector<int> fixed;
        for (const auto& [module, state] : vehicle.modules)
        {
            if (IsCrew(module) == crew && (all || module == extra))
            {
                fixed.push_back(module);
            }
        }
        for (const int module : fixed)
        {
            RepairModule(vehicle, module);
        }
    };
    switch (kind)
    {
    case Equipment::HandExtinguisher:
    case Equipment::AutoExtinguisher:
        if (vehicle.isBurning)
        {
            vehicle.isBurning = false;
            SendDamageCode(vehicle, kFireStopped, EXTRA_FUEL_TANK, 0);
        }
        break;
    case Equipment::SmallMedkit:
    case Equipment::LargeMedkit:
        fix(true);
        break;
    case Equipment::SmallRepairKit:
    case Equipment::LargeRepairKit:
        fix(false);
        break;
    case Equipment::LargeRecoverKit:
    case Equipment::SmallRecoverKit:
    {
        // Recovery kits mend devices and crew alike and ignore the chosen module. This list hides
        // the flag of the same name, and it is a copy for the same reason as in the helper above.
        std::vector<int> all;
        for (const auto& [module, state] : vehicle.modules)
        {
            all.push_back(module);
        }
        for (const int module : all)
        {
            RepairModule(vehicle, module);
        }
        if (vehicle.isBurning)
        {
            vehicle.isBurning = false;
            SendDamageCode(vehicle, kFireStopped, EXTRA_FUEL_TANK, 0);
        }
        break;
    }
    default:
        break;
    }
    // Recovery kits come back after their cool-down, whatever their definition says.
    const bool recovers = kind == Equipment::LargeRecoverKit || kind == Equipment::SmallRecoverKit;
    // A reusable kit keeps its count and cools down; any other, including one without a
    // definition, loses one of its count and is refused once that reaches zero. This happens even
    // if there was nothing to mend.
    if (definition && (definition->reusable || recovers))
    {
        slot->stage = ConsumableSlot::Cooldown;
        slot->timeLeft = definition->cooldownTime > 0.f ? definition->cooldownTime : kKitCooldown;
    }
    else
    {
        slot->count -= 1;
    }
    callLog.push_back("used consumable " + std::to_string(kind));
    SendConsumable(vehicle, *slot);
}

// The player's commands

void Arena::OnMoveWith(std::uint16_t flags)
{
    callLog.push_back("vehicle_moveWith " + std::to_string(flags));
    Player().movementFlags = flags;
}

void Arena::OnTrackPoint(const Vector3& point)
{
    // The aim point stays in force until the next one, OnStopTracking or the vehicle's death.
    Player().isTracking = true;
    Player().aimPoint = point;
}

void Arena::OnStopTracking()
{
    Player().isTracking = false;
}

void Arena::OnShoot()
{
    const bool fired = Fire(Player());
    callLog.push_back(fired ? "vehicle_shoot" : "vehicle_shoot refused");
}

void Arena::OnTeleport(const Vector3& position, float yaw)
{
    ArenaVehicle& own = Player();
    // One infinite or undefined number would spread through the position and everything computed
    // from it, so the whole order is refused, as it is for a wreck.
    const bool valid =
        std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z) && std::isfinite(yaw);
    const bool moved = valid && own.IsAlive();
    callLog.push_back(moved ? "vehicle_teleport" : "vehicle_teleport refused");
    if (moved)
    {
        Teleport(own, position, yaw);
    }
}

void Arena::OnChangeSetting(std::uint8_t code, std::int32_t value)
{
    callLog.push_back("vehicle_changeSetting " + std::to_string(code) + " " + std::to_string(value));
    ArenaVehicle& own = Player();
    // For the two shell settings the value is a shell's descriptor, while currentShell and
    // nextShell hold places in the ammunition list, hence the subtraction of begin() below.
    const auto shell =
        std::ranges::find_if(own.ammunition, [value](const ShellStock& a) { return a.descriptor == value; });
    switch (code)
    {
    case kCurrentShell:
        // Choosing the shell that is already in the gun does not start a reload, though the choice
        // is still confirmed to the client.
        if (shell != own.ammunition.end() && shell - own.ammunition.begin() != own.currentShell)
        {
            // A new kind goes into the gun after a reload.
            own.currentShell = int(shell - own.ammunition.begin());
            own.clipLeft = own.spec->clipSize;
            own.reloadLeft = own.spec->reloadTime;
            ReportReload(own);
        }
        if (shell != own.ammunition.end())
        {
            Avatar().updateVehicleSetting(kCurrentShell, value);
        }
        else
        {
            ZR_WARNING("the player chose the shell %d, which its vehicle does not carry\n", value);
        }
        break;
    case kNextShell:
        // An unknown descriptor leaves the earlier choice standing.
        own.nextShell = shell != own.ammunition.end() ? int(shell - own.ammunition.begin()) : own.nextShell;
        break;
    case kUseConsumable:
        UseConsumable(own, value);
        break;
    case kReloadClip:
        // A full clip is left alone, so the order cannot cost a needless reload. Otherwise the
        // clip counts as full at once, and reloadLeft holds the time still to wait.
        if (own.clipLeft < own.spec->clipSize && own.IsAlive())
        {
            own.clipLeft = own.spec->clipSize;
            own.reloadLeft = own.spec->reloadTime;
            ReportReload(own);
        }
        break;
    default:
        ZR_WARNING("the player changed the unknown setting %d to %d\n", int(code), value);
        break;
    }
}

// Bases: the enemies of a base's team capture it while they stand in its circle and nobody hits them.

void Arena::UpdateBases(float dt)
{
    constexpr float kPointsPerVehicleSecond = 1.f;
    constexpr int kCaptured = 100;
    for (const int team : {1, 2})
    {
        const ArenaMapData::Circle& circle = setup.map->GetTeam(team).base;
        BaseCapture& base = bases[team - 1];
        // HoldBase sets this; counting here as well would overwrite the script's points.
        if (base.scripted)
        {
            continue;
        }
        std::vector<ArenaVehicle*> capturers;
        ArenaVehicle* disturber = nullptr;
        bool disturbed = false;
        for (const auto& vehicle : vehicles)
        {
            const Vector3 offset = vehicle->position - circle.centre;
            // Height plays no part, the edge counts as inside, and comparing squares saves the
            // root.
            const bool inside = offset.x * offset.x + offset.z * offset.z <= circle.radius * circle.radius;
            if (inside && vehicle->IsAlive() && vehicle->team != team)
            {
                capturers.push_back(vehicle.get());
                // One capturer hit recently disturbs the capture for all of them, whoever hit it.
                // Only a shooter of the base's own team can be credited, and the first one found
                // is.
                disturbed = disturbed || vehicle->wasHitRecently;
                ArenaVehicle* by = vehicle->wasHitRecently ? Find(vehicle->hitBy) : nullptr;
                if (!disturber && by && by->team == team)
                {
                    disturber = by;
                }
            }
        }
        // A capturer destroyed in the circle takes the points with it, as a hit on it would: its wreck no longer
        // captures, and what the capture had come to is undone.
        for (const EntityID id : base.capturers)
        {
            const ArenaVehicle* was = Find(id);
            if (was && !was->IsAlive())
            {
                disturbed = true;
                ArenaVehicle* by = was->hitBy != 0 ? Find(was->hitBy) : nullptr;
                if (!disturber && by && by->team == team)
                {
                    disturber = by;
                }
            }
        }
        base.capturers.clear();
        for (const ArenaVehicle* capturer : capturers)
        {
            base.capturers.push_back(capturer->id);
        }
        const bool stopped = capturers.empty() || disturbed;
        if (stopped)
        {
            // The defender whose hit stopped the capture undid the points that it had come to.
            if (disturbed && disturber)
            {
                // Progress is set to zero right after, so a hit that counts as recent for several
                // ticks is credited once. At 37.6 the defender gets 37.
                disturber->droppedCapturePoints += int(base.progress);
            }
            // Only a disturbance undoes the points; a circle that has merely emptied keeps them.
            base.progress = disturbed ? 0.f : base.progress;
        }
        else
        {
            // Three capturers gain 0.3 points in a tick of 0.1 seconds, and each is credited with
            // 0.1. The last gain is cut to what is left up to 100, so the shares never add up to
            // more than the base held.
            const float gained =
                std::min(float(kCaptured) - base.progress, kPointsPerVehicleSecond * float(capturers.size()) * dt);
            base.progress += gained;
            for (ArenaVehicle* capturer : capturers)
            {
                capturer->capturePoints += gained / float(capturers.size());
            }
        }
        const int points = int(base.progress);
        // Progress moves in fractions, but the clients are told only when the whole points or the
        // stopped flag change.
        if (points != base.points || stopped != base.stopped)
        {
            base.points = points;
            base.stopped = stopped;
            SendArena(ArenaUpdate::BasePoints, OC::Tup{team, 0, points, stopped});
        }
        if (points >= kCaptured && !outcome)
        {
            SendArena(ArenaUpdate::BaseCaptured, OC::Tup{team, 0});
            // The winner is the other team: 3 - 1 is 2, and 3 - 2 is 1.
            Finish(3 - team, FinishReason::Base);
        }
    }
}

void Arena::HoldBase(int team, int points, bool stopped)
{
    constexpr int kCaptured = 100;
    if (team != 1 && team != 2)
    {
        throw std::runtime_error("a base belongs to team 1 or 2");
    }
    BaseCapture& base = bases[team - 1];
    base.scripted = true;
    base.points = std::clamp(points, 0, kCaptured);
    // Keeps the fractional progress in step with the points that the script set.
    base.progress = float(base.points);
    base.stopped = stopped;
    SendArena(ArenaUpdate::BasePoints, OC::Tup{team, 0, base.points, stopped});
    if (base.points >= kCaptured && !outcome)
    {
        SendArena(ArenaUpdate::BaseCaptured, OC::Tup{team, 0});
        Finish(3 - team, FinishReason::Base);
    }
}

void Arena::FinishNow(int winner)
{
    // Passes Time as the reason without looking at the battle's clock.
    Finish(winner, FinishReason::Time);
}
} // namespace DevServer
