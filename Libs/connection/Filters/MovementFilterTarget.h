#pragma once

#include "Libs/connection/BasicTypes.h"
#include "Libs/math/Direction3D.h"

/// What a movement filter places.
class MovementFilterTarget
{
public:
    /// Position and direction are in the vehicle's frame, if there is one.
    virtual void setSpaceVehiclePositionAndDirection(SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& position,
                                                     const Direction3D& direction) = 0;

protected:
    ~MovementFilterTarget() = default;
};
