#pragma once

#include "Classes/Hangar/TechTree/ModuleTreeInfo.h"
#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Math/Vector2.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Pelma
{
class YamlNode;
}
class VehicleType;
class VoduvTreeInfoCache;

/// The module tree of one vehicle: its modules and the vehicles that they lead to, the vehicles that lead to it, and
/// the vehicle itself, each with its place on the grid. It holds nothing of the account.
class ModulesTreeData
{
public:
    ModulesTreeData(ItemCompactDescr vehicle, VoduvTreeInfoCache* voduvTree);
    ~ModulesTreeData();

    ItemCompactDescr GetTankCompactDescr() const { return root.owner; }
    const ModuleTreeInfo& GetRoot() const { return root; }

    uint32_t GetModuleListSize() const { return static_cast<uint32_t>(modules.size()); }
    /// Null past the end, like the next.
    const ModuleTreeInfo* GetModuleTreeInfoByIndex(uint32_t index) const;
    uint32_t GetPrevTankListSize() const { return static_cast<uint32_t>(previousVehicles.size()); }
    const ModuleTreeInfo* GetPrevTankTreeInfoByIndex(uint32_t index) const;
    /// The root, a module or a previous vehicle, in that order; null when the tree does not hold the item.
    const ModuleTreeInfo* GetModuleTreeInfoByCompDescr(ItemCompactDescr item) const;

    /// The name of an entry in a layout file: "#" + the kind of item + ":" + its name in the vehicle's definition.
    static std::string EntryKey(const VehicleType& type, ItemCompactDescr item);

    // What the cache builds a tree with.
    void ReadData(const VehicleType& type);
    void ReadPositionData(const VehicleType& type);
    void ReadPositionsFromYaml(const VehicleType& type, const Pelma::YamlNode& root);

private:
    ModuleTreeInfo* Find(ItemCompactDescr item);
    void RebuildIndexes();
    void LayOutAutomatically();

    std::vector<ModuleTreeInfo> modules;
    std::map<ItemCompactDescr, uint32_t> moduleIndex;
    std::vector<ModuleTreeInfo> previousVehicles;
    std::map<ItemCompactDescr, uint32_t> previousIndex;
    ModuleTreeInfo root;
    Pelma::RefPtr<VoduvTreeInfoCache> voduvTree;
};

/// The module trees of the vehicles whose trees have been opened, each built once, with the grid that they share.
class ModulesTreeInfoCache final : public Pelma::BaseObject
{
public:
    explicit ModulesTreeInfoCache(VoduvTreeInfoCache* voduvTree);
    ~ModulesTreeInfoCache() override;

    /// Where column 1, row 1 stands, and the distance between columns (x) and rows (y).
    const Pelma::Vector2& GetStartPoint() const { return start; }
    const Pelma::Vector2& GetGridStep() const { return step; }
    /// The gap between the vehicle, the vehicles that lead to it and the grid.
    const Pelma::Vector2& GetStep() const { return offset; }

    bool IsAvailableTankModules(ItemCompactDescr vehicle) const { return trees.contains(vehicle); }
    /// Builds the vehicle's tree unless it is built already.
    void LoadTankModules(ItemCompactDescr vehicle);
    /// Null until it is loaded.
    const ModulesTreeData* GetTankModulesTreeData(ItemCompactDescr vehicle) const;

private:
    Pelma::Vector2 start;
    Pelma::Vector2 step;
    Pelma::Vector2 offset;
    std::map<ItemCompactDescr, std::unique_ptr<ModulesTreeData>> trees;
    Pelma::RefPtr<VoduvTreeInfoCache> voduvTree;
};
