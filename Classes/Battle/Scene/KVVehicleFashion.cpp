/*
 * Turns the hull's motion into a sprung pitch and roll and passes the tracks' movement on to the
 * wheels. The setters store coefficients and decide whether tick does anything; tick copies the
 * speeds, sets the distance flags, runs _updateSwinging and then feeds the wheels. The swing
 * compares the hull's position and velocity with those of the previous tick, so it restarts from
 * rest when these are stale. Shell impulses gather between ticks and are spent in the next swing.
 */
#include "Classes/Battle/Scene/KVVehicleFashion.h"

#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Battle/Scene/TankVisual.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Strings/Format.h"

#include <algorithm>
#include <cmath>

using namespace Pelma;

namespace
{
// Seconds over which acceleration is averaged. The factor 3.3333333 in _updateSwinging is its
// inverse, so the two must change together.
constexpr float kAccelerationWindow = 0.3f;
constexpr float kMaxAcceleration = 15.0f;
constexpr float kShortestTime = 0.00001f;
constexpr float kTurnToWheels = -0.008f;

float Sign(float value)
{
    return static_cast<float>((value > 0.0f) - (value < 0.0f));
}

/// Friction never turns the rate round.
float Friction(float rate, float friction0, float friction1, float step)
{
    const float change = step * (-Sign(rate) * friction0 - friction1 * rate);
    // With rate 0.1, friction0 4, friction1 0 and step 0.05 the change would be -0.2; it is cut to
    // -0.1, which stops the swing.
    return std::abs(change) > std::abs(rate) ? -rate : change;
}

/// Keeps the angle within its limit, where it stops.
void Limit(float& angle, float& rate, float deviation)
{
    if (std::abs(angle) > deviation)
    {
        angle = std::copysign(deviation, angle);
        rate = 0.0f;
    }
}

Matrix4 ToMatrix4(const Matrix& source)
{
    Matrix4 result;
    for (int row = 0; row < 4; ++row)
    {
        for (int column = 0; column < 4; ++column)
        {
            result.m[row][column] = source(row, column);
        }
    }
    return result;
}
} // namespace

KVVehicleFashion::KVVehicleFashion(bool noWheels, TankModel* model)
    : noWheels(noWheels)
    , tankModel(model)
{
}

bool KVVehicleFashion::StoreCoeffs(const Complaints& complaints, DirectionCoeffs& stored, const DirectionCoeffs& coeffs)
{
    // Must follow the order of the complaints, as one index picks both the field and its message.
    constexpr float DirectionCoeffs::* fields[] = {
        &DirectionCoeffs::inertia,   &DirectionCoeffs::elasticity, &DirectionCoeffs::friction0,
        &DirectionCoeffs::friction1, &DirectionCoeffs::deviation,  &DirectionCoeffs::gravity,
    };
    for (std::size_t index = 0; index < complaints.size(); ++index)
    {
        stored.*fields[index] = coeffs.*fields[index];
        if (stored.*fields[index] < 0.0f)
        {
            Logger::Error("%s", complaints[index]);
            return false;
        }
    }
    return true;
}

void KVVehicleFashion::setPitchSwinging(const std::string& name, DirectionCoeffs& coeffs)
{
    static constexpr Complaints kComplaints = {
        "setPitchSwinging - invalid <inertion> parameter.",  "setPitchSwinging - invalid <elasticity> parameter.",
        "setPitchSwinging - invalid <friction0> parameter.", "setPitchSwinging - invalid <friction1> parameter.",
        "setPitchSwinging - invalid <deviation> parameter.", "setPitchSwinging - invalid <gravity> parameter.",
    };
    active = false;
    swingName = name;
    active = StoreCoeffs(kComplaints, pitchCoeffs, coeffs);
}

