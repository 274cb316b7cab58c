/*
 * Builds a record of a consumable and ties it to its definition in the vehicle cache.
 */
#include "Classes/Battle/Logic/EquipmentType.h"

#include "Classes/Common/Items/Equipment/Equipment.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Engine/Core/Base/Logger.h"

EquipmentType::EquipmentType() = default;

EquipmentType::EquipmentType(ItemCompactDescr descriptor, int slotIndex, unsigned int count,
                             EQUIPMENT_STAGES::Enum stage, int timing)
    : descriptor(descriptor)
    , slotIndex(slotIndex)
    , count(count)
    , stage(stage)
    , timing(timing)
{
    if (const VehicleCache* cache = VehicleCache::Instance())
    {
        const auto& equipments = cache->GetEquipments();
        // The cache is keyed by the item id, which is only part of the descriptor. Without a cache
        // or a match the definition stays null, and the record still keeps its other values.
        const auto found = equipments.find(descriptor.GetItemId());
        if (found != equipments.end())
        {
            definition = found->second.Get();
        }
    }
    if (!definition)
    {
        Pelma::Logger::Debug("Equipment does not exists. compactDescr( %d ) ", descriptor.GetValue());
    }
}
