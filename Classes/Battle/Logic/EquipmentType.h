#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Engine/Core/Base/RefPtr.h"

#include <climits>
#include <cstdint>

class Equipment;

/// Stages of a consumable as the server sends them.
namespace EQUIPMENT_STAGES
{
enum Enum : std::int32_t
{
    READY = 0,
    NOT_RUNNING = 1,
    COOLDOWN = 3,
    ACTIVE = 4,
    DECELERATED = 5
};
} // namespace EQUIPMENT_STAGES

/// One consumable or ability of the player's vehicle, as the server last reported it. Copies share the definition.
class EquipmentType
{
public:
    EquipmentType();
    /// Looks the definition up in the vehicle cache; an unknown item keeps none.
    EquipmentType(ItemCompactDescr descriptor, int slotIndex, unsigned int count, EQUIPMENT_STAGES::Enum stage,
                  int timing);

    /// Null when the vehicle cache has no consumable of that id.
    const Equipment* GetDefinition() const { return definition.Get(); }

    ItemCompactDescr descriptor;
    std::int32_t slotIndex = INT_MAX;
    std::uint32_t count = 0;
    EQUIPMENT_STAGES::Enum stage = EQUIPMENT_STAGES::READY;
    std::int32_t timing = 0; ///< seconds left in the stage

private:
    Pelma::RefPtr<Equipment> definition;
};

class EquipmentChangeListener
{
public:
    /// The record stays valid while the battle lasts.
    virtual void UpdateEquipment(const EquipmentType& equipment) = 0;

protected:
    ~EquipmentChangeListener() = default;
};
