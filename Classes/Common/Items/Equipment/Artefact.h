#pragma once

#include "Classes/Common/Items/Equipment/VehicleFilter.h"
#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/Common/Items/Price.h"
#include "Engine/Core/Base/BaseObject.h"

#include <string>

/// What equipment and optional devices have in common. They belong to no nation: their descriptors carry
/// `Nations::Common`.
class Artefact : public Pelma::BaseObject
{
public:
    /// `VehicleFilter::COMPATIBLE` when the item fits.
    int32_t CheckCompatibilityWithVehicle(const VehicleDescr* vehicle) const
    {
        return vehicleFilter.CheckCompatibilityWithVehicle(vehicle);
    }

    const ItemType::eType itemType;
    std::string name;
    int32_t id = Unset::INT; ///< as in the descriptor
    int32_t tarvoId = -1;    ///< what the item is to the game's code, whatever its id
    ItemCompactDescr compactDescr;
    std::string userString; ///< localisation keys, like the next
    std::string description;
    Price price;
    std::string iconName; ///< a sprite's name, in the inventory's icons and in the HUD's
    VehicleFilter vehicleFilter;

protected:
    explicit Artefact(ItemType::eType itemType)
        : itemType(itemType)
    {
    }
};
