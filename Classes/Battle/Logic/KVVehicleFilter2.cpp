/*
 * Turns a vehicle's received positions and angles into a shown pose and per-frame motion figures.
 * Inputs are checked for jumps before the base filter stores them; each output takes the base's
 * pose, corrects sideways drift and measures the motion against the previous output. New waypoints
 * either refresh a motion estimate or, during lag, are built from it. Gun angles travel
 * separately, through a time-ordered history read at the shown moment.
 */
#include "Classes/Battle/Logic/KVVehicleFilter2.h"

#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/NQ/NQApp.h"
#include "Libs/connection/SmartServerConnection.h"
#include "Libs/math/Angle.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int MAX_INPUTS_COUNTED = 8;
constexpr float REAPPEAR_DISTANCE = 50.0f;
constexpr std::size_t MAX_FOOTPRINT_POINTS = 12;
constexpr std::size_t GUN_HISTORY_LIMIT = 24;
constexpr std::size_t GUN_HISTORY_KEPT = 8;
constexpr double GUN_SAMPLE_MIN_GAP = 0.01;
constexpr float STRAFE_FADE_RATE = 2.0f;
constexpr float SPEED_WINDOW = 0.2f;
constexpr float EXTRAPOLATION_WINDOW = 0.015f;
constexpr float LAG_FADE_START = 4.0f;
constexpr float LAG_STOP = 6.0f;

// Keeps a crossing of the half-turn seam from reading as a full spin: 3.1 to -3.1 gives -6.2,
// which becomes about 0.08. One correction is enough while both angles lie within half a turn of
// zero.
float Wrap(float difference)
{
    if (std::abs(difference) > Angle::kPi)
    {
        difference += difference >= 0.0f ? -Angle::kTurn : Angle::kTurn;
    }
    return difference;
}

NQ::Vector3 Forward(float yaw)
{
    return {std::sin(yaw), 0.0f, std::cos(yaw)};
}

NQ::Vector3 Forward(float yaw, float pitch, float roll)
{
    Matrix rotation;
    rotation.setRotate(yaw, pitch, roll);
    return rotation.applyVector({0.0f, 0.0f, 1.0f});
}

int Sign(float value)
{
    return value > 0.0f ? 1 : value < 0.0f ? -1 : 0;
}
} // namespace

KVVehicleFilterHelper::KVVehicleFilterHelper(FilterEnvironment& environment, VehicleGameLogic* vehicle)
    : AvatarFilterHelper(environment)
    , vehicle(vehicle)
{
}

float KVVehicleFilterHelper::DistanceFromAvatar(const NQ::Vector3& position) const
{
    NQ::Vector3 avatar;
    if (vehicle != nullptr)
    {
        vehicle->GetPlayerAvatarPosition(avatar);
    }
    return (position - avatar).length();
}

void KVVehicleFilterHelper::input(double time, SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& position,
                                  const NQ::Vector3& positionError, const Direction3D& direction)
{
    inputsReceived = std::min(inputsReceived + 1, MAX_INPUTS_COUNTED);
    const float jump = (lastOutputPosition - position).lengthSquared();
    const float distance = DistanceFromAvatar(position);
    // Coming from far off to near the player between two inputs also restarts the filter: 120 to
    // 45 units is a drop of 75, past the 50 needed. -1 means there is nothing to compare with.
    const bool reappeared =
        previousDistance != -1.0f && distance <= REAPPEAR_DISTANCE && previousDistance - distance >= REAPPEAR_DISTANCE;
    // teleportDistance has to be set before inputs arrive, for at 0 each of them counts as a jump.
    if (jump >= teleportDistance * teleportDistance || reappeared)
    {
        lastOutputPosition = position;
        lastDirection = direction;
        shownVelocity = {};
        reset(time);
    }
    else
    {
        previousDistance = distance;
    }
    AvatarFilterHelper::input(time, spaceID, vehicleID, position, positionError, direction);
}

