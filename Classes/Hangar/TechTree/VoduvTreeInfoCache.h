#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Math/Vector2.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

class VehicleType;

/// One vehicle of a nation's research tree: where it stands, what it leads to and what leads to it.
struct TreeTankInfo
{
    /// One vehicle from which this one is researched.
    struct RequiredTank
    {
        ItemCompactDescr parent;
        std::set<ItemCompactDescr> requiredItems; ///< all that must be researched first, directly or not
        uint32_t unlockIndex = 0;                 ///< in the parent's list of unlocks, as the server names it
        int32_t xpCost = 0;
    };

    int32_t column = 0; ///< counted from 1, like the row
    int32_t row = 0;
    ItemCompactDescr vehicle;
    std::vector<ItemCompactDescr> children; ///< in the order of the vehicle's unlocks
    std::vector<std::unique_ptr<RequiredTank>> parents;
    const VehicleType* vehicleType = nullptr;
};

/// The tree of one nation, as its layout file places the vehicles.
class VoduvTreeNationData
{
public:
    explicit VoduvTreeNationData(Nations::eNationId nation)
        : nation(nation)
    {
    }

    uint32_t GetNationTankListSize() const { return count; }
    /// Null past the end.
    const TreeTankInfo* GetTankTechTreeInfoByIndex(uint32_t index) const;
    const TreeTankInfo* GetTankTechTreeInfoByCompDescr(ItemCompactDescr vehicle) const;
    Nations::eNationId GetNation() const { return nation; }
    int32_t GetPremiumRows() const { return premiumRows; }

private:
    friend class VoduvTreeInfoCache;

    TreeTankInfo* Find(ItemCompactDescr vehicle);

    Nations::eNationId nation;
    std::vector<TreeTankInfo> records;
    uint32_t count = 0;
    std::map<ItemCompactDescr, uint32_t> index;
    int32_t premiumRows = 0;
};

/// The research trees of the nations, read on first need and kept until unloaded. The account's progress is not kept
/// here: the trees say only who leads to whom, at what cost, and where each vehicle stands.
class VoduvTreeInfoCache final : public Pelma::BaseObject
{
public:
    VoduvTreeInfoCache();
    ~VoduvTreeInfoCache() override;

    /// Where the node of column 1, row 1 stands, and the distance between columns (x) and rows (y).
    const Pelma::Vector2& GetStartPoint() const { return start; }
    const Pelma::Vector2& GetGridStep() const { return step; }

    bool IsLoadedNationVoduv(Nations::eNationId nation) const;
    /// Does nothing for a nation that is not available or is loaded already.
    void LoadNationSettings(Nations::eNationId nation);
    void UnloadNationSettings(Nations::eNationId nation);
    /// Null unless the nation is loaded; this never loads it.
    const VoduvTreeNationData* GetNationVoduvTechTreeData(Nations::eNationId nation) const;

    /// The parent whose experience pays for researching the vehicle: the preferred one when the vehicle has several
    /// and it is among them, else the best by `CompareReqItems`. Null when the vehicle's tree is not loaded, or the
    /// vehicle has no parent in it.
    const TreeTankInfo::RequiredTank* GetSuitableRequiredItem(ItemCompactDescr vehicle,
                                                              ItemCompactDescr preferredParent) const;
    /// Open parents first; of those the one that needs the least further experience, and then the cheaper.
    static bool CompareReqItems(const TreeTankInfo::RequiredTank* a, const TreeTankInfo::RequiredTank* b);

private:
    void ReadPositions(VoduvTreeNationData& data);
    static void ReadUnlocks(VoduvTreeNationData& data);

    Pelma::Vector2 start;
    Pelma::Vector2 step;
    std::array<std::unique_ptr<VoduvTreeNationData>, Nations::COUNT> nations;
};
