/*
 * Builds a vehicle's module tree from account data and checks the nodes the controller makes of
 * it: where they stand, which one is selected, and how their state and price follow research and
 * money. The rules hold the tree entries with their column and row, the pool supplies the nodes,
 * and the controller places them in the scrolled content. State changes are applied at once but
 * drawn at the next tick, so the tests advance the clock before they look at what is drawn.
 */
#include "Classes/Common/Items/ItemType.h"
#include "Classes/Hangar/ModulesTechTree/ModulesScreenNodeManager.h"
#include "Classes/Hangar/ModulesTechTree/UIModuleTechTreeNode.h"
#include "Classes/Hangar/ModulesTechTree/UIModulesContentController.h"
#include "Classes/Hangar/TechTree/ModulesGameLogic.h"
#include "Classes/Hangar/TechTree/ModulesTreeInfoCache.h"
#include "Classes/Hangar/TechTree/TreeNodeState.h"
#include "Classes/Hangar/TechTree/UIVehicleTechTreeNode.h"
#include "Classes/Hangar/TechTree/UIVoduvTreeContent.h"
#include "Classes/Hangar/TechTree/VoduvGameLogic.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/RenderServices.h"
#include "Engine/Render/Text/FontManager.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Engine/UI/UIControlSystem.h"
#include "Engine/UI/UIEvent.h"
#include "Tests/Unit/Classes/Hangar/TechTree/TechTreeTest.h"

using namespace Pelma;
using namespace TreeNodeState;

namespace
{
/// A vehicle's module tree as the module tree screen shows it, on the grid of the fixture: start (10, 20), step
/// (150, 90), the vehicles 30 apart across and 40 down.
class ModulesContentTest : public TechTreeTest
{
protected:
    static constexpr Vector2 kStart{10, 20};
    static constexpr Vector2 kStep{150, 90};
    static constexpr Vector2 kGap{30, 40};

    void SetUp() override
    {
        VirtualCoordinatesSystem::Instance()->RegisterAvailableResourceSize(1024, 768, "Gfx");
        FontManager::Instance()->LoadFontsForLocale("en");
        LocalizationSystem::Init();
        view->AddControl(content.Get());
    }

    // Logs in first, since the rules and the controller are made from the context of the account.
    // Each test calls this once: a second call would free the pool whose plain pointer the
    // previous controller was given.
    void Load(const std::string& login, const std::string& vehicle)
    {
        Enter(login);
        pool = std::make_unique<ModulesScreenNodeManager>();
        moduleRules = MakeRef<ModulesGameLogic>(&Type(VehicleNamed(vehicle)), Context());
        vehicleRules = MakeRef<VoduvGameLogic>(Context());
        controller = MakeRef<UIModulesContentController>(content.Get(), moduleRules.Get(), vehicleRules.Get(),
                                                         treeInfo.Get(), pool.get(), Context());
        controller->LoadContent();
        // Lets the first drawing happen, so that a test starts from nodes that already show their
        // state.
        Advance(0.1f);
    }

    const ModuleTreeInfo& Entry(ItemCompactDescr item) const
    {
        return *moduleRules->GetTreeData()->GetModuleTreeInfoByCompDescr(item);
    }

    // A missing node is recorded as a failure, and the first node is returned in its place so that
    // the test can go on without a null reference. This needs at least one node in the tree.
    UIItemTreeNode& Node(ItemCompactDescr item) const
    {
        UIItemTreeNode* node = controller->GetNode(item);
        EXPECT_NE(node, nullptr) << item.GetValue();
        return node ? *node : *controller->GetNodes().front();
    }

    /// Where a grid cell stands in the content.
    static Vector2 Cell(int column, int row)
    {
        // Columns and rows count from 1, so cell (1, 1) is the start itself and cell (3, 2) is at
        // (10 + 2 x 150, 20 + 90) = (310, 110).
        return {kStep.x * static_cast<float>(column - 1) + kStart.x, kStep.y * static_cast<float>(row - 1) + kStart.y};
    }

