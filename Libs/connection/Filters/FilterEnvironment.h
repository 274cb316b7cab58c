#pragma once

#include "Libs/connection/BasicTypes.h"
#include "Libs/math/Direction3D.h"

/// What a movement filter may ask of the world.
class FilterEnvironment
{
public:
    virtual ~FilterEnvironment() = default;

    /// Finds the ground below a point. False when there is none.
    virtual bool filterDropPoint(SpaceID spaceID, const NQ::Vector3& from, NQ::Vector3& to, NQ::Vector3* pNormal) = 0;

    /// May move a position onto the ground.
    virtual bool resolveOnGroundPosition(NQ::Vector3& position, bool& onGround) = 0;

    // Between the frame of a vehicle (0 is the space itself) and the common frame of the space.
    virtual void transformIntoCommon(SpaceID spaceID, EntityID vehicleID, NQ::Vector3& position,
                                     Direction3D& direction) = 0;
    virtual void transformFromCommon(SpaceID spaceID, EntityID vehicleID, NQ::Vector3& position,
                                     Direction3D& direction) = 0;
};
