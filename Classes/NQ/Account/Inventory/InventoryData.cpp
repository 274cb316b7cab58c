/*
 * Applies the server's account data to the vehicles, spare modules and avatar held here, then
 * tells the listeners what changed. Vehicles are read first, because properties and locks are
 * stored in vehicle objects found by inventory id. The readers gather the changed ids and types in
 * one `Changes` value, and `Announce` turns it into events after the reading is finished.
 * `vehicles` owns the objects, while `invIdIndex` and `typeIndex` hold plain pointers to them, so
 * adding or removing a vehicle has to touch all three.
 */
#include "Classes/NQ/Account/Inventory/InventoryData.h"

#include "Classes/NQ/Account/ServerValues.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Strings/Format.h"

using namespace Pelma;
using namespace ServerValues;

namespace
{
/// Shell, count, shell, count. A last shell without a count is dropped.
std::vector<ShellInfo> ToShells(const OC::Val& flat)
{
    // For example, 10, 5, 11, 3, 12 gives five of shell 10 and three of shell 11, and the 12 is
    // dropped. Comparing `i + 1` with the size also copes with an empty list, where `size() - 1`
    // would wrap around.
    const std::vector<int32_t> numbers = flat.asVector<int32_t>();
    std::vector<ShellInfo> shells;
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
    {
        shells.push_back({ItemCompactDescr(numbers[i]), numbers[i + 1]});
    }
    return shells;
}

// The keys are sequences with the turret first and the gun second. The list is built aside and
// moved in at the end, so an entry that throws halfway leaves the vehicle's former layouts in
// place.
void ReadShellLayouts(VehicleProperties& vehicle, const OC::Val& byTurretAndGun)
{
    std::vector<ShellLayoutInfo> layouts;
    for (const auto& [key, shells] : byTurretAndGun.items())
    {
        layouts.push_back({ToItem(key.at(0)), ToItem(key.at(1)), ToShells(shells)});
    }
    vehicle.shellsLayout = std::move(layouts);
}

// The value holds the repair cost and then the health. None means that nothing is to be repaired:
// the cost becomes 0 and the health unknown. Both numbers are converted before either field is
// assigned, so a bad value changes neither.
void ReadRepair(VehicleProperties& vehicle, const OC::Val& value)
{
    std::tie(vehicle.repairCost, vehicle.health) =
        value.isNone() ? std::pair(0, VehicleProperties::UNKNOWN_HEALTH)
                       : std::pair(value.at(0).as<int32_t>(), value.at(1).as<int32_t>());
}

// The value is read as a byte and widened into the field. `ReleaseLocks` takes 0 as not locked.
void ReadLock(VehicleProperties& vehicle, const OC::Val& value)
{
    vehicle.lock = value.as<uint8_t>();
}

// Pairs the place of a property in the data with the function that stores it; `%d` becomes the
// vehicle item type. Where `readsNone` is false, a None entry leaves the property as it was and
// the vehicle unreported. Only the repair row sets it, since None has a meaning of its own there.
constexpr struct
{
    const char* path;
    void (*read)(VehicleProperties&, const OC::Val&);
    bool readsNone = false;
} kProperties[] = {
    {"inventory.%d.eqs", [](VehicleProperties& vehicle, const OC::Val& value) { vehicle.eqs = ToItems(value); }},
    {"inventory.%d.eqsLayout",
     [](VehicleProperties& vehicle, const OC::Val& value) { vehicle.eqsLayout = ToItems(value); }},
    {"inventory.%d.shells", [](VehicleProperties& vehicle, const OC::Val& value) { vehicle.shells = ToShells(value); }},
    {"inventory.%d.shellsLayout", ReadShellLayouts},
    {"inventory.%d.settings",
     [](VehicleProperties& vehicle, const OC::Val& value) { vehicle.settings = value.as<uint32_t>(); }},
    {"inventory.%d.repair", ReadRepair, true},
};

/// One bad entry must not keep the others from being applied and announced.
template <class Apply>
void ForEachEntry(const OC::Val& dictionary, Apply apply)
{
    for (const auto& [key, value] : dictionary.items())
    {
        // The `try` is inside the loop, so the loop goes on with the next entry after a failure.
        // The key is converted in here too, so a key that is not a number costs just its own
        // entry.
        try
        {
            apply(key.template as<int32_t>(), value);
        }
        catch (const std::exception& error)
        {
            Logger::Error("[InventoryData::SynchronizeData] Skipping the entry %s: %s", key.repr(), error.what());
        }
    }
}

// Gives null for a missing key and, unlike `operator[]`, adds nothing to the index.
template <class Key>
VehicleProperties* FindIn(const std::map<Key, VehicleProperties*>& index, const Key& key)
{
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second;
}
} // namespace

