/*
 * Builds a research tree for each loaded nation from its layout file and the vehicles' own unlock
 * lists, then answers which parent should pay for a vehicle. A load makes two passes: the first
 * fills a slot for each accepted vehicle, the second links the slots as parents and children and
 * so needs the first to be finished. Vehicles are found through an index into the slots. Progress
 * stays out of the tree, and the choice of a parent asks the account at each call.
 */
#include "Classes/Hangar/TechTree/VoduvTreeInfoCache.h"

#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Hangar/TechTree/ItemsInfo.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Engine/Core/Base/ContentProblems.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/YamlParser.h"

#include <algorithm>

using namespace Pelma;

namespace
{
constexpr const char* kTreeFolder = "~res:/UI/TechTree/";

// Open means both halves hold: the parent itself is researched, and so is all it lists as
// required. A researched parent with a required item missing is closed.
bool IsParentOpen(const TreeTankInfo::RequiredTank& parent)
{
    return ItemsInfo::IsReqItemsUnlocked(parent.requiredItems) && ItemsInfo::IsUnlocked(parent.parent);
}

// Drops below zero once the parent has earned more than the cost: 10000 needed and 12000 earned
// gives -2000. Needs an account with its repository in place.
int32_t ExperienceLeft(const TreeTankInfo::RequiredTank& parent)
{
    return parent.xpCost -
           AccountSingleton::Instance()->GetAccountRepository()->GetStatsData()->GetVehicleXP(parent.parent);
}
} // namespace

const TreeTankInfo* VoduvTreeNationData::GetTankTechTreeInfoByIndex(uint32_t at) const
{
    return at < count ? &records[at] : nullptr;
}

const TreeTankInfo* VoduvTreeNationData::GetTankTechTreeInfoByCompDescr(ItemCompactDescr vehicle) const
{
    const auto found = index.find(vehicle);
    return found == index.end() ? nullptr : &records[found->second];
}

TreeTankInfo* VoduvTreeNationData::Find(ItemCompactDescr vehicle)
{
    const auto found = index.find(vehicle);
    return found == index.end() ? nullptr : &records[found->second];
}

VoduvTreeInfoCache::VoduvTreeInfoCache()
{
    const YamlNode grid = YamlParser::Load("~res:/UI/TechTree/tree_shared.yaml")["grid_properties"];
    start = grid["start"].AsVector2();
    step = grid["step"].AsVector2();
}

VoduvTreeInfoCache::~VoduvTreeInfoCache()
{
    for (const Nations::eNationId nation : Nations::GetAvailableNations())
    {
        UnloadNationSettings(nation);
    }
}

bool VoduvTreeInfoCache::IsLoadedNationVoduv(Nations::eNationId nation) const
{
    return GetNationVoduvTechTreeData(nation) != nullptr;
}

void VoduvTreeInfoCache::LoadNationSettings(Nations::eNationId nation)
{
    // A nation already loaded is left alone, so pointers into its tree stay good.
    if (!Nations::IsValid(nation) || !Nations::IsAvailable(nation) || nations[nation])
    {
        return;
    }
    auto data = std::make_unique<VoduvTreeNationData>(nation);
    ReadPositions(*data);
    ReadUnlocks(*data);
    // Stored only after both passes, so a lookup never meets a half-built tree.
    nations[nation] = std::move(data);
}

void VoduvTreeInfoCache::UnloadNationSettings(Nations::eNationId nation)
{
    if (Nations::IsValid(nation) && Nations::IsAvailable(nation))
    {
        // Destroys the records, so pointers taken from this nation's tree must not be used
        // afterwards.
        nations[nation].reset();
    }
}

const VoduvTreeNationData* VoduvTreeInfoCache::GetNationVoduvTechTreeData(Nations::eNationId nation) const
{
    return Nations::IsValid(nation) && Nations::IsAvailable(nation) ? nations[nation].get() : nullptr;
}