    RenderServices render;
    UIControlSystem controls;
    RefPtr<UIScrollView> view = MakeRef<UIScrollView>(Rect(0, 0, 600, 400));
    RefPtr<UIVoduvTreeContent> content = MakeRef<UIVoduvTreeContent>();
    RefPtr<UIControl> treeInfo = MakeRef<UIControl>();
    // Declared before the controller, so it is destroyed after it; the controller works with a
    // plain pointer to this pool.
    std::unique_ptr<ModulesScreenNodeManager> pool;
    RefPtr<ModulesGameLogic> moduleRules;
    RefPtr<VoduvGameLogic> vehicleRules;
    RefPtr<UIModulesContentController> controller;
};

TEST_F(ModulesContentTest, EntriesStandInTheirCellsWithTheVehiclesLeftOfTheGrid)
{
    Load(kVeteran, "Goshawk");
    const ModulesTreeData& tree = *moduleRules->GetTreeData();
    int32_t lastRow = 0;
    for (uint32_t i = 0; i < tree.GetModuleListSize(); ++i)
    {
        const ModuleTreeInfo& entry = *tree.GetModuleTreeInfoByIndex(i);
        EXPECT_EQ(Node(entry.item).GetPosition(), Cell(entry.x, entry.y)) << i;
        // The lowest row in use gives the height of the grid, against which the vehicles are
        // centred below.
        lastRow = std::max(lastRow, entry.y);
        for (const ItemCompactDescr child : entry.children)
        {
            EXPECT_EQ(Entry(child).x, entry.x + 1) << "one column right of what it follows";
        }
    }
    // The vehicle level with the middle of the rows, the one before it a step further left and level with it.
    const UIItemTreeNode& root = Node(VehicleNamed("Goshawk"));
    // Four rows, for example, make 4 x 90 = 360. The vehicle's own height plus the gap of 40 is
    // taken from that, and half of the rest is the distance from the start.
    const float height = static_cast<float>(lastRow) * kStep.y;
    EXPECT_EQ(root.GetPosition(),
              Vector2(-(kGap.x + root.GetSize().x), kStart.y + (height - (kGap.y + root.GetSize().y)) / 2));
    const UIItemTreeNode& rook = Node(VehicleNamed("Rook"));
    // Two steps to the left, each a node's width plus the gap of 30, because this vehicle stands
    // one level before the root.
    EXPECT_EQ(rook.GetPosition().x, -2 * (kGap.x + rook.GetSize().x));
    EXPECT_EQ(rook.GetPosition().y, kStart.y + (height - (kGap.y + rook.GetSize().y)) / 2);

    // The stock modules fill column 1: gun, turret, engine, chassis from the top.
    std::vector<std::pair<float, ItemType::eType>> stock;
    for (const ItemCompactDescr item : tree.GetRoot().children)
    {
        if (const UIItemTreeNode* node = controller->GetNode(item))
        {
            EXPECT_EQ(Entry(item).x, 1);
            stock.emplace_back(node->GetPosition().y, item.GetItemType());
        }
    }
    // Sorting by height on the screen turns the order of the children into the order from top to
    // bottom.
    std::sort(stock.begin(), stock.end());
    std::vector<ItemType::eType> kinds;
    for (const auto& [y, kind] : stock)
    {
        kinds.push_back(kind);
    }
    EXPECT_EQ(kinds,
              (std::vector<ItemType::eType>{ItemType::Gun, ItemType::Turret, ItemType::Engine, ItemType::Chassis}));
    // The content is moved so that the leftmost vehicle starts at the grid's start.
    EXPECT_EQ(content->GetPosition().x, kStart.x - rook.GetPosition().x);
    // The scroll position is negative: it lies to the left of zero by the grid's start plus the
    // width of one vehicle.
    EXPECT_EQ(view->GetHorizontalScrollPosition(), -(kStart.x + pool->GetTankPrototype()->GetSize().x));
}

TEST_F(ModulesContentTest, AHandMadeLayoutPlacesEachEntryWhereItsFileSays)
{
    Load(kVeteran, "Rivet");
    const VehicleType& rivet = Type(VehicleNamed("Rivet"));
    // Modules and following vehicles share one grid here: (2, 1) is at (160, 20), (3, 1) at (310,
    // 20), and the second chassis in (2, 4) at (160, 290).
    EXPECT_EQ(Node(ModuleNamed(VehicleNamed("Rivet"), ItemType::Gun, "K42")).GetPosition(), Cell(2, 1));
    EXPECT_EQ(Node(VehicleNamed("Chisel")).GetPosition(), Cell(3, 1));
    EXPECT_EQ(Node(VehicleNamed("Gimlet")).GetPosition(), Cell(3, 2));
    EXPECT_EQ(Node(rivet.chassis.at(1)->compactDescr).GetPosition(), Cell(2, 4));
}

TEST_F(ModulesContentTest, EntriesThatNoLayoutPlacedGetNoNodeAndTakeNoRow)
{
    // The file must exist before the tree is loaded, because the positions are read then. It names
    // just two entries, which leaves the others without a place.
    WriteResource("UI/TechTree/germany/Anvil.yaml", R"(
modules:
  "#vehicleGun:K86": {position: [3, 2]}
  "#vehicle:Crucible": {position: [4, 2]}
)");
    Load(kVeteran, "Anvil");
    const ItemCompactDescr anvil = VehicleNamed("Anvil");
    EXPECT_EQ(Node(ModuleNamed(anvil, ItemType::Gun, "K86")).GetPosition(), Cell(3, 2));
    EXPECT_EQ(Node(VehicleNamed("Crucible")).GetPosition(), Cell(4, 2));
    const ModulesTreeData& tree = *moduleRules->GetTreeData();
    size_t unplaced = 0;
    for (uint32_t i = 0; i < tree.GetModuleListSize(); ++i)
    {
        const ModuleTreeInfo& entry = *tree.GetModuleTreeInfoByIndex(i);
        if (entry.x == ModuleTreeInfo::UNPLACED)
        {
            EXPECT_EQ(controller->GetNode(entry.item), nullptr) << entry.item.GetValue();
            ++unplaced;
        }
    }
    // Makes sure that the loop did meet entries without a place; otherwise its checks would pass
    // without having tested anything.
    EXPECT_GT(unplaced, 0u);
    // The vehicle stands level with the middle of the two rows that hold placed entries.
    const UIItemTreeNode& root = Node(anvil);
    // Two rows are 2 x 90 = 180 high. An unplaced entry that took a row would raise this and push
    // the vehicle down.
    EXPECT_EQ(root.GetPosition().y, kStart.y + (2 * kStep.y - (kGap.y + root.GetSize().y)) / 2);
}

TEST_F(ModulesContentTest, ADoubleTapIsReportedAndLeavesTheSelection)
{
    Load(kVeteran, "Goshawk");
    std::vector<std::pair<std::string, ItemCompactDescr>> heard;
    // The message carries the descriptor itself in its data pointer, so it is turned back into one
    // by value and not dereferenced.
    const auto record = [&heard](const char* what) {
        return Message(
            [&heard, what](BaseObject*, void*, void* item) { heard.emplace_back(what, ItemCompactDescr(item)); });
    };
    controller->SetSelectionMessage(record("selected"));
    controller->SetDoublePressMessage(record("double"));
    controller->SelectRoot();
    const ItemCompactDescr goshawk = VehicleNamed("Goshawk");
    EXPECT_NE(Node(goshawk).GetNodeState() & SELECTED, 0u);
    controller->SelectRoot(); // already selected: nothing

    UIItemTreeNode& gun = Node(Type(goshawk).turrets.front()->guns.front()->compactDescr);
    UIEvent tap;
    tap.tapCount = 2;
    controller->OnNodePressed(&gun, nullptr, &tap);
    // The double tap was reported, yet the vehicle is still the selected node. Only the single tap
    // below moves the selection, and it also clears the bit on the old node.
    EXPECT_EQ(controller->GetSelectedNode(), &Node(goshawk));
    tap.tapCount = 1;
    controller->OnNodePressed(&gun, nullptr, &tap);
    EXPECT_EQ(controller->GetSelectedNode(), &gun);
    EXPECT_EQ(Node(goshawk).GetNodeState() & SELECTED, 0u);
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, ItemCompactDescr>>{{"selected", goshawk},
                                                                            {"double", gun.GetItemCompactDescr()},
                                                                            {"selected", gun.GetItemCompactDescr()}}));
}