// The order matters: a vehicle that arrives in this data must be in the index before its shells,
// settings or lock are read, or `ReadProperty` would pass over them.
void InventoryData::SynchronizeData(const OC::Val& data, bool isFull)
{
    Changes changes;
    ReadVehicles(data, changes);
    ReadStorage(data, changes);
    if (const OC::Val* crew = FindPresent(data, Format("inventory.%d.compDescr", int{ItemType::Avatar}));
        crew && crew->isString())
    {
        avatarDescr.InitFromCompactDescr(crew->string());
        changes.avatar = true;
    }
    for (const auto& [path, read, readsNone] : kProperties)
    {
        // The rows share one set, so a vehicle whose shells and settings both came is reported
        // once.
        ReadProperty(FindPresent(data, Format(path, int{ItemType::Vehicle})), read, readsNone, changes.properties);
    }
    // Locks are released before the new ones are read; the other way round, the locks just
    // received would be wiped.
    if (isFull)
    {
        ReleaseLocks(changes.locks);
    }
    ReadProperty(FindPresent(data, "cache.vehsLock"), ReadLock, true, changes.locks);

    if (!items.empty())
    {
        Logger::Error("Storage is not empty");
    }
    // The first call finds true and stays silent; later calls find false and announce.
    if (!std::exchange(firstSync, false))
    {
        Announce(changes);
    }
}

void InventoryData::ReadVehicles(const OC::Val& data, Changes& changes)
{
    const OC::Val* descriptors = ValUtils::FindVal(data, Format("inventory.%d.compDescr", int{ItemType::Vehicle}));
    if (descriptors == nullptr)
    {
        return;
    }
    // The set is made before any entry is read, so an empty dictionary still leads to an
    // announcement, with an empty set.
    changes.vehicles.emplace();
    ForEachEntry(*descriptors, [&](int32_t invId, const OC::Val& descriptor) {
        // `SetVehicle` returns false for a vehicle that was held already, so the lookup that
        // follows cannot give null. None is tested first and never reaches `string()`.
        if (!descriptor.isNone() && !SetVehicle(invId, descriptor.string()))
        {
            changes.refitted.insert(GetVehiclePropertyByInvId(invId)->vehicleType);
        }
        // Looked up after the adding and before the removal, so that new and departing vehicles
        // both have their type recorded. None for an unknown id finds nothing and records nothing.
        if (const VehicleProperties* vehicle = GetVehiclePropertyByInvId(invId))
        {
            changes.vehicles->insert(vehicle->vehicleType);
        }
        if (descriptor.isNone())
        {
            RemoveVehicle(invId);
        }
    });
}

void InventoryData::ReadStorage(const OC::Val& data, Changes& changes)
{
    for (const int type : {ItemType::Chassis, ItemType::Turret, ItemType::Gun, ItemType::Engine})
    {
        const OC::Val* counts = FindPresent(data, Format("inventory.%d", type));
        if (counts == nullptr)
        {
            continue;
        }
        // The first item type present makes the set and the later ones add to it, so the modules
        // are announced together.
        std::set<ItemCompactDescr>& changed = changes.modules ? *changes.modules : changes.modules.emplace();
        ForEachEntry(*counts, [&](int32_t key, const OC::Val& count) {
            const ItemCompactDescr item(key);
            if (count.isNone())
            {
                items.erase(item);
            }
            else
            {
                // The number is the new total, not a difference: with 3 held, an entry of 5 leaves
                // 5.
                items[item] = count.as<int32_t>();
            }
            changed.insert(item);
        });
    }
}

// Without the key in the data, `changed` stays unset and nothing is announced for it. Entries for
// vehicles that are not held are passed over.
void InventoryData::ReadProperty(const OC::Val* byInvId, PropertyReader read, bool readsNone,
                                 std::optional<std::set<int32_t>>& changed)
{
    if (byInvId == nullptr)
    {
        return;
    }
    std::set<int32_t>& ids = changed ? *changed : changed.emplace();
    ForEachEntry(*byInvId, [&](int32_t invId, const OC::Val& value) {
        VehicleProperties* vehicle = GetVehiclePropertyByInvId(invId);
        if (vehicle && (readsNone || !value.isNone()))
        {
            read(*vehicle, value);
            // Recorded after the read, so a value that throws is not reported as changed.
            ids.insert(invId);
        }
    });
}

