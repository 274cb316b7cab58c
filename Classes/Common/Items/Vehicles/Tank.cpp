#include "Classes/Common/Items/Vehicles/Tank.h"

#include "Classes/Common/Items/Components/ParsingData.h"

Tank::Tank(std::string tankName, Nations::eNationId tankNation)
    : VehicleComponent(ItemType::Vehicle, nullptr)
{
    name = std::move(tankName);
    nation = tankNation;
}