void KVVehicleFilterHelper::resetStoredInputs(double time, SpaceID spaceID, EntityID vehicleID,
                                              const NQ::Vector3& position, const NQ::Vector3& positionError,
                                              const Direction3D& direction)
{
    inputsReceived = 0;
    turnKey = 0.0f;
    driveKey = 0.0f;
    lagStart = -1.0;
    lagDuration = 0.0f;
    extrapolating = false;
    previousDistance = -1.0f;
    extrapolationVelocity = {};
    extrapolationSpeed = 0.0f;
    extrapolationYawRate = 0.0f;
    lastCompensatedPosition = position;
    lastOutputPosition = position;
    // The gun history survives the reset and seeds the turret yaw, so the next output does not
    // report the whole angle as one frame's turn.
    const auto angles = extractGunAngles(timeOfLastOutput() - latency());
    lastTurretYaw = angles ? angles->first : 0.0f;
    lastCompensatedYaw = direction.yaw;
    lastDirection = {0.0f, 0.0f, direction.yaw};
    if (trackSpacing == 0.0f)
    {
        leftTrackPoint = position;
        rightTrackPoint = position;
    }
    else
    {
        Matrix yaw;
        yaw.setRotate(direction.yaw, 0.0f, 0.0f);
        leftTrackPoint = yaw.applyVector({-trackSpacing * 0.5f, 0.0f, 0.0f}) + position;
        rightTrackPoint = yaw.applyVector({trackSpacing * 0.5f, 0.0f, 0.0f}) + position;
    }
    AvatarFilterHelper::resetStoredInputs(time, spaceID, vehicleID, position, positionError, direction);
}

double KVVehicleFilterHelper::output(double time, SpaceID& spaceID, EntityID& vehicleID, NQ::Vector3& position,
                                     NQ::Vector3& velocity, Direction3D& direction)
{
    const auto dt = static_cast<float>(time - timeOfLastOutput());
    // A second output at the same time would divide by zero below, so the arguments and published
    // figures stay as they are.
    if (dt == 0.0f)
    {
        return 0.0;
    }
    const double shown = AvatarFilterHelper::output(time, spaceID, vehicleID, position, velocity, direction);

    float turretYaw = lastTurretYaw;
    if (const auto angles = extractGunAngles(static_cast<float>(time - latency())))
    {
        gunAngles[2] = angles->first;
        gunAngles[1] = angles->second;
        turretYaw = angles->first;
    }

    bool compensate = true;
    // While strafing, the correction fades by 2 a second: a frame of 0.1 s takes off 0.2, and a
    // full weight lasts half a second.
    if (strafing)
    {
        compensationWeight = std::max(compensationWeight - STRAFE_FADE_RATE * dt, 0.0f);
        wasStrafing = true;
        compensate = compensationWeight > 0.0f;
    }
    else
    {
        // The reference may have stood still while the weight was 0. It restarts from the last
        // shown pose, or the returning correction would pull towards an old place.
        if (wasStrafing)
        {
            lastCompensatedPosition = lastOutputPosition;
            lastCompensatedYaw = lastDirection.yaw;
        }
        compensationWeight = 1.0f;
        wasStrafing = false;
    }
    if (compensate)
    {
        const NQ::Vector3 compensated = compensateStrafeMovement(position, dt);
        position = position * (1.0f - compensationWeight) + compensated * compensationWeight;
    }

    directionRates.pitch = Wrap(direction.pitch - lastDirection.pitch) / dt;
    directionRates.roll = Wrap(direction.roll - lastDirection.roll) / dt;
    const float yawChange = Wrap(direction.yaw - lastDirection.yaw);
    directionRates.yaw = yawChange / dt;

    Matrix rotation;
    rotation.setRotate(direction.yaw, direction.pitch, direction.roll);
    worldMatrix = rotation;
    worldMatrix.translation(position);
    shownVelocity = (lastOutputPosition - position) / dt;

    setMovementInfo(rotation, position, turretYaw);

    // The smoothed speeds are a running mean over 0.2 s, and 5 is 1 / 0.2. At a steady 10 units a
    // second a 0.05 s frame moves 0.5, and (0.5 + 0.15 * 10) * 5 stays 10.
    const float h = std::min(dt, SPEED_WINDOW);
    speeds[0] = (movementInfo[0] + (SPEED_WINDOW - h) * speeds[0]) * 5.0f;
    speeds[1] = (yawChange + (SPEED_WINDOW - h) * speeds[1]) * 5.0f;
    speeds[2] = movementInfo[0] / h;
    speeds[3] = yawChange / h;

    extrapolatedAtLastOutput = extrapolating;
    if (extrapolating)
    {
        lastExtrapolatedOutputTime = static_cast<float>(time);
    }
    else
    {
        latencyAtLastRegularOutput = latency();
    }

    swingInput[0] = rotation[0].dotProduct(shownVelocity);
    swingInput[1] = -rotation[2].dotProduct(shownVelocity);

    lastOutputPosition = position;
    lastDirection = direction;
    shownTime = shown;
    return shown;
}

