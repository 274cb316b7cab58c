/*
 * Checks the module tree of a single vehicle: where entries are placed, which state flags a node
 * gets, what may be installed, and how the tutorial finds a vehicle to research. Rules builds a
 * ModulesGameLogic for a named vehicle in the veteran's hangar, and the tests read the layout
 * through its tree data. Arrange then changes the player's experience, and the same logic object
 * is asked again, so its answers have to follow the account. The tree data is shared through the
 * context's ModulesTreeInfoCache, so a layout file must be written before the first Rules call for
 * its vehicle.
 */
#include "Classes/Hangar/TechTree/ModulesGameLogic.h"
#include "Classes/Hangar/TechTree/ModulesTreeInfoCache.h"
#include "Classes/Hangar/TechTree/TreeNodeState.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Tests/Unit/Classes/Hangar/TechTree/TechTreeTest.h"

using namespace Pelma;
using namespace TreeNodeState;

namespace
{
class ModulesTreeTest : public TechTreeTest
{
protected:
    void SetUp() override { Enter(kVeteran); }

    RefPtr<ModulesGameLogic> Rules(const std::string& vehicle)
    {
        return MakeRef<ModulesGameLogic>(&Type(VehicleNamed(vehicle)), Context());
    }

    static std::vector<ItemCompactDescr> Modules(const ModulesTreeData& tree)
    {
        std::vector<ItemCompactDescr> items;
        for (uint32_t i = 0; i < tree.GetModuleListSize(); ++i)
        {
            items.push_back(tree.GetModuleTreeInfoByIndex(i)->item);
        }
        return items;
    }
};

TEST_F(ModulesTreeTest, TheAutomaticLayoutPutsStockModulesInColumnOneAndEachUpgradeRightOfWhatItFollows)
{
    const auto rules = Rules("Goshawk");
    const ModulesTreeData& tree = *rules->GetTreeData();
    const ItemCompactDescr goshawk = VehicleNamed("Goshawk");
    const VehicleType& type = Type(goshawk);
    EXPECT_TRUE(Context()->GetModulesTreeInfoCache()->IsAvailableTankModules(goshawk));
    // GetStep answers the shared file's offset of [30, 40], while GetGridStep answers its step of
    // [150, 90]. The names make the two easy to swap.
    EXPECT_EQ(Context()->GetModulesTreeInfoCache()->GetStep(), Vector2(30, 40));
    EXPECT_EQ(Context()->GetModulesTreeInfoCache()->GetGridStep(), Vector2(150, 90));

    ASSERT_EQ(tree.GetPrevTankListSize(), 1u);
    const ModuleTreeInfo& rook = *tree.GetPrevTankTreeInfoByIndex(0);
    EXPECT_EQ(rook.item, VehicleNamed("Rook"));
    EXPECT_EQ(std::pair(rook.x, rook.y), std::pair(0, 0));
    // An index past the end gives null, not a failure.
    EXPECT_EQ(tree.GetPrevTankTreeInfoByIndex(1), nullptr);
    EXPECT_EQ(tree.GetRoot().x, 0);
    // The vehicle is the root of its own tree, so a lookup by descriptor can return an entry that
    // is no module.
    EXPECT_EQ(tree.GetModuleTreeInfoByCompDescr(goshawk), &tree.GetRoot());

    // The stock gun, turret, engine and chassis, top to bottom; no fuel tank or radio.
    std::vector<const ModuleTreeInfo*> stock;
    // The order of the kinds here is the expected order of rows, because the sort check below
    // compares y in the order the entries were pushed.
    for (const ItemType::eType kind : {ItemType::Gun, ItemType::Turret, ItemType::Engine, ItemType::Chassis})
    {
        const auto item = std::ranges::find(type.defaultUnlocks, kind, &ItemCompactDescr::GetItemType);
        ASSERT_NE(item, type.defaultUnlocks.end());
        stock.push_back(tree.GetModuleTreeInfoByCompDescr(*item));
        ASSERT_NE(stock.back(), nullptr);
        EXPECT_EQ(stock.back()->x, 1);
        // Stock modules have nothing to research, so they carry no unlock. Code that reads a cost
        // or a requirement from an entry has to test for this first.
        EXPECT_FALSE(stock.back()->unlock);
    }
    EXPECT_TRUE(std::ranges::is_sorted(stock, {}, &ModuleTreeInfo::y));
    for (const ItemCompactDescr item : Modules(tree))
    {
        EXPECT_NE(item.GetItemType(), ItemType::FuelTank);
        EXPECT_NE(item.GetItemType(), ItemType::Radio);
    }

    // Every entry is placed, one column right of its parent, and the list runs by column, then row.
    size_t linked = 0;
    for (uint32_t i = 0; i < tree.GetModuleListSize(); ++i)
    {
        const ModuleTreeInfo& entry = *tree.GetModuleTreeInfoByIndex(i);
        EXPECT_EQ(entry.owner, goshawk);
        EXPECT_NE(entry.x, ModuleTreeInfo::UNPLACED);
        for (const ItemCompactDescr child : entry.children)
        {
            const ModuleTreeInfo& next = *tree.GetModuleTreeInfoByCompDescr(child);
            EXPECT_EQ(next.x, entry.x + 1);
            ASSERT_TRUE(next.unlock);
            // Requirements grow by one along a branch: a stock module has no unlock and counts as
            // 0, its upgrade needs 1 item, and the upgrade after that needs 2.
            EXPECT_EQ(next.unlock->requiredItems.size(), (entry.unlock ? entry.unlock->requiredItems.size() : 0) + 1);
            EXPECT_TRUE(next.unlock->requiredItems.contains(entry.item));
            ++linked;
        }
        if (i > 0)
        {
            // Equal positions are allowed; an entry just must not sort before the one ahead of it.
            EXPECT_FALSE(ModuleTreeInfo::PositionXOrder(entry, *tree.GetModuleTreeInfoByIndex(i - 1)));
        }
    }
    // Each entry that is not stock should hang under one parent. One missing from its parent's
    // children, or listed under two parents, would upset this count.
    EXPECT_EQ(linked, tree.GetModuleListSize() - stock.size());

    const ModuleTreeInfo& bustard = *tree.GetModuleTreeInfoByCompDescr(VehicleNamed("Bustard"));
    EXPECT_EQ(bustard.x, 3) << "after the second turret";
    // The unlock index is a position in the vehicle type's own unlock list, so it must lead back
    // to the same item.
    EXPECT_EQ(type.unlocks.at(bustard.unlock->unlockIndex).item, bustard.item);
}

TEST_F(ModulesTreeTest, APremiumVehicleHasNoPreviousVehiclesAndAHandMadeLayoutIsFollowed)
{
    EXPECT_EQ(Rules("Firebird")->GetTreeData()->GetPrevTankListSize(), 0u);

    // This has to come before the Anvil's rules are made, since the finished tree is kept and the
    // file would not be read again.
    WriteResource("UI/TechTree/germany/Anvil.yaml", R"(
modules:
  "#vehicleGun:K86": {position: [3, 2]}
  "#vehicle:Crucible": {position: [4, 2]}
  "#vehicleGun:Nothing": {position: [9, 9]}
)");
    const ItemCompactDescr anvil = VehicleNamed("Anvil");
    const auto rules = Rules("Anvil");
    const ModulesTreeData& tree = *rules->GetTreeData();
    // These are the Sledge and the Auger, which both lead to the Anvil in the German tree.
    EXPECT_EQ(tree.GetPrevTankListSize(), 2u);
    const ModuleTreeInfo& gun = *tree.GetModuleTreeInfoByCompDescr(ModuleNamed(anvil, ItemType::Gun, "K86"));
    EXPECT_EQ(std::pair(gun.x, gun.y), std::pair(3, 2));
    const ModuleTreeInfo& crucible = *tree.GetModuleTreeInfoByCompDescr(VehicleNamed("Crucible"));
    EXPECT_EQ(std::pair(crucible.x, crucible.y), std::pair(4, 2));
    ASSERT_GT(tree.GetModuleListSize(), 2u);
    EXPECT_EQ(tree.GetModuleTreeInfoByIndex(0), &gun) << "sorted by column";
    // The gun in column 3 and the Crucible in column 4 fill the first two places. Whatever the
    // file does not position follows them, still in the list but unplaced.
    EXPECT_EQ(tree.GetModuleTreeInfoByIndex(2)->x, ModuleTreeInfo::UNPLACED);

    Context()->GetModulesTreeInfoCache()->LoadTankModules(anvil);
    // The address is compared, not the contents: a rebuilt tree would leave the reference held
    // above pointing at the old one.
    EXPECT_EQ(Context()->GetModulesTreeInfoCache()->GetTankModulesTreeData(anvil), &tree) << "built once";
}

TEST_F(ModulesTreeTest, ModuleNodesFollowResearchExperienceAndWhatIsMounted)
{
    const ItemCompactDescr crucible = VehicleNamed("Crucible");
    const auto rules = Rules("Crucible");
    const ItemCompactDescr stockGun = ModuleNamed(crucible, ItemType::Gun, "K86");
    const ItemCompactDescr topGun = ModuleNamed(crucible, ItemType::Gun, "K94");
    const ItemCompactDescr topTurret = TurretOf(crucible, 1);
    // A mounted module is not counted as an inventory item, so the INSTALLED flag below must come
    // from the vehicle that carries it.
    ASSERT_FALSE(Repository().GetInventoryData()->IsItemInInventory(stockGun));

    EXPECT_TRUE(rules->IsInstalled(stockGun));
    EXPECT_EQ(rules->InitNodeState(stockGun), REACHABLE | DEFAULT_MODULE | INSTALLED | UNLOCKED);
    EXPECT_FALSE(rules->IsReqItemsUnlocked(topGun)) << "it needs the top turret first";
    // Not even REACHABLE is set while the turret it depends on is not researched.
    EXPECT_EQ(rules->InitNodeState(topGun), LOCKED);

    const int32_t cost = rules->GetTreeData()->GetModuleTreeInfoByCompDescr(topTurret)->unlock->xpCost;
    // Vehicle experience of cost - 101 plus 100 free makes cost - 1, a single point short.
    Arrange(R"({"command": "player", "free_xp": 100, "vehicle_xp": {"Crucible": )" + std::to_string(cost - 101) + "}}");
    EXPECT_TRUE(rules->IsReqItemsUnlocked(topTurret));
    EXPECT_FALSE(rules->CanUnlockModule(topTurret));
    EXPECT_EQ(rules->InitNodeState(topTurret), REACHABLE | NEXT_TO_UNLOCK | LOCKED);
    // Only the free experience is named, so the vehicle keeps its cost - 101 and the sum is now
    // exactly the cost. Meeting the cost is enough.
    Arrange(R"({"command": "player", "free_xp": 101})");
    EXPECT_TRUE(rules->CanUnlockModule(topTurret));
    EXPECT_EQ(rules->InitNodeState(topTurret), REACHABLE | ENOUGH_XP | NEXT_TO_UNLOCK | LOCKED);

    // Installing goes by the owned vehicle and what it carries, not by research.
    EXPECT_TRUE(rules->CanInstallModule(topGun));
    // The general check passes for this gun, but the gun check also looks at the turret now
    // mounted. A caller that fits guns needs the stricter one.
    EXPECT_FALSE(rules->CanInstallGun(topGun)) << "only the top turret carries it";
    EXPECT_TRUE(rules->CanInstallGun(stockGun));
    EXPECT_TRUE(rules->CanInstallTurret(topTurret));
    EXPECT_FALSE(rules->CanInstallModule(VehicleNamed("Siskin"))) << "not in this tree";
}

TEST_F(ModulesTreeTest, TheModulesOfAVehicleNotResearchedAreLocked)
{
    const ItemCompactDescr lammergeier = VehicleNamed("Lammergeier");
    // The whole test rests on this: with the vehicle researched, its stock modules would be
    // reachable.
    ASSERT_FALSE(Repository().GetStatsData()->IsItemUnlocked(lammergeier));
    const auto rules = Rules("Lammergeier");
    const VehicleType& type = Type(lammergeier);
    const auto stockGun = std::ranges::find(type.defaultUnlocks, ItemType::Gun, &ItemCompactDescr::GetItemType);
    const auto stockChassis = std::ranges::find(type.defaultUnlocks, ItemType::Chassis, &ItemCompactDescr::GetItemType);
    // Being a stock module is not enough; it stays locked until its vehicle is researched.
    EXPECT_EQ(rules->InitNodeState(*stockChassis), LOCKED | DEFAULT_MODULE);
    EXPECT_EQ(rules->InitNodeState(*stockGun), UNLOCKED | DEFAULT_MODULE)
        << "researched on the Bustard, unreachable here";
    EXPECT_EQ(rules->InitNodeState(TurretOf(lammergeier, 1)), LOCKED);
    EXPECT_FALSE(rules->IsInstalled(*stockGun));
    EXPECT_FALSE(rules->CanInstallModule(*stockGun));
    EXPECT_FALSE(rules->CanInstallGun(*stockGun));
    // An item outside the tree is still described by what the account knows of it, but gets no
    // flag that depends on a place in the tree.
    EXPECT_EQ(rules->InitNodeState(VehicleNamed("Siskin")), UNLOCKED | IN_INVENTORY) << "owned, but not in this tree";
}
TEST_F(ModulesTreeTest, TheLessonsFindAVehicleToResearchFromAModuleTreeOrTheVehicleBefore)
{
    const ItemCompactDescr lammergeier = VehicleNamed("Lammergeier");
    // The same step is seen from both ends: the Lammergeier is an entry in the Bustard's tree, and
    // the Bustard is the previous vehicle in the Lammergeier's.
    const auto bustard = Rules("Bustard");
    const auto next = Rules("Lammergeier");
    const HangarTutorial& tutorial = *Context()->GetHangarTutorial();
    const int32_t cost = bustard->GetTreeData()->GetModuleTreeInfoByCompDescr(lammergeier)->unlock->xpCost;

    Arrange(R"({"command": "player", "free_xp": 0, "vehicle_xp": {"Bustard": )" + std::to_string(cost - 1) + "}}");
    EXPECT_FALSE(HangarTutorial::CanResearchTank(*bustard, lammergeier));
    EXPECT_FALSE(tutorial.HasResearchableTankInModulesGameLogic(*bustard));
    EXPECT_FALSE(tutorial.HasResearchableTankInModulesGameLogic(*next));

    Arrange(R"({"command": "player", "free_xp": 1})");
    EXPECT_TRUE(HangarTutorial::CanResearchTank(*bustard, lammergeier));
    // The first entry is a module in column 1, so it is refused whatever experience there is.
    EXPECT_FALSE(HangarTutorial::CanResearchTank(*bustard, bustard->GetTreeData()->GetModuleTreeInfoByIndex(0)->item))
        << "not a vehicle";
    EXPECT_TRUE(tutorial.HasResearchableTankInModulesGameLogic(*bustard));
    EXPECT_TRUE(tutorial.HasResearchableTankInModulesGameLogic(*next)) << "from the Bustard, which leads to it";
}
TEST_F(ModulesTreeTest, TheLessonsAskWhetherAResearchedVehicleOfTheSelectedNationLeadsFurther)
{
    // The temporary logic object is gone after this statement; only the cost is kept.
    const int32_t cost =
        Rules("Bustard")->GetTreeData()->GetModuleTreeInfoByCompDescr(VehicleNamed("Lammergeier"))->unlock->xpCost;
    const HangarTutorial& tutorial = *Context()->GetHangarTutorial();
    HangarVoduvList& owned = *Repository().GetHangarVoduvList();
    // The selected vehicle decides which nation is asked about. The Siskin is chosen because it is
    // not the one that leads to the Lammergeier.
    owned.SelectTankByCompDescr(VehicleNamed("Siskin"));
    // The tree may already be in memory, so it is dropped here to show that the predicate loads
    // what it needs.
    Trees().UnloadNationSettings(Nations::USSR);

    Arrange(R"({"command": "player", "free_xp": 0, "vehicle_xp": {"Bustard": )" + std::to_string(cost - 1) + "}}");
    EXPECT_FALSE(tutorial.GetPredicate(PRED_NATION_HAS_RESEARCHABLE_VEHICLE));
    EXPECT_TRUE(tutorial.GetPredicate(PRED_NATION_NO_RESEARCHABLE_VEHICLE));
    EXPECT_TRUE(Trees().IsLoadedNationVoduv(Nations::USSR)) << "the tree is read for the question";

    Arrange(R"({"command": "player", "free_xp": 1})");
    EXPECT_TRUE(tutorial.GetPredicate(PRED_NATION_HAS_RESEARCHABLE_VEHICLE))
        << "from the Bustard, though the Siskin is selected";
    EXPECT_FALSE(tutorial.GetPredicate(PRED_NATION_NO_RESEARCHABLE_VEHICLE));

    // The Bustard still has enough experience, but the question now goes to the German tree, where
    // that counts for nothing.
    owned.SelectTankByCompDescr(VehicleNamed("Anvil"));
    EXPECT_FALSE(tutorial.GetPredicate(PRED_NATION_HAS_RESEARCHABLE_VEHICLE)) << "another nation's tree";
}
} // namespace
