/*
 * Turns a turret and gun toward an aim point in steps of about a tenth of a second, and follows
 * the shell's arc to find where a shot would land. In client mode the tick gets an aim point,
 * reports changes of it to the host, solves the angles, moves yaw and then pitch, and publishes a
 * marker. In server mode the tick does no aiming, and each server shot sets the angles and marker
 * instead. Two sets of angles exist: turretYaw and gunPitch jump to each step's result, while the
 * shown ones glide there and feed the marker. Ticks start only once a turret speed is known.
 */
#include "Classes/Battle/Ground/VehicleGunRotator.h"

#include "Classes/Battle/BulletStaff/BulletManager.h"
#include "Classes/Battle/Ground/PlayerController.h"
#include "Classes/Battle/Logic/BattleEvents.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Scene/TankVisualAlive.h"
#include "Classes/Common/Items/Components/Chassi.h"
#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Components/Hull.h"
#include "Classes/Common/Items/Components/Turret.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Utils/Diagnostics/DebugChartControl.h"
#include "Libs/ballistics/ShotAngles.h"

#include <cmath>

namespace
{
constexpr float kPi = 3.14159265f;
constexpr float kTwoPi = 2.0f * kPi;
// Radians within which a yaw counts as standing on a limit, so that rounding does not put it on
// the wrong side.
constexpr float kLimitSlack = 0.00001f;
constexpr float kSliceSeconds = 0.1f;
constexpr float kTolerance = 0.03f;
constexpr float kNoWorldReach = 250.0f;
// Radians beyond a sector's edge over which its pitch limits fade into the basic ones.
constexpr float kBlendWidth = 0.4f;

bool IsSetVector(const NQ::Vector3& point)
{
    return IsAimSet(point.x) && IsAimSet(point.y) && IsAimSet(point.z);
}

// A zero vector comes back unchanged, which avoids a division by zero when two points coincide.
NQ::Vector3 Normalised(const NQ::Vector3& vector)
{
    const float length = vector.length();
    return length > 0.0f ? vector * (1.0f / length) : vector;
}

/// The turn by `delta`, at most `step` either way, wrapped into (-pi, pi].
float TurnBy(float current, float delta, float step)
{
    // The angle is shifted by pi so that fmod can wrap it, then shifted back. From 3.1, a step of
    // 0.1 gives 6.342, which wraps to 0.058 and ends at -3.083. fmod keeps the sign of its first
    // operand, so each direction shifts its own way; current must already lie within -pi to pi.
    if (delta > 0.0f)
    {
        return std::fmod(current + kPi + std::min(delta, step), kTwoPi) - kPi;
    }
    return std::fmod(current - kPi + std::max(delta, -step), kTwoPi) + kPi;
}

/// How far the turret may turn by `delta` before a limit stops it.
float Allowed(float current, float delta, float left, float right)
{
    // On a limit, rounding could leave the yaw a hair beyond it, and the remaining travel would
    // then wrap to almost a full turn. The slack makes that travel zero instead.
    const bool atLeft = std::fabs(current - left) < kLimitSlack;
    const bool atRight = std::fabs(current - right) < kLimitSlack;
    if (delta > 0.0f)
    {
        // The distance to the right limit is measured in the positive direction only, and min
        // returns delta itself when the way is free. GetNextTurretYaw relies on that for its exact
        // comparison.
        return atRight ? 0.0f : std::min(std::fmod(right - current + kTwoPi, kTwoPi), delta);
    }
    return atLeft ? 0.0f : std::max(std::fmod(left - current - kTwoPi, kTwoPi), delta);
}
} // namespace