TEST_F(ModulesContentTest, AResearchedModuleKeepsItsExperienceBitAndItsFollowersComeWithinReach)
{
    Load(kVeteran, "Crucible");
    const ItemCompactDescr crucible = VehicleNamed("Crucible");
    const ItemCompactDescr turret = TurretOf(crucible, 1);
    UIItemTreeNode& node = Node(turret);
    ASSERT_EQ(node.GetNodeState() & (LOCKED | NEXT_TO_UNLOCK | ENOUGH_XP | REACHABLE),
              LOCKED | NEXT_TO_UNLOCK | ENOUGH_XP | REACHABLE);
    // The account must know of the research before the controller is told, as the controller works
    // out the new states from it.
    MarkResearched({turret});
    controller->InvalidateUnlocks({turret});
    EXPECT_EQ(node.GetNodeState() & (LOCKED | NEXT_TO_UNLOCK | UNLOCKED | ENOUGH_XP), UNLOCKED | ENOUGH_XP);
    for (const ItemCompactDescr follower : Entry(turret).children)
    {
        // Either bit will do: a follower may still need something else before it can be researched
        // next.
        EXPECT_NE(Node(follower).GetNodeState() & (REACHABLE | NEXT_TO_UNLOCK), 0u) << follower.GetValue();
    }
    // Redrawn at the next tick: the researched module shows no price.
    EXPECT_TRUE(node.FindByName("Price")->GetVisible());
    Advance(0.1f);
    EXPECT_FALSE(node.FindByName("Price")->GetVisible());
}