void VoduvTreeInfoCache::ReadPositions(VoduvTreeNationData& data)
{
    const FilePath path(std::string(kTreeFolder) + Nations::IdToName(data.nation) + "_tree.yaml");
    String error;
    const YamlNode root = YamlParser::Load(path, &error);
    if (!error.empty())
    {
        // The nation stays loaded with an empty tree.
        Logger::Warning("The research tree %s does not parse: %s", path.GetStringValue().c_str(), error.c_str());
        ContentProblems::Report("research tree", path.GetStringValue());
        return;
    }
    // As after a parse error, the nation then counts as loaded without vehicles and is not read
    // again until unloaded.
    if (!root)
    {
        return;
    }
    data.premiumRows = root["premium_rows"].AsInt32(0);

    const YamlNode& vehicles = root["voduv"];
    if (!vehicles)
    {
        return;
    }
    VehicleCache& cache = *VehicleCache::Instance();
    // Makes room for all entries at once, while count tells how many were accepted. With 12
    // entries of which 2 are skipped, 12 slots exist and count ends at 10.
    data.records.resize(vehicles.GetCount());
    data.count = 0;
    for (const YamlNode& entry : vehicles)
    {
        int32_t id = 0;
        if (!cache.GetVehicleList().FindIdByName(data.nation, entry.GetKey(), id))
        {
            continue;
        }
        const VehicleType* type = cache.GetVehicle(data.nation, id);
        if (!type || !type->tank->inShop)
        {
            continue;
        }
        TreeTankInfo& record = data.records[data.count];
        record.vehicle = type->tank->compactDescr;
        record.vehicleType = type;
        // Without a position the column and row stay 0, off a grid counted from 1.
        if (const YamlNode& position = entry["position"])
        {
            record.column = position[0].AsInt32();
            record.row = position[1].AsInt32();
        }
        data.index[record.vehicle] = data.count;
        ++data.count;
    }
}

void VoduvTreeInfoCache::ReadUnlocks(VoduvTreeNationData& data)
{
    for (uint32_t at = 0; at < data.count; ++at)
    {
        TreeTankInfo& parent = data.records[at];
        const std::vector<UnlockItem>& unlocks = parent.vehicleType->unlocks;
        parent.children.reserve(unlocks.size());
        for (uint32_t i = 0; i < unlocks.size(); ++i)
        {
            const UnlockItem& unlock = unlocks[i];
            // Items other than vehicles, and vehicles without a slot in this tree, make no link.
            TreeTankInfo* child = unlock.item.GetItemType() == ItemType::Vehicle ? data.Find(unlock.item) : nullptr;
            if (!child)
            {
                continue;
            }
            // The index counts skipped unlocks too: in a list of a gun and then two vehicles, the
            // links get 1 and 2, not 0 and 1.
            child->parents.push_back(std::make_unique<TreeTankInfo::RequiredTank>(
                TreeTankInfo::RequiredTank{parent.vehicle, unlock.requiredItems, i, unlock.cost}));
            parent.children.push_back(child->vehicle);
        }
    }
}

const TreeTankInfo::RequiredTank* VoduvTreeInfoCache::GetSuitableRequiredItem(ItemCompactDescr vehicle,
                                                                              ItemCompactDescr preferredParent) const
{
    const VoduvTreeNationData* data = GetNationVoduvTechTreeData(vehicle.GetNationID());
    const TreeTankInfo* record = data ? data->GetTankTechTreeInfoByCompDescr(vehicle) : nullptr;
    if (!record || record->parents.empty())
    {
        return nullptr;
    }
    if (record->parents.size() == 1)
    {
        return record->parents.front().get();
    }
    if (preferredParent != ItemCompactDescr::INVALID_VALUE)
    {
        for (const auto& parent : record->parents)
        {
            if (parent->parent == preferredParent)
            {
                return parent.get();
            }
        }
    }
    // The first of the sorted list, found without sorting: the order is not strict for every mix of open and closed
    // parents, and a sort may then run off the list where a single pass cannot.
    const TreeTankInfo::RequiredTank* best = record->parents.front().get();
    // A candidate replaces best only when it compares as better, so of tied parents the earlier
    // one stays.
    for (const auto& parent : record->parents)
    {
        if (CompareReqItems(parent.get(), best))
        {
            best = parent.get();
        }
    }
    return best;
}

bool VoduvTreeInfoCache::CompareReqItems(const TreeTankInfo::RequiredTank* a, const TreeTankInfo::RequiredTank* b)
{
    const bool aOpen = IsParentOpen(*a);
    // Something b requires is missing, so b is closed: an open a wins at once, a closed one only
    // by a lower cost.
    if (!ItemsInfo::IsReqItemsUnlocked(b->requiredItems))
    {
        return aOpen || a->xpCost < b->xpCost;
    }
    // From here b's required items are all researched, so its parent alone decides whether b is
    // open.
    const bool bResearched = ItemsInfo::IsUnlocked(b->parent);
    if (aOpen && !bResearched)
    {
        return true;
    }
    if (!aOpen && bResearched)
    {
        return false;
    }
    if (aOpen)
    {
        const int32_t aLeft = ExperienceLeft(*a);
        const int32_t bLeft = ExperienceLeft(*b);
        // If a costs 50000 with 45000 earned, it lacks 5000 and beats b at 30000 with 10000
        // earned, which lacks 20000. When neither lacks anything, the cost decides below.
        if (aLeft > 0 || bLeft > 0)
        {
            return aLeft < bLeft;
        }
    }
    return a->xpCost < b->xpCost;
}
