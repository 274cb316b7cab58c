/*
 * Passes inputs and output requests on to an AvatarFilterHelper, which keeps the history and does
 * the interpolation.
 */
#include "Libs/connection/Filters/AvatarFilter.h"

#include "Libs/connection/Filters/MovementFilterTarget.h"

void AvatarFilter::initHelper()
{
    // This is not done in a constructor, where a virtual call would run this version even for a
    // derived filter.
    pHelper_ = std::make_unique<AvatarFilterHelper>(environment());
}

void AvatarFilter::reset(double time)
{
    pHelper_->reset(time);
}

void AvatarFilter::input(double time, SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& position,
                         const NQ::Vector3& positionError, const Direction3D& direction)
{
    pHelper_->input(time, spaceID, vehicleID, position, positionError, direction);
}

void AvatarFilter::output(double time, MovementFilterTarget& target)
{
    SpaceID spaceID = NULL_SPACE_ID;
    EntityID vehicleID = NULL_ENTITY_ID;
    NQ::Vector3 position;
    NQ::Vector3 velocity;
    Direction3D direction;
    // The helper returns the time that it shows, which lags behind `time`; until that passes 0 the
    // target is left as it is.
    if (pHelper_->output(time, spaceID, vehicleID, position, velocity, direction) > 0.0)
    {
        target.setSpaceVehiclePositionAndDirection(spaceID, vehicleID, position, direction);
    }
}

bool AvatarFilter::getLastInput(double& time, SpaceID& spaceID, EntityID& vehicleID, NQ::Vector3& position,
                                NQ::Vector3& positionError, Direction3D& direction) const
{
    return pHelper_->getLastInput(time, spaceID, vehicleID, position, positionError, direction);
}

bool AvatarFilter::tryCopyState(const MovementFilter& other)
{
    const auto* pOther = dynamic_cast<const AvatarFilter*>(&other);
    if (pOther)
    {
        // Both filters must have had initHelper() called. Another kind of filter gives false and
        // changes nothing here.
        pHelper_->copyHistory(*pOther->pHelper_);
    }
    return pOther != nullptr;
}
