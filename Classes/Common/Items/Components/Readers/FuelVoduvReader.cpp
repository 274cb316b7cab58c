/*
 * Fuel tanks read only the common component fields and device health.
 */
#include "Classes/Common/Items/Components/Readers/FuelVoduvReader.h"

void FuelVoduvReader::OnComponentEnd(const std::string& element)
{
    auto& fuelTank = Current<FuelTank>();
    ParseVehicleComponent(&fuelTank, element) || ParseDeviceHealthParams(fuelTank, element);
}