void KVVehicleFashion::setRollSwinging(const std::string& name, float height, DirectionCoeffs& coeffs)
{
    static constexpr Complaints kComplaints = {
        "setRollSwinging - invalid <inertion> parameter.",  "setRollSwinging - invalid <elasticity> parameter.",
        "setRollSwinging - invalid <friction0> parameter.", "setRollSwinging - invalid <friction1> parameter.",
        "setRollSwinging - invalid <deviation> parameter.", "setRollSwinging - invalid <gravity> parameter.",
    };
    active = false;
    swingName = name;
    pivotHeight = height;
    active = StoreCoeffs(kComplaints, rollCoeffs, coeffs);
}

void KVVehicleFashion::setShotSwinging(const std::string& name, float sensitivity)
{
    active = false;
    swingName = name;
    shotSensitivity = sensitivity;
    if (sensitivity < 0.0f)
    {
        Logger::Error("setShotSwinging - invalid <shotSensivity> parameter.");
        return;
    }
    active = true;
}

void KVVehicleFashion::setLods(float first, float second, float third, float fourth)
{
    if (first < 0.0f || second < 0.0f || third < 0.0f || fourth < 0.0f)
    {
        Logger::Error("setLods - one or more parameters is invalid. They should be great or equal 0.");
        active = false;
        return;
    }
    lodDistances = {first, second, third, fourth};
    active = true;
}

void KVVehicleFashion::setTracks(const std::string& left, const std::string& right, float factor)
{
    leftTrackMaterial = left;
    rightTrackMaterial = right;
    trackMaterials.insert(left);
    trackMaterials.insert(right);
    trackFactor = factor;
    active = true;
}

void KVVehicleFashion::receiveShotImpulse(const NQ::Vector3& direction, float strength)
{
    // Adds up in world space, so several hits between two ticks give one combined kick.
    shotImpulse += Vector3(direction.x, direction.y, direction.z) * strength;
}

void KVVehicleFashion::disowned()
{
    active = false;
    noWheels = false;
}

void KVVehicleFashion::tick(float dt, float lodDistance)
{
    if (!active)
    {
        return;
    }
    if (speedSource)
    {
        std::copy_n(speedSource, speedInfo.size(), speedInfo.begin());
    }
    for (std::size_t index = 0; index < lodFlags.size(); ++index)
    {
        // At the default of 80, a distance of 81 sets the flag. Flag 3 halts the swing.
        lodFlags[index] = lodDistances[index] < lodDistance;
    }
    fast = speedInfo[1] > speedThreshold;
    // Comes before the noWheels exit, so a model without wheels still swings.
    _updateSwinging(dt);
    if (noWheels)
    {
        return;
    }
    const float turn = turnValue * kTurnToWheels;
    if ((speedInfo[1] != 0.0f || speedInfo[2] != 0.0f || turn != 0.0f) && tankModel)
    {
        tankModel->GetVisual()->UpdateWheels(speedInfo[1], speedInfo[2], turn);
    }
    // A tick without time keeps the speeds of the last.
    if (dt > 0.0f)
    {
        for (std::size_t index = 0; index < speedInfo.size(); ++index)
        {
            speedsPerSecond[index] = speedInfo[index] / dt;
        }
    }
}

