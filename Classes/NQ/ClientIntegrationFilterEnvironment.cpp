/*
 * Converts positions and directions between a vehicle's space and the common one by handing them
 * to the vehicle's entity. The two ground queries have no terrain to consult here: they report
 * false and leave their arguments as they were.
 */
#include "Classes/NQ/ClientIntegrationFilterEnvironment.h"

#include "Libs/connection_model/NQEntities.h"
#include "Libs/connection_model/NQEntity.h"

bool ClientIntegrationFilterEnvironment::filterDropPoint(SpaceID /*spaceID*/, const NQ::Vector3& /*from*/,
                                                         NQ::Vector3& /*to*/, NQ::Vector3* /*pNormal*/)
{
    return false;
}

bool ClientIntegrationFilterEnvironment::resolveOnGroundPosition(NQ::Vector3& /*position*/, bool& /*onGround*/)
{
    return false;
}

void ClientIntegrationFilterEnvironment::transformIntoCommon(SpaceID /*spaceID*/, EntityID vehicleID,
                                                             NQ::Vector3& position, Direction3D& direction)
{
    // Id 0 means no vehicle and is not looked up. In that case, and when the entity is not found,
    // position and direction stay unchanged.
    if (const NQEntity* vehicle = vehicleID == 0 ? nullptr : entities.find(vehicleID))
    {
        vehicle->transformVehicleToCommon(position, direction);
    }
}

void ClientIntegrationFilterEnvironment::transformFromCommon(SpaceID /*spaceID*/, EntityID vehicleID,
                                                             NQ::Vector3& position, Direction3D& direction)
{
    if (const NQEntity* vehicle = vehicleID == 0 ? nullptr : entities.find(vehicleID))
    {
        vehicle->transformCommonToVehicle(position, direction);
    }
}
