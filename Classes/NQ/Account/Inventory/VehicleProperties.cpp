/*
 * Builds the record of a vehicle, taking its type once from the descriptor it starts with.
 */
#include "Classes/NQ/Account/Inventory/VehicleProperties.h"

#include "Classes/Common/Items/Vehicles/VehicleDescr.h"

// The parameter is already moved from when the type is extracted, hence `this->compDescr`; that
// member must stay declared before `vehicleType`.
VehicleProperties::VehicleProperties(int32_t invId, std::string compDescr)
    : invId(invId)
    , compDescr(std::move(compDescr))
    , vehicleType(VehicleDescr::ExtractItemCompDescr(this->compDescr))
{
}
