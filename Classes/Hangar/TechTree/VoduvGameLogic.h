#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/RefPtr.h"

#include <cstdint>

class HangarContext;
struct TreeTankInfo;

/// The research rules of vehicles, over the account of a hangar context as it stands at each call.
class VoduvGameLogic final : public Pelma::BaseObject
{
public:
    explicit VoduvGameLogic(HangarContext* context);
    ~VoduvGameLogic() override;

    /// 0 for a type on which nothing was earned.
    static int32_t GetVehicleXP(ItemCompactDescr vehicle, HangarContext* context);

    /// Loads the vehicle's nation when needed. Null for a vehicle outside its nation's tree.
    const TreeTankInfo* GetTechTreeTank(ItemCompactDescr vehicle) const;
    /// Whether a parent route to the vehicle is open; true for a vehicle without parents.
    bool IsNextToUnlock(ItemCompactDescr vehicle) const;
    /// Whether free experience and the paying parent's experience reach that parent's cost.
    bool CanResearchTank(ItemCompactDescr vehicle) const;
    /// Gold for a premium vehicle, credits for any other, against the shop's price.
    bool CanBuyTank(ItemCompactDescr vehicle) const;
    /// Through the parent that `VoduvTreeInfoCache::GetSuitableRequiredItem` chooses; 0 for a premium vehicle.
    int32_t GetVehicleXpCost(ItemCompactDescr vehicle, ItemCompactDescr parent) const;
    /// The `TreeNodeState` bits of the vehicle's node.
    uint32_t InitNodeState(ItemCompactDescr vehicle) const;

private:
    Pelma::RefPtr<HangarContext> context;
};
