#pragma once

#include "Libs/connection/Filters/FilterEnvironment.h"

namespace Testing
{
/// Where the movement filters live in a test: level ground everywhere, in one common frame.
struct FlatWorld : FilterEnvironment
{
    bool filterDropPoint(SpaceID, const NQ::Vector3&, NQ::Vector3&, NQ::Vector3*) override { return false; }
    bool resolveOnGroundPosition(NQ::Vector3&, bool&) override { return false; }
    void transformIntoCommon(SpaceID, EntityID, NQ::Vector3&, Direction3D&) override {}
    void transformFromCommon(SpaceID, EntityID, NQ::Vector3&, Direction3D&) override {}
};
} // namespace Testing