// Projects the move since the last corrected position onto the hull's forward axis and blends the
// given position towards that projection. The result becomes the next starting point, so a
// correction carries over to later frames.
NQ::Vector3 KVVehicleFilterHelper::compensateStrafeMovement(const NQ::Vector3& position, float dt)
{
    const float shownYaw = lastDirection.yaw;
    if (!s_enableClientFilters || !strafeCompensation)
    {
        lastCompensatedPosition = position;
        lastCompensatedYaw = shownYaw;
        return position;
    }
    NQ::Vector3 move = position - lastCompensatedPosition;
    move.y = 0.0f;
    // Moves of up to 0.001 units leave the reference where it is, so slow creeping adds up until
    // it is large enough to judge.
    if (move.lengthSquared() <= 0.000001f)
    {
        return position;
    }
    NQ::Vector3 flat = position;
    const float height = flat.y;
    NQ::Vector3 start = lastCompensatedPosition;
    flat.y = start.y = 0.0f;
    const float turned = std::abs(shownYaw - lastCompensatedYaw);
    if (turned > 0.0001f)
    {
        const float g = std::min(turned / 0.05f, 1.0f);
        start = start * (1.0f - g) + flat * g;
        move = move * g;
    }
    const NQ::Vector3 forward = Forward(shownYaw);
    NQ::Vector3 direction = move;
    direction.normalise();
    const float c = forward.dotProduct(direction);
    // c is the cosine between hull and move. Within about 5.7 degrees of straight ahead or back
    // there is no drift to correct.
    if (c > -0.995f && c < 0.995f)
    {
        const NQ::Vector3 along = start + forward * (move.length() * c);
        const float off = (along - flat).length();
        // k is 0 at 30 units from the player and 1 at 60, so 45 caps the correction at half;
        // nearer than 30 there is none.
        const float k = (DistanceFromAvatar(position) - 30.0f) / 30.0f;
        float w = 0.0f;
        if (k >= 0.0f)
        {
            if (off < 0.1f)
            {
                w = std::min(k, 1.0f);
            }
            else
            {
                // The weight lets the drift through at 0.5 units a second. With dt 0.02 and an
                // offset of 0.2, step is 0.05 and w is 0.95 if k allows it, which leaves 0.01 of
                // the offset.
                const float step = dt * 0.5f / off;
                w = std::min(k, step > 0.5f ? 0.5f : 1.0f - step);
            }
        }
        flat = flat * (1.0f - w) + along * w;
    }
    flat.y = height;
    lastCompensatedYaw = shownYaw;
    lastCompensatedPosition = flat;
    return flat;
}

// Must run once per output and before lastOutputPosition is replaced: it measures against that
// point, and itself moves the track points and lastTurretYaw on.
void KVVehicleFilterHelper::setMovementInfo(const Matrix& rotation, const NQ::Vector3& position, float turretYaw)
{
    const NQ::Vector3 forward = rotation.applyVector({0.0f, 0.0f, 1.0f});
    const auto signedDistance = [&forward](const NQ::Vector3& from, const NQ::Vector3& to) {
        const NQ::Vector3 moved = to - from;
        return moved.dotProduct(forward) < 0.0f ? -moved.length() : moved.length();
    };
    movementInfo[0] = signedDistance(lastOutputPosition, position);
    const NQ::Vector3 left = rotation.applyVector({-trackSpacing * 0.5f, 0.0f, 0.0f}) + position;
    const NQ::Vector3 right = rotation.applyVector({trackSpacing * 0.5f, 0.0f, 0.0f}) + position;
    movementInfo[1] = signedDistance(leftTrackPoint, left);
    movementInfo[2] = signedDistance(rightTrackPoint, right);
    leftTrackPoint = left;
    rightTrackPoint = right;
    movementInfo[3] = Wrap(turretYaw - lastTurretYaw);
    lastTurretYaw = turretYaw;
}

void KVVehicleFilterHelper::fixupNewWaypoint(double time, bool isExtrapolated, const Waypoint& previous,
                                             Waypoint& newWaypoint)
{
    if (!s_enableClientFilters)
    {
        return;
    }
    if (!isExtrapolated)
    {
        collectDataForExtrapolation(static_cast<float>(time - previous.time));
        extrapolating = false;
    }
    else
    {
        extrapolateNextWaypointOnLag(time, previous, newWaypoint);
        extrapolating = true;
    }
    lagDuration = extrapolating ? static_cast<float>(time - lagStart) : 0.0f;
}

