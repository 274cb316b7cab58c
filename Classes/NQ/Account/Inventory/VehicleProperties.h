#pragma once

#include "Classes/NQ/Account/Inventory/ShellInfo.h"
#include "Engine/Core/Base/BaseObject.h"

#include <string>

/// One owned vehicle, as the server's inventory has it.
class VehicleProperties final : public Pelma::BaseObject
{
public:
    enum eSetting : uint32_t
    {
        AUTO_REPAIR = 2,
        AUTO_LOAD = 4,
        AUTO_EQUIP = 8,
    };

    static constexpr int32_t UNKNOWN_HEALTH = -1;

    VehicleProperties(int32_t invId, std::string compDescr);

    ItemCompactDescr GetCompactDescr() const { return vehicleType; }

    const int32_t invId;   ///< by which the server and every command know it
    std::string compDescr; ///< the bytes of a `VehicleCompactDescr`
    uint32_t settings = 0;
    int32_t lock = 0;       ///< a `LOCK_REASON`
    int32_t repairCost = 0; ///< above 0 while it needs repair
    int32_t health = UNKNOWN_HEALTH;
    std::vector<ItemCompactDescr> eqs; ///< by slot; an empty one holds `INVALID_VALUE`
    std::vector<ItemCompactDescr> eqsLayout;
    std::vector<ShellInfo> shells;
    std::vector<ShellLayoutInfo> shellsLayout;
    const ItemCompactDescr vehicleType;
};
