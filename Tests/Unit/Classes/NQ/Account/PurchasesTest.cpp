/*
 * Plays research, purchase, equipment, sale and refusal through the account's requesters against
 * the development server, starting from 500000 credits. A command is awaited until its callback
 * reports a result, and the test then reads the account data that the server's differences have
 * changed. The events of that data gather in heard, which is emptied at each reading, so every
 * check covers just the steps since the one before it.
 */
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/NQ/Account/Inventory/InventoryRequester.h"
#include "Classes/NQ/Account/Shop/ShopRequester.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/NQ/Account/Stats/StatsRequester.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Tests/Support/Online/AccountTest.h"

using namespace AccountResults;
using namespace Pelma;
using namespace testing;

namespace
{
class PurchasesTest : public Testing::AccountTest
{
protected:
    // The listeners are attached after the balances are arranged, and TakeEvents drops what
    // entering has raised, so that a test starts with nothing heard.
    void SetUp() override
    {
        ASSERT_TRUE(EnterHangar());
        LoadVehicles();
        Arrange(R"({"command": "player", "credits": 500000, "free_xp": 50000})");
        Stats().AddEvent(STATS_EVENT_MONEY, [this] { heard.insert("money"); });
        Stats().AddEvent(STATS_EVENT_UNLOCKS, [this] { heard.insert("unlocks"); });
        InventoryData& inventory = *Repository().GetInventoryData();
        inventory.AddEvent(INVENTORY_EVENT_VEHICLES_LIST, [this] { heard.insert("vehicles"); });
        inventory.AddEvent(INVENTORY_EVENT_VEHICLES_PROPERTIES, [this] { heard.insert("properties"); });
        TakeEvents();
    }

    static StatsData& Stats() { return *Repository().GetStatsData(); }
    static HangarTank* Owned(ItemCompactDescr type)
    {
        return Repository().GetHangarVoduvList()->GetTankByCompDescr(type);
    }
    // Empties the set as it returns it. Repeated events count once and come out in alphabetical
    // order, not in the order they were raised.
    std::set<std::string> Heard() { return std::exchange(heard, {}); }

    /// Researches all that the vehicle leads to, and returns the next vehicle.
    ItemCompactDescr ResearchFrom(ItemCompactDescr parent)
    {
        const std::vector<UnlockItem>& unlocks = VehicleCache::Instance()->GetVehicle(parent)->unlocks;
        // An unlock is open when it is not yet researched and all that it requires is.
        const auto isOpen = [](const UnlockItem& unlock) {
            return !Stats().IsItemUnlocked(unlock.item) &&
                   std::ranges::all_of(unlock.requiredItems, [](auto item) { return Stats().IsItemUnlocked(item); });
        };
        ItemCompactDescr vehicle;
        // Each unlock can open others earlier in the list, so the search starts again from the
        // beginning. HasFailure ends the loop when an unlock is refused, as the same item would
        // otherwise be found forever.
        for (auto next = std::ranges::find_if(unlocks, isOpen); next != unlocks.end() && !HasFailure();
             next = std::ranges::find_if(unlocks, isOpen))
        {
            // The command names the item by its position in the parent's list of unlocks.
            const auto index = static_cast<int>(next - unlocks.begin());
            EXPECT_EQ(Await([&](auto& done) { Repository().GetStatsRequester()->Unlock(parent, index, done); }), 0);
            EXPECT_TRUE(Stats().IsItemUnlocked(next->item));
            // Modules leave the result alone. If the parent leads to several vehicles, the one
            // researched last is returned.
            vehicle = next->item.GetItemType() == ItemType::Vehicle ? next->item : vehicle;
        }
        return vehicle;
    }

    AccountResults::Enum Buy(ItemCompactDescr vehicle)
    {
        std::optional<AccountResults::Enum> result;
        Repository().GetShopRequester()->BuyVehicle(vehicle, false, true, {}, [&](BaseObject*, void*, void* data) {
            result = FromMessageData<AccountResults::Enum>(data);
        });
        // The answer comes by a message while the client runs. Should none arrive, the expectation
        // fails and value() then throws instead of returning an invented result.
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        return result.value();
    }

    std::set<std::string> heard;
};
} // namespace