void KVVehicleFashion::_updateSwinging(float dt)
{
    // A skipped tick leaves the stored pivot out of date, and a zero dt cannot divide, so the next
    // usable tick restarts from rest.
    if (lodFlags[3] || dt == 0.0f || !tankModel)
    {
        resetPending = true;
        return;
    }
    const Matrix4& hull = tankModel->GetVisual()->GetWorldTransform();
    const Vector3 pivot = hull.TransformPoint({0.0f, 0.0f, pivotHeight});
    // Only records the pivot, as a velocity measured from an old one would jump. The swing stays
    // at rest while the caller keeps forcedReset set.
    if (resetPending || forcedReset)
    {
        previousPivot = pivot;
        previousVelocity = acceleration = shotImpulse = Vector3();
        pitch = roll = pitchRate = rollRate = 0.0f;
        swingRotation = Matrix::identity;
        resetPending = false;
        return;
    }

    Matrix4 inverse;
    hull.GetInverse(inverse);
    const Vector3 velocity = (pivot - previousPivot) / dt;
    float push = 0.0f;
    if (!fast && dt < kAccelerationWindow)
    {
        // A running average: the velocity change counts for dt, the old value for the rest of the
        // window. With dt 0.1, a change of 1 and an old value of 4 it is (1 + 4 * 0.2) / 0.3 = 6.
        acceleration = ((velocity - previousVelocity) + acceleration * (kAccelerationWindow - dt)) * 3.3333333f;
        // Drops acceleration that points along the hull's z axis the way directionSign does; a
        // sign of 0 lets both directions through.
        if (acceleration.DotProduct(hull.GetAxis(2)) * static_cast<float>(directionSign) > 0.0f)
        {
            acceleration = Vector3();
        }
        if (acceleration.Length() > kMaxAcceleration)
        {
            acceleration = acceleration * (kMaxAcceleration / acceleration.Length());
        }
        if (!pushDisabled && pushTime > 0.0f)
        {
            push = -(pitchCoeffs.inertia * inverse.TransformDirection(acceleration).z);
        }
        else
        {
            acceleration = Vector3();
        }
    }
    pushTime = std::max(0.0f, pushTime - dt);

    // Gravity may weaken the push down to nothing, never turn it round.
    const float gravity = pitchCoeffs.gravity * inverse.TransformDirection({0.0f, -9.81f, 0.0f}).z;
    // Push 3 with gravity -1 gives 2, with gravity -5 it gives 0. Gravity of the same sign, or
    // without a push, changes nothing.
    if (push * gravity < 0.0f)
    {
        push = push * (push + gravity) < 0.0f ? 0.0f : push + gravity;
    }
    const Vector3 impulse = inverse.TransformDirection(shotImpulse);
    shotImpulse = Vector3();

    if (dt > kShortestTime)
    {
        float pitchImpulse = -(shotSensitivity * impulse.y);
        float rollImpulse = -(shotSensitivity * impulse.x);
        // Long ticks are cut up to keep the springs stable: a dt of 0.12 runs as 0.05, 0.05 and
        // 0.02.
        for (float rest = dt; rest > kShortestTime; rest -= std::min(rest, kMaxStep))
        {
            const float step = std::min(rest, kMaxStep);
            const DirectionCoeffs& p = pitchCoeffs;
            // The two elasticity terms form one spring that pulls towards turnValue * deviation:
            // 0.5 and 0.1 give 0.05 radians. The shot impulse changes the rate at once, so step
            // does not scale it.
            float rate = pitchRate + pitchImpulse + push * step - step * p.elasticity * pitch +
                         step * p.elasticity * turnValue * p.deviation +
                         Friction(pitchRate, p.friction0, p.friction1, step);
            pitch += step * (pitchRate + rate) / 2.0f;
            // Must run before the rate is stored, or the next step would push on against the
            // limit.
            Limit(pitch, rate, p.deviation);
            pitchRate = rate;

            const DirectionCoeffs& r = rollCoeffs;
            rate = rollRate + rollImpulse - step * r.elasticity * roll +
                   Friction(rollRate, r.friction0, r.friction1, step);
            roll += step * (rollRate + rate) / 2.0f;
            Limit(roll, rate, r.deviation);
            rollRate = rate;
            // A kick belongs to the first step only; left in place, it would count three times in
            // a dt of 0.12.
            pitchImpulse = rollImpulse = 0.0f;
        }
    }
    previousPivot = pivot;
    previousVelocity = velocity;

    swingRotation.setRotate(roll, -pitch, 0.0f);
    if (postRotation)
    {
        swingRotation.postMultiply(*postRotation);
    }
    swingingMatrix = ToMatrix4(swingRotation);
}