void computeProjectileTrajectory(const NQ::Vector3& start, const NQ::Vector3& velocity, const NQ::Vector3& gravity,
                                 float duration, float tolerance, std::vector<NQ::Vector3>& out)
{
    out.clear();
    const NQ::Vector3 end = start + velocity * duration + gravity * (duration * duration / 2.0f);
    if (gravity.y == 0.0f)
    {
        // Without gravity the flight is straight: one piece.
        out.push_back(end);
        return;
    }
    struct Segment
    {
        NQ::Vector3 velocity;
        NQ::Vector3 from;
        NQ::Vector3 to;
    };
    // An explicit stack replaces recursion: a piece that bends too far from its chord is split in
    // two, and both halves are tested again.
    std::vector<Segment> stack{{velocity, start, end}};
    while (!stack.empty())
    {
        const Segment segment = stack.back();
        stack.pop_back();
        const NQ::Vector3 chord = segment.to - segment.from;
        // This is perpendicular to the chord within the vertical plane of flight, and its y equals
        // the chord's squared horizontal length. A nearly vertical piece therefore falls under the
        // tolerance and is kept whole, before a normal close to zero is normalised.
        NQ::Vector3 normal = NQ::Vector3(-chord.z, 0.0f, chord.x).crossProduct(chord);
        if (std::fabs(normal.y) < tolerance)
        {
            out.push_back(segment.to);
            continue;
        }
        normal = Normalised(normal);
        // The moment when the velocity runs parallel to the chord, which is where the arc is
        // farthest from it. Only the y of gravity is used, so gravity must point along y. For a
        // level 0.1 s slice with gravity 10 this is 0.05 s and the gap is 0.0125, within a
        // tolerance of 0.03, so one piece is enough.
        const float time = normal.dotProduct(segment.velocity) / -(gravity.y * normal.y);
        const NQ::Vector3 offset = segment.velocity * time + gravity * (time * time / 2.0f);
        if (std::fabs(normal.dotProduct(offset)) <= tolerance)
        {
            out.push_back(segment.to);
            continue;
        }
        const NQ::Vector3 middle = segment.from + offset;
        // The later half is pushed first so that the earlier half is popped first, which keeps the
        // output points in order of flight.
        stack.push_back({segment.velocity + gravity * time, middle, segment.to});
        stack.push_back({segment.velocity, segment.from, middle});
    }
}

float VehicleGunRotator::ShownAngle::At(double now) const
{
    // A zero duration means the angle does not move, and it also guards the division below.
    if (duration <= 0.0f || now >= start + duration)
    {
        return to;
    }
    const auto t = static_cast<float>(std::max(0.0, now - start) / duration);
    return from + (to - from) * t;
}

void VehicleGunRotator::FixedWorldDirectionProvider::GetAimingPoint(NQ::Vector3& point)
{
    // The point moves along with the gun while the direction stays fixed in the world, so the gun
    // holds its heading as the vehicle turns.
    point = rotator.GetCurShotPosition().position + direction;
}

VehicleGunRotator::VehicleGunRotator(std::unique_ptr<GunRotatorHost> host, const VehicleDescr* descr)
    : host(std::move(host))
    , descr(descr)
    , fixedProvider(std::make_unique<FixedWorldDirectionProvider>(*this))
    , battleHandler([this] { OnBattleEvent(); })
{
    const Pelma::Color chartColors[] = {{1.0f, 0.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}};
    debugChart = Pelma::MakeRef<DebugChartControl>(2u, chartColors, Pelma::Rect());
}

VehicleGunRotator::~VehicleGunRotator()
{
    SetGameLogic(nullptr); // its battle events call this rotator
    tickRunning = false;
    aimingPointProvider = nullptr;
}

void VehicleGunRotator::OnGameLogicComes()
{
    if (gameLogic->battleEvents)
    {
        // Both come without data: the battle has started, or the player's controls are hidden.
        for (const int event : {0, 3})
        {
            gameLogic->battleEvents->AddEvent(event, battleHandler);
        }
    }
}

void VehicleGunRotator::OnBattleEvent()
{
    trackingEnabled = true;
}

// gameLogic must still be set here, because the handler is removed from that logic's events.
void VehicleGunRotator::OnGameLogicLeaves()
{
    if (gameLogic->battleEvents)
    {
        for (const int event : {0, 3})
        {
            gameLogic->battleEvents->RemoveEvent(event, battleHandler);
        }
    }
}

// Sets the real and shown angles together, so nothing glides from the previous pose.
void VehicleGunRotator::InitGunPitchTurretYaw(float yaw, float pitch)
{
    turretYaw = yaw;
    gunPitch = pitch;
    shownYaw.Set(yaw);
    shownPitch.Set(pitch);
}

