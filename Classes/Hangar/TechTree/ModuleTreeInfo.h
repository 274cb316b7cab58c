#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <vector>

/// How an entry of a vehicle's module tree is researched with that vehicle's experience.
struct ModuleUnlockInfo
{
    std::set<ItemCompactDescr> requiredItems; ///< all that must be researched first, directly or not
    int32_t xpCost = 0;
    uint32_t unlockIndex = 0; ///< in the owner vehicle's list of unlocks, as the server names it
};

/// One entry of a vehicle's module tree: a module, the vehicle itself, a vehicle that a module leads to, or one that
/// leads to the vehicle. Copies carry copies of the unlock record.
struct ModuleTreeInfo
{
    /// The column and row of an entry that no layout has placed.
    static constexpr int32_t UNPLACED = std::numeric_limits<int32_t>::max();

    void SetData(ItemCompactDescr ownerVehicle, ItemCompactDescr shownItem)
    {
        owner = ownerVehicle;
        item = shownItem;
    }

    /// By column, then by row.
    static bool PositionXOrder(const ModuleTreeInfo& a, const ModuleTreeInfo& b)
    {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    }

    int32_t x = UNPLACED; ///< column
    int32_t y = UNPLACED; ///< row
    ItemCompactDescr owner;
    ItemCompactDescr item;
    std::vector<ItemCompactDescr> children; ///< the entries drawn as following this one
    std::optional<ModuleUnlockInfo> unlock; ///< only for what the owner's list of unlocks holds
};
