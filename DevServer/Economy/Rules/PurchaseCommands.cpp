#include "DevServer/Economy/Rules/PurchaseCommands.h"

#include "Classes/Common/Items/Crew/AvatarDescr.h"
#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "DevServer/Economy/Rules/Command.h"
#include "DevServer/Economy/Rules/Garage.h"
#include "DevServer/Economy/Rules/Quests.h"
#include "DevServer/Economy/Rules/Shop.h"
#include "DevServer/Economy/Rules/TutorialRewards.h"

#include <algorithm>

using namespace AccountCommands;

namespace DevServer
{
namespace
{
/// These name the shop's revision as their first argument.
constexpr AccountCommands::Enum kPricedCommands[] = {
    CMD_SET_AND_FILL_LAYOUTS, CMD_EQUIP,        CMD_SKIP_QUEST,
    CMD_SET_CREW_MASTERY,     CMD_EXCHANGE,     CMD_FREE_XP_CONV,
    CMD_BUY_PREMIUM,          CMD_BUY_SLOT,     CMD_BUY_OFFER_PREMIUM,
    CMD_BUY_VEHICLE,          CMD_SELL_VEHICLE, CMD_UNEQUIP_AND_SELL,
    CMD_BUY_AND_EQUIP_ITEM,
};

/// A count of integers, then shells and their counts in turn.
Ammunition ReadAmmunition(const std::vector<std::int32_t>& values)
{
    Require(values.size() % 2 == 1 && values.front() == std::ssize(values) - 1, "WRONG_ARGS");
    Ammunition shells;
    for (std::size_t i = 1; i < values.size(); i += 2)
    {
        shells.emplace_back(values[i], values[i + 1]);
    }
    return shells;
}

/// The nation's first level-1 vehicle sold for credits; none for an unknown nation.
const VehicleType* FindStarter(const Shop& shop, std::int64_t nation)
{
    const auto found = std::ranges::find_if(shop.AllVehicles(), [&](const VehicleType* type) {
        return type->tank->nation == nation && type->tank->level == 1 && !type->tank->IsPremium();
    });
    return found == shop.AllVehicles().end() ? nullptr : *found;
}

/// The starter, given with a crew of the usual mastery.
void GiveStarter(PlayerState& state, const Shop& shop, std::int64_t nation)
{
    const VehicleType* found = FindStarter(shop, nation);
    Require(found != nullptr, "NO_SUCH_NATION");
    const ItemCompactDescr starter = found->tank->compactDescr;
    Garage(state, shop).GiveVehicle(*VehicleDescr::CreateStock(starter));
    state.mastery.try_emplace(starter.GetValue(), AvatarDescr::DEFAULT_MASTERY_LEVEL);
}

/// The owned vehicle that a lesson's experience goes to: the one that the mark names or, for the training battle,
/// whose mark names a nation, that nation's starter.
auto RewardedVehicle(const Command& command, PlayerState& state, const Shop& shop)
{
    if (command[0] != GarageTutorial::kBattleTutorial)
    {
        return state.vehicles.find(command[1]);
    }
    const VehicleType* starter = FindStarter(shop, command[1]);
    return std::ranges::find_if(state.vehicles, [&](const auto& owned) {
        return starter != nullptr && TypeKey(owned.second) == starter->tank->compactDescr.GetValue();
    });
}
} // namespace

void ApplyCommand(const Command& command, PlayerState& state, const Shop& shop)
{
    Require(std::ranges::count(kPricedCommands, command.id) == 0 || command[0] == shop.Revision(), "SHOP_DESYNC");

    Garage garage(state, shop);
    Wallet wallet(state, shop);
    switch (command.id)
    {
    case CMD_BUY_VEHICLE:
        garage.BuyVehicle(command[1], command[2] & BUY_VEHICLE_WITH_SHELLS);
        return;
    case CMD_SELL_VEHICLE:
        return garage.SellVehicle(command[1]);
    case CMD_REPAIR:
        return garage.Repair(command[0]);
    case CMD_VEH_SETTINGS:
        return garage.ChangeSettings(command[0], command[1], command[2] != 0);
    case CMD_SET_AND_FILL_LAYOUTS:
        return garage.LoadShells(command[1], ReadAmmunition(command.From(2)));
    case CMD_EQUIP:
        return garage.SetEquipment(command[1], command[2], command[3]);
    case CMD_BUY_AND_EQUIP_ITEM:
        return garage.BuyAndInstall(command[2], command[1], command[3]);
    case CMD_UNEQUIP_AND_SELL:
        return garage.SellDevice(command[1], command[2]);

    case CMD_UNLOCK:
        return wallet.Research(command[0], command[1]);
    case CMD_EXCHANGE:
        return wallet.ExchangeGold(command[1]);
    case CMD_FREE_XP_CONV:
        return wallet.ConvertToFreeXP(command[1], command.From(2));
    case CMD_BUY_SLOT:
        return wallet.BuySlots(command[1]);
    case CMD_BUY_PREMIUM:
        wallet.Pay(shop.PremiumPrice(command[1]));
        return wallet.AddPremium(command[1]);
    case CMD_BUY_OFFER_PREMIUM:
        return wallet.AcceptPremiumOffer(command[1]);

    case CMD_SET_CREW_MASTERY:
        Require(garage.Owns(command[1]), "NO_SUCH_VEHICLE");
        return wallet.BuyMastery(command[1], command[2]);
    case CMD_SET_ACTIVE_SKILL:
        return wallet.SetActiveSkill(command[0], command[1]);
    case CMD_ADD_XP_TO_SKILL:
        return wallet.TrainWithFreeXP(command[1], command[2], command[0]);
    case CMD_DISTRIBUTE_XP:
        return wallet.DistributeXP(command[0], command[1], command.From(2));

    case CMD_SKIP_QUEST:
        return Quests::Skip(state, command[1]);
    case CMD_PUSH_SUBSCRIBE:
        state.pushMask = command[0];
        return;
    case CMD_COMPLETE_TUTORIAL:
        // The battle tutorial names the nation that the player chose; an account without a vehicle gets its starter.
        if (command[0] == GarageTutorial::kBattleTutorial && command[2] == 1 && state.vehicles.empty())
        {
            GiveStarter(state, shop, command[1]);
        }
        if (command[0] == GarageTutorial::kAccountCompleted && !state.tutorial.IsCompleted(command[0]))
        {
            state.gold += GarageTutorial::kAccountCompletionGold;
        }
        else if (command[0] >= 0 && command[0] < std::ssize(kTutorialRewards) &&
                 !state.tutorial.IsCompleted(command[0]))
        {
            // Paid the first time only; the experience goes to the vehicle named, when the player has it.
            const TutorialReward& reward = kTutorialRewards[command[0]];
            state.gold += reward.gold;
            state.credits += reward.credits;
            if (const auto vehicle = RewardedVehicle(command, state, shop); vehicle != state.vehicles.end())
            {
                state.vehicleXP[TypeKey(vehicle->second)] += reward.xp;
            }
        }
        return state.tutorial.Complete(command[0]);
    case CMD_CANCEL_TUTORIAL:
        return state.tutorial.Cancel();

    // All texts are English and no special offers are made, so these have nothing to change.
    case CMD_SET_LANGUAGE:
    case CMD_CONFIRM_SPECIAL_OFFER:
    case CMD_BATTLE_RESULTS_RECEIVED:
        return;
    default:
        throw Refusal("UNKNOWN_COMMAND");
    }
}
} // namespace DevServer
