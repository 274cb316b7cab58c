/*
 * Builds a vehicle's module tree in two passes and keeps it under the vehicle's descriptor.
 * `ReadData()` creates the entries from the type's unlock lists and links each to a parent;
 * `ReadPositionData()` then gives them columns and rows from a layout file or, where there is no
 * file, by computing them from those links, so the order of the passes matters. Entries are stored
 * in vectors and found through maps of their positions, so whatever adds to or reorders a vector
 * must call `RebuildIndexes()` before the next lookup.
 */
#include "Classes/Hangar/TechTree/ModulesTreeInfoCache.h"

#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Hangar/TechTree/VoduvTreeInfoCache.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Files/FileSystem.h"

#include <algorithm>
#include <cstdio>

using namespace Pelma;

namespace
{
constexpr const char* kTreeFolder = "~res:/UI/TechTree/";

/// A branch of the tree being laid out automatically.
struct Node
{
    // Copies the links below an entry into nodes that can be sorted without disturbing the tree.
    // Children that the tree does not hold are skipped, as the root also lists stock items that
    // got no entry. The recursion ends because each link made by `ReadData()` leads to an item
    // with one requirement more.
    static std::unique_ptr<Node> BuildBranch(const ModulesTreeData& tree, const ModuleTreeInfo& entry)
    {
        auto node = std::make_unique<Node>();
        node->item = entry.item;
        for (const ItemCompactDescr child : entry.children)
        {
            if (const ModuleTreeInfo* childEntry = tree.GetModuleTreeInfoByCompDescr(child))
            {
                node->children.push_back(BuildBranch(tree, *childEntry));
            }
        }
        return node;
    }

    /// Guns first, then turrets, engines, chassis and the vehicles that the modules lead to.
    static int32_t TypeRank(ItemCompactDescr item)
    {
        switch (item.GetItemType())
        {
        case ItemType::Gun:
            return 1;
        case ItemType::Turret:
            return 2;
        case ItemType::Engine:
            return 3;
        case ItemType::Chassis:
            return 4;
        case ItemType::Vehicle:
            return 5;
        default:
            // Kinds not listed sort behind the vehicles.
            return ModuleTreeInfo::UNPLACED;
        }
    }

    static bool CompareByItemType(const std::unique_ptr<Node>& a, const std::unique_ptr<Node>& b)
    {
        return TypeRank(a->item) < TypeRank(b->item);
    }

    void RecursiveSort()
    {
        for (const auto& child : children)
        {
            child->RecursiveSort();
        }
        // Stable, so children of the same kind keep the order in which they were linked.
        std::ranges::stable_sort(children, CompareByItemType);
    }

    // The number of rows a branch takes, which is its number of leaves: children of widths 2 and 1
    // make 3. It is counted anew at each call.
    int32_t Width() const
    {
        if (children.empty())
        {
            return 1;
        }
        int32_t width = 0;
        for (const auto& child : children)
        {
            width += child->Width();
        }
        return width;
    }

    /// Each node stands level with the middle of its subtree, one column right of its parent.
    template <class Place>
    void GeneratePosition(const Place& place, int32_t column, int32_t row) const
    {
        // `row` is the first row of the branch. With width 3 from row 1 the node stands in row 2;
        // an even width rounds up the grid, so width 4 gives row 2 as well.
        place(item, column, row + (Width() - 1) / 2);
        for (const auto& child : children)
        {
            child->GeneratePosition(place, column + 1, row);
            // The next child starts below the whole branch of this one, so branches do not
            // overlap.
            row += child->Width();
        }
    }

    ItemCompactDescr item;
    std::vector<std::unique_ptr<Node>> children;
};

bool IsTreeModuleType(ItemType::eType type)
{
    // Rests on the numeric order of the `ItemType` values: a kind placed between these two would
    // be let into the tree.
    return type >= ItemType::Vehicle && type <= ItemType::Engine;
}

} // namespace

std::string ModulesTreeData::EntryKey(const VehicleType& type, ItemCompactDescr item)
{
    const VehicleComponent* component = type.GetComponent(item);
    // A longer key is cut to fit, still terminated. An item that the type has no component for
    // gives a key that ends at the colon.
    char key[256];
    std::snprintf(key, sizeof(key), "#%s:%s", ItemType::TypeToName(item.GetItemType()).c_str(),
                  component ? component->name.c_str() : "");
    return key;
}

ModulesTreeData::ModulesTreeData(ItemCompactDescr vehicle, VoduvTreeInfoCache* voduvTree)
    : voduvTree(voduvTree)
{
    root.SetData(vehicle, vehicle);
}

