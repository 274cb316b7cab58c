/*
 * Checks a nation's vehicle tree: how a layout file and the vehicles' unlocks become linked
 * records, which parent pays for a vehicle, and which state flags a node shows. VoduvGameLogic
 * loads a nation's tree when it needs a record, while the lookups of VoduvTreeInfoCache answer
 * from what is already loaded, so some tests ask for a record first just to load it. Experience
 * and money are set through Arrange and research through MarkResearched, and the same logic object
 * is asked before and after.
 */
#include "Classes/Hangar/TechTree/TreeNodeState.h"
#include "Classes/Hangar/TechTree/VoduvGameLogic.h"
#include "Classes/Hangar/TechTree/VoduvTreeInfoCache.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Tests/Unit/Classes/Hangar/TechTree/TechTreeTest.h"

using namespace Pelma;
using namespace TreeNodeState;

namespace
{
class VoduvTreeTest : public TechTreeTest
{
protected:
    // Goes through the logic and not the cache, so the nation's tree is loaded on the way.
    // ParentRecord and Open rely on that.
    const TreeTankInfo& Record(const std::string& name)
    {
        const ItemCompactDescr vehicle = VehicleNamed(name);
        const TreeTankInfo* record = logic->GetTechTreeTank(vehicle);
        EXPECT_NE(record, nullptr) << name;
        return *record;
    }

    /// The parent record of `vehicle` that `parent` stands for.
    const TreeTankInfo::RequiredTank& ParentRecord(const std::string& vehicle, const std::string& parent)
    {
        for (const auto& each : Record(vehicle).parents)
        {
            if (each->parent == VehicleNamed(parent))
            {
                return *each;
            }
        }
        ADD_FAILURE() << parent << " does not lead to " << vehicle;
        // The test has already been marked as failed; the first parent is returned only because a
        // reference is needed.
        return *Record(vehicle).parents.front();
    }

    /// Opens a parent route: the parent and all that its unlock of the vehicle needs.
    void Open(const std::string& vehicle, const std::string& parent)
    {
        // A copy, so that adding the parent below does not change the tree's own record.
        std::set<ItemCompactDescr> items = ParentRecord(vehicle, parent).requiredItems;
        // The required items do not name the parent itself, and a route is open only when the
        // parent is researched too.
        items.insert(VehicleNamed(parent));
        MarkResearched(items);
    }