void VehicleGunRotator::Update(float yaw, float pitch, float turretSpeed, float gunSpeed)
{
    // The given angles are taken only when the turret speed drops below the known one, for example
    // from 0.8 to 0.5. Otherwise the locally turned angles stay, and the first call stores just
    // the speeds.
    if (IsAimSet(turretRotationSpeed) && turretRotationSpeed > turretSpeed)
    {
        turretYaw = yaw;
        gunPitch = pitch;
    }
    turretRotationSpeed = turretSpeed;
    gunRotationSpeed = gunSpeed;
    turretYawSpeed = 0.0f;
    dispersionAngle = host->GetShotDispersionAngle(0.0f);
    Start();
}

void VehicleGunRotator::Start()
{
    if (tickRunning || !IsAimSet(turretRotationSpeed))
    {
        return;
    }
    tickRunning = true;
    PublishMarker(GetGunMarkerPosition(GetCurShotPosition(), dispersionAngle));
    host->ScheduleTick(0.1f);
    // -1 marks that no tick has run yet, so the first one uses the plain 0.1 s interval instead of
    // measuring a delay.
    lastTickTime = -1.0;
    if (clientMode)
    {
        lastRotationTime = host->GetTime();
    }
}

void VehicleGunRotator::PublishMarker(const GunMarker& marker)
{
    currentMarker = marker;
    // While a shot is awaited the held point stays frozen at the last marker, and OnTick aims at
    // it when the provider gives no point.
    if (!shotAwaited)
    {
        heldAimPoint = marker.position;
    }
    if (gunMarkerListener != nullptr)
    {
        gunMarkerListener->UpdateGunMarker(BulletManager::ToEngine(marker.position), marker.size, 0.1f);
    }
}

void VehicleGunRotator::SetClientMode(bool mode)
{
    if (mode == clientMode)
    {
        return;
    }
    clientMode = mode;
    // Makes the next tracking tick report its aim even if the point has not changed since the last
    // report.
    sendForced = true;
    if (tickRunning && clientMode)
    {
        lastTickTime = host->GetTime();
    }
}

void VehicleGunRotator::SetIsRotationEnabled(bool enabled)
{
    trackingEnabled = enabled;
    if (!enabled)
    {
        host->StopTrackingWithGun(turretYaw, gunPitch);
    }
}

bool VehicleGunRotator::IsRotatingNow() const
{
    const double now = host->GetTime();
    return shownPitch.At(now) - gunPitch > 0.01f || shownYaw.At(now) - turretYaw > 0.01f;
}

void VehicleGunRotator::FixateWorldOrientation()
{
    // A speed of 1 turns the shot velocity into a plain direction in world space, taken from the
    // real angles and not the shown ones.
    fixedProvider->direction = GetShotPosition(turretYaw, gunPitch, 1.0f).velocity;
    aimingPointProvider = fixedProvider.get();
}

float VehicleGunRotator::GetShownTurretYaw() const
{
    return shownYaw.At(host->GetTime());
}

float VehicleGunRotator::GetShownGunPitch() const
{
    return shownPitch.At(host->GetTime());
}

