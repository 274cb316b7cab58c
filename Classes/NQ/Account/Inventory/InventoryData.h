#pragma once

#include "Classes/Common/Items/Crew/AvatarDescr.h"
#include "Classes/NQ/Account/Inventory/InventoryDiffListener.h"
#include "Classes/NQ/Account/Inventory/VehicleProperties.h"
#include "Engine/Core/Base/EventDispatcher.h"
#include "Engine/Core/Base/ListenerSet.h"

#include <optional>

namespace OC
{
class Val;
}

enum eInventoryEvent
{
    INVENTORY_EVENT_VEHICLES_LIST = 0,
    INVENTORY_EVENT_VEHICLES_PROPERTIES = 1,
    INVENTORY_EVENT_VEHICLES_LOCKS = 2,
    INVENTORY_EVENT_VEHICLE_DESCR = 3, ///< a vehicle that was held already has been refitted
    INVENTORY_EVENT_MODULES_LIST = 4,
    INVENTORY_EVENT_AVATAR = 5,
};

/// What the account owns: vehicles with what they carry, the crews, and spare modules.
class InventoryData final : public Pelma::EventDispatcher
{
public:
    /// Applies account data, whole or a difference, and announces what changed, except the first time.
    /// An entry of the wrong shape is logged and skipped. Whole data name only the locked vehicles, so they free
    /// every other one.
    void SynchronizeData(const OC::Val& data, bool isFull);

    /// In no particular order.
    const std::vector<Pelma::RefPtr<VehicleProperties>>& GetVehicles() const { return vehicles; }
    /// Both are null for a vehicle that is not owned.
    VehicleProperties* GetVehiclePropertyByInvId(int32_t invId) const;
    VehicleProperties* GetVehiclePropertyByCompDescr(ItemCompactDescr vehicleType) const;
    /// Spare modules with their counts.
    const std::map<ItemCompactDescr, int32_t>& GetItems() const { return items; }
    const AvatarDescr& GetAvatarDescr() const { return avatarDescr; }
    bool IsItemInInventory(ItemCompactDescr item) const;

    void AddListener(InventoryDiffListener* listener) { diffListeners.Add(listener); }
    void RemoveListener(InventoryDiffListener* listener) { diffListeners.Remove(listener); }

private:
    /// A set exists when its key was in the data, even if it stays empty.
    struct Changes
    {
        bool avatar = false;
        std::optional<std::set<ItemCompactDescr>> modules;
        std::optional<std::set<ItemCompactDescr>> vehicles;
        std::set<ItemCompactDescr> refitted;
        std::optional<std::set<int32_t>> properties;
        std::optional<std::set<int32_t>> locks;
    };

    using PropertyReader = void (*)(VehicleProperties&, const OC::Val&);

    void ReadVehicles(const OC::Val& data, Changes& changes);
    void ReadStorage(const OC::Val& data, Changes& changes);
    void ReadProperty(const OC::Val* byInvId, PropertyReader read, bool readsNone,
                      std::optional<std::set<int32_t>>& changed);
    void ReleaseLocks(std::optional<std::set<int32_t>>& changed);
    void Announce(const Changes& changes);

    /// True when the vehicle is new.
    bool SetVehicle(int32_t invId, std::string compDescr);
    void RemoveVehicle(int32_t invId);

    std::vector<Pelma::RefPtr<VehicleProperties>> vehicles;
    std::map<int32_t, VehicleProperties*> invIdIndex;
    std::map<ItemCompactDescr, VehicleProperties*> typeIndex;
    std::map<ItemCompactDescr, int32_t> items;
    AvatarDescr avatarDescr;
    Pelma::ListenerSet<InventoryDiffListener> diffListeners;
    bool firstSync = true;
};
