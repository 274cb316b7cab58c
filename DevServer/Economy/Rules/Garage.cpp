/*
 * Applies the rules for owning, fitting, loading, repairing and selling vehicles to a player's
 * state, with the wallet taking and giving the money. A vehicle is kept as a descriptor string;
 * methods unpack it with Describe, edit its compact form and write it back through Rebuild, which
 * checks the result. The Find methods are the gate to a vehicle and refuse one that is missing,
 * locked or broken. Methods sell, pay and write as they go and may still refuse afterwards, so
 * they need a caller that drops the altered state on a refusal, as Player::Change does.
 */
#include "DevServer/Economy/Rules/Garage.h"

#include "Classes/Common/AccountProtocol/LockReason.h"
#include "Classes/Common/Items/Equipment/Equipment.h"
#include "Classes/Common/Items/Equipment/OptionalDevice.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Common/Items/Vehicles/Vehicles.h"
#include "DevServer/Economy/Rules/Refusal.h"
#include "DevServer/Economy/Rules/Shop.h"

#include <algorithm>
#include <cmath>

namespace DevServer
{
namespace
{
// Maps a module's type to the descriptor field with its id, so that Add and InstallModule need no
// case for each type. Looking up another type with at() throws, and not as a Refusal.
const std::map<ItemType::eType, std::uint16_t VehicleCompactDescr::*> kModuleFields = {
    {ItemType::Chassis, &VehicleCompactDescr::chassisId},   {ItemType::Turret, &VehicleCompactDescr::turretId},
    {ItemType::Gun, &VehicleCompactDescr::gunId},           {ItemType::Engine, &VehicleCompactDescr::engineId},
    {ItemType::FuelTank, &VehicleCompactDescr::fuelTankId}, {ItemType::Radio, &VehicleCompactDescr::radioId},
};

// Layouts are kept by turret and gun together, so one gun has a separate layout in each turret.
std::pair<ItemKey, ItemKey> LayoutKey(const VehicleDescr& vehicle)
{
    return {vehicle.turret->compactDescr.GetValue(), vehicle.gun->compactDescr.GetValue()};
}

/// Every shell of the gun, in the gun's order.
Ammunition DefaultLoad(const Gun& gun)
{
    // Shells that the default load does not name get a count of 0 from the map, so the result
    // still lists each of the gun's shells.
    std::map<ItemCompactDescr, std::int32_t> counts = Vehicles::GetDefaultAmmoForGun(&gun);
    Ammunition load;
    for (const Shot& shot : gun.shots)
    {
        load.emplace_back(shot.shell->compactDescr.GetValue(), counts[shot.shell->compactDescr]);
    }
    return load;
}

/// The shells of a layout, however they are paid for.
Ammunition Loaded(Ammunition layout)
{
    for (auto& [shell, count] : layout)
    {
        // A negative key marks a shell to be paid for in credits, so -500 and 500 are the same
        // shell. The lowest 32-bit number has no positive counterpart, and std::abs would be
        // undefined for it.
        Require(shell != INT32_MIN, "WRONG_SHELL");
        shell = std::abs(shell);
    }
    return layout;
}

// Keeps the shells and their order but sets the counts to 0: 30 and 10 become 0 and 0.
Ammunition Emptied(Ammunition load)
{
    for (auto& [shell, count] : load)
    {
        count = 0;
    }
    return load;
}

// Expects keys without a sign, as Loaded returns them. Each shell must belong to the gun and be
// named once, which also refuses a layout that has it under both signs. The total is 64 bits wide,
// so huge counts cannot overflow it and slip under the limit.
void CheckLoad(const Ammunition& load, const Gun& gun)
{
    const Ammunition usable = DefaultLoad(gun);
    std::int64_t total = 0;
    for (const auto& [shell, count] : load)
    {
        const auto timesIn = [shell](const Ammunition& list) {
            return std::ranges::count(list, shell, &Ammunition::value_type::first);
        };
        Require(timesIn(usable) == 1 && timesIn(load) == 1 && count >= 0, "WRONG_SHELL");
        total += count;
    }
    Require(total <= gun.maxAmmo, "TOO_MANY_SHELLS");
}

const Equipment* FindEquipment(ItemKey key)
{
    const Equipment* equipment = VehicleCache::Instance()->FindEquipment(ItemCompactDescr(key).GetItemId());
    // The search uses the item id alone, so the full key is compared as well; a key that differs
    // in its other parts finds nothing.
    return equipment && equipment->compactDescr.GetValue() == key ? equipment : nullptr;
}
} // namespace

// Builds a new description at each call. One made earlier does not follow later changes to the
// descriptor, which is why callers can compare before with after.
Pelma::RefPtr<VehicleDescr> Describe(const OwnedVehicle& vehicle)
{
    Pelma::RefPtr<VehicleDescr> described = VehicleDescr::Create(vehicle.descriptor);
    Require(described != nullptr, "NO_SUCH_VEHICLE");
    return described;
}

ItemKey TypeKey(const OwnedVehicle& vehicle)
{
    return VehicleDescr::ExtractItemCompDescr(vehicle.descriptor).GetValue();
}

std::int32_t RepairCost(const OwnedVehicle& vehicle)
{
    // Rounds up, so any part of a credit costs a whole one: 101 damage at 0.75 is 75.75 and costs
    // 76.
    return static_cast<std::int32_t>(
        std::ceil(static_cast<float>(vehicle.damage) * Describe(vehicle)->type->repairCost));
}

bool Garage::Owns(ItemKey vehicle) const
{
    return std::ranges::any_of(state.vehicles, [&](const auto& owned) { return TypeKey(owned.second) == vehicle; });
}

OwnedVehicle& Garage::Find(InventoryId id) const
{
    Require(state.vehicles.contains(id), "NO_SUCH_VEHICLE");
    return state.vehicles.at(id);
}

OwnedVehicle& Garage::FindUnlocked(InventoryId id) const
{
    Require(Find(id).lock == LOCK_REASON::NONE, "VEHICLE_IS_LOCKED");
    return Find(id);
}

OwnedVehicle& Garage::FindReady(InventoryId id) const
{
    // Damage is tested before the lock, so a vehicle that is both broken and locked is refused as
    // broken.
    Require(Find(id).damage == 0, "VEHICLE_IS_BROKEN");
    return FindUnlocked(id);
}

// Adds the vehicle without taking payment or asking for a free slot; that is left to the callers.
// Only the six modules are copied onto the stock descriptor, so optional devices of the given
// vehicle are not carried over.
InventoryId Garage::Add(const VehicleDescr& vehicle)
{
    const ItemCompactDescr type = vehicle.type->tank->compactDescr;
    Require(!Owns(type.GetValue()), "ALREADY_OWNED");

    VehicleCompactDescr descriptor = VehicleDescr::CreateStockDescr(type);
    for (const VehicleComponent* installed : std::initializer_list<const VehicleComponent*>{
             vehicle.chassis, vehicle.turret, vehicle.gun, vehicle.engine, vehicle.fuelTank, vehicle.radio})
    {
        descriptor.*kModuleFields.at(installed->itemType) = static_cast<std::uint16_t>(installed->id);
        wallet.Unlock(installed->compactDescr.GetValue());
    }
    wallet.Unlock(type.GetValue());

    // The counter only goes up here, so an id is not given out again: after 3 is sold, the next
    // vehicle is 4.
    OwnedVehicle& added = state.vehicles[++state.lastInventoryId];
    added.descriptor = descriptor.GetVehicleStringDescr();
    added.shellLayouts[LayoutKey(vehicle)] = DefaultLoad(*vehicle.gun);
    added.shells = Emptied(DefaultLoad(*vehicle.gun));
    // Experience left from an earlier time of owning the same type is kept, as try_emplace does
    // not overwrite it.
    state.vehicleXP.try_emplace(type.GetValue(), 0);
    return state.lastInventoryId;
}

InventoryId Garage::BuyVehicle(ItemKey vehicle, bool withShells)
{
    std::set<ItemCompactDescr> unlocks;
    for (const ItemKey key : AllUnlocks(state, shop))
    {
        unlocks.emplace(key);
    }
    const ItemCompactDescr type(vehicle);
    // The unlocks hold modules as well as vehicles, so being unlocked is not enough to be bought
    // here.
    Require(type.GetItemType() == ItemType::Vehicle && unlocks.contains(type), "NOT_UNLOCKED");
    Require(std::ssize(state.vehicles) < state.slots, "NO_FREE_SLOT");
    wallet.Pay(shop.ItemPrice(vehicle));

    const Pelma::RefPtr<VehicleDescr> bought = VehicleDescr::CreateServerBoughtConfig(type, unlocks);
    const InventoryId id = Add(*bought);
    if (withShells)
    {
        // Add left all counts at 0, so the whole default load is missing and is paid for.
        LoadShells(id, DefaultLoad(*bought->gun));
    }
    return id;
}

InventoryId Garage::GiveVehicle(const VehicleDescr& vehicle)
{
    const InventoryId id = Add(vehicle);
    Find(id).shells = DefaultLoad(*vehicle.gun);
    Find(id).settings = OwnedVehicle::kAutoRepair | OwnedVehicle::kAutoLoad | OwnedVehicle::kAutoEquip;
    // A gift needs no free slot but makes one if necessary: a sixth vehicle raises 5 slots to 6,
    // while 10 slots stay 10.
    state.slots = std::max(state.slots, static_cast<std::int32_t>(state.vehicles.size()));
    return id;
}

void Garage::SellVehicle(InventoryId id)
{
    const OwnedVehicle& vehicle = FindReady(id);
    // The old value is tested: with 1 left the sale goes through and leaves 0, and with 0 it is
    // refused.
    Require(state.salesLeft-- > 0, "NO_SALES_LEFT_TODAY");
    SellShells(vehicle.shells);
    for (const ItemKey item : vehicle.equipment)
    {
        wallet.Sell(item);
    }
    const Pelma::RefPtr<VehicleDescr> described = Describe(vehicle);
    for (const OptionalDevice* device : described->optionalDevices)
    {
        // An empty slot is passed on as key 0, just like an empty equipment slot above.
        wallet.Sell(device ? device->compactDescr.GetValue() : 0);
    }
    wallet.Sell(TypeKey(vehicle));
    // Erasing comes last because `vehicle` refers to the entry in the map and is read until here.
    state.vehicles.erase(id);
}

void Garage::SellShells(const Ammunition& shells)
{
    for (const auto& [shell, count] : shells)
    {
        wallet.Sell(shell, count);
    }
}

void Garage::Repair(InventoryId id)
{
    OwnedVehicle& vehicle = FindUnlocked(id);
    Require(vehicle.damage > 0, "NOTHING_TO_REPAIR");
    wallet.Pay(Price(RepairCost(vehicle), 0));
    vehicle.damage = 0;
}

void Garage::ChangeSettings(InventoryId id, std::int32_t mask, bool on)
{
    Require((mask & ~(OwnedVehicle::kAutoRepair | OwnedVehicle::kAutoLoad | OwnedVehicle::kAutoEquip)) == 0,
            "NO_SUCH_SETTING");
    std::int32_t& settings = Find(id).settings;
    // Only the bits in the mask change: with repair and load on, switching load off leaves repair
    // on.
    settings = on ? settings | mask : settings & ~mask;
}

void Garage::LoadShells(InventoryId id, const Ammunition& layout)
{
    OwnedVehicle& vehicle = FindUnlocked(id);
    const Pelma::RefPtr<VehicleDescr> described = Describe(vehicle);
    const Ammunition load = Loaded(layout);
    CheckLoad(load, *described->gun);

    // Only the difference is traded. With 20 of A and 10 of B on board and a layout of 30 and 5,
    // it keeps 20 and 5, sells 5 of B and pays for 10 of A. A shell outside the layout starts at 0
    // missing and is sold entirely.
    std::map<ItemKey, std::int32_t> missing(load.begin(), load.end());
    for (const auto& [shell, count] : vehicle.shells)
    {
        const std::int32_t kept = std::min(count, missing[shell]);
        missing[shell] -= kept;
        wallet.Sell(shell, count - kept);
    }
    for (const auto& [key, count] : layout)
    {
        const Price price = shop.ItemPrice(std::abs(key));
        wallet.Pay(key < 0 ? shop.InCredits(price) : price, missing[std::abs(key)]);
    }
    vehicle.shells = load;
    // The layout is stored with its signs, so the way of paying is remembered, while the shells on
    // board have plain keys.
    vehicle.shellLayouts[LayoutKey(*described)] = layout;
}

void Garage::BuyAndInstall(InventoryId id, ItemKey item, std::int32_t slot)
{
    switch (ItemCompactDescr(item).GetItemType())
    {
    case ItemType::Equipment:
        return SetEquipment(id, slot, item);
    case ItemType::OptionalDevice:
        return SetDevice(id, slot, item);
    default:
        return InstallModule(id, item);
    }
}

void Garage::SetEquipment(InventoryId id, std::int32_t slot, ItemKey item)
{
    OwnedVehicle& vehicle = FindUnlocked(id);
    Require(slot >= 0 && slot < std::ssize(vehicle.equipment), "NO_SUCH_SLOT");
    // The slot is emptied first, so that the item being replaced does not clash with the new one
    // in the checks below.
    const ItemKey former = std::exchange(vehicle.equipment[slot], 0);
    if (item != 0)
    {
        const Equipment* equipment = FindEquipment(item);
        Require(equipment && equipment->vehicleFilter.Fits(Describe(vehicle).Get()), "DOES_NOT_FIT");
        for (const ItemKey other : vehicle.equipment)
        {
            Require(other == 0 || (other != item && equipment->CheckCompatibilityWithEquipment(FindEquipment(other))),
                    "CLASHES_WITH_OTHER_ITEM");
        }
    }
    // Putting the same item back costs nothing. Otherwise the former is sold before the new one is
    // paid for, so its proceeds count towards the price.
    if (item != former)
    {
        wallet.Sell(former);
        wallet.Pay(item != 0 ? shop.ItemPrice(item) : Price::None);
    }
    vehicle.equipment[slot] = vehicle.equipmentLayout[slot] = item;
}

void Garage::SellDevice(InventoryId id, std::int32_t slot)
{
    // Clearing an empty slot leaves the descriptor as it was, and that is how a sale of nothing is
    // noticed.
    const std::string before = Find(id).descriptor;
    SetDevice(id, slot, 0);
    Require(Find(id).descriptor != before, "NOTHING_TO_SELL");
}

void Garage::SetDevice(InventoryId id, std::int32_t slot, ItemKey item)
{
    OwnedVehicle& vehicle = FindUnlocked(id);
    const Pelma::RefPtr<VehicleDescr> before = Describe(vehicle);
    Require(slot >= 0 && slot < std::ssize(before->optionalDevices), "NO_SUCH_SLOT");
    if (const OptionalDevice* former = before->optionalDevices[slot])
    {
        wallet.Sell(former->compactDescr.GetValue());
    }

    // For key 0 this id is what gets written below to clear the slot.
    const std::int32_t deviceId = ItemCompactDescr(item).GetItemId();
    if (item != 0)
    {
        wallet.Pay(shop.ItemPrice(item));
        const OptionalDevice* device = VehicleCache::Instance()->FindOptionalDevice(deviceId);
        // The null test must come before the count: empty slots are null pointers too, and an
        // unknown device would be taken for a clash.
        Require(device && device->vehicleFilter.Fits(before.Get()), "DOES_NOT_FIT");
        Require(std::ranges::count(before->optionalDevices, device) == 0, "CLASHES_WITH_OTHER_ITEM");
    }
    VehicleCompactDescr descriptor(vehicle.descriptor);
    descriptor.optionalDevices[slot] = static_cast<std::uint16_t>(deviceId);
    Rebuild(vehicle, descriptor);
}

void Garage::InstallModule(InventoryId id, ItemKey item)
{
    OwnedVehicle& vehicle = FindReady(id);
    const Pelma::RefPtr<VehicleDescr> before = Describe(vehicle);
    const ItemCompactDescr wanted(item);
    Require(before->type->components.contains(wanted), "DOES_NOT_FIT");
    Require(AllUnlocks(state, shop).contains(item), "NOT_UNLOCKED");

    VehicleCompactDescr descriptor(vehicle.descriptor);
    // This is a reference into the descriptor. It still holds the former module's id for the sale
    // below and takes the new one afterwards.
    std::uint16_t& field = descriptor.*kModuleFields.at(wanted.GetItemType());
    Require(field != wanted.GetItemId(), "ALREADY_INSTALLED");
    // The module taken off is sold, not kept: the client holds no spare modules, and its panel says what the sale
    // brings before the player mounts.
    wallet.Sell(ItemCompactDescr(wanted.GetItemType(), descriptor.nation, field).GetValue());
    field = static_cast<std::uint16_t>(wanted.GetItemId());

    const Pelma::RefPtr<VehicleDescr> after = Rebuild(vehicle, descriptor);
    // Shells are touched only when the turret or gun has changed; an engine or radio leaves them
    // alone.
    if (LayoutKey(*after) != LayoutKey(*before))
    {
        // Another gun, or the same in another turret: the shells that it fires stay on board, as many as it holds,
        // and only the others are sold.
        const auto layout = vehicle.shellLayouts.try_emplace(LayoutKey(*after), DefaultLoad(*after->gun)).first;
        Ammunition kept = Emptied(Loaded(layout->second));
        std::int32_t room = after->gun->maxAmmo;
        for (const auto& [shell, count] : vehicle.shells)
        {
            const auto slot = std::ranges::find(kept, shell, &Ammunition::value_type::first);
            // Room is given out in the order of the shells on board. If the new gun holds 40 and
            // fires both, 30 of A and 20 of B become 30 and 10, and 10 of B are sold. A shell that
            // it does not fire is sold in full and takes no room.
            const std::int32_t stays = slot == kept.end() ? 0 : std::min(count, room);
            if (slot != kept.end())
            {
                slot->second = stays;
            }
            room -= stays;
            wallet.Sell(shell, count - stays);
        }
        vehicle.shells = std::move(kept);
    }
    // Paid once every sale is made, so that a player who holds the total that the panel shows may mount; a refusal
    // undoes the sales with the rest of the command.
    wallet.Pay(shop.ItemPrice(item));
}

Pelma::RefPtr<VehicleDescr> Garage::Rebuild(OwnedVehicle& vehicle, const VehicleCompactDescr& descriptor)
{
    VehicleDescr::VehicleConfig config;
    // The config serves only as a test that the parts go together; its contents are not used.
    Require(VehicleDescr::MakeConfigFromVehicleCompactDescr(descriptor, config), "DOES_NOT_FIT");
    vehicle.descriptor = descriptor.GetVehicleStringDescr();
    Pelma::RefPtr<VehicleDescr> rebuilt = Describe(vehicle);
    // The weight is known only from the finished description, so the descriptor is already written
    // when this refuses.
    Require(rebuilt->weight <= rebuilt->maxLoad, "TOO_HEAVY");
    return rebuilt;
}
} // namespace DevServer