ModulesTreeData::~ModulesTreeData() = default;

const ModuleTreeInfo* ModulesTreeData::GetModuleTreeInfoByIndex(uint32_t index) const
{
    return index < modules.size() ? &modules[index] : nullptr;
}

const ModuleTreeInfo* ModulesTreeData::GetPrevTankTreeInfoByIndex(uint32_t index) const
{
    return index < previousVehicles.size() ? &previousVehicles[index] : nullptr;
}

const ModuleTreeInfo* ModulesTreeData::GetModuleTreeInfoByCompDescr(ItemCompactDescr item) const
{
    // The cast only lets constant lookups share `Find()`, which itself changes nothing.
    return const_cast<ModulesTreeData*>(this)->Find(item);
}

ModuleTreeInfo* ModulesTreeData::Find(ItemCompactDescr item)
{
    if (root.item == item)
    {
        return &root;
    }
    if (const auto found = moduleIndex.find(item); found != moduleIndex.end())
    {
        return &modules[found->second];
    }
    if (const auto found = previousIndex.find(item); found != previousIndex.end())
    {
        return &previousVehicles[found->second];
    }
    return nullptr;
}

// If an item occurs twice in a list, its later place wins.
void ModulesTreeData::RebuildIndexes()
{
    moduleIndex.clear();
    for (uint32_t i = 0; i < modules.size(); ++i)
    {
        moduleIndex[modules[i].item] = i;
    }
    previousIndex.clear();
    for (uint32_t i = 0; i < previousVehicles.size(); ++i)
    {
        previousIndex[previousVehicles[i].item] = i;
    }
}

void ModulesTreeData::ReadData(const VehicleType& type)
{
    const ItemCompactDescr vehicle = root.owner;

    previousVehicles.clear();
    // For a premium vehicle the list of previous vehicles stays empty, and its nation's tree is
    // not loaded on its account.
    if (!type.tank->IsPremium())
    {
        if (!voduvTree->IsLoadedNationVoduv(type.nation))
        {
            voduvTree->LoadNationSettings(type.nation);
        }
        const VoduvTreeNationData* nation = voduvTree->GetNationVoduvTechTreeData(type.nation);
        if (const TreeTankInfo* record = nation ? nation->GetTankTechTreeInfoByCompDescr(vehicle) : nullptr)
        {
            int32_t row = 0;
            for (const auto& parent : record->parents)
            {
                ModuleTreeInfo& entry = previousVehicles.emplace_back();
                entry.SetData(vehicle, parent->parent);
                // Previous vehicles form a column of their own: three parents get rows 0, 1 and 2.
                // The layout passes leave these values alone.
                entry.x = 0;
                entry.y = row++;
            }
        }
    }

    // Takes the stock list whole, including items refused below, so a child of the root need not
    // have an entry.
    root.children = type.defaultUnlocks;

    // What each accepted item needs researched first; a parent needs exactly one item less than its child.
    std::map<ItemCompactDescr, std::set<ItemCompactDescr>> requirements;
    modules.clear();
    const bool hasFakeTurrets = type.hull && !type.hull->fakeTurrets.battle.empty();
    for (const ItemCompactDescr module : type.defaultUnlocks)
    {
        const ItemType::eType kind = module.GetItemType();
        // A hull with fake turrets for battle shows no stock turret; left out of the requirements
        // too, that turret cannot become a parent.
        const bool accepted = kind == ItemType::Vehicle || kind == ItemType::Chassis || kind == ItemType::Gun ||
                              kind == ItemType::Engine || (kind == ItemType::Turret && !hasFakeTurrets);
        if (accepted)
        {
            modules.emplace_back().SetData(vehicle, module);
            requirements[module] = {};
        }
    }
    for (uint32_t i = 0; i < type.unlocks.size(); ++i)
    {
        const UnlockItem& unlock = type.unlocks[i];
        if (!IsTreeModuleType(unlock.item.GetItemType()))
        {
            continue;
        }
        ModuleTreeInfo& entry = modules.emplace_back();
        entry.SetData(vehicle, unlock.item);
        // `i` also counts the unlocks skipped above, so it remains the place in the type's full
        // list and not the place in `modules`.
        entry.unlock = ModuleUnlockInfo{unlock.requiredItems, unlock.cost, i};
        requirements[unlock.item] = unlock.requiredItems;
    }
    // Linking below goes through `Find()`, which needs the indexes to cover the new entries.
    RebuildIndexes();

    for (const auto& [item, required] : requirements)
    {
        for (const ItemCompactDescr candidate : required)
        {
            const auto parent = requirements.find(candidate);
            if (parent == requirements.end())
            {
                continue;
            }
            // Say B needs A, and C needs A and B. Without A, C's set is B, which is not A's empty
            // set; without B it is A, exactly B's set, so C hangs under B. The first match ends
            // the search, giving an item one parent at most. An item with no match gets none, and
            // the automatic layout then does not reach it.
            std::set<ItemCompactDescr> rest = required;
            rest.erase(candidate);
            if (rest == parent->second)
            {
                Find(candidate)->children.push_back(item);
                break;
            }
        }
    }
}

