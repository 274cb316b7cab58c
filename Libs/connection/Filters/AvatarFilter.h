#pragma once

#include "Libs/connection/Filters/AvatarFilterHelper.h"
#include "Libs/connection/Filters/MovementFilter.h"

#include <memory>

/// The movement filter that follows waypoints, a little behind the server. Call initHelper() before anything else.
class AvatarFilter : public MovementFilter
{
public:
    using MovementFilter::MovementFilter;

    /// Derived filters make their own kind of helper.
    virtual void initHelper();

    void reset(double time) override;
    void input(double time, SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& position,
               const NQ::Vector3& positionError, const Direction3D& direction) override;
    void output(double time, MovementFilterTarget& target) override;
    bool getLastInput(double& time, SpaceID& spaceID, EntityID& vehicleID, NQ::Vector3& position,
                      NQ::Vector3& positionError, Direction3D& direction) const override;

protected:
    bool tryCopyState(const MovementFilter& other) override;

    std::unique_ptr<AvatarFilterHelper> pHelper_;
};
