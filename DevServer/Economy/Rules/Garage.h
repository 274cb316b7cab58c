#pragma once

#include "DevServer/Economy/Rules/Wallet.h"
#include "Engine/Core/Base/RefPtr.h"

class VehicleDescr;
struct VehicleCompactDescr;

namespace DevServer
{
/// The rules for a player's vehicles and what they carry. There is no depot: what is taken off a vehicle is sold.
/// Every method may throw `Refusal` half way, so work on a copy of the state.
class Garage
{
public:
    Garage(PlayerState& state, const Shop& shop)
        : state(state)
        , shop(shop)
        , wallet(state, shop)
    {
    }

    InventoryId BuyVehicle(ItemKey vehicle, bool withShells);
    /// For nothing, with a full load of shells and a slot if none is free.
    InventoryId GiveVehicle(const VehicleDescr& vehicle);
    void SellVehicle(InventoryId id);

    void Repair(InventoryId id);
    void ChangeSettings(InventoryId id, std::int32_t mask, bool on);
    /// Stores the layout for the present turret and gun, and buys and sells shells to match it.
    void LoadShells(InventoryId id, const Ammunition& layout);

    /// A module, an optional device or a piece of equipment. `slot` means nothing for a module.
    void BuyAndInstall(InventoryId id, ItemKey item, std::int32_t slot);
    /// Item 0 empties the slot.
    void SetEquipment(InventoryId id, std::int32_t slot, ItemKey item);
    void SellDevice(InventoryId id, std::int32_t slot);

    bool Owns(ItemKey vehicle) const;
    /// Refuses an unknown id.
    OwnedVehicle& Find(InventoryId id) const;
    /// Also refuses a vehicle that is locked or damaged.
    OwnedVehicle& FindReady(InventoryId id) const;

private:
    OwnedVehicle& FindUnlocked(InventoryId id) const;
    InventoryId Add(const VehicleDescr& vehicle);
    void SetDevice(InventoryId id, std::int32_t slot, ItemKey item);
    void SellShells(const Ammunition& shells);
    void InstallModule(InventoryId id, ItemKey item);
    static Pelma::RefPtr<VehicleDescr> Rebuild(OwnedVehicle& vehicle, const VehicleCompactDescr& descriptor);

    PlayerState& state;
    const Shop& shop;
    Wallet wallet;
};

Pelma::RefPtr<VehicleDescr> Describe(const OwnedVehicle& vehicle);
ItemKey TypeKey(const OwnedVehicle& vehicle);
std::int32_t RepairCost(const OwnedVehicle& vehicle);
} // namespace DevServer
