/*
 * Builds a fuel tank whose parsing data holds nothing but unlocks.
 */
#include "Classes/Common/Items/Components/FuelTank.h"

#include "Classes/Common/Items/Components/ParsingData.h"

FuelTank::FuelTank()
    : VehicleModule(ItemType::FuelTank, std::make_unique<UnlocksParsingData>())
{
}
