/*
 * Smooths an entity's movement by showing it slightly in the past, between two waypoints made from
 * received inputs. input() fills a ring of recent inputs; output() adjusts the latency, subtracts
 * it from the time and interpolates, choosing a new waypoint once the shown time passes the
 * current one. A new waypoint follows the present course towards the newest input. Waypoint times
 * must keep rising, as the interpolation and the projection both divide by their difference.
 */
#include "Libs/connection/Filters/AvatarFilterHelper.h"

#include "Libs/connection/Filters/AvatarFilterSettings.h"
#include "Libs/cstdzr/Debug.h"
#include "Libs/math/Angle.h"
#include "Libs/math/BoundingBox.h"

#include <algorithm>

namespace
{

/// Seconds between the made-up inputs of a fresh history.
constexpr double kPrimedInputInterval = 0.01;

/// Long before any real input.
constexpr double kPrimedTime = -2000.0;

/// Errors that differ by less come from the same precision of packing.
constexpr float kErrorTolerance = 0.0004f;

NQ::BoundingBox errorBox(const NQ::Vector3& position, const NQ::Vector3& error)
{
    return {position - error, position + error};
}

NQ::Vector3 clamped(NQ::Vector3 position, const NQ::BoundingBox& box)
{
    position.clamp(box.minBounds(), box.maxBounds());
    return position;
}

// The proportion is not clamped: projectToNewestInput() passes more than 1 to go beyond `to`.
NQ::Vector3 lerp(const NQ::Vector3& from, const NQ::Vector3& to, double proportion)
{
    return from + (to - from) * static_cast<float>(proportion);
}

} // namespace

AvatarFilterHelper::AvatarFilterHelper(FilterEnvironment& environment, const AvatarFilterHelper* pSource)
    : FilterHelper(environment)
{
    if (pSource)
    {
        copyHistory(*pSource);
    }
    else
    {
        AvatarFilterHelper::resetStoredInputs(kPrimedTime, NULL_SPACE_ID, NULL_ENTITY_ID, {}, {}, {});
    }
}

void AvatarFilterHelper::copyHistory(const AvatarFilterHelper& source)
{
    storedInputs_ = source.storedInputs_;
    currentInputIndex_ = source.currentInputIndex_;
    nextWaypoint_ = source.nextWaypoint_;
    previousWaypoint_ = source.previousWaypoint_;

    // A primed history of its own would be primed again by the next input, and the copy thrown away.
    isResetPending_ = source.isResetPending_;
}

void AvatarFilterHelper::reset(double)
{
    // This is only a mark: the history is replaced when the next input brings a position to fill
    // it with, and output() goes on with the old one until then.
    isResetPending_ = true;
}

void AvatarFilterHelper::input(double time, SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& position,
                               const NQ::Vector3& positionError, const Direction3D& direction)
{
    if (isResetPending_)
    {
        resetStoredInputs(time, spaceID, vehicleID, position, positionError, direction);
        isResetPending_ = false;
    }
    else if (time > storedInput(0).time)
    {
        // Only a later input gets here, so times fall strictly from index 0 onwards. Stepping back
        // puts the newest input over the oldest; adding the count first keeps the index from going
        // below 0.
        currentInputIndex_ = (currentInputIndex_ + NUM_STORED_INPUTS - 1) % NUM_STORED_INPUTS;
        StoredInput& newest = storedInputs_[currentInputIndex_];
        newest = {time, spaceID, vehicleID, position, positionError, direction};
        resolveOnGroundPosition(newest.position, newest.onGround);
        gotNewInput_ = true;
    }
}

void AvatarFilterHelper::resetStoredInputs(double time, SpaceID spaceID, EntityID vehicleID,
                                           const NQ::Vector3& position, const NQ::Vector3& positionError,
                                           const Direction3D& direction)
{
    currentInputIndex_ = 0;
    gotNewInput_ = true;
    for (unsigned i = 0; i < NUM_STORED_INPUTS; ++i)
    {
        StoredInput& stored = storedInputs_[i];
        stored = {time - i * kPrimedInputInterval, spaceID, vehicleID, position, positionError, direction};
        resolveOnGroundPosition(stored.position, stored.onGround);
    }

    latency_ = static_cast<float>(AvatarFilterSettings::s_latencyFrames_ * kPrimedInputInterval);
    nextWaypoint_ = {time - kPrimedInputInterval, spaceID, vehicleID, position, direction, nextWaypoint_.storedInput};
    // Two waypoints at one place, 0.01 s apart, make the entity stand still and keep the division
    // by their interval sound.
    previousWaypoint_ = nextWaypoint_;
    previousWaypoint_.time -= kPrimedInputInterval;
}

