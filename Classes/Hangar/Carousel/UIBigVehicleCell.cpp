/*
 * Fills the card through a formatter that lives for one call. The parts are looked up anew each
 * time, so the cell keeps no state, and both setup calls precede the formatting that uses their
 * controls.
 */
#include "Classes/Hangar/Carousel/UIBigVehicleCell.h"

#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Hangar/Carousel/TankCellFormatter.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Engine/Core/Base/ObjectRegistrator.h"

PELMA_REGISTER_CLASS(UIBigVehicleCell);

void UIBigVehicleCell::ApplyVehicle(ItemCompactDescr vehicle, float xpFactor)
{
    TankCellFormatter formatter(this, "Name", "VehicleIcon", "ClassIcon", "LevelIcon", "EliteIcon");
    formatter.SetupNationControl("Nation", TankCellFormatter::kFirstNationFrame);
    formatter.SetupXpMultiplyControls("XpMultiply", "Label");
    formatter.FormatTankCell(VehicleCache::Instance()->GetVehicle(vehicle), UIHangarHelpers::IsEliteVehicle(vehicle));
    formatter.FormatXpMultiply(xpFactor);
}