void KVVehicleFilterHelper::collectDataForExtrapolation(float dt)
{
    // Cleared before the early return, so a fresh input ends the lag even when there are too few
    // inputs for an estimate.
    lagStart = -1.0;
    if (inputsReceived < 4)
    {
        return;
    }
    // The newest pair of inputs weighs most. The weights add up to 2.25, and 0.44444445 below is 1
    // / 2.25.
    static constexpr float WEIGHTS[4] = {1.0f, 0.75f, 0.35f, 0.15f};
    NQ::Vector3 velocity;
    float rate = 0.0f;
    for (unsigned i = 0; i < 4; ++i)
    {
        const StoredInput& newer = storedInput(i);
        const StoredInput& older = storedInput(i + 1);
        const double span = newer.time - older.time;
        const float q = span >= 0.01 ? static_cast<float>(1.0 / span) : 100.0f;
        const NQ::Vector3 moved = newer.position - older.position;
        const bool movedX = std::abs(moved.x) > std::max(newer.positionError.x, older.positionError.x);
        const bool movedZ = std::abs(moved.z) > std::max(newer.positionError.z, older.positionError.z);
        if (movedX || movedZ)
        {
            velocity += moved * q * WEIGHTS[i];
        }
        float turned = newer.direction.yaw - older.direction.yaw;
        // Undoes a crossing of the half-turn seam: -3.1 after 3.1 is read as about 3.18, a turn of
        // 0.08 instead of -6.2.
        if (std::abs(turned) >= Angle::kPi && Sign(newer.direction.yaw) != Sign(older.direction.yaw))
        {
            const float offset = newer.direction.yaw > 0.0f   ? Angle::kTurn
                                 : newer.direction.yaw < 0.0f ? -Angle::kTurn
                                                              : 0.0f;
            turned = (newer.direction.yaw - offset) - older.direction.yaw;
        }
        rate += turned * q * WEIGHTS[i];
    }
    velocity *= 0.44444445f;
    rate *= 0.44444445f;
    const float h = std::min(dt, EXTRAPOLATION_WINDOW);
    // Blends over 0.015 s, 66.66667 being 1 / 0.015: a dt of 0.005 takes one third of the new
    // velocity, 0.015 or more takes all of it.
    extrapolationVelocity = (velocity * h + extrapolationVelocity * (EXTRAPOLATION_WINDOW - h)) * 66.66667f;
    extrapolationSpeed = extrapolationVelocity.length();
    extrapolationYawRate = rate;
}

// Carries the vehicle on from the previous waypoint with the last estimated speed and yaw rate. a
// scales the turn and b the distance.
void KVVehicleFilterHelper::extrapolateNextWaypointOnLag(double time, const Waypoint& previous, Waypoint& newWaypoint)
{
    const NQ::Vector3 forward = Forward(previous.direction.yaw);
    const float s = extrapolationVelocity.dotProduct(forward);
    float a = 1.0f;
    float b = 1.0f;
    if (lagStart == -1.0)
    {
        lagStart = time;
    }
    else
    {
        const auto lag = static_cast<float>(time - lagStart);
        if (lag >= LAG_STOP)
        {
            newWaypoint.position = previous.position;
            newWaypoint.direction = previous.direction;
            extrapolationVelocity = {};
            extrapolationYawRate = 0.0f;
            return;
        }
        if (lag >= LAG_FADE_START)
        {
            // Fades from 1 at 4 s to 0 at 6 s, so 5 s gives 0.5.
            a = 1.0f - (lag - LAG_FADE_START) * 0.5f;
        }
        b = a;
        if (keysKnown)
        {
            if (driveKey == 0.0f && turnKey == 0.0f)
            {
                // With no key held the vehicle rolls out: after 1 s b is about 0.56 of a, and from
                // about 1.5 s it is 0.
                const float c = std::clamp(0.66f * lag, 0.0f, 1.0f);
                b = a * (1.0f - c * c);
            }
            else if ((s < 0.0f) != (driveKey == -1.0f))
            {
                // Motion against the drive key brakes and then reverses: b stays 1 for about a
                // quarter second, is 0 at 1 s and -1 from about 1.75 s.
                b = std::clamp((1.0f - lag) * 1.33f, -1.0f, 1.0f);
            }
            if (static_cast<float>(Sign(extrapolationYawRate)) != turnKey)
            {
                // A turn that the keys do not ask for dies within half a second; b is already set
                // and keeps its value.
                a *= 1.0f - std::clamp(2.0f * lag, 0.0f, 1.0f);
            }
        }
    }
    const auto elapsed = static_cast<float>(time - previous.time);
    newWaypoint.direction.yaw = previous.direction.yaw + a * extrapolationYawRate * elapsed;
    // The rates belong to the last shown pose, which lags by the latency, so tau spans from that
    // pose's moment to the new waypoint.
    const float tau = static_cast<float>(time - timeOfLastOutput()) + latencyAtLastRegularOutput;
    const float pitch = Angle::normalise(Angle::normalise(directionRates.pitch * tau) + lastDirection.pitch);
    const float roll = Angle::normalise(Angle::normalise(directionRates.roll * tau) + lastDirection.roll);
    // The velocity follows the new heading at the full estimated speed. b touches only this step's
    // distance, so the fades do not compound.
    extrapolationVelocity =
        Forward(newWaypoint.direction.yaw, pitch, roll) * extrapolationSpeed * (s < 0.0f ? -1.0f : 1.0f);
    newWaypoint.position = previous.position + extrapolationVelocity * elapsed * b;
}

