#pragma once

#include "Libs/connection/Filters/FilterEnvironment.h"

class NQEntities;

/// What the vehicles' movement filters ask of the client's world: frames of the entities they ride. It neither drops
/// points nor puts them onto the ground, as the server's positions are already there.
class ClientIntegrationFilterEnvironment final : public FilterEnvironment
{
public:
    explicit ClientIntegrationFilterEnvironment(const NQEntities& entities)
        : entities(entities)
    {
    }

    bool filterDropPoint(SpaceID spaceID, const NQ::Vector3& from, NQ::Vector3& to, NQ::Vector3* pNormal) override;
    bool resolveOnGroundPosition(NQ::Vector3& position, bool& onGround) override;
    void transformIntoCommon(SpaceID spaceID, EntityID vehicleID, NQ::Vector3& position,
                             Direction3D& direction) override;
    void transformFromCommon(SpaceID spaceID, EntityID vehicleID, NQ::Vector3& position,
                             Direction3D& direction) override;

private:
    const NQEntities& entities;
};
