/*
 * Finds the nation and id for a full name in the cached vehicle list and packs them into a compact
 * descriptor; an unknown name throws a DriverError.
 */
#pragma once

#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Engine/Application/Driver/DriverCommand.h"

/// By nation and name: "ussr:Rook".
inline ItemCompactDescr VehicleNamed(const std::string& fullName)
{
    ItemId id;
    if (!VehicleCache::Instance()->GetVehicleList().FindIDsByName(fullName, id))
    {
        throw Pelma::DriverError("there is no vehicle " + fullName);
    }
    return {ItemType::Vehicle, id.nation, id.id};
}