void VehicleGunRotator::OnTick()
{
    // Without a player vehicle the tick ends for good: it stays marked as running, so that a later targeting info
    // does not start it again.
    if (!tickRunning || !host->HasPlayerVehicle())
    {
        return;
    }
    const double now = host->GetTime();
    tickInterval = 0.1f;
    if (lastTickTime != -1.0)
    {
        // A late tick shortens the next wait to keep the average pace. If 0.13 s passed since the
        // last tick, the lateness is 0.03 and the next tick comes after 0.07 s; the wait is not
        // cut below 0.02 s.
        const auto lateness = static_cast<float>(now - lastTickTime) - 0.1f;
        if (lateness > 0.0f)
        {
            tickInterval = std::max(0.1f - lateness, 0.02f);
        }
    }
    // A dead vehicle gets no further tick, but the current one still runs to its end.
    if (host->IsPlayerVehicleAlive())
    {
        host->ScheduleTick(tickInterval);
    }
    lastTickTime = now;
    if (!clientMode)
    {
        return;
    }

    if (trackingEnabled)
    {
        // The aim starts as unset, so a missing provider, or one that leaves the point alone,
        // counts as having no target.
        NQ::Vector3 aim(kNotSet, kNotSet, kNotSet);
        if (aimingPointProvider != nullptr)
        {
            aimingPointProvider->GetAimingPoint(aim);
        }
        if (!IsSetVector(aim) && shotAwaited)
        {
            aim = heldAimPoint;
        }
        // The host hears of the aim only when it differs from the last one sent or when a report
        // is forced. Losing the aim is reported once, with the angles at which the gun stops.
        if (sendForced || aim.x != lastSentAimPoint.x || aim.y != lastSentAimPoint.y || aim.z != lastSentAimPoint.z)
        {
            sendForced = false;
            lastSentAimPoint = aim;
            if (IsSetVector(aim))
            {
                host->TrackPointWithGun(aim);
            }
            else
            {
                host->StopTrackingWithGun(turretYaw, gunPitch);
            }
        }
        auto dt = static_cast<float>(now - lastRotationTime);
        // Too little time has passed for a useful step. lastRotationTime is left alone, so this
        // time counts toward the next tick.
        if (dt < 0.02f)
        {
            return;
        }
        // Limits the jump after a pause: at 0.8 rad/s the turret turns by at most 0.16 rad in one
        // tick.
        dt = std::min(dt, 0.2f);
        lastRotationTime = now;
        turretYawSpeed = 0.0f;
        // The angles hold still here, yet lastRotationTime has already advanced, so time spent
        // locked is not made up later by a larger turn.
        if (!IsSetVector(aim) || gunLocked)
        {
            dispersionAngle = host->GetShotDispersionAngle(0.0f);
        }
        else
        {
            const float* solution = kv_getShotAngles(TurretPosition(), GunPosition(), host->GetVehicleWorldMatrix(),
                                                     ShotSpeed(), ShotGravity(), turretYaw, gunPitch, aim, true);
            Rotate(solution[0], solution[1], dt);
        }
    }
    else
    {
        dispersionAngle = host->GetShotDispersionAngle(0.0f);
    }
    // After a rotation the shown angles have only just begun to glide, so this marker is built
    // from roughly the old angles while turretYaw and gunPitch already hold the new ones.
    PublishMarker(GetGunMarkerPosition(GetCurShotPosition(), dispersionAngle));
}

void VehicleGunRotator::Rotate(float solutionYaw, float solutionPitch, float dt)
{
    const float oldYaw = turretYaw;
    const float oldPitch = gunPitch;
    static const YawLimits kFree;
    const YawLimits& limits = descr != nullptr && descr->turret != nullptr ? descr->turret->yawLimits : kFree;
    turretYaw = GetNextTurretYaw(turretYaw, solutionYaw, turretRotationSpeed * dt, limits);
    turretAimingTime = turretRotationSpeed != 0.0f ? std::fabs(turretYaw - solutionYaw) / turretRotationSpeed : 0.0f;

    // Yaw has to be turned first, because the pitch limits depend on where the turret now points.
    std::tie(pitchLimitMin, pitchLimitMax) = CalcPitchLimitsCurrent();
    if (gunPitch != solutionPitch)
    {
        const float step = gunRotationSpeed * dt;
        float wanted = solutionPitch - gunPitch;
        if (IsAimSet(pitchLimitMin) && IsAimSet(pitchLimitMax))
        {
            // The goal is first pulled inside the limits and then approached by at most one step.
            // With pitch 0, solution 0.5, upper limit 0.3 and step 0.05, the gun moves to 0.05 and
            // would stop at 0.3.
            wanted = solutionPitch < pitchLimitMin   ? pitchLimitMin - gunPitch
                     : solutionPitch > pitchLimitMax ? pitchLimitMax - gunPitch
                                                     : solutionPitch - gunPitch;
        }
        gunPitch += std::clamp(wanted, -step, step);
    }

    float change = std::fabs(turretYaw - oldYaw);
    // A yaw that wrapped past pi looks like a huge turn: from 3.1 to -3.1 the difference is 6.2,
    // but the real turn is 0.083. Without this the turret speed, and the dispersion derived from
    // it, would jump.
    if (change > kPi)
    {
        change = kTwoPi - change;
    }
    turretYawSpeed = change / dt;
    dispersionAngle = host->GetShotDispersionAngle(turretYawSpeed);

    const double now = host->GetTime();
    // The shown yaw is interpolated linearly, so its start may be moved by a full turn to make the
    // glide take the short way. Going from 3.1 to -3.1, it starts at -3.183. The shown yaw can
    // therefore lie outside -pi to pi for a while.
    float yawStart = oldYaw;
    if (turretYaw != oldYaw)
    {
        if (turretYaw - oldYaw > oldYaw + kTwoPi - turretYaw)
        {
            yawStart = oldYaw + kTwoPi;
        }
        else if (oldYaw - turretYaw > turretYaw + kTwoPi - oldYaw)
        {
            yawStart = oldYaw - kTwoPi;
        }
    }
    shownYaw = {yawStart, turretYaw, now, turretYaw != oldYaw ? tickInterval : 0.0f};
    shownPitch = {oldPitch, gunPitch, now, gunPitch != oldPitch ? tickInterval : 0.0f};
}

