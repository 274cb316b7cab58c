/*
 * Turns requests about vehicles and crews into server commands: each method packs its arguments
 * into whole numbers, in an order fixed for that command, and passes them with the callback to
 * `SendCommand`. Where the shop revision is sent, it comes first. The sale goes through
 * `WhenPricesAreCurrent`; the other methods call `SendCommand` directly, two of them only for a
 * valid skill. Nothing is stored here.
 */
#include "Classes/NQ/Account/Inventory/InventoryRequester.h"

using namespace AccountCommands;

namespace
{
/// The server's bits for the options of a sale, which do not follow their order.
int32_t SellFlags(bool option1, bool option2, bool option3, bool option4, bool option5, bool option6)
{
    // Options 1 and 3 alone give 0x010 + 0x100 = 0x110, and all six together give 0x1F1.
    return (option6 ? 0x001 : 0) | (option1 ? 0x010 : 0) | (option2 ? 0x020 : 0) | (option4 ? 0x040 : 0) |
           (option5 ? 0x080 : 0) | (option3 ? 0x100 : 0);
}
} // namespace

void InventoryRequester::SellVehicle(int32_t invId, bool option1, bool option2, bool option3, bool option4,
                                     bool option5, bool option6, const std::vector<ItemCompactDescr>& items,
                                     const CommandCallback& callback)
{
    const int32_t sellFlags = SellFlags(option1, option2, option3, option4, option5, option6);
    // The arguments are captured by copy, because the command may be sent after the caller's
    // vector and callback are gone. `this` is captured as a pointer, so the requester must still
    // exist by then. The shop revision is read inside, to send the one that is current after the
    // wait.
    const auto send = [=, this] {
        std::vector<int32_t> values = {GetShopRev(), invId, sellFlags};
        for (const ItemCompactDescr item : items)
        {
            values.push_back(item.GetValue());
        }
        SendCommand(CMD_SELL_VEHICLE, values, callback);
    };
    WhenPricesAreCurrent(send, callback);
}

void InventoryRequester::SetAndFillShellsLayouts(int32_t invId, const std::vector<ShellInfo>& shells,
                                                 const CommandCallback& callback)
{
    // The third number counts the values that follow, not the shells: two kinds of shell announce
    // 4, then come shell, count, shell, count.
    std::vector<int32_t> values = {GetShopRev(), invId, static_cast<int32_t>(2 * shells.size())};
    for (const auto& [shell, count] : shells)
    {
        values.insert(values.end(), {shell.GetValue(), count});
    }
    SendCommand(CMD_SET_AND_FILL_LAYOUTS, values, callback);
}

void InventoryRequester::SetEquipmentToSlot(int32_t invId, int32_t slot, ItemCompactDescr item, bool flag,
                                            const CommandCallback& callback)
{
    SendCommand(CMD_EQUIP, {GetShopRev(), invId, slot, item.GetValue(), flag}, callback);
}

void InventoryRequester::UnequipOptionalDeviceAndSell(int32_t invId, int32_t slot, bool flag,
                                                      const CommandCallback& callback)
{
    SendCommand(CMD_UNEQUIP_AND_SELL, GetShopRev(), invId, slot, flag, callback);
}

void InventoryRequester::Repair(int32_t invId, const CommandCallback& callback)
{
    // The command is sent with three numbers; the vehicle takes the first and the others are 0.
    SendCommand(CMD_REPAIR, invId, 0, 0, callback);
}

void InventoryRequester::ChangeVehicleSetting(int32_t invId, uint32_t setting, bool value,
                                              const CommandCallback& callback)
{
    SendCommand(CMD_VEH_SETTINGS, invId, static_cast<int32_t>(setting), value, callback);
}

void InventoryRequester::SetAvatarMastery(ItemCompactDescr vehicleType, int32_t mastery,
                                          const CommandCallback& callback)
{
    SendCommand(CMD_SET_CREW_MASTERY, GetShopRev(), vehicleType.GetValue(), mastery, callback);
}

void InventoryRequester::SetActiveCrewSkill(SkillID skill, const CommandCallback& callback)
{
    if (skill != SkillID::INVALID_ID)
    {
        SendCommand(CMD_SET_ACTIVE_SKILL, skill.tankClass, skill.index, 0, callback);
    }
}

void InventoryRequester::AddFreeXPToCrewSkill(SkillID skill, uint32_t xp, const CommandCallback& callback)
{
    if (skill != SkillID::INVALID_ID)
    {
        // The experience goes before the class and index here, while `SetActiveCrewSkill` starts
        // with the class.
        SendCommand(CMD_ADD_XP_TO_SKILL, xp, skill.tankClass, skill.index, callback);
    }
}

void InventoryRequester::DistributeXpBetweenSkills(Tank::eTankClass tankClass, int32_t index,
                                                   const std::vector<int32_t>& levels, const CommandCallback& callback)
{
    // No length is sent, unlike with the shell layouts: everything after the first two numbers is
    // a level, so the order of `levels` must be kept.
    std::vector<int32_t> values = {tankClass, index};
    values.insert(values.end(), levels.begin(), levels.end());
    SendCommand(CMD_DISTRIBUTE_XP, values, callback);
}
