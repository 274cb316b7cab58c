/*
 * Copies common fields and health together; the equal item type is what permits the downcast.
 */
#include "Classes/Common/Items/Components/VehicleModule.h"

void VehicleModule::CopyDataFrom(const VehicleComponent* source)
{
    if (source && source->itemType == itemType)
    {
        VehicleComponent::CopyDataFrom(source);
        DeviceHealth::CopyDataFrom(static_cast<const VehicleModule&>(*source));
    }
}
