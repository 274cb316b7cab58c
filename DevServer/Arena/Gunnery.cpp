// The gun: aiming, dispersion, firing, shells in flight, and what they do where they land.

#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Components/Shell.h"
#include "Classes/Common/Items/Effects/ShotEffectDict.h"
#include "Classes/Common/Items/Unset.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Maps/ArenaMap.h"
#include "DevServer/Arena/ArenaShell.h"
#include "DevServer/Arena/DamageCodes.h"
#include "Libs/ballistics/ShotAngles.h"
#include "Libs/math/Angle.h"

#include <algorithm>
#include <cmath>

using NQ::Vector3;

namespace DevServer
{
namespace
{
// Carries a shot from the gunner's aim to the health it costs. Each tick Aim turns the gun,
// shrinks the spread, runs the reload and releases the waiting shells of a burst, while Fire
// checks that the gun is ready and starts a burst; both launch through LaunchShell. FlyShells
// moves what was launched and hands a hit to ResolveHit, which settles armour and modules before
// health. Health is lost through ApplyDamage, which calls CountDamage for the statistics before it
// kills or reports; an ammunition explosion in RollCriticals goes to CountDamage directly. The
// burst, reload and dispersion fields of the vehicle tie the steps together, and the dice all come
// from the arena's one generator, chance.
constexpr float kFlightSeconds = 6.f; // a shell that has hit nothing by then is gone
constexpr int kFlightSteps = 4;       // segments of a tick's flight, so that the arc is followed
constexpr float kPiercedDepth = 0.8f; // metres of a shell's path through a component that a segment shows
constexpr float kCriticalChance = 0.35f;
constexpr float kDestroyChance = 0.15f;
constexpr float kFireChance = 0.12f;
constexpr float kSplashShare = 0.35f;        // of a shell's damage that an explosion on the armour still does
constexpr float kDefaultRicochetCos = 0.34f; // about 70 degrees from the normal

float Or(float value, float otherwise)
{
    return IsSet(value) ? value : otherwise;
}

// Looks the effects up by name. A null shell and a name that is not found both give 0, so a caller
// cannot tell them from a real index 0. The index is cut to eight bits.
std::uint8_t EffectsIndexOf(const Shell* shell)
{
    if (!shell)
    {
        return 0;
    }
    for (const auto& effects : VehicleCache::Instance()->GetShotEffects())
    {
        if (effects && effects->name == shell->effects && IsSet(effects->index))
        {
            return static_cast<std::uint8_t>(effects->index);
        }
    }
    return 0;
}

// Two values are the power up to 100 m and from 500 m on, with a straight line between them. With
// 200 and 150, a shell that has flown 300 m has a share of (300 - 100) / 400 = 0.5 and pierces
// 175. A single value holds at any distance, and an empty list counts as 100.
float PiercingPower(const Shot& shot, float distance)
{
    if (shot.piercingPower.empty())
    {
        return 100.f;
    }
    if (shot.piercingPower.size() < 2)
    {
        return shot.piercingPower.front();
    }
    const float share = std::clamp((distance - 100.f) / 400.f, 0.f, 1.f);
    return shot.piercingPower[0] + (shot.piercingPower[1] - shot.piercingPower[0]) * share;
}

/// A segment's coordinate as a share of its component's box.
std::uint64_t BoxShare(float value, float low, float high)
{
    // A box without extent on this axis gives 0 rather than a division by zero, and a point
    // outside the box is pinned to its nearest face. In a box from -2 to 2, the value 1 is a share
    // of 0.75 and becomes 191.
    const float share = high > low ? (value - low) / (high - low) : 0.f;
    return static_cast<std::uint64_t>(std::clamp(std::lround(share * 255.f), 0L, 255L));
}

// Packs eight bytes, lowest first: result, component, three for the start and three for the end.
// The points must be in the same frame as the box, and the result must fit its byte or it would
// spill into the component.
std::uint64_t Segment(ShotResultCode result, Component component, const NQ::BoundingBox& box, const Vector3& start,
                      const Vector3& end)
{
    // Each point goes as x, then the client's z, which is our y (up), then the client's y, which is our z (forward).
    const Vector3& low = box.minBounds();
    const Vector3& high = box.maxBounds();
    return std::uint64_t(result) | std::uint64_t(component) << 8 | BoxShare(start.x, low.x, high.x) << 16 |
           BoxShare(start.y, low.y, high.y) << 24 | BoxShare(start.z, low.z, high.z) << 32 |
           BoxShare(end.x, low.x, high.x) << 40 | BoxShare(end.y, low.y, high.y) << 48 |
           BoxShare(end.z, low.z, high.z) << 56;
}
} // namespace

// Dispersion is a multiple of the gun's own angle, and 1 is fully aimed. The movements add up as
// the root of their squares, so one large movement outweighs several small ones. Taking the larger
// of target and decayed value makes the circle open at once but close gradually: at 3, with an
// aiming time of 2 s, a standing vehicle is at about 2.85 after 0.1 s.
float Arena::DispersionNow(const ArenaVehicle& vehicle, float dt) const
{
    const VehicleSpec& spec = *vehicle.spec;
    const float turret = vehicle.isTracking ? spec.turretTurnSpeed : 0.f;
    const float moving = spec.movementDispersionFactor * vehicle.movingSpeed;
    const float turning = spec.rotationDispersionFactor * vehicle.turnSpeed;
    const float target = std::sqrt(1.f + moving * moving + turning * turning +
                                   (spec.turretDispersionFactor * turret) * (spec.turretDispersionFactor * turret));
    // The floor of 0.1 s keeps a zero aiming time from dividing by zero.
    const float decayed = vehicle.dispersion * std::exp(-dt / std::max(spec.aimingTime, 0.1f));
    return std::max(target, decayed);
}

// A factor on the time that passes, not on the time needed: at 0.8, a reload of 10 s takes 12.5 s.
float Arena::LoadingRate(const ArenaVehicle& vehicle)
{
    return vehicle.StateOf(EXTRA_LOADER_1) == ModuleState::Destroyed ? 0.8f : 1.f;
}

// reloadLeft counts seconds of work at the full rate, so it is divided by the rate to give the
// seconds that really remain: 8 left at 0.8 are 10 on the clock. The rate is kept so that Aim can
// tell when the figure sent has gone stale.
void Arena::ReportReload(ArenaVehicle& vehicle)
{
    vehicle.reportedLoadingRate = LoadingRate(vehicle);
    Avatar().updateVehicleGunReloadTime(vehicle.id, vehicle.reloadLeft / vehicle.reportedLoadingRate);
}

// Turning needs a living, unfrozen vehicle that is tracking, but the dispersion, the reload and a
// burst already begun run on regardless.
void Arena::Aim(ArenaVehicle& vehicle, float dt)
{
    const VehicleSpec& spec = *vehicle.spec;
    const bool gunWorks = vehicle.IsAlive() && !vehicle.isFrozen;
    if (gunWorks && vehicle.isTracking)
    {
        const ShellStock* ammunition = vehicle.CurrentAmmunition();
        // The same fallbacks as in LaunchShell, so that the angles are worked out for the arc that
        // the shell will really fly. Change them together.
        const float speed = ammunition ? Or(ammunition->shot->speed, 500.f) : 500.f;
        const float gravity = ammunition ? Or(ammunition->shot->gravity, 9.81f) : 9.81f;
        const float* wanted =
            kv_getShotAngles(spec.hullPosition + spec.turretPosition, spec.gunPosition, vehicle.World(), speed, gravity,
                             vehicle.turretYaw, vehicle.gunPitch, vehicle.aimPoint, true);
        const ModuleState::State rotator = vehicle.StateOf(EXTRA_TURRET_ROTATOR);
        const float turretSpeed = rotator == ModuleState::Destroyed ? 0.f
                                  : rotator == ModuleState::Damaged ? spec.turretTurnSpeed * 0.5f
                                                                    : spec.turretTurnSpeed;
        const float yawStep = turretSpeed * dt;
        // The gap is wrapped before it is clamped, so that the turret takes the short way round:
        // from 3.0 to -3.0 radians the plain difference is -6, the wrapped one about 0.28.
        const float yawGap = Angle::normalise(wanted[0] - vehicle.turretYaw);
        vehicle.turretYaw = Angle::normalise(vehicle.turretYaw + std::clamp(yawGap, -yawStep, yawStep));
        const float pitchStep = spec.gunTurnSpeed * dt;
        // Held within the gun's limits before the step is taken, so that a target out of reach
        // leaves the gun resting at its limit.
        const float pitch = std::clamp(wanted[1], spec.minPitch, spec.maxPitch);
        vehicle.gunPitch += std::clamp(pitch - vehicle.gunPitch, -pitchStep, pitchStep);
    }
    vehicle.dispersion = DispersionNow(vehicle, dt);

    // Noted before the time is taken off, so that the tick on which the reload runs out is
    // recognised, and reported, just once.
    const bool loading = vehicle.reloadLeft > 0.f;
    vehicle.reloadLeft = std::max(0.f, vehicle.reloadLeft - dt * LoadingRate(vehicle));
    if (&vehicle == &Player())
    {
        // The client counts the reload down by itself, but only this tells it that the gun is loaded; and a loader
        // put out of action or back meanwhile changes the seconds that its count must show.
        if (loading && vehicle.reloadLeft <= 0.f)
        {
            Avatar().updateVehicleGunReloadTime(vehicle.id, 0.f);
        }
        else if (vehicle.reloadLeft > 0.f && LoadingRate(vehicle) != vehicle.reportedLoadingRate)
        {
            ReportReload(vehicle);
        }
    }
    // The timer runs only while shells of a burst are waiting, because the second half is not
    // evaluated otherwise. LaunchShell sets it anew, so a tick releases at most one waiting shell
    // however long it is.
    if (vehicle.burstLeft > 0 && (vehicle.burstTimer -= dt) <= 0.f)
    {
        LaunchShell(vehicle);
    }
}

// Launches the first shell of a burst itself and leaves the others to Aim. It returns false, with
// nothing changed, when any condition fails, a burst still under way among them.
bool Arena::Fire(ArenaVehicle& vehicle)
{
    ShellStock* ammunition = const_cast<ShellStock*>(vehicle.CurrentAmmunition());
    const bool ready = period == Period::Battle && vehicle.IsAlive() && !vehicle.isFrozen &&
                       vehicle.StateOf(EXTRA_GUN) != ModuleState::Destroyed && vehicle.reloadLeft <= 0.f &&
                       vehicle.burstLeft == 0 && ammunition && ammunition->count > 0;
    if (!ready)
    {
        return false;
    }
    const VehicleSpec& spec = *vehicle.spec;
    // The last rounds make a shorter burst: with a burst size of 3 and 2 shells left, two are
    // fired and two are shown.
    const int burst = std::min(spec.burstSize, ammunition->count);
    // Must be set before LaunchShell, which takes one off it and refuses to fire if that brings it
    // below zero.
    vehicle.burstLeft = burst;
    if (InSight(vehicle))
    {
        VehicleCalls(vehicle).showShooting(static_cast<std::uint8_t>(burst));
    }
    LaunchShell(vehicle);

    // The clip counts bursts, not shells. A clip of 4 gives three short intervals and then the
    // full reload; a clip of 1 reloads fully after each call.
    if (--vehicle.clipLeft <= 0)
    {
        vehicle.clipLeft = spec.clipSize;
        vehicle.reloadLeft = spec.reloadTime;
    }
    else
    {
        vehicle.reloadLeft = spec.clipInterval;
    }
    // The reload is counted from the first shell, so the time that the rest of the burst takes is
    // added: three shells 0.1 s apart add 0.2 s.
    vehicle.reloadLeft += float(burst - 1) * spec.burstInterval;
    if (&vehicle == &Player())
    {
        // Comes after the burst's share has been added and the first shell taken from the stock,
        // so that both figures sent are current.
        ReportReload(vehicle);
        SendAmmo(vehicle, *ammunition);
    }
    return true;
}

// Spends one shell of the current burst and puts it in the air. If the ammunition is gone by the
// time a waiting shell is due, the rest of the burst is dropped.
void Arena::LaunchShell(ArenaVehicle& vehicle)
{
    // The cast is needed because the stock's count is lowered below.
    ShellStock* ammunition = const_cast<ShellStock*>(vehicle.CurrentAmmunition());
    if (!ammunition || ammunition->count <= 0 || --vehicle.burstLeft < 0)
    {
        vehicle.burstLeft = 0;
        return;
    }
    vehicle.burstTimer = vehicle.spec->burstInterval;
    --ammunition->count;
    ++vehicle.shots;
    const Shot& shot = *ammunition->shot;

    // The spread: an angle within the dispersion cone, denser toward its middle.
    // A training bot that is bidden to fire at the player is meant to hit him.
    const float cone = vehicle.shootingAtPlayer ? 0.f : vehicle.spec->dispersionAngle * vehicle.dispersion;
    // The deviation is half the cone, so about two shots in three fall within its inner half. The
    // roughly one in twenty that would fall outside is brought back to the rim by the cap of 1.
    std::normal_distribution<float> around(0.f, 0.5f);
    std::uniform_real_distribution<float> turn(0.f, Angle::kTurn);
    const float off = std::min(std::fabs(around(chance)), 1.f) * cone;
    const float roll = turn(chance);
    Vector3 direction = vehicle.BarrelDirection();
    // Side and up span the plane across the barrel, and roll picks a direction in it. The barrel
    // must not point straight up or down, where this product has no length.
    Vector3 side = direction.crossProduct({0.f, 1.f, 0.f});
    side.normalise();
    Vector3 up = side.crossProduct(direction);
    // The offset is added to a unit vector, so off is strictly a tangent; at the small angles of a
    // gun it equals the angle. The sum is a little too long, hence the normalising before it is
    // multiplied by the speed.
    direction += (side * std::cos(roll) + up * std::sin(roll)) * off;
    direction.normalise();

    auto shell = std::make_unique<FlyingShell>();
    shell->id = ++lastShotId;
    // The shooter is kept by id and looked up again in flight, while the shot is kept as a plain
    // pointer and so must outlive the shell.
    shell->shooter = vehicle.id;
    shell->shot = &shot;
    shell->effectsIndex = EffectsIndexOf(shot.shell);
    shell->position = vehicle.Muzzle();
    shell->velocity = direction * Or(shot.speed, 500.f);
    shell->gravity = Or(shot.gravity, 9.81f);
    shell->timeLeft = kFlightSeconds;
    if (InSight(vehicle))
    {
        Avatar().showTracer(vehicle.id, shell->id, shell->effectsIndex, shell->position, shell->velocity,
                            shell->gravity);
    }
    // The next shot spreads the more.
    const float after = vehicle.spec->afterShotDispersion;
    // Added as the root of squares and only after this shell's direction was drawn: from 1, with 3
    // for the shot, the next starts from about 3.16. DispersionNow then lets it shrink again.
    vehicle.dispersion = std::sqrt(vehicle.dispersion * vehicle.dispersion + after * after);
    shells.push_back(std::move(shell));
}

// Shells of a burst that are yet to leave the gun count as well: two in the air and two waiting
// make four.
int Arena::ShellsInFlight() const
{
    int count = static_cast<int>(shells.size());
    for (const auto& vehicle : vehicles)
    {
        count += std::max(vehicle->burstLeft, 0);
    }
    return count;
}

// Splits the tick into straight segments and tests each for a hit. A shell that runs out of time
// is dropped without a message or an explosion.
void Arena::FlyShells(float dt)
{
    const float step = dt / kFlightSteps;
    for (auto& shell : shells)
    {
        for (int i = 0; i < kFlightSteps && shell->timeLeft > 0.f; ++i)
        {
            const Vector3 gravity(0.f, -shell->gravity, 0.f);
            const Vector3 next = shell->position + shell->velocity * step + gravity * (0.5f * step * step);
            const ArenaVehicle* shooter = Find(shell->shooter);
            const auto hit = collisions.RayTest(shell->position, next, shooter);
            // A column or a tree that the shell meets first falls away from it, a fragile breaks, and the shell
            // flies on.
            const Vector3 end = hit ? hit->point : next;
            while (const auto struck = destructibles->OnSegment(shell->position, end))
            {
                KnockOver(struck->first, std::atan2(shell->velocity.x, shell->velocity.z));
            }
            if (hit)
            {
                // The last stretch has to be added before ResolveHit, which works out the piercing
                // power from the distance flown.
                shell->travelled += (hit->point - shell->position).length();
                ResolveHit(*shell, *hit);
                // Marks the shell for the sweep at the end; erasing it here would invalidate the
                // loop over the list.
                shell->timeLeft = 0.f;
                break;
            }
            shell->travelled += (next - shell->position).length();
            shell->position = next;
            // Follows the move, whose half-step term already holds this step's fall. Done first,
            // it would make the shell drop three times as far in the step as gravity takes it.
            shell->velocity += gravity * step;
            shell->timeLeft -= step;
        }
    }
    std::erase_if(shells, [](const auto& shell) { return shell->timeLeft <= 0.f; });
}

// Sends only the picture of a shot: no shell flies and no health is lost. An explosion needs no
// target, but a hit does, and its shooter may be null, which is sent as 0.
void Arena::ShowScriptedShot(const ScriptedShot& shot)
{
    const std::int32_t id = ++lastShotId;
    if (shot.kind == ScriptedShot::Kind::Explosion)
    {
        Avatar().explodeProjectile(id, shot.effectsIndex, shot.material, shot.point, shot.velocity, 0);
        return;
    }
    // Down onto the middle of the hull's top.
    const ArenaVehicle& target = *shot.target;
    const NQ::BoundingBox& box = target.spec->boxes[int(Component::Hull)];
    const Vector3 middle = (box.minBounds() + box.maxBounds()) * 0.5f;
    const Vector3 top(middle.x, box.maxBounds().y, middle.z);
    const std::uint64_t segment = Segment(ShotResultCode(shot.result), Component::Hull, box, top, middle);
    VehicleCalls(target).showDamageFromShot(shot.shooter ? shot.shooter->id : 0, {segment}, shot.effectsIndex);
}

// The order matters: armour is judged first, then modules, then the client is shown the hit, and
// last the health goes. The values noted before the modules are rolled serve to tell afterwards
// what this shell changed.
void Arena::ResolveHit(FlyingShell& shell, const CollisionWorld::Hit& hit)
{
    ArenaVehicle* shooter = Find(shell.shooter);
    ArenaVehicle* victim = hit.vehicle;
    const ::Shell* definition = shell.shot->shell;
    const bool isExplosive = definition && (definition->kind == ::Shell::HIGH_EXPLOSIVE);
    if (!victim)
    {
        const bool inWater = !hit.isObstacle && setup.map->GetWaterDepth(hit.point.x, hit.point.z) > 0.f;
        // An obstacle goes before water, so a wall standing in a lake still shows stone.
        const std::uint8_t material = hit.isObstacle ? kStone : inWater ? kWater : kGround;
        Avatar().explodeProjectile(shell.id, shell.effectsIndex, material, hit.point, shell.velocity, 0);
        if (isExplosive)
        {
            Explode(shell, hit.point, nullptr);
        }
        return;
    }
    Avatar().stopTracer(shell.id, hit.point);
    // A wreck stops the shell, but the hit is not counted and an explosive shell does not burst on
    // it. The same holds once the shooter can no longer be found.
    if (!victim->IsAlive() || !shooter)
    {
        return;
    }
    ++shooter->hits;
    ++victim->directHitsReceived;

    // Which plate: the hit's normal in the vehicle's frame tells front, side and rear.
    Matrix toVehicle;
    toVehicle.invert(victim->World());
    const Vector3 localNormal = toVehicle.applyVector(hit.normal);
    // 0 is front, 1 side and 2 rear, by the larger of the two level parts: a normal with x 0.6 and
    // z 0.4 is a side. The armour arrays must keep this order.
    const int face = std::fabs(localNormal.z) >= std::fabs(localNormal.x) ? (localNormal.z > 0.f ? 0 : 2) : 1;
    int thickness = 20;
    switch (hit.component)
    {
    case Component::Hull:
        thickness = victim->spec->hullArmor[face];
        break;
    case Component::Turret:
        thickness = victim->spec->turretArmor[face];
        break;
    case Component::Gun:
        thickness = 40;
        break;
    case Component::Chassis:
        thickness = 20;
        break;
    }
    Vector3 direction = shell.velocity;
    direction.normalise();
    // 1 is a square hit. The floor of 0.05 keeps the division by the cosine below within twenty
    // times the plate's thickness.
    const float cosine = std::clamp(-direction.dotProduct(hit.normal), 0.05f, 1.f);
    // Turns the shell toward the normal, but not past it. At 60 degrees with 5 degrees of
    // normalisation, 100 of armour counts as about 174 instead of 200.
    const float normalised =
        std::cos(std::max(0.f, std::acos(cosine) - (definition ? definition->normalizationAngle : 0.f)));
    const float ricochetCos =
        definition && definition->ricochetAngleCos > 0.f ? definition->ricochetAngleCos : kDefaultRicochetCos;
    std::uniform_real_distribution<float> spread(-1.f, 1.f);
    const float piercingSpread = definition ? definition->piercingPowerSpread : 0.25f;
    const float piercing = PiercingPower(*shell.shot, shell.travelled) * (1.f + piercingSpread * spread(chance));
    // Judged on the angle before normalisation. Explosive shells do not bounce.
    const bool ricochet = !isExplosive && cosine < ricochetCos;
    const bool pierced = !ricochet && piercing >= float(thickness) / normalised;

    const float armorDamage = definition && IsSet(definition->armorDamage) ? definition->armorDamage : 100.f;
    const float damageSpread = definition ? definition->damageSpread : 0.25f;
    int damage = 0;
    ShotResultCode result = ricochet ? kRicochet : kNotPierced;
    if (pierced)
    {
        damage = int(std::lround(armorDamage * (1.f + damageSpread * spread(chance))));
        result = kPierced;
    }
    else if (isExplosive)
    {
        // Each point of thickness takes off a hundredth, so plates of 100 or more stop it all.
        // With a damage of 400 on a plate of 40, it does 400 * 0.35 * 0.6 = 84.
        damage = int(std::lround(armorDamage * kSplashShare * std::max(0.f, 1.f - float(thickness) / 100.f)));
        result = damage > 0 ? kHitWithoutPiercing : kNotPierced;
    }

    const std::size_t modulesBefore = victim->modules.size();
    const bool wasBurning = victim->isBurning;
    const int healthBefore = victim->health;
    if (pierced)
    {
        // May already kill the victim through its ammunition. ApplyDamage further down then turns
        // the shell's own damage away, so that it is not counted on top.
        RollCriticals(*victim, shooter, hit.component,
                      definition && IsSet(definition->deviceDamage) ? definition->deviceDamage : armorDamage);
        result = victim->modules.size() > modulesBefore ? kCriticalHit : result;
    }

    // What the victim's client shows, before the health that it loses.
    const Matrix toComponent = [&] {
        Matrix m;
        m.invert(victim->ComponentWorld(hit.component));
        return m;
    }();
    const Vector3 start = toComponent.applyPoint(hit.point);
    // A ricochet marks a single point. Both ends are brought into the component's own frame, which
    // its box is measured in.
    const Vector3 end = toComponent.applyPoint(hit.point + direction * (ricochet ? 0.f : kPiercedDepth));
    const std::uint64_t segment = Segment(result, hit.component, victim->spec->boxes[int(hit.component)], start, end);
    // Holds the damage as rolled, before ApplyDamage limits it to the health that is left.
    lastHit = HitReport{victim->id, shooter->id, hit.component, segment, damage};
    if (InSight(*victim))
    {
        VehicleCalls(*victim).showDamageFromShot(shooter->id, {segment}, shell.effectsIndex);
    }
    if (victim == &Player())
    {
        // The world yaw along which the shell came, from the shooter to the victim; the client turns it round to
        // point back at the shooter.
        const Vector3 along = victim->position - shooter->position;
        Avatar().showOwnVehicleHitDirection(std::atan2(along.x, along.z), damage > 0);
    }
    victim->wasHitRecently = true;
    victim->hitBy = shooter->id;
    if (pierced)
    {
        ++shooter->piercings;
        ++victim->piercingsReceived;
    }
    else if (damage == 0)
    {
        ++victim->noDamageDirectHitsReceived;
    }
    if (damage > 0)
    {
        if (shooter->team != victim->team)
        {
            ++shooter->dealtTo[victim->id].piercings;
        }
        ApplyDamage(*victim, damage, shooter, kByShot);
    }
    if (isExplosive)
    {
        // The victim is named so that Explode passes it over; it has had its damage from the hit
        // itself.
        Explode(shell, hit.point, victim);
    }

    if (shooter == &Player())
    {
        // Put together after the damage is done, so that fire, kill and modules show in the
        // victim's state.
        std::uint32_t flags = shooter->hits == 1 ? kResultFirstHit : 0;
        flags |= ricochet ? kResultRicochet : 0;
        flags |= !pierced && damage == 0 && !ricochet ? kResultNotPierced : 0;
        flags |= damage > 0 ? kResultDamaged : 0;
        // More than a quarter of full health: with 1000, from 251 on.
        flags |= damage > victim->spec->maxHealth / 4 ? kResultHeavyDamage : 0;
        flags |= victim->modules.size() > modulesBefore ? kResultDeviceDamaged : 0;
        flags |= victim->isBurning && !wasBurning ? kResultFire : 0;
        flags |= healthBefore > 0 && victim->health <= 0 ? kResultKilled : 0;
        // Health below zero is the mark that RollCriticals leaves when the ammunition goes up;
        // ApplyDamage itself stops at zero.
        flags |= victim->health < 0 ? kResultAmmoExploded : 0;
        flags |= victim->team == shooter->team ? kResultAlly : 0;
        // The id fills the low half and the flags the high half. Going through 32 unsigned bits
        // keeps a negative id from running over into the flags.
        Avatar().showShotResults({std::uint64_t(std::uint32_t(victim->id)) | std::uint64_t(flags) << 32});
    }
}

// Harms whatever living vehicle is in the radius, whichever its side, the shooter included. The
// damage falls off in a straight line with the distance to the vehicle's position: with 400 and a
// radius of 4 m, one at 2 m loses 400 * 0.35 * 0.5 * 0.5 = 35. A missing or zero radius means no
// blast.
void Arena::Explode(const FlyingShell& shell, const Vector3& point, ArenaVehicle* direct)
{
    const ::Shell* definition = shell.shot->shell;
    const float radius = definition ? Or(definition->explosionRadius, 0.f) : 0.f;
    if (radius <= 0.f)
    {
        return;
    }
    ArenaVehicle* shooter = Find(shell.shooter);
    const float armorDamage = definition && IsSet(definition->armorDamage) ? definition->armorDamage : 100.f;
    for (const auto& vehicle : vehicles)
    {
        const float distance = (vehicle->position - point).length();
        if (vehicle.get() == direct || !vehicle->IsAlive() || distance > radius)
        {
            continue;
        }
        if (InSight(*vehicle))
        {
            VehicleCalls(*vehicle).showDamageFromExplosion(shell.shooter, point, shell.effectsIndex);
        }
        const int damage = int(std::lround(armorDamage * kSplashShare * 0.5f * (1.f - distance / radius)));
        if (damage > 0)
        {
            if (shooter)
            {
                ++shooter->explosionHits;
            }
            ++vehicle->explosionHitsReceived;
            ApplyDamage(*vehicle, damage, shooter, kByShot);
        }
    }
}

// Limits the damage to the health there is, so that the statistics hold what was really lost: a
// hit of 300 on 50 health counts as 50, or 49 on a spared vehicle. One that is spared and down to
// its last point loses nothing. The count comes before Kill, so the final blow is in it.
void Arena::ApplyDamage(ArenaVehicle& victim, int points, ArenaVehicle* attacker, std::uint8_t reason)
{
    if (!victim.IsAlive() || points <= 0)
    {
        return;
    }
    // A training bot wears the player's vehicle down, but never out.
    points =
        std::min(points, IsSparedInTraining(victim, attacker ? attacker->id : 0) ? victim.health - 1 : victim.health);
    if (points <= 0)
    {
        return;
    }
    victim.health -= points;
    victim.wasHitRecently = true;
    CountDamage(victim, points, attacker);
    if (victim.health <= 0)
    {
        Kill(victim, attacker ? attacker->id : 0, reason);
        return;
    }
    SendHealth(victim, attacker ? attacker->id : 0, reason);
}

// Damage to the other team and to the attacker's own are kept apart, and what a vehicle does to
// itself counts only as received. Without an attacker the last known one stays on record.
void Arena::CountDamage(ArenaVehicle& victim, int points, ArenaVehicle* attacker)
{
    victim.damageReceived += points;
    if (attacker && attacker->team != victim.team)
    {
        attacker->damageDealt += points;
        attacker->dealtTo[victim.id].damage += points;
        CreditAssist(victim, points, *attacker);
    }
    else if (attacker && attacker != &victim)
    {
        attacker->tdamageDealt += points;
    }
    victim.hitBy = attacker ? attacker->id : victim.hitBy;
    victim.lastAttacker = attacker ? attacker->id : victim.lastAttacker;
}

// Gives the full points to whoever broke the track and to whoever spotted the victim, in addition
// to the attacker's own. The attacker does not assist himself, and one vehicle is not paid twice
// for the same hit. The spotter must still be alive and see the victim; the tracker need not.
void Arena::CreditAssist(const ArenaVehicle& victim, int points, const ArenaVehicle& attacker)
{
    const bool immobile = victim.StateOf(EXTRA_LEFT_TRACK) == ModuleState::Destroyed ||
                          victim.StateOf(EXTRA_RIGHT_TRACK) == ModuleState::Destroyed;
    ArenaVehicle* tracker = immobile && victim.trackedBy != attacker.id ? Find(victim.trackedBy) : nullptr;
    if (tracker && tracker->team == attacker.team)
    {
        tracker->damageAssistedTrack += points;
        tracker->dealtTo[victim.id].assistedTrack += points;
    }
    ArenaVehicle* spotter = victim.spottedBy != attacker.id ? Find(victim.spottedBy) : nullptr;
    if (spotter && spotter != tracker && spotter->team == attacker.team && spotter->IsAlive() && Sees(*spotter, victim))
    {
        spotter->damageAssistedRadio += points;
        spotter->dealtTo[victim.id].assistedRadio += points;
    }
}

void Arena::RollCriticals(ArenaVehicle& victim, ArenaVehicle* attacker, Component component, float deviceDamage)
{
    // The devices and crew that sit in each component.
    static const std::map<Component, std::vector<int>> kInside = {
        {Component::Chassis, {EXTRA_LEFT_TRACK, EXTRA_RIGHT_TRACK}},
        {Component::Hull, {EXTRA_ENGINE, EXTRA_AMMO_BAY, EXTRA_FUEL_TANK, EXTRA_RADIO, EXTRA_DRIVER, EXTRA_RADIOMAN_1}},
        {Component::Turret,
         {EXTRA_TURRET_ROTATOR, EXTRA_SURVEYING_DEVICE, EXTRA_COMMANDER, EXTRA_GUNNER_1, EXTRA_LOADER_1}},
        {Component::Gun, {EXTRA_GUN}},
    };
    std::uniform_real_distribution<float> roll(0.f, 1.f);
    // Stronger shells break something more often, up to a limit: a device damage of 100 gives 0.35
    // * 1.5 = 0.525, and from 150 on it stays at 0.7.
    if (roll(chance) > kCriticalChance * std::min(2.f, deviceDamage / 100.f + 0.5f))
    {
        return;
    }
    std::vector<int> candidates;
    // at() throws for a component without an entry, so a new component needs one in the table.
    for (const int extra : kInside.at(component))
    {
        const bool present =
            std::ranges::count(victim.spec->devices, extra) || std::ranges::count(victim.spec->crew, extra);
        if (present && victim.StateOf(extra) != ModuleState::Destroyed)
        {
            candidates.push_back(extra);
        }
    }
    if (candidates.empty())
    {
        return;
    }
    const int extra = candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(chance)];
    // Relies on the crew being numbered from EXTRA_COMMANDER upward and the devices below it.
    const bool isCrew = extra >= EXTRA_COMMANDER;
    // Crew have no damaged state here: a hit puts them out. A device that is damaged already is
    // destroyed by its next hit.
    const bool destroy = isCrew || roll(chance) < kDestroyChance || victim.StateOf(extra) == ModuleState::Damaged;
    if (extra == EXTRA_AMMO_BAY && destroy && !IsSparedInTraining(victim, attacker ? attacker->id : 0))
    {
        // The ammunition goes up: the health that was left is the attacker's damage, and it goes below zero, which
        // the client shows as an explosion.
        CountDamage(victim, victim.health, attacker);
        victim.health = -1;
        Kill(victim, attacker ? attacker->id : 0, kByShot);
        return;
    }
    DamageModule(victim, extra, destroy ? ModuleState::Destroyed : ModuleState::Damaged, attacker ? attacker->id : 0);
    // An engine or tank that is merely damaged can catch fire too.
    if ((extra == EXTRA_ENGINE || extra == EXTRA_FUEL_TANK) && roll(chance) < kFireChance)
    {
        Ignite(victim, attacker ? attacker->id : 0);
    }
}
} // namespace DevServer