TEST_F(PurchasesTest, ResearchBuyEquipAndSellSurviveARestartOfBothSides)
{
    InventoryRequester& requester = *Repository().GetInventoryRequester();
    const ItemCompactDescr starter = VehicleNamed("Siskin");
    const ItemCompactDescr next = ResearchFrom(starter);
    EXPECT_THAT(Heard(), ElementsAre("unlocks"));

    ASSERT_EQ(Buy(next), RES_SUCCESS);
    ASSERT_NE(Owned(next), nullptr);
    EXPECT_EQ(Stats().GetCredits(), 500000 - GameplayUtils::GetServerPrice(next).credits);
    EXPECT_THAT(Heard(), ElementsAre("money", "properties", "vehicles"));

    const Equipment* kit = VehicleCache::Instance()->FindEquipment(1);
    const int id = Owned(next)->GetVehicleInventoryID();
    // Slot 1 is the middle one of three, as the check after the restarts shows. Fitting the kit
    // costs money and changes the vehicle's properties, but not the list of vehicles.
    EXPECT_EQ(Await([&](auto& done) { requester.SetEquipmentToSlot(id, 1, kit->compactDescr, true, done); }), 0);
    EXPECT_THAT(Heard(), ElementsAre("money", "properties"));

    const int starterId = Owned(starter)->GetVehicleInventoryID();
    EXPECT_EQ(Await([&](auto& done) {
                  requester.SellVehicle(starterId, false, false, false, false, false, false, {}, done);
              }),
              0);
    EXPECT_EQ(Owned(starter), nullptr);
    EXPECT_THAT(Heard(), Contains("vehicles"));
    const int credits = Stats().GetCredits();

    // The cache has followed every difference.
    RestartClient();
    // Only the client has restarted here, so it can take up its cached copy; the log line proves
    // that it did.
    ASSERT_TRUE(EnterHangar());
    EXPECT_TRUE(log.Contains("Account data cache is used"));

    RestartClient();
    // Now neither side keeps anything in memory, so the balance, the research and the fitted kit
    // have to come from what was stored.
    RestartServer();
    ASSERT_TRUE(EnterHangar());
    EXPECT_EQ(Stats().GetCredits(), credits);
    EXPECT_TRUE(Stats().IsItemUnlocked(next));
    EXPECT_EQ(Owned(starter), nullptr);
    ASSERT_NE(Owned(next), nullptr);
    EXPECT_THAT(Owned(next)->GetEquipments(), ElementsAre(nullptr, kit, nullptr));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(PurchasesTest, AVehicleMarkedResearchedComesWithItsStockModules)
{
    const ItemCompactDescr plover = VehicleNamed("Plover");
    const std::vector<ItemCompactDescr>& stock = VehicleCache::Instance()->GetVehicle(plover)->defaultUnlocks;
    ASSERT_FALSE(Stats().IsItemUnlocked(plover));
    ASSERT_FALSE(stock.empty());
    // The starter shares a module or so with it, no more.
    ASSERT_FALSE(std::ranges::all_of(stock, [](auto module) { return Stats().IsItemUnlocked(module); }));

    // As research itself gives them: a researched vehicle stands in the tree with its stock modules, never without.
    Arrange(R"({"command": "vehicle", "name": "Plover", "researched": true})");
    // The arranged change reaches the client as a later difference, hence the wait before the
    // modules are checked.
    ASSERT_TRUE(RunUntil([&] { return Stats().IsItemUnlocked(plover); }));
    for (const ItemCompactDescr module : stock)
    {
        EXPECT_TRUE(Stats().IsItemUnlocked(module)) << module.GetValue();
    }
    EXPECT_EQ(Owned(plover), nullptr);
}

TEST_F(PurchasesTest, ARefusedCommandChangesNothing)
{
    EXPECT_LT(Buy(VehicleNamed("Bustard")), 0);
    // The account has 300 gold, as the test of prices shows, far less than the million asked for.
    // A refusal is a negative result.
    EXPECT_LT(Await([](auto& done) { Repository().GetStatsRequester()->Exchange(1000000, done); }), 0);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(Stats().GetCredits(), 500000);
}

TEST_F(PurchasesTest, WithoutAnAccountTheCallbackHearsSoAtOnce)
{
    // Holds the repository past the log-off, so that its requesters can still be called.
    const RefPtr<AccountRepository> repository = &Repository();
    LogOff();
    std::vector<int> results;
    const CommandCallback note = [&](const CommandResponse* response) { results.push_back(response->result); };
    repository->GetStatsRequester()->Exchange(1, note);
    repository->GetStatsRequester()->BuySlots(1, note);
    repository->GetInventoryRequester()->Repair(1, note);
    // An empty callback has to be accepted too. It adds no result, which is why four calls leave
    // three.
    repository->GetInventoryRequester()->Repair(1, {});
    EXPECT_THAT(results, ElementsAre(-3, -3, -3));
}

TEST_F(PurchasesTest, PricesAreJudgedByTheAccountsMoneyAndTheRateOfGold)
{
    EXPECT_TRUE(GameplayUtils::MayAffordPrice(Price(500000, 300)));
    EXPECT_FALSE(GameplayUtils::MayAffordPrice(Price(1, 301)));
    EXPECT_FALSE(GameplayUtils::MayAffordPrice(Price(500001, 0)));
    // One gold counts as 400 credits, so 3 gold equal 1200: 1199 credits are within that price,
    // and 3 gold are within 1201 credits.
    EXPECT_TRUE(GameplayUtils::ComparePrice(Price(1199, 0), Price(0, 3)));
    EXPECT_TRUE(GameplayUtils::ComparePrice(Price(0, 3), Price(1201, 0)));
}
