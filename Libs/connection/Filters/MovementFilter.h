#pragma once

#include "Libs/connection/Filters/FilterEnvironment.h"

class MovementFilterTarget;

/// Turns an entity's server positions, which come late and unevenly, into one to show in each frame. Times are
/// seconds of the client clock.
class MovementFilter
{
public:
    explicit MovementFilter(FilterEnvironment& environment)
        : environment_(environment)
    {
    }

    virtual ~MovementFilter() = default;

    /// Forgets the history: the entity jumps to the next input.
    virtual void reset(double time) = 0;

    /// The true position lies within `positionError` of `position` on each axis.
    virtual void input(double time, SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& position,
                       const NQ::Vector3& positionError, const Direction3D& direction) = 0;

    virtual void output(double time, MovementFilterTarget& target) = 0;

    /// False, with nothing written, when there has been no input since the last reset.
    virtual bool getLastInput(double& time, SpaceID& spaceID, EntityID& vehicleID, NQ::Vector3& position,
                              NQ::Vector3& positionError, Direction3D& direction) const = 0;

    /// Carries on from another filter: from its history if this kind understands it, else from its last input.
    void copyState(const MovementFilter& other);

protected:
    virtual bool tryCopyState(const MovementFilter& /*other*/) { return false; }

    FilterEnvironment& environment() const { return environment_; }

private:
    FilterEnvironment& environment_;
};
