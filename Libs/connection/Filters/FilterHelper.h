#pragma once

#include "Libs/connection/Filters/FilterEnvironment.h"

/// The arithmetic of a movement filter, apart from any entity. The operations mirror MovementFilter's.
class FilterHelper
{
public:
    explicit FilterHelper(FilterEnvironment& environment)
        : environment_(environment)
    {
    }

    virtual ~FilterHelper() = default;

    virtual void reset(double time) = 0;
    virtual void input(double time, SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& position,
                       const NQ::Vector3& positionError, const Direction3D& direction) = 0;

    /// Returns the moment that is shown, which lags `time`.
    virtual double output(double time, SpaceID& spaceID, EntityID& vehicleID, NQ::Vector3& position,
                          NQ::Vector3& velocity, Direction3D& direction) = 0;

    virtual bool getLastInput(double& /*time*/, SpaceID& /*spaceID*/, EntityID& /*vehicleID*/,
                              NQ::Vector3& /*position*/, NQ::Vector3& /*positionError*/,
                              Direction3D& /*direction*/) const
    {
        return false;
    }

protected:
    FilterEnvironment& environment() const { return environment_; }

    bool resolveOnGroundPosition(NQ::Vector3& position, bool& onGround) const
    {
        return environment_.resolveOnGroundPosition(position, onGround);
    }

private:
    FilterEnvironment& environment_;
};
