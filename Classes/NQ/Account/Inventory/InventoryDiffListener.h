#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"

#include <set>

class AvatarDescr;

/// Is told what has changed in the inventory, once all of a change has been applied.
class InventoryDiffListener
{
public:
    /// These vehicle types have come, gone or been refitted.
    virtual void OnVehilesListUpdated(const std::set<ItemCompactDescr>& vehicleTypes, const AvatarDescr& avatar) = 0;
    virtual void OnVehilesPropertiesUpdated(const std::set<int32_t>& /*inventoryIds*/) {}
    virtual void OnVehilesLocksUpdated(const std::set<int32_t>& /*inventoryIds*/) {}
    /// These have been refitted.
    virtual void OnVehileDescrUpdated(const std::set<ItemCompactDescr>& /*vehicleTypes*/) {}
    virtual void OnModulesListUpdated(const std::set<ItemCompactDescr>& /*modules*/) {}
    virtual void OnAvatarUpdated(const AvatarDescr& /*avatar*/) {}

protected:
    ~InventoryDiffListener() = default;
};
