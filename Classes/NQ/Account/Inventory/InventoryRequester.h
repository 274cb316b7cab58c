#pragma once

#include "Classes/Common/Items/Crew/SkillID.h"
#include "Classes/NQ/Account/Inventory/ShellInfo.h"
#include "Classes/NQ/Account/Shop/PricedRequester.h"

/// The commands that change a vehicle or a crew. Their effect comes back as an update of `InventoryData`.
class InventoryRequester final : public PricedRequester
{
public:
    using PricedRequester::PricedRequester;

    /// Waits for current prices first. `items` are the shells, equipment and devices on board. What each option
    /// covers is the server's to say; the shopping assistant sets them all.
    void SellVehicle(int32_t invId, bool option1, bool option2, bool option3, bool option4, bool option5, bool option6,
                     const std::vector<ItemCompactDescr>& items, const CommandCallback& callback);
    void SetAndFillShellsLayouts(int32_t invId, const std::vector<ShellInfo>& shells, const CommandCallback& callback);
    void SetEquipmentToSlot(int32_t invId, int32_t slot, ItemCompactDescr item, bool flag,
                            const CommandCallback& callback);
    void UnequipOptionalDeviceAndSell(int32_t invId, int32_t slot, bool flag, const CommandCallback& callback);
    void Repair(int32_t invId, const CommandCallback& callback);
    /// `setting` holds bits of `VehicleProperties::eSetting`.
    void ChangeVehicleSetting(int32_t invId, uint32_t setting, bool value, const CommandCallback& callback);

    void SetAvatarMastery(ItemCompactDescr vehicleType, int32_t mastery, const CommandCallback& callback);
    /// For `SkillID::INVALID_ID` these two send nothing and never call back.
    void SetActiveCrewSkill(SkillID skill, const CommandCallback& callback);
    void AddFreeXPToCrewSkill(SkillID skill, uint32_t xp, const CommandCallback& callback);
    /// `levels` has the levels to add to each skill of the class, and `index` picks one of them.
    void DistributeXpBetweenSkills(Tank::eTankClass tankClass, int32_t index, const std::vector<int32_t>& levels,
                                   const CommandCallback& callback);
};