void KVVehicleFilterHelper::notifyInputKeysDown(float drive, float turn)
{
    driveKey = drive;
    // turnKey is compared with the sign of the yaw rate, which flips in reverse: drive -1 with
    // turn 1 stores -1.
    turnKey = drive == -1.0f ? -turn : turn;
    keysKnown = true;
}

void KVVehicleFilterHelper::syncGunAngles(float yaw, float pitch)
{
    const NQApp* app = NQApp::Instance();
    syncGunAnglesAt(yaw, pitch, app == nullptr ? 0.0 : app->GetServerConnection().lastMessageTime());
}

void KVVehicleFilterHelper::syncGunAnglesAt(float yaw, float pitch, double stamp)
{
    // Samples that are later, or less than 0.01 s older, give way to the new one. Times therefore
    // keep rising, and the span in extractGunAngles cannot be zero.
    while (!gunAngleHistory.empty() && gunAngleHistory.back().time > stamp - GUN_SAMPLE_MIN_GAP)
    {
        gunAngleHistory.pop_back();
    }
    gunAngleHistory.push_back({Angle::normalise(yaw), Angle::normalise(pitch), stamp});
    if (gunAngleHistory.size() > GUN_HISTORY_LIMIT)
    {
        gunAngleHistory.erase(gunAngleHistory.begin(), gunAngleHistory.end() - GUN_HISTORY_KEPT);
    }
}

std::optional<std::pair<float, float>> KVVehicleFilterHelper::extractGunAngles(double time) const
{
    if (gunAngleHistory.empty())
    {
        return std::nullopt;
    }
    // Searches back from the newest for the last sample before the wanted time. If that is the
    // newest, it is held, not extended.
    for (std::size_t i = gunAngleHistory.size(); i-- > 0;)
    {
        const GunAnglesInput& a = gunAngleHistory[i];
        if (a.time >= time)
        {
            continue;
        }
        if (i + 1 == gunAngleHistory.size())
        {
            return std::pair(a.yaw, a.pitch);
        }
        const GunAnglesInput& b = gunAngleHistory[i + 1];
        const double span = b.time - a.time;
        const double waypoint = previousWaypoint().time;
        double proportion = 0.0;
        if (span < 0.12)
        {
            proportion = (time - a.time) / span;
        }
        else if (waypoint < time && b.time - waypoint > 0.09 && b.time - waypoint < 0.12)
        {
            proportion = (time - waypoint) / (b.time - waypoint);
        }
        else
        {
            // After a long gap the turn falls into the last 0.1 s before b: with b at 1.5, time
            // 1.45 gives 0.5, and 1.3 clamps to 0, which holds a.
            proportion = (time - (b.time - 0.1)) / 0.1;
        }
        const auto p = static_cast<float>(std::clamp(proportion, 0.0, 1.0));
        return std::pair(Angle::normalise(a.yaw + Angle::normalise(p * Angle::normalise(b.yaw - a.yaw))),
                         Angle::normalise(a.pitch + Angle::normalise(p * Angle::normalise(b.pitch - a.pitch))));
    }
    return std::pair(gunAngleHistory.front().yaw, gunAngleHistory.front().pitch);
}

void KVVehicleFilterHelper::addTriangle(const NQ::Vector3& a, const NQ::Vector3& b, const NQ::Vector3& c)
{
    if (footprint.size() >= MAX_FOOTPRINT_POINTS)
    {
        return;
    }
    // Swapping b and c where needed keeps the triangle's normal from pointing down.
    const bool upward = (b - a).crossProduct(c - a).y >= 0.0f;
    footprint.push_back(a);
    footprint.push_back(upward ? b : c);
    footprint.push_back(upward ? c : b);
}

KVVehicleFilter2::KVVehicleFilter2(FilterEnvironment& environment, VehicleGameLogic* vehicle)
    : AvatarFilter(environment)
    , vehicle(vehicle)
{
}

void KVVehicleFilter2::initHelper()
{
    // GetHelper casts to this type without a check, so no other helper type may be put here.
    pHelper_ = std::make_unique<KVVehicleFilterHelper>(environment(), vehicle);
}