bool AvatarFilterHelper::getLastInput(double& time, SpaceID& spaceID, EntityID& vehicleID, NQ::Vector3& position,
                                      NQ::Vector3&, Direction3D& direction) const
{
    // After a reset the stored inputs belong to the time before it, so there is nothing to report
    // until the next input.
    if (isResetPending_)
    {
        return false;
    }

    const StoredInput& newest = storedInput(0);
    time = newest.time;
    spaceID = newest.spaceID;
    vehicleID = newest.vehicleID;
    position = newest.position;
    direction = newest.direction;
    return true;
}

double AvatarFilterHelper::output(double time, SpaceID& spaceID, EntityID& vehicleID, NQ::Vector3& position,
                                  NQ::Vector3& velocity, Direction3D& direction)
{
    updateLatency(time);
    const double shownTime = time - latency_;
    extract(shownTime, spaceID, vehicleID, position, velocity, direction);
    return shownTime;
}

void AvatarFilterHelper::updateLatency(double time)
{
    using Settings = AvatarFilterSettings;

    // Worked out only when an input has come, as the distance to the stored times would otherwise
    // grow with every frame.
    if (std::exchange(gotNewInput_, false))
    {
        constexpr float kOldest = NUM_STORED_INPUTS - 1;
        // The limit is written back into the shared setting, so it holds for the other filters
        // too.
        Settings::s_latencyFrames_ = std::clamp(Settings::s_latencyFrames_, 0.f, kOldest);

        // Goes from the newest input towards the oldest by the number of frames: with inputs 0.1 s
        // apart and 2 frames, the ideal time is 0.2 s before the newest input.
        const double idealTime = std::lerp(storedInput(0).time, storedInput(NUM_STORED_INPUTS - 1).time,
                                           static_cast<double>(Settings::s_latencyFrames_) / kOldest);
        idealLatency_ = std::max(static_cast<float>(time - idealTime), Settings::s_latencyMinimum_);
    }

    // The latency drifts rather than jumps, as any change in it is a change in the entity's apparent speed.
    const float frameTime = static_cast<float>(time - std::exchange(timeOfLastOutput_, time));
    // With velocity 1, power 2, a gap of 0.5 s and a frame of 0.016 s, the urgency is 0.25 and the
    // latency moves by 0.004 s. The min and max below stop it from overshooting.
    const float urgency = std::min(1.f, std::pow(std::fabs(idealLatency_ - latency_), Settings::s_latencyCurvePower_));
    const float step = Settings::s_latencyVelocity_ * frameTime * urgency;
    latency_ =
        idealLatency_ > latency_ ? std::min(latency_ + step, idealLatency_) : std::max(latency_ - step, idealLatency_);
}

void AvatarFilterHelper::extract(double time, SpaceID& spaceID, EntityID& vehicleID, NQ::Vector3& position,
                                 NQ::Vector3& velocity, Direction3D& direction)
{
    if (!AvatarFilterSettings::s_isActive_)
    {
        const StoredInput& newest = storedInput(0);
        spaceID = newest.spaceID;
        vehicleID = newest.vehicleID;
        position = newest.position;
        velocity.setZero();
        direction = newest.direction;
        return;
    }

    if (time > nextWaypoint_.time)
    {
        chooseNextWaypoint(time);
    }

    const Waypoint& from = previousWaypoint_;
    const Waypoint& to = nextWaypoint_;
    const float proportion = static_cast<float>((time - from.time) / (to.time - from.time));
    spaceID = to.spaceID;
    vehicleID = to.vehicleID;
    position = lerp(from.position, to.position, proportion);
    velocity = (to.position - from.position) / static_cast<float>(to.time - from.time);
    for (const auto angle : {&Direction3D::roll, &Direction3D::pitch, &Direction3D::yaw})
    {
        direction.*angle = Angle::lerp(from.direction.*angle, to.direction.*angle, proportion);
    }
}

void AvatarFilterHelper::chooseNextWaypoint(double time)
{
    const bool isExtrapolated = !(storedInput(0).time > time);

    Waypoint waypoint = nextWaypoint_;
    if (isExtrapolated)
    {
        // With no input beyond `time`, the waypoint repeats the last place, so unless
        // fixupNewWaypoint() alters it the entity stands still.
        waypoint.time = time;
    }
    else
    {
        const StoredInput& ahead = firstInputAfter(time);
        // Both waypoints must be in the coordinates of the input ahead before choosePosition()
        // compares them with it, and extract() can only interpolate within one system.
        changeCoordinateSystem(previousWaypoint_, ahead.spaceID, ahead.vehicleID);
        changeCoordinateSystem(nextWaypoint_, ahead.spaceID, ahead.vehicleID);
        waypoint = {ahead.time, ahead.spaceID, ahead.vehicleID, choosePosition(ahead), ahead.direction, ahead};
    }

    fixupNewWaypoint(time, isExtrapolated, nextWaypoint_, waypoint);
    previousWaypoint_ = std::exchange(nextWaypoint_, waypoint);
}

