/*
 * Creates turrets with their own parsing data and copies one turret's properties into another.
 */
#include "Classes/Common/Items/Components/Turret.h"

#include "Classes/Common/Items/Components/ParsingData.h"

Turret::Turret()
    : VehicleModule(ItemType::Turret, std::make_unique<TurretParsingData>())
{
}

void Turret::CopyDataFrom(const VehicleComponent* source)
{
    if (const auto* turret = dynamic_cast<const Turret*>(source))
    {
        VehicleModule::CopyDataFrom(source);
        // Chosen before the assignment overwrites it: the source's tiling if it has one, otherwise
        // this turret's own.
        const std::optional<Tiling> tiling = turret->camouflageTiling ? turret->camouflageTiling : camouflageTiling;
        TurretProperties::operator=(*turret);
        camouflageTiling = tiling;
    }
}

TurretParsingData* Turret::GetParsingData() const
{
    return static_cast<TurretParsingData*>(GetUnlocksParsingData());
}