// Creates the set even if no vehicle was locked, so whole data lead to a lock announcement after
// the first time. A vehicle that is locked before and after goes from, say, 2 to 0 and back to 2,
// and its id is still reported.
void InventoryData::ReleaseLocks(std::optional<std::set<int32_t>>& changed)
{
    std::set<int32_t>& ids = changed ? *changed : changed.emplace();
    for (const RefPtr<VehicleProperties>& vehicle : vehicles)
    {
        if (vehicle->lock != 0)
        {
            vehicle->lock = 0;
            ids.insert(vehicle->invId);
        }
    }
}

void InventoryData::Announce(const Changes& changes)
{
    // Handlers of the event run before the diff listeners are notified, for each kind of change.
    const auto announce = [this](eInventoryEvent event, auto method, const auto&... arguments) {
        PerformEvent(event);
        diffListeners.Notify(method, arguments...);
    };
    if (changes.avatar)
    {
        announce(INVENTORY_EVENT_AVATAR, &InventoryDiffListener::OnAvatarUpdated, avatarDescr);
    }
    if (changes.modules)
    {
        announce(INVENTORY_EVENT_MODULES_LIST, &InventoryDiffListener::OnModulesListUpdated, *changes.modules);
    }
    if (changes.vehicles)
    {
        announce(INVENTORY_EVENT_VEHICLES_LIST, &InventoryDiffListener::OnVehilesListUpdated, *changes.vehicles,
                 avatarDescr);
    }
    // Refitted vehicles are also in `changes.vehicles`, so a refit is announced twice: first as a
    // change of the list, then as a change of the descriptor.
    if (!changes.refitted.empty())
    {
        announce(INVENTORY_EVENT_VEHICLE_DESCR, &InventoryDiffListener::OnVehileDescrUpdated, changes.refitted);
    }
    if (changes.properties)
    {
        announce(INVENTORY_EVENT_VEHICLES_PROPERTIES, &InventoryDiffListener::OnVehilesPropertiesUpdated,
                 *changes.properties);
    }
    if (changes.locks)
    {
        announce(INVENTORY_EVENT_VEHICLES_LOCKS, &InventoryDiffListener::OnVehilesLocksUpdated, *changes.locks);
    }
}

bool InventoryData::SetVehicle(int32_t invId, std::string compDescr)
{
    if (VehicleProperties* held = GetVehiclePropertyByInvId(invId))
    {
        // The object stays and just its descriptor is replaced, so pointers to it remain good and
        // its lock, shells and settings are kept. `vehicleType` is constant and does not follow
        // the new descriptor.
        held->compDescr = std::move(compDescr);
        return false;
    }
    // The indexes point to the object and not to its slot in the vector, so they survive when the
    // vector grows.
    VehicleProperties* added = vehicles.emplace_back(MakeRef<VehicleProperties>(invId, std::move(compDescr))).Get();
    // A type has one entry, and the latest vehicle takes it. If 7 is held and 9 of the same type
    // arrives, the type leads to 9, and removing 7 afterwards leaves that entry alone.
    invIdIndex[invId] = typeIndex[added->vehicleType] = added;
    return true;
}

void InventoryData::RemoveVehicle(int32_t invId)
{
    // This reference keeps the object alive until the end of the method; it is still compared
    // after other holders may have let go.
    const RefPtr<VehicleProperties> removed = GetVehiclePropertyByInvId(invId);
    if (removed)
    {
        invIdIndex.erase(invId);
        // The same update may already have brought another of its type.
        std::erase_if(typeIndex, [&](const auto& entry) { return removed == entry.second; });
        std::erase(vehicles, removed);
    }
}

VehicleProperties* InventoryData::GetVehiclePropertyByInvId(int32_t invId) const
{
    return FindIn(invIdIndex, invId);
}

VehicleProperties* InventoryData::GetVehiclePropertyByCompDescr(ItemCompactDescr vehicleType) const
{
    return FindIn(typeIndex, vehicleType);
}

// Vehicles are looked up by type, because `items` is filled with chassis, turrets, guns and
// engines alone. For those the test is whether there is an entry, whatever its count.
bool InventoryData::IsItemInInventory(ItemCompactDescr item) const
{
    return item.GetItemType() == ItemType::Vehicle ? typeIndex.contains(item) : items.contains(item);
}