const AvatarFilterHelper::StoredInput& AvatarFilterHelper::firstInputAfter(double time) const
{
    // Runs from the oldest towards the newest: with inputs at 1.0, 1.1, 1.2 and 1.3, a time of
    // 1.15 gives the one at 1.2. The caller has made sure that the newest is later than `time`.
    unsigned index = NUM_STORED_INPUTS - 1;
    while (index > 0 && storedInput(index).time <= time)
    {
        --index;
    }
    return storedInput(index);
}

NQ::Vector3 AvatarFilterHelper::choosePosition(const StoredInput& lookAhead) const
{
    const Waypoint& from = nextWaypoint_;
    const NQ::BoundingBox box = errorBox(lookAhead.position, lookAhead.positionError);

    // The same place sent with another precision is no movement.
    const bool hasOnlyPrecisionChanged =
        !almostEqual(lookAhead.positionError, from.storedInput.positionError, kErrorTolerance) &&
        box.intersects(errorBox(from.storedInput.position, from.storedInput.positionError));

    // Otherwise covers the part of the way that falls before the input ahead: from a waypoint at
    // 1.0, with that input at 1.1 and the newest at 1.4, a quarter of it.
    const NQ::Vector3 position = hasOnlyPrecisionChanged
                                     ? from.position
                                     : lerp(from.position, projectToNewestInput(lookAhead),
                                            (lookAhead.time - from.time) / (storedInput(0).time - from.time));
    if (box.intersects(position))
    {
        return position;
    }

    // Rather change the speed than the heading: slide along the heading first, and only then into the box.
    const NQ::Vector3 heading = position - from.position;
    // From the origin towards (10, 0, 10), with a box of x 4 to 6 and z 7 to 9 around y 0, the
    // clamped point (6, 0, 9) projects to (7.5, 0, 7.5) and ends at (6, 0, 7.5). Without a heading
    // there is nothing to project onto.
    const NQ::Vector3 toBox = clamped(position, box) - from.position;
    return clamped(heading.lengthSquared() > 0.f ? from.position + toBox.projectOnto(heading) : from.position, box);
}

/// Where the present course leads by the time of the newest input, pulled into that input's error box.
NQ::Vector3 AvatarFilterHelper::projectToNewestInput(const StoredInput& lookAhead) const
{
    const StoredInput& newest = storedInput(0);
    // Extends the line through both waypoints beyond the next one: from x 0 at 1.0 and x 1 at 1.1,
    // a newest input at 1.4 gives x 4.
    NQ::Vector3 point = lerp(previousWaypoint_.position, nextWaypoint_.position,
                             (newest.time - previousWaypoint_.time) / (nextWaypoint_.time - previousWaypoint_.time));

    Direction3D unused;
    // The error box is in the newest input's coordinates and the point in those of the input
    // ahead, so the point goes over by way of the common system and then back.
    environment().transformIntoCommon(lookAhead.spaceID, lookAhead.vehicleID, point, unused);
    environment().transformFromCommon(newest.spaceID, newest.vehicleID, point, unused);
    point = clamped(point, errorBox(newest.position, newest.positionError));
    environment().transformIntoCommon(newest.spaceID, newest.vehicleID, point, unused);
    environment().transformFromCommon(lookAhead.spaceID, lookAhead.vehicleID, point, unused);
    return point;
}

void AvatarFilterHelper::changeCoordinateSystem(Waypoint& waypoint, SpaceID spaceID, EntityID vehicleID) const
{
    if (waypoint.spaceID == spaceID && waypoint.vehicleID == vehicleID)
    {
        return;
    }
    environment().transformIntoCommon(waypoint.spaceID, waypoint.vehicleID, waypoint.position, waypoint.direction);
    environment().transformFromCommon(spaceID, vehicleID, waypoint.position, waypoint.direction);
    waypoint.spaceID = spaceID;
    waypoint.vehicleID = vehicleID;
}

const AvatarFilterHelper::StoredInput& AvatarFilterHelper::storedInput(unsigned index) const
{
    ZR_ASSERT(index < NUM_STORED_INPUTS);
    // Index 0 is the newest input and higher ones are older, wherever the ring starts at present.
    return storedInputs_[(currentInputIndex_ + index) % NUM_STORED_INPUTS];
}
