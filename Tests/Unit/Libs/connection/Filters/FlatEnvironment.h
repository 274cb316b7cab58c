/*
 * Gives the filter tests surroundings that can be worked out by hand: no ground is ever found, and
 * a vehicle shifts x alone and turns nothing.
 */
#pragma once

#include "Libs/connection/Filters/FilterEnvironment.h"

/// A world without ground, in which vehicle n stands at x = 100 n.
class FlatEnvironment final : public FilterEnvironment
{
    bool filterDropPoint(SpaceID, const NQ::Vector3&, NQ::Vector3&, NQ::Vector3*) override { return false; }
    bool resolveOnGroundPosition(NQ::Vector3&, bool&) override { return false; }

    // Vehicle 0 shifts by 0, so being on no vehicle needs no case of its own.
    void transformIntoCommon(SpaceID, EntityID vehicleID, NQ::Vector3& position, Direction3D&) override
    {
        position.x += 100.f * vehicleID;
    }

    void transformFromCommon(SpaceID, EntityID vehicleID, NQ::Vector3& position, Direction3D&) override
    {
        position.x -= 100.f * vehicleID;
    }
};
