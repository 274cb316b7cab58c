#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/Common/Items/Price.h"

#include <cstdint>
#include <optional>
#include <string>

class ShopData;
class VehicleProperties;

/// What mounting a module on an owned vehicle takes and gives back, as the server settles it: the module is bought
/// at its price, the one that it replaces is sold, and when the gun or the turret changes, the shells that the new
/// gun does not fire, or has no room for, are sold too. Every sale is in credits.
struct ModuleMounting
{
    /// The module's price; not priced when the vehicle already carries it.
    Price price;
    /// The module that comes off, or `ItemCompactDescr::INVALID_VALUE`.
    ItemCompactDescr takenOff;
    int64_t takenOffSale = 0;
    int32_t shellsSold = 0;
    int64_t shellsSale = 0;

    /// The credits that go, less those that come back; negative when more come back.
    int64_t Credits() const;
    int64_t Sales() const { return takenOffSale + shellsSale; }

    /// The name of the module that comes off; empty when none does.
    std::wstring TakenOffName() const;

    static ModuleMounting Of(ItemCompactDescr module, const VehicleProperties& vehicle, const ShopData& shop);
    /// On the player's own copy of the vehicle; none without an account or when the vehicle is not owned.
    static std::optional<ModuleMounting> OnOwned(ItemCompactDescr module, ItemCompactDescr vehicle);
};
