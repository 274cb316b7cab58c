/*
 * Joins a vehicle's module tree, which knows nothing of the account, with the account's research,
 * experience and inventory. `InitNodeState()` condenses the answers of `IsReqItemsUnlocked()`,
 * `IsInstalled()` and `CanUnlockModule()` into the bits of one node, while the `CanInstall`
 * methods judge mounting against the vehicle as it is now. Only the tree, the type and the
 * selection are kept; account data is looked up again at each call.
 */
#include "Classes/Hangar/TechTree/ModulesGameLogic.h"

#include "Classes/Common/Items/Components/Turret.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/TechTree/ItemsInfo.h"
#include "Classes/Hangar/TechTree/ModulesTreeInfoCache.h"
#include "Classes/Hangar/TechTree/TreeNodeState.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/NQ/Account/Stats/StatsData.h"

#include <algorithm>
#include <set>

using namespace Pelma;

namespace
{
// The cast gives null for a null component or one that is not a turret, so both answer false.
bool TurretCarries(const VehicleComponent* turret, ItemCompactDescr gun)
{
    const auto* asTurret = dynamic_cast<const Turret*>(turret);
    return asTurret &&
           std::ranges::any_of(asTurret->guns, [gun](const RefPtr<Gun>& each) { return each->compactDescr == gun; });
}
} // namespace

ModulesGameLogic::ModulesGameLogic(const VehicleType* type, HangarContext* context)
    : vehicle(type->tank->compactDescr)
    , type(type)
    , context(context)
{
    // The cache has no tree for a vehicle that `VehicleCache` does not know, and the methods below
    // use the tree without a check, so the type must be one known there.
    ModulesTreeInfoCache& cache = *context->GetModulesTreeInfoCache();
    if (!cache.IsAvailableTankModules(vehicle))
    {
        cache.LoadTankModules(vehicle);
    }
    tree = cache.GetTankModulesTreeData(vehicle);
}

ModulesGameLogic::~ModulesGameLogic() = default;

int32_t ModulesGameLogic::AvailableXP() const
{
    const StatsData& stats = *context->GetAccountRepository()->GetStatsData();
    return stats.GetFreeXP() + stats.GetVehicleXP(vehicle);
}

bool ModulesGameLogic::IsInstalled(ItemCompactDescr item) const
{
    const ModuleTreeInfo* entry = tree->GetModuleTreeInfoByCompDescr(item);
    // The owner of an entry is the tree's vehicle, even for a vehicle that leads to it.
    const VehicleProperties* owned =
        entry ? context->GetAccountRepository()->GetInventoryData()->GetVehiclePropertyByCompDescr(entry->owner)
              : nullptr;
    if (!owned)
    {
        return false;
    }
    std::set<ItemCompactDescr> installed;
    VehicleDescr::GetInstalledModules(owned->compDescr, installed);
    return installed.contains(item);
}

bool ModulesGameLogic::IsReqItemsUnlocked(ItemCompactDescr item) const
{
    const ModuleTreeInfo* entry = tree->GetModuleTreeInfoByCompDescr(item);
    if (!entry || !ItemsInfo::IsUnlocked(entry->owner))
    {
        return false;
    }
    // Stock modules, the vehicle itself and the vehicles before it have no unlock record, so for
    // them the researched owner is enough.
    return !entry->unlock || ItemsInfo::IsReqItemsUnlocked(entry->unlock->requiredItems);
}

bool ModulesGameLogic::CanUnlockModule(ItemCompactDescr item) const
{
    const ModuleTreeInfo* entry = tree->GetModuleTreeInfoByCompDescr(item);
    if (!entry)
    {
        return false;
    }
    // 300 free and 900 vehicle experience just cover a cost of 1200. Research order is not
    // considered here; `InitNodeState()` checks that first.
    return AvailableXP() >= (entry->unlock ? entry->unlock->xpCost : 0);
}

uint32_t ModulesGameLogic::InitNodeState(ItemCompactDescr item) const
{
    using namespace TreeNodeState;
    const ModuleTreeInfo* entry = tree->GetModuleTreeInfoByCompDescr(item);
    // Holds the bit itself, not a truth value, so it can be merged into the state as well as
    // tested.
    const uint32_t reachable = IsReqItemsUnlocked(item) ? REACHABLE : 0;

    uint32_t state = 0;
    if (ItemsInfo::IsUnlocked(item))
    {
        // A researched item can lack `REACHABLE`, for instance while its vehicle is not
        // researched.
        state = reachable | UNLOCKED;
        if (IsInstalled(item))
        {
            state |= INSTALLED;
        }
        if (ItemsInfo::InInventory(item))
        {
            state |= IN_INVENTORY;
        }
    }
    else if (reachable)
    {
        state = reachable | LOCKED | NEXT_TO_UNLOCK;
        if (CanUnlockModule(item))
        {
            state |= ENOUGH_XP;
        }
    }
    else
    {
        state = LOCKED;
    }
    // The entry test keeps the bit from stock items that the tree does not hold.
    if (entry && std::ranges::find(type->defaultUnlocks, item) != type->defaultUnlocks.end())
    {
        state |= DEFAULT_MODULE;
    }
    return state;
}

bool ModulesGameLogic::CanInstallModule(ItemCompactDescr item) const
{
    const ModuleTreeInfo* entry = tree->GetModuleTreeInfoByCompDescr(item);
    return entry && ItemsInfo::InInventory(entry->owner);
}

bool ModulesGameLogic::CanInstallGun(ItemCompactDescr gun) const
{
    const VehicleProperties* owned =
        context->GetAccountRepository()->GetInventoryData()->GetVehiclePropertyByCompDescr(vehicle);
    if (!owned)
    {
        return false;
    }
    VehicleDescr::InstalledModules installed;
    VehicleDescr::GetInstalledModules(owned->compDescr, installed);
    return TurretCarries(type->GetComponent(installed.turret), gun);
}

// The mirror of `CanInstallGun()`. When a new gun fits only the new turret, and that turret also
// carries the old gun, the turret has to be mounted first for both checks to pass in turn.
bool ModulesGameLogic::CanInstallTurret(ItemCompactDescr turret) const
{
    const VehicleProperties* owned =
        context->GetAccountRepository()->GetInventoryData()->GetVehiclePropertyByCompDescr(vehicle);
    if (!owned)
    {
        return false;
    }
    VehicleDescr::InstalledModules installed;
    VehicleDescr::GetInstalledModules(owned->compDescr, installed);
    return TurretCarries(type->GetComponent(turret), installed.gun);
}