float VehicleGunRotator::GetNextTurretYaw(float current, float target, float step, const YawLimits& limits)
{
    if (current == target)
    {
        return current;
    }
    const float delta = target - current;
    // The same target reached the other way round; the two deltas differ by a full turn.
    const float other = delta < 0.0f ? delta + kTwoPi : delta - kTwoPi;
    const float shortDelta = std::fabs(delta) <= kPi ? delta : other;
    const float longDelta = std::fabs(delta) <= kPi ? other : delta;
    if (step < 0.00001f)
    {
        return current;
    }
    if (!limits.IsLimited())
    {
        return TurnBy(current, shortDelta, step);
    }
    const float left = limits.min;
    const float right = limits.max;
    const bool atLeft = std::fabs(current - left) < kLimitSlack;
    const bool atRight = std::fabs(current - right) < kLimitSlack;
    if (!atLeft && !atRight)
    {
        // Both limits are measured in the positive direction. Inside the allowed arc the right
        // limit comes first: with limits -1 and 1, yaw 0 gives a = 5.28 and b = 1. Yaw 2 gives a =
        // 3.28 and b = 5.28, so it is outside, and the right limit is nearer, 1 rad back.
        const float a = std::fmod(left - current + kTwoPi, kTwoPi);
        const float b = std::fmod(right - current + kTwoPi, kTwoPi);
        if (a <= b)
        {
            // Outside the allowed arc: to the nearer limit at once.
            return a < kTwoPi - b ? left : right;
        }
    }
    // The short way is taken if no limit blocks it, then the long way. With limits -2.5 and 2.5,
    // going from 2 to -2 the short way is 2.283 but only 0.5 is free, so the turret turns back by
    // 4 through the front.
    const float allowedShort = Allowed(current, shortDelta, left, right);
    if (allowedShort == shortDelta)
    {
        return TurnBy(current, shortDelta, step);
    }
    const float allowedLong = Allowed(current, longDelta, left, right);
    if (allowedLong == longDelta)
    {
        return TurnBy(current, longDelta, step);
    }
    // Neither way reaches the target, so the turret goes as far as the limit on the short side and
    // waits there.
    return TurnBy(current, allowedShort, step);
}

std::pair<float, float> VehicleGunRotator::CalcPitchLimits(float yaw, const PitchLimits& limits)
{
    const auto blend = [&](const PitchLimits::Sector& sector, float away) -> std::optional<std::pair<float, float>> {
        if (!sector.IsGiven())
        {
            return std::nullopt;
        }
        if (away < sector.halfWidth)
        {
            return std::pair(sector.min, sector.max);
        }
        if (away < sector.halfWidth + kBlendWidth)
        {
            // t runs from 0 at the sector's edge to 1 at the end of the blend, so the limits do
            // not jump as the turret turns. With half width 0.5 and yaw 0.7 from the sector's
            // centre, t is 0.5 and the limits lie midway between both sets.
            const float t = (away - sector.halfWidth) / kBlendWidth;
            return std::pair(sector.min * (1 - t) + limits.basicMin * t, sector.max * (1 - t) + limits.basicMax * t);
        }
        return std::nullopt;
    };
    // The front sector is tried first, so it wins where its range overlaps that of the back one.
    if (const auto front = blend(limits.front, std::fabs(yaw)))
    {
        return *front;
    }
    if (const auto back = blend(limits.back, std::fabs(std::fabs(yaw) - kPi)))
    {
        return *back;
    }
    return {limits.basicMin, limits.basicMax};
}