void ModulesTreeData::ReadPositionData(const VehicleType& type)
{
    const FilePath layout(std::string(kTreeFolder) + Nations::IdToName(type.nation) + "/" + type.tank->name + ".yaml");
    // Only a missing file brings in the automatic layout. With a file that yields no positions,
    // the entries stay unplaced.
    if (FileSystem::IsFile(layout))
    {
        const RefPtr<YamlParser> parser = YamlParser::Create(layout);
        if (parser && parser->GetRootNode())
        {
            ReadPositionsFromYaml(type, *parser->GetRootNode());
        }
    }
    else
    {
        LayOutAutomatically();
    }
    // Puts the list in column order, with unplaced entries last because their coordinates are the
    // largest integers. The sort moves entries, so the indexes must be rebuilt after it.
    std::ranges::stable_sort(modules, ModuleTreeInfo::PositionXOrder);
    RebuildIndexes();
}

void ModulesTreeData::ReadPositionsFromYaml(const VehicleType& type, const YamlNode& yaml)
{
    const YamlNode& placed = yaml["modules"];
    if (!placed)
    {
        return;
    }
    Logger::Info("%s", type.tank->name.c_str());
    std::map<std::string, ModuleTreeInfo*> byKey;
    // The pointers hold because `modules` is neither resized nor sorted while the map is in use.
    for (ModuleTreeInfo& entry : modules)
    {
        byKey[EntryKey(type, entry.item)] = &entry;
    }
    for (const YamlNode& node : placed)
    {
        const auto found = byKey.find(node.GetKey());
        // Names in the file that match no entry are ignored, and an entry that the file does not
        // name stays unplaced.
        if (found == byKey.end())
        {
            continue;
        }
        if (const YamlNode& position = node["position"])
        {
            found->second->x = position[0].AsInt32();
            found->second->y = position[1].AsInt32();
        }
    }
}

void ModulesTreeData::LayOutAutomatically()
{
    const std::unique_ptr<Node> tree = Node::BuildBranch(*this, root);
    tree->RecursiveSort();
    // The vehicle goes to column 0 and its stock modules to column 1, with rows counted from 1,
    // where the grid's start point lies. `Find()` succeeds for each node, since nodes were made
    // only from entries of this tree.
    tree->GeneratePosition(
        [this](ItemCompactDescr item, int32_t column, int32_t row) {
            ModuleTreeInfo* entry = Find(item);
            entry->x = column;
            entry->y = row;
        },
        0, 1);
}

ModulesTreeInfoCache::ModulesTreeInfoCache(VoduvTreeInfoCache* voduvTree)
    : voduvTree(voduvTree)
{
    const YamlNode grid = YamlParser::Load("~res:/UI/TechTree/modules_shared.yaml")["grid_properties"];
    start = grid["start"].AsVector2();
    step = grid["step"].AsVector2();
    offset = grid["offset"].AsVector2();
}

ModulesTreeInfoCache::~ModulesTreeInfoCache() = default;

void ModulesTreeInfoCache::LoadTankModules(ItemCompactDescr vehicle)
{
    if (trees.contains(vehicle))
    {
        return;
    }
    const VehicleType* type = VehicleCache::Instance()->GetVehicle(vehicle);
    // Nothing is stored for an unknown vehicle, so a later call tries again.
    if (!type)
    {
        return;
    }
    auto tree = std::make_unique<ModulesTreeData>(vehicle, voduvTree.Get());
    tree->ReadData(*type);
    tree->ReadPositionData(*type);
    // Stored only once both passes are done. The map owns the tree through a pointer, so adding
    // other vehicles does not move a tree already handed out.
    trees[vehicle] = std::move(tree);
}

const ModulesTreeData* ModulesTreeInfoCache::GetTankModulesTreeData(ItemCompactDescr vehicle) const
{
    const auto found = trees.find(vehicle);
    return found == trees.end() ? nullptr : found->second.get();
}
