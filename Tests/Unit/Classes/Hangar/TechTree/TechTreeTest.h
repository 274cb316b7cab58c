#pragma once

#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/TechTree/VoduvTreeInfoCache.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Libs/pickle/Val.h"
#include "Tests/Support/Online/AccountTest.h"

/// An account in the garage, with trees of two nations laid out for it.
class TechTreeTest : public Testing::AccountTest
{
protected:
    /// Germany lists the Sledge before the Auger, so that the Anvil's parents come in that order.
    static constexpr std::string_view kGermanyTree = R"(
voduv:
  Rivet: {position: [1, 2]}
  Gimlet: {position: [2, 1]}
  Chisel: {position: [2, 3]}
  Nobody: {position: [3, 3]}
  Ripsaw: {position: [3, 3]}
  Mallet: {position: [3, 1]}
  Sledge: {position: [4, 1]}
  Auger: {position: [4, 3]}
  Anvil: {position: [5, 2]}
  Crucible: {position: [6, 2]}
)";
    static constexpr std::string_view kUssrTree = R"(
premium_rows: 1
voduv:
  Firebird: {position: [4, 1]}
  Siskin: {position: [1, 2]}
  Plover: {position: [2, 2]}
  Shrike: {position: [3, 3]}
  Rook: {position: [3, 2]}
  Goshawk: {position: [4, 2]}
  Bittern: {position: [4, 3]}
  Bustard: {position: [5, 2]}
  Lammergeier: {position: [6, 2]}
)";

    /// Without `ownTrees`, the shipped trees stand.
    void Enter(const std::string& login, bool ownTrees = true)
    {
        if (ownTrees)
        {
            WriteResource("UI/TechTree/tree_shared.yaml", "grid_properties: {start: [50, 60], step: [200, 100]}");
            WriteResource("UI/TechTree/modules_shared.yaml",
                          "grid_properties: {start: [10, 20], step: [150, 90], offset: [30, 40]}");
            WriteResource("UI/TechTree/germany_tree.yaml", kGermanyTree);
            WriteResource("UI/TechTree/ussr_tree.yaml", kUssrTree);
        }
        ASSERT_TRUE(EnterHangar(login));
    }

    static HangarContext* Context() { return Hub().GetHangarContext(); }
    static VoduvTreeInfoCache& Trees() { return *Context()->GetVoduvTreeInfoCache(); }
    static const VehicleType& Type(ItemCompactDescr vehicle) { return *VehicleCache::Instance()->GetVehicle(vehicle); }

    /// A module of the vehicle, by its name in the definitions.
    static ItemCompactDescr ModuleNamed(ItemCompactDescr vehicle, ItemType::eType kind, const std::string& name)
    {
        const VehicleType& type = Type(vehicle);
        for (const ItemCompactDescr component : type.components)
        {
            if (component.GetItemType() == kind && type.GetComponent(component)->name == name)
            {
                return component;
            }
        }
        ADD_FAILURE() << name;
        return {};
    }

    /// The vehicle's turrets in file order.
    static ItemCompactDescr TurretOf(ItemCompactDescr vehicle, size_t index)
    {
        return Type(vehicle).turrets.at(index)->compactDescr;
    }

    /// As if the server had reported these researched.
    static void MarkResearched(const std::set<ItemCompactDescr>& items)
    {
        OC::Arr list;
        for (const ItemCompactDescr item : items)
        {
            list.append(item.GetValue());
        }
        Repository().GetStatsData()->SynchronizeData(OC::Tab{{"stats", OC::Tab{{"unlocks", list}}}});
    }
};