std::pair<float, float> VehicleGunRotator::CalcPitchLimitsCurrent() const
{
    if (descr == nullptr || descr->gun == nullptr)
    {
        // Unset limits make Rotate follow the solved pitch without clamping it.
        return {kNotSet, kNotSet};
    }
    return CalcPitchLimits(turretYaw, descr->gun->pitchLimits);
}

// The hull's place on the chassis plus the first turret ring on the hull, in the vehicle's own
// space; the origin when there is no descriptor.
NQ::Vector3 VehicleGunRotator::TurretPosition() const
{
    if (descr == nullptr)
    {
        return {};
    }
    const Pelma::Vector3 ring =
        descr->hull->turretPositions.empty() ? Pelma::Vector3() : descr->hull->turretPositions.front();
    const Pelma::Vector3 hull = descr->chassis->hullPosition;
    return {ring.x + hull.x, ring.y + hull.y, ring.z + hull.z};
}

NQ::Vector3 VehicleGunRotator::GunPosition() const
{
    if (descr == nullptr)
    {
        return {};
    }
    const Pelma::Vector3& gun = descr->turret->gunPosition;
    return {gun.x, gun.y, gun.z};
}

float VehicleGunRotator::ShotSpeed() const
{
    const Shot* shot = host->GetCurrentShot();
    // Without a shell the speed is 0, and the marker search then stops at its zero velocity check
    // and keeps the last marker.
    return shot != nullptr ? shot->speed : 0.0f;
}

float VehicleGunRotator::ShotGravity() const
{
    const Shot* shot = host->GetCurrentShot();
    return shot != nullptr ? shot->gravity : 0.0f;
}

VehicleGunRotator::ShootPosition VehicleGunRotator::GetShotPosition(float yaw, float pitch, float speed)
{
    if (!host->HasPlayerVehicle())
    {
        // Without a vehicle the last computed result is returned again.
        return shotPosition;
    }
    Matrix turret;
    // The order is yaw, offset to the turret ring, then the vehicle's placement. The gun adds its
    // pitch in front of that chain.
    turret.setRotateY(yaw);
    turret.translation(TurretPosition());
    turret.postMultiply(host->GetVehicleWorldMatrix());
    Matrix gun;
    gun.setRotateX(pitch);
    gun.postMultiply(turret);
    // The position comes from the turret matrix, since pitching the gun does not move its pivot.
    // The velocity is a vector along the gun's z axis, so it is rotated but not shifted.
    shotPosition = {turret.applyPoint(GunPosition()), gun.applyVector({0.0f, 0.0f, speed})};
    return shotPosition;
}

VehicleGunRotator::ShootPosition VehicleGunRotator::GetCurShotPosition()
{
    // Uses the gliding angles and not turretYaw and gunPitch, so the result changes between ticks.
    const double now = host->GetTime();
    return GetShotPosition(shownYaw.At(now), shownPitch.At(now), ShotSpeed());
}

void VehicleGunRotator::SetShotPosition(const NQ::Vector3& start, const NQ::Vector3& velocity, float dispersion)
{
    if (clientMode)
    {
        return;
    }
    serverShot = {start, velocity};
    serverDispersion = dispersion;
    dispersionAngle = dispersion;
    // This has to be a copy: the function returns a reference to a member that the second search
    // below overwrites.
    const GunMarker marker = GetGunMarkerPosition(serverShot, dispersion);
    // The server's shot gives a landing point, and the angles that hit it are solved from that.
    // They are applied at once without a glide, and the published marker is then searched again
    // from the local gun.
    const float* solution = kv_getShotAngles(TurretPosition(), GunPosition(), host->GetVehicleWorldMatrix(),
                                             ShotSpeed(), ShotGravity(), turretYaw, gunPitch, marker.position, true);
    turretYaw = solution[0];
    gunPitch = solution[1];
    shownYaw.Set(turretYaw);
    shownPitch.Set(gunPitch);
    PublishMarker(GetGunMarkerPosition(GetShotPosition(turretYaw, gunPitch, ShotSpeed()), dispersionAngle));
}