TEST_F(ModulesContentTest, AMoneyChangeRedrawsTheNodesThatChangedAtTheNextTick)
{
    Load(kVeteran, "Crucible");
    UIItemTreeNode& node = Node(TurretOf(VehicleNamed("Crucible"), 1));
    // Only the state is changed by hand, and the price is still visible after a tick. It is the
    // notice about credits that gets the node redrawn.
    node.SetNodeState((node.GetNodeState() & ~LOCKED) | UNLOCKED);
    Advance(0.1f);
    ASSERT_TRUE(node.FindByName("Price")->GetVisible());
    controller->InvalidateCredits();
    Advance(0.1f);
    EXPECT_FALSE(node.FindByName("Price")->GetVisible());
}
} // namespace

namespace
{
TEST_F(ModulesContentTest, TheDeveloperDumpWritesALayoutThatPlacesTheTreeTheSame)
{
    Load(kVeteran, "Rivet");
    // Writes the current layout to the documents folder under the vehicle's name, from where it is
    // read back as any other YAML file.
    controller->OnSpecButtonPressed();
    const YamlNode dump = YamlParser::Load(FilePath("~doc:/Rivet.yaml"));
    const VehicleType& rivet = Type(VehicleNamed("Rivet"));
    const ModulesTreeData& tree = *moduleRules->GetTreeData();
    // The dump has to name every entry of the tree. Comparing the counts first also catches
    // surplus ones, which the loop over the tree would not notice.
    ASSERT_EQ(dump["modules"].GetCount(), tree.GetModuleListSize());
    for (uint32_t i = 0; i < tree.GetModuleListSize(); ++i)
    {
        const ModuleTreeInfo& entry = *tree.GetModuleTreeInfoByIndex(i);
        const YamlNode& position = dump["modules"][ModulesTreeData::EntryKey(rivet, entry.item)]["position"];
        EXPECT_EQ(position[0].AsInt32(0), entry.x) << i;
        EXPECT_EQ(position[1].AsInt32(0), entry.y) << i;
    }
}
} // namespace
