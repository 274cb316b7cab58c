/*
 * Works out the state bits of a vehicle node from the account, the shop prices and the tree data.
 * InitNodeState combines the other checks into one value, while the smaller queries can also be
 * called alone. Tree data is loaded per nation on first need, through GetTechTreeTank.
 */
#include "Classes/Hangar/TechTree/VoduvGameLogic.h"

#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/TechTree/ItemsInfo.h"
#include "Classes/Hangar/TechTree/TreeNodeState.h"
#include "Classes/Hangar/TechTree/VoduvTreeInfoCache.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"

using namespace Pelma;

namespace
{
bool IsPremiumVehicle(ItemCompactDescr vehicle)
{
    const Tank* tank = VehicleCache::Instance()->GetVehicleList().FindTank(vehicle);
    return tank && tank->IsPremium();
}
} // namespace

VoduvGameLogic::VoduvGameLogic(HangarContext* context)
    : context(context)
{
}

VoduvGameLogic::~VoduvGameLogic() = default;

int32_t VoduvGameLogic::GetVehicleXP(ItemCompactDescr vehicle, HangarContext* context)
{
    return context->GetAccountRepository()->GetStatsData()->GetVehicleXP(vehicle);
}

// Null when the nation has no data or the vehicle has no place in its tree.
const TreeTankInfo* VoduvGameLogic::GetTechTreeTank(ItemCompactDescr vehicle) const
{
    VoduvTreeInfoCache& cache = *context->GetVoduvTreeInfoCache();
    const Nations::eNationId nation = vehicle.GetNationID();
    if (!cache.IsLoadedNationVoduv(nation))
    {
        cache.LoadNationSettings(nation);
    }
    const VoduvTreeNationData* data = cache.GetNationVoduvTechTreeData(nation);
    return data ? data->GetTankTechTreeInfoByCompDescr(vehicle) : nullptr;
}

bool VoduvGameLogic::IsNextToUnlock(ItemCompactDescr vehicle) const
{
    const TreeTankInfo* record = GetTechTreeTank(vehicle);
    if (!record)
    {
        return false;
    }
    // A vehicle without parents is a root of the tree, so nothing has to be researched before it.
    if (record->parents.empty())
    {
        return true;
    }
    // One parent is enough, provided it is unlocked and so are the items required on that path.
    for (const auto& parent : record->parents)
    {
        if (ItemsInfo::IsUnlocked(parent->parent) && ItemsInfo::IsReqItemsUnlocked(parent->requiredItems))
        {
            return true;
        }
    }
    return false;
}

bool VoduvGameLogic::CanResearchTank(ItemCompactDescr vehicle) const
{
    // Besides rejecting vehicles outside the tree, this call loads the nation's data before the
    // cache is queried below.
    if (!GetTechTreeTank(vehicle))
    {
        return false;
    }
    const TreeTankInfo::RequiredTank* parent =
        context->GetVoduvTreeInfoCache()->GetSuitableRequiredItem(vehicle, ItemCompactDescr::INVALID_VALUE);
    if (!parent)
    {
        return false;
    }
    const StatsData& stats = *context->GetAccountRepository()->GetStatsData();
    // Free experience adds to what the parent has earned: 3000 free and 5000 on the parent cover a
    // cost of 7500.
    return stats.GetFreeXP() + stats.GetVehicleXP(parent->parent) >= parent->xpCost;
}

bool VoduvGameLogic::CanBuyTank(ItemCompactDescr vehicle) const
{
    const Price& price = GameplayUtils::GetServerPrice(vehicle);
    const StatsData& stats = *context->GetAccountRepository()->GetStatsData();
    return IsPremiumVehicle(vehicle) ? stats.GetGold() >= price.gold : stats.GetCredits() >= price.credits;
}

// Zero means either a premium vehicle or no suitable parent, and callers cannot tell the two
// apart.
int32_t VoduvGameLogic::GetVehicleXpCost(ItemCompactDescr vehicle, ItemCompactDescr parent) const
{
    if (IsPremiumVehicle(vehicle))
    {
        return 0;
    }
    const TreeTankInfo::RequiredTank* paying =
        context->GetVoduvTreeInfoCache()->GetSuitableRequiredItem(vehicle, parent);
    return paying ? paying->xpCost : 0;
}

// A researched, owned vehicle whose price the account can still meet gives 0x4 + 0x20 + 0x10 =
// 0x34. SELECTED is not set here.
uint32_t VoduvGameLogic::InitNodeState(ItemCompactDescr vehicle) const
{
    using namespace TreeNodeState;
    uint32_t state = 0;
    if (ItemsInfo::IsUnlocked(vehicle))
    {
        state = UNLOCKED;
        if (ItemsInfo::InInventory(vehicle))
        {
            state |= IN_INVENTORY;
        }
        if (CanBuyTank(vehicle))
        {
            state |= ENOUGH_MONEY;
        }
    }
    else if (IsNextToUnlock(vehicle))
    {
        // Both bits are set, so code that tests LOCKED alone also matches vehicles ready for
        // research.
        state = LOCKED | NEXT_TO_UNLOCK;
        if (CanResearchTank(vehicle))
        {
            state |= ENOUGH_XP;
        }
    }
    else
    {
        state = LOCKED;
    }
    // Added whichever branch was taken, so these marks combine with locked and unlocked states
    // alike.
    if (context->GetAccountRepository()->GetStatsData()->IsEliteVehicle(vehicle))
    {
        state |= ELITE;
    }
    if (IsPremiumVehicle(vehicle))
    {
        state |= PREMIUM;
    }
    return state;
}
