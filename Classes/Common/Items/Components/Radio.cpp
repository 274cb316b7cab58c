/*
 * Copies a radio's own two values after the base part. A source that is null or of another type
 * leaves the radio unchanged.
 */
#include "Classes/Common/Items/Components/Radio.h"

#include "Classes/Common/Items/Components/ParsingData.h"

Radio::Radio()
    : VehicleModule(ItemType::Radio, std::make_unique<UnlocksParsingData>())
{
}

void Radio::CopyDataFrom(const VehicleComponent* source)
{
    if (const auto* radio = dynamic_cast<const Radio*>(source))
    {
        VehicleModule::CopyDataFrom(source);
        distance = radio->distance;
        radioHysteresisHealth = radio->radioHysteresisHealth;
    }
}
