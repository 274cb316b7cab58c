/*
 * Copies the shared properties of one chassis onto another. A source that is null or of another
 * type changes nothing.
 */
#include "Classes/Common/Items/Components/Chassi.h"

#include "Classes/Common/Items/Components/ParsingData.h"

Chassi::Chassi()
    : VehicleModule(ItemType::Chassis, std::make_unique<ChassiParsingData>())
{
}

void Chassi::CopyDataFrom(const VehicleComponent* source)
{
    if (const auto* chassis = dynamic_cast<const Chassi*>(source))
    {
        VehicleModule::CopyDataFrom(source);
        // Worked out before the assignment below overwrites it: a source without a limit leaves an
        // existing 0.5 in place.
        const std::optional<float> limit =
            chassis->rotationSpeedLimit ? chassis->rotationSpeedLimit : rotationSpeedLimit;
        ChassiProperties::operator=(*chassis);
        rotationSpeedLimit = limit;
    }
}

ChassiParsingData* Chassi::GetParsingData() const
{
    return static_cast<ChassiParsingData*>(GetUnlocksParsingData());
}