const VehicleGunRotator::GunMarker& VehicleGunRotator::GetGunMarkerPosition(const ShootPosition& shot, float dispersion)
{
    // Until the battle is attached, and until the loaded shell is known, there is no arc to follow.
    if (gameLogic == nullptr)
    {
        return gunMarker;
    }
    const Shot* current = host->GetCurrentShot();
    if (current == nullptr)
    {
        return gunMarker;
    }
    const NQ::Vector3 gravity(0.0f, -current->gravity, 0.0f);
    const float maxDistance = current->maxDistance;
    const NQ::Vector3& start = shot.position;
    const NQ::Vector3& velocity = shot.velocity;
    // A shell that does not move would never end the search below.
    if (velocity.x == 0.0f && velocity.y == 0.0f && velocity.z == 0.0f)
    {
        return gunMarker;
    }
    BulletManager* manager = host->GetBulletManager();
    const bool withWorld = manager != nullptr && manager->AreObjectsBuilt();

    enum class Finish
    {
        Hit,
        LeftMap,
        TooFar
    } finish = Finish::TooFar;
    NQ::Vector3 position;
    NQ::Vector3 previous = start;
    Pelma::BaseObject* user = nullptr;
    NQ::Vector3 p = start;
    NQ::Vector3 v = velocity;
    float t = kSliceSeconds;
    bool found = false;
    // The flight is followed in slices of 0.1 s, each cut into straight pieces for the ray test.
    // trajectoryPoints is refilled for each slice, so afterwards it holds only the last one.
    while (!found)
    {
        computeProjectileTrajectory(p, v, gravity, kSliceSeconds, kTolerance, trajectoryPoints);
        previous = p;
        for (const NQ::Vector3& q : trajectoryPoints)
        {
            if (withWorld)
            {
                bool crosses = false;
                NQ::Vector3 hit;
                if (manager->RayTestNQ(previous, q, hit, &crosses, &user))
                {
                    finish = Finish::Hit;
                    position = hit;
                    found = true;
                    break;
                }
                // Leaving the map ends the search; so does flying on beyond the shot's reach with both ends of a
                // piece outside it, which an arc that starts outside and never enters it would do for ever.
                const bool outside = !manager->IsInsideLandscape(BulletManager::ToEngine(previous)) &&
                                     !manager->IsInsideLandscape(BulletManager::ToEngine(q));
                if (crosses || (outside && (q - start).length() > maxDistance))
                {
                    finish = Finish::LeftMap;
                    position = q;
                    found = true;
                    break;
                }
            }
            else if ((q - start).lengthSquared() > kNoWorldReach * kNoWorldReach)
            {
                finish = Finish::TooFar;
                position = q;
                found = true;
                break;
            }
            previous = q;
        }
        // Each slice's start is computed from the shot's own start and not from the previous
        // slice, so rounding errors do not add up.
        p = start + velocity * t + gravity * (t * t / 2.0f);
        v = velocity + gravity * t;
        t += kSliceSeconds;
    }

    // Taken along the last piece, so it is the shell's direction on arrival and not the line from
    // the gun.
    NQ::Vector3 direction = position - previous;
    if (finish == Finish::Hit)
    {
        // The cast gives null for anything other than a living tank's visual, including no object
        // at all, and such a hit counts as another target.
        const auto* visual = dynamic_cast<const TankVisualAlive*>(user);
        if (playerController != nullptr)
        {
            playerController->gunMarkerTargetKind =
                visual != nullptr ? PlayerController::TARGET_VEHICLE : PlayerController::TARGET_OTHER;
            playerController->gunMarkerTargetModel = visual != nullptr ? visual->GetTankModel() : nullptr;
        }
    }
    else if (finish == Finish::LeftMap && playerController != nullptr)
    {
        playerController->gunMarkerTargetKind = PlayerController::TARGET_NONE;
        playerController->gunMarkerTargetModel = nullptr;
    }
    direction = Normalised(direction);
    float distance = (position - start).length();
    // A search that ended without a hit beyond the shell's reach is pulled back to maxDistance on
    // the straight line from the gun. A real hit keeps its place.
    if (finish != Finish::Hit && distance >= maxDistance)
    {
        direction = Normalised(position - start);
        position = start + direction * maxDistance;
        distance = maxDistance;
    }
    // The spread angle times the distance gives the radius, and twice that the diameter: at 300
    // with a dispersion of 0.004 the size is 2.4.
    gunMarker = {position, direction, 2.0f * distance * dispersion};
    return gunMarker;
}