    // Empty until a derived fixture's SetUp has entered the hangar. The roster test at the end
    // uses the base fixture directly and does without it.
    RefPtr<VoduvGameLogic> logic;
};

class RookieTreeTest : public VoduvTreeTest
{
protected:
    void SetUp() override
    {
        Enter(kRookie);
        // Made after Enter, because the context it takes belongs to the hangar just entered.
        logic = MakeRef<VoduvGameLogic>(Context());
    }
};

class VeteranTreeTest : public VoduvTreeTest
{
protected:
    void SetUp() override
    {
        Enter(kVeteran);
        logic = MakeRef<VoduvGameLogic>(Context());
    }
};

TEST_F(RookieTreeTest, LevelOneAndPremiumVehiclesComeResearchedWithTheirStockModules)
{
    const StatsData& stats = *Repository().GetStatsData();
    for (const char* name : {"Siskin", "Rivet", "Firebird"})
    {
        const ItemCompactDescr vehicle = VehicleNamed(name);
        EXPECT_TRUE(stats.IsItemUnlocked(vehicle)) << name;
        for (const ItemCompactDescr module : Type(vehicle).defaultUnlocks)
        {
            EXPECT_TRUE(stats.IsItemUnlocked(module)) << name << " " << module.GetValue();
        }
    }
    EXPECT_FALSE(stats.IsItemUnlocked(VehicleNamed("Plover")));
    // Owning the research of a vehicle brings its stock modules only, so the Rivet's second turret
    // is still to be researched.
    EXPECT_FALSE(stats.IsItemUnlocked(TurretOf(VehicleNamed("Rivet"), 1)));
}

TEST_F(RookieTreeTest, ANationsLayoutGivesPackedRecordsLinkedByTheirUnlocks)
{
    EXPECT_EQ(Trees().GetStartPoint(), Vector2(50, 60));
    EXPECT_EQ(Trees().GetGridStep(), Vector2(200, 100));
    EXPECT_FALSE(Trees().IsLoadedNationVoduv(Nations::Germany));
    // Null means not loaded, which differs from a loaded tree with no vehicles in it.
    EXPECT_EQ(Trees().GetNationVoduvTechTreeData(Nations::Germany), nullptr) << "asking does not load";

    Trees().LoadNationSettings(Nations::Germany);
    const VoduvTreeNationData& germany = *Trees().GetNationVoduvTechTreeData(Nations::Germany);
    // The file names ten vehicles, and the one with no definition is dropped. Those after it move
    // up, so the Ripsaw, fifth in the file, has index 3.
    ASSERT_EQ(germany.GetNationTankListSize(), 9u) << "the unknown name is left out";
    EXPECT_EQ(germany.GetTankTechTreeInfoByIndex(9), nullptr);
    EXPECT_EQ(germany.GetTankTechTreeInfoByIndex(3)->vehicle, VehicleNamed("Ripsaw"))
        << "packed after the unknown name";
    // The German file gives no number of premium rows, and 0 is then assumed.
    EXPECT_EQ(germany.GetPremiumRows(), 0);

    const TreeTankInfo& anvil = *germany.GetTankTechTreeInfoByCompDescr(VehicleNamed("Anvil"));
    EXPECT_EQ(std::pair(anvil.column, anvil.row), std::pair(5, 2));
    ASSERT_EQ(anvil.parents.size(), 2u);
    EXPECT_EQ(anvil.parents[0]->parent, VehicleNamed("Sledge")) << "in the order of the parents' records";
    EXPECT_EQ(anvil.parents[1]->parent, VehicleNamed("Auger"));
    for (const auto& parent : anvil.parents)
    {
        // Each parent record copies its cost and requirements from the parent's unlock list, and
        // the index leads back to the source entry.
        const UnlockItem& unlock = Type(parent->parent).unlocks.at(parent->unlockIndex);
        EXPECT_EQ(unlock.item, anvil.vehicle);
        EXPECT_EQ(parent->xpCost, unlock.cost);
        EXPECT_EQ(parent->requiredItems, unlock.requiredItems);
        EXPECT_FALSE(parent->requiredItems.empty());
    }

    // The Rivet's unlocks hold modules too; only the vehicles become children.
    const TreeTankInfo& rivet = *germany.GetTankTechTreeInfoByCompDescr(VehicleNamed("Rivet"));
    EXPECT_THAT(rivet.children, testing::UnorderedElementsAre(VehicleNamed("Gimlet"), VehicleNamed("Chisel")));
    // Makes sure the Rivet really has other unlocks, as otherwise the check on its children would
    // prove nothing.
    EXPECT_GT(rivet.vehicleType->unlocks.size(), rivet.children.size());
    EXPECT_TRUE(rivet.parents.empty());

    // Asking for this record also loads the USSR tree, which the next line needs, since the cache
    // would answer null without it.
    EXPECT_EQ(Record("Firebird").column, 4);
    EXPECT_EQ(Trees().GetNationVoduvTechTreeData(Nations::USSR)->GetPremiumRows(), 1);
}

TEST_F(RookieTreeTest, ALoadedNationIsNotReadAgainAndABrokenFileGivesAnEmptyTree)
{
    Trees().LoadNationSettings(Nations::Germany);
    WriteResource("UI/TechTree/germany_tree.yaml", "voduv: [unclosed");
    // The file is broken by now, so the nine vehicles found below can only come from the first
    // load.
    Trees().LoadNationSettings(Nations::Germany);
    EXPECT_EQ(Trees().GetNationVoduvTechTreeData(Nations::Germany)->GetNationTankListSize(), 9u);

    Trees().UnloadNationSettings(Nations::Germany);
    // Unloading a nation that is not loaded does nothing.
    Trees().UnloadNationSettings(Nations::Germany);
    EXPECT_FALSE(Trees().IsLoadedNationVoduv(Nations::Germany));
    EXPECT_EQ(logic->GetTechTreeTank(VehicleNamed("Anvil")), nullptr) << "loaded again, from the broken file";
    // A broken file still counts as loaded, with an empty tree, so it is not read again at every
    // question.
    EXPECT_TRUE(Trees().IsLoadedNationVoduv(Nations::Germany));
    EXPECT_EQ(Trees().GetNationVoduvTechTreeData(Nations::Germany)->GetNationTankListSize(), 0u);
    // A vehicle with no record is plainly locked. This differs from one that has a record but no
    // parents, which counts as next to unlock.
    EXPECT_EQ(logic->InitNodeState(VehicleNamed("Gimlet")), LOCKED);
    EXPECT_FALSE(logic->IsNextToUnlock(VehicleNamed("Gimlet")));

    Trees().LoadNationSettings(Nations::China);
    // A load can leave the nation unloaded, so the call alone does not promise that there is data
    // to read.
    EXPECT_FALSE(Trees().IsLoadedNationVoduv(Nations::China));
    EXPECT_EQ(Trees().GetSuitableRequiredItem(VehicleNamed("Plover"), ItemCompactDescr::INVALID_VALUE), nullptr)
        << "the ussr tree is not loaded yet";
}

TEST_F(RookieTreeTest, AVehicleIsNextOnceAParentAndAllItNeedsAreResearched)
{
    const ItemCompactDescr gimlet = VehicleNamed("Gimlet");
    EXPECT_FALSE(logic->IsNextToUnlock(gimlet));
    EXPECT_EQ(logic->InitNodeState(gimlet), LOCKED);

    const int32_t cost = ParentRecord("Gimlet", "Rivet").xpCost;
    // Keeps the amounts of free experience below positive.
    ASSERT_GT(cost, 200);
    // The Rivet's 100 and the free cost - 101 add up to cost - 1, so the vehicle will be next in
    // line but one point too dear.
    Arrange(R"({"command": "player", "free_xp": )" + std::to_string(cost - 101) + R"(, "vehicle_xp": {"Rivet": 100}})");
    Open("Gimlet", "Rivet");
    EXPECT_TRUE(logic->IsNextToUnlock(gimlet));
    EXPECT_FALSE(logic->CanResearchTank(gimlet));
    EXPECT_EQ(logic->InitNodeState(gimlet), LOCKED | NEXT_TO_UNLOCK);

    // One more free point makes the sum exact. The Rivet's own 100 is not sent again and stays as
    // it was.
    Arrange(R"({"command": "player", "free_xp": )" + std::to_string(cost - 100) + "}");
    EXPECT_TRUE(logic->CanResearchTank(gimlet));
    EXPECT_EQ(logic->InitNodeState(gimlet), LOCKED | NEXT_TO_UNLOCK | ENOUGH_XP);
    EXPECT_EQ(logic->GetVehicleXpCost(gimlet, VehicleNamed("Siskin")), cost) << "one parent: the preference is moot";
    EXPECT_EQ(VoduvGameLogic::GetVehicleXP(VehicleNamed("Rivet"), Context()), 100);
    EXPECT_EQ(VoduvGameLogic::GetVehicleXP(VehicleNamed("Crucible"), Context()), 0);
}

TEST_F(RookieTreeTest, AnOpenParentPaysBeforeAClosedOneAndOnlyItsExperienceCounts)
{
    const ItemCompactDescr anvil = VehicleNamed("Anvil");
    const ItemCompactDescr auger = VehicleNamed("Auger");
    const ItemCompactDescr sledge = VehicleNamed("Sledge");
    // The result is not needed; the call loads the German tree, without which the cache would find
    // no parent below.
    logic->GetTechTreeTank(anvil);

    // While both routes are closed, the preferred parent decides, so either one can be had by
    // asking for it.
    EXPECT_EQ(Trees().GetSuitableRequiredItem(anvil, auger)->parent, auger) << "a closed preferred parent is used";
    EXPECT_EQ(Trees().GetSuitableRequiredItem(anvil, sledge)->parent, sledge);
    EXPECT_FALSE(logic->IsNextToUnlock(anvil));

    const int32_t cost = ParentRecord("Anvil", "Auger").xpCost;
    // The Sledge gets far more than any cost here, so that an answer which wrongly added its
    // experience would show at once.
    Arrange(R"({"command": "player", "free_xp": 0, "vehicle_xp": {"Auger": )" + std::to_string(cost - 1) +
            R"(, "Sledge": 1000000}})");
    Open("Anvil", "Auger");
    EXPECT_TRUE(logic->IsNextToUnlock(anvil));
    // Neither no preference nor a vehicle that is not a parent may disturb the choice of the open
    // route.
    for (const ItemCompactDescr ignored : {ItemCompactDescr::INVALID_VALUE, VehicleNamed("Siskin")})
    {
        EXPECT_EQ(Trees().GetSuitableRequiredItem(anvil, ignored)->parent, auger);
    }
    EXPECT_FALSE(logic->CanResearchTank(anvil)) << "the Sledge's experience does not pay";
    EXPECT_EQ(logic->InitNodeState(anvil), LOCKED | NEXT_TO_UNLOCK);

    // Free experience adds to whichever parent pays: cost - 1 from the Auger and 1 free are just
    // enough.
    Arrange(R"({"command": "player", "free_xp": 1})");
    EXPECT_EQ(logic->InitNodeState(anvil), LOCKED | NEXT_TO_UNLOCK | ENOUGH_XP);
}

TEST_F(RookieTreeTest, OfTwoOpenParentsTheOneNearerItsCostPays)
{
    const ItemCompactDescr anvil = VehicleNamed("Anvil");
    logic->GetTechTreeTank(anvil);
    Open("Anvil", "Auger");
    // Research reports add up, so the Auger's route stays open after this one.
    Open("Anvil", "Sledge");
    const int32_t augerCost = ParentRecord("Anvil", "Auger").xpCost;
    const int32_t sledgeCost = ParentRecord("Anvil", "Sledge").xpCost;

    // What counts is the experience still missing: 500 for the Auger against 300 for the Sledge.
    // The second round swaps the figures, so that the order of the parents cannot explain the
    // result.
    Arrange(R"({"command": "player", "vehicle_xp": {"Auger": )" + std::to_string(augerCost - 500) + R"(, "Sledge": )" +
            std::to_string(sledgeCost - 300) + "}}");
    EXPECT_EQ(Trees().GetSuitableRequiredItem(anvil, ItemCompactDescr::INVALID_VALUE)->parent, VehicleNamed("Sledge"));
    Arrange(R"({"command": "player", "vehicle_xp": {"Auger": )" + std::to_string(augerCost - 300) + R"(, "Sledge": )" +
            std::to_string(sledgeCost - 500) + "}}");
    EXPECT_EQ(Trees().GetSuitableRequiredItem(anvil, ItemCompactDescr::INVALID_VALUE)->parent, VehicleNamed("Auger"));
}

TEST_F(RookieTreeTest, APremiumVehicleCostsNoExperienceAndIsBoughtWithGold)
{
    const ItemCompactDescr firebird = VehicleNamed("Firebird");
    ASSERT_FALSE(Repository().GetInventoryData()->IsItemInInventory(firebird));
    const Price& price = GameplayUtils::GetServerPrice(firebird);
    ASSERT_TRUE(price.HasGold());

    Arrange(R"({"command": "player", "credits": 100000000, "gold": )" + std::to_string(price.gold) + "}");
    EXPECT_TRUE(logic->CanBuyTank(firebird));
    // The elite flag is masked out because this test is about price and ownership, not about what
    // is left to research.
    EXPECT_EQ(logic->InitNodeState(firebird) & ~ELITE, UNLOCKED | ENOUGH_MONEY | PREMIUM);
    EXPECT_EQ(logic->GetVehicleXpCost(firebird, ItemCompactDescr::INVALID_VALUE), 0);

    // One gold short, with the hundred million credits from before still there.
    Arrange(R"({"command": "player", "gold": )" + std::to_string(price.gold - 1) + "}");
    EXPECT_FALSE(logic->CanBuyTank(firebird)) << "credits do not buy it";
    EXPECT_EQ(logic->InitNodeState(firebird) & ~ELITE, UNLOCKED | PREMIUM);
}

TEST_F(RookieTreeTest, AVehicleWithoutParentsInItsTreeIsNextButNeverAffordable)
{
    // Written before the USSR tree is first loaded in this test, so no unloading is needed for it
    // to take effect.
    WriteResource("UI/TechTree/ussr_tree.yaml", "voduv: {Plover: {position: [1, 1]}}");
    Arrange(R"({"command": "player", "free_xp": 1000000})");
    const ItemCompactDescr plover = VehicleNamed("Plover");
    EXPECT_TRUE(logic->IsNextToUnlock(plover));
    // A cost of 0 does not mean free here: with no parent to pay there is no route, and a million
    // points of free experience do not help.
    EXPECT_FALSE(logic->CanResearchTank(plover));
    EXPECT_EQ(logic->GetVehicleXpCost(plover, ItemCompactDescr::INVALID_VALUE), 0);
    EXPECT_EQ(logic->InitNodeState(plover), LOCKED | NEXT_TO_UNLOCK);
    EXPECT_EQ(logic->GetTechTreeTank(VehicleNamed("Siskin")), nullptr);
    // The masked flags depend on the account's vehicles and money, which do not matter to the
    // question.
    EXPECT_EQ(logic->InitNodeState(VehicleNamed("Siskin")) & ~(IN_INVENTORY | ENOUGH_MONEY | ELITE), UNLOCKED)
        << "outside the tree, a researched vehicle is still researched";
}

TEST_F(VeteranTreeTest, NodesShowOwnershipEliteAndTheExperienceOfThePayingParent)
{
    Arrange(R"({"command": "player", "credits": 0, "gold": 0, "free_xp": 100, "vehicle_xp": {"Bustard": 26900}})");
    // An owned vehicle is described without its tree: the next cost query still finds the nation
    // not loaded.
    EXPECT_EQ(logic->InitNodeState(VehicleNamed("Goshawk")), UNLOCKED | IN_INVENTORY | ELITE);

    const ItemCompactDescr lammergeier = VehicleNamed("Lammergeier");
    EXPECT_EQ(logic->GetVehicleXpCost(lammergeier, ItemCompactDescr::INVALID_VALUE), 0) << "the tree is not loaded";
    // The Bustard's 26900 and 100 free are exactly the 27000 needed. This call also loads the
    // tree, so the same cost query that gave 0 above now gives the real figure.
    EXPECT_EQ(logic->InitNodeState(lammergeier), LOCKED | NEXT_TO_UNLOCK | ENOUGH_XP);
    EXPECT_EQ(logic->GetVehicleXpCost(lammergeier, ItemCompactDescr::INVALID_VALUE), 27000);
    // One point less on the Bustard makes 26999, and only the flag for enough experience goes.
    Arrange(R"({"command": "player", "vehicle_xp": {"Bustard": 26899}})");
    EXPECT_EQ(logic->InitNodeState(lammergeier), LOCKED | NEXT_TO_UNLOCK);
}
TEST_F(VoduvTreeTest, EveryShownVehicleOfTheRosterStandsInACellOfItsOwnAtItsLevel)
{
    // The shipped layout files are wanted here, so the small test trees are not written.
    Enter(kRookie, false);
    EXPECT_GT(Trees().GetGridStep().x, 0.0f);
    for (const Nations::eNationId nation : Nations::GetAvailableNations())
    {
        Trees().LoadNationSettings(nation);
        const VoduvTreeNationData& tree = *Trees().GetNationVoduvTechTreeData(nation);
        std::set<std::pair<int32_t, int32_t>> cells;
        size_t shown = 0;
        for (const auto& [id, tank] : VehicleCache::Instance()->GetVehicleList().GetList(nation))
        {
            const TreeTankInfo* record = tree.GetTankTechTreeInfoByCompDescr(tank->compactDescr);
            // Secret vehicles and those not in the shop must have no record at all, and they are
            // left out of the count.
            if (tank->IsSecret() || !tank->inShop)
            {
                EXPECT_EQ(record, nullptr) << tank->name;
                continue;
            }
            ASSERT_NE(record, nullptr) << tank->name;
            ++shown;
            EXPECT_EQ(record->column, tank->level) << tank->name;
            // The insertion fails when the cell is already taken, which would put two vehicles on
            // top of each other.
            EXPECT_TRUE(cells.insert({record->column, record->row}).second) << tank->name;
            // Premium vehicles fill the first rows and the others start below them, so this has to
            // hold both ways. With one premium row, row 1 is for premium vehicles and row 2 is
            // not.
            EXPECT_EQ(record->row <= tree.GetPremiumRows(), tank->IsPremium()) << tank->name;
        }
        // The loop starts from the vehicle definitions, so this count is what catches a record in
        // the tree that matches none of the shown ones.
        EXPECT_EQ(tree.GetNationTankListSize(), shown);
        // Without this, a nation with no vehicles to show would pass every check above.
        EXPECT_GT(shown, 0u);
    }
}
} // namespace
