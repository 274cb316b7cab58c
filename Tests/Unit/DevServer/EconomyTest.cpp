/*
 * Runs account commands against an in-memory player state and a shop, and checks the refusals, the
 * prices and what the state becomes. Most tests go through Run, which commits a command's changes
 * only if it was accepted, so one test can mix refused and accepted commands. The shop's revision
 * goes with the commands that spend or sell, and must match the shop they are applied to. Other
 * tests compare the account data built from a state, as a whole or as the difference between two.
 */
#include "Classes/Common/AccountProtocol/AccountDataChecksum.h"
#include "Classes/Common/Items/Crew/AvatarDescr.h"
#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "DevServer/Economy/AccountData.h"
#include "DevServer/Economy/Rules/Command.h"
#include "DevServer/Economy/Rules/Garage.h"
#include "DevServer/Economy/Rules/PurchaseCommands.h"
#include "DevServer/Economy/Rules/Shop.h"
#include "DevServer/Economy/Rules/StartingStates.h"
#include "DevServer/Economy/Rules/TutorialRewards.h"
#include "Engine/Core/Strings/CRC32.h"
#include "Libs/pickle/ZipUtils.h"
#include "Tests/Support/ItemsTest.h"

#include <gmock/gmock.h>

using namespace AccountCommands;
using namespace DevServer;

namespace
{
// Members are initialised in the order they are declared: the revision and the starting state are
// both made from the shop, so the shop must stay first.
class EconomyTest : public Testing::ItemsTest
{
protected:
    /// The text of the refusal, or nothing. As on the server, a refused command leaves the state as it was.
    std::string Run(AccountCommands::Enum id, std::vector<std::int64_t> arguments)
    {
        try
        {
            // The command works on a copy, because it may throw after it has changed something.
            // The copy replaces the state only when ApplyCommand returns, and so every reference
            // into `state` must be taken as stale after a successful Run.
            PlayerState changed = state;
            ApplyCommand({0, id, std::move(arguments)}, changed, shop);
            state = changed;
            return "";
        }
        catch (const Refusal& refusal)
        {
            return refusal.what();
        }
    }

    ItemKey Key(const std::string& name) const { return DevServer::VehicleNamed(name, shop); }

    const Shop shop;
    const std::int32_t rev = shop.Revision();
    PlayerState state = StartingState("new", shop);
};
} // namespace

TEST_F(EconomyTest, EveryStartSurvivesStorageUnchanged)
{
    for (const char* start : {"new", "veteran", "collector", "single", "empty"})
    {
        const PlayerState made = StartingState(start, shop);
        const OC::Tab data = AccountData::Build(made, shop, {});
        // The two states are compared through the account data built from them, and an empty table
        // means no difference. A field that is lost in Encode or Decode shows up here if it
        // reaches that data.
        EXPECT_EQ(AccountData::Difference(data, AccountData::Build(PlayerState::Decode(made.Encode()), shop, {})),
                  OC::Tab());
        EXPECT_NO_THROW(ComputeAccountDataChecksum(data)) << start;
    }
}

TEST_F(EconomyTest, TheVeteransRecordsAgreeWithThemselves)
{
    const PlayerState veteran = StartingState("veteran", shop);
    std::map<std::string, std::uint32_t> sums;
    std::map<std::string, std::uint32_t> bests;
    // The figures are taken by value because operator[] adds a zero for a name that is missing,
    // which must not touch the record. The ASSERT inside leaves only this lambda, so the other
    // records are still checked.
    const auto check = [](std::map<std::string, std::uint32_t> figures, const std::string& whose) {
        const std::uint32_t battles = figures["battlesCount"];
        ASSERT_GT(battles, 0u) << whose;
        // The best battle is no worse than the average one, and no better than all of them together.
        EXPECT_GE(figures["maxXP"] * battles, figures["xp"]) << whose;
        EXPECT_LE(figures["maxXP"], figures["xp"]) << whose;
        EXPECT_GE(figures["maxFrags"] * battles, figures["frags"]) << whose;
        EXPECT_LE(figures["maxFrags"], figures["frags"]) << whose;
        if (figures["warrior"] > 0)
        {
            EXPECT_GE(figures["maxFrags"], 4u) << whose << " has a medal for four vehicles in a battle";
        }
        // The sum may fall short of the battles, which leaves room for draws.
        EXPECT_LE(figures["wins"] + figures["losses"], battles) << whose;
        EXPECT_LE(figures["hits"], figures["shots"]) << whose;
    };
    for (const auto& [vehicle, record] : veteran.vehicleRecords)
    {
        check(record.figures.values, std::to_string(vehicle));
        for (const auto& [name, value] : record.figures.values)
        {
            // Counts add up over the vehicles, while for a best value the account's figure is the
            // highest of them. Both are gathered for every name, and the checks below pick the one
            // that fits.
            sums[name] += value;
            bests[name] = std::max(bests[name], value);
        }
    }
    check(veteran.record.values, "the account");
    EXPECT_EQ(veteran.record.values.at("battlesCount"), sums["battlesCount"]);
    EXPECT_EQ(veteran.record.values.at("xp"), sums["xp"]);
    EXPECT_EQ(veteran.record.values.at("maxXP"), bests["maxXP"]);
    EXPECT_EQ(veteran.record.values.at("maxFrags"), bests["maxFrags"]);
    // A battle or so a day, for years.
    const auto days = (std::time(nullptr) - veteran.record.values.at("creationTime")) / 86'400;
    // An account with 1,000 battles must be from 1,000 to 1,999 days old. The age is taken from
    // the real clock, so the veteran's creation time has to move along with the present.
    EXPECT_GE(days, sums["battlesCount"]);
    EXPECT_LT(days, 2 * sums["battlesCount"]);
}

TEST_F(EconomyTest, AStarterCanBeResearchedAndFittedToTheTopAndItsSuccessorBought)
{
    const VehicleType& starter = *Cache().GetVehicle(ItemCompactDescr(Key("Siskin")));
    state.vehicleXP[Key("Siskin")] = 100'000;
    state.credits = 1'000'000;
    EXPECT_EQ(Run(CMD_BUY_VEHICLE, {rev, Key("Plover"), 0x11, 2}), "NOT_UNLOCKED");

    // Going round often enough meets every item after those that it needs.
    int cost = 0;
    // Each round over the list unlocks at least one more item whose needs are met, so as many
    // rounds as there are items suffice. Four items listed in the reverse of their order would
    // need four rounds, or 16 steps.
    for (std::size_t step = 0; step < starter.unlocks.size() * starter.unlocks.size(); ++step)
    {
        const auto index = static_cast<int>(step % starter.unlocks.size());
        // Only an accepted unlock counts towards the cost. Later rounds ask again for what is
        // already unlocked, and are refused without spending experience.
        cost += Run(CMD_UNLOCK, {Key("Siskin"), index, 0}).empty() ? starter.unlocks[index].cost : 0;
        // The answer is ignored, since an item that is still locked is simply tried again in the
        // next round.
        Run(CMD_BUY_AND_EQUIP_ITEM, {rev, starter.unlocks[index].item.GetValue(), 1, 0, 0, 0});
    }
    EXPECT_EQ(state.vehicleXP[Key("Siskin")], 100'000 - cost);
    EXPECT_TRUE(EliteVehicles(state, shop).contains(Key("Siskin")));
    EXPECT_NE(Describe(state.vehicles.at(1))->turret, starter.turrets.front().Get());

    const int before = state.credits;
    const int price = shop.ItemPrice(Key("Plover")).credits;
    ASSERT_EQ(Run(CMD_BUY_VEHICLE, {rev, Key("Plover"), 0, 2}), "");
    EXPECT_EQ(Run(CMD_BUY_VEHICLE, {rev, Key("Plover"), 0, 2}), "ALREADY_OWNED");
    EXPECT_EQ(Run(CMD_SELL_VEHICLE, {rev, state.lastInventoryId, 0x1F1}), "");
    // The sale gives back half: a vehicle bought for 3,000 returns 1,500, so the two commands
    // together cost 1,500. The refused second purchase in between costs nothing.
    EXPECT_EQ(state.credits, before - price / 2);
}

TEST_F(EconomyTest, NothingIsToBeGainedFromOddArguments)
{
    const ItemKey shell = state.vehicles.at(1).shells.front().first;
    // Each row breaks one rule and names the refusal it must meet. Among them are amounts just
    // past what the account holds (301 gold), negative indices and counts, and INT32_MAX and
    // INT32_MIN, where careless adding or negating would overflow. For CMD_SET_AND_FILL_LAYOUTS
    // the number after the vehicle says how many values follow, so a 4 with only two behind it is
    // WRONG_ARGS.
    const struct
    {
        AccountCommands::Enum id;
        std::vector<std::int64_t> arguments;
        const char* refusal;
    } cases[] = {
        {CMD_EXCHANGE, {rev + 1, 1, 0}, "SHOP_DESYNC"},
        {CMD_EXCHANGE, {rev, -1, 0}, "WRONG_AMOUNT"},
        {CMD_EXCHANGE, {rev, 301, 0}, "NOT_ENOUGH_GOLD"},
        {CMD_EXCHANGE, {rev}, "WRONG_ARGS"},
        {CMD_FREE_XP_CONV, {rev, 25}, "NOT_ENOUGH_XP"},
        {CMD_FREE_XP_CONV, {rev, 25, Key("Siskin")}, "NOT_ELITE"},
        {CMD_BUY_PREMIUM, {rev, 2, 0}, "NOT_ON_SALE"},
        {CMD_BUY_VEHICLE, {rev, Key("Firebird"), 0, 0}, "NOT_ENOUGH_GOLD"},
        {CMD_SET_AND_FILL_LAYOUTS, {rev, 1, 2, shell, -5}, "WRONG_SHELL"},
        {CMD_SET_AND_FILL_LAYOUTS, {rev, 1, 2, shell, INT32_MAX}, "TOO_MANY_SHELLS"},
        {CMD_SET_AND_FILL_LAYOUTS, {rev, 1, 4, shell, 1}, "WRONG_ARGS"},
        {CMD_EQUIP, {rev, 1, 3, 0, 1}, "NO_SUCH_SLOT"},
        {CMD_EQUIP, {rev, 1, 0, shell, 1}, "DOES_NOT_FIT"},
        {CMD_SET_AND_FILL_LAYOUTS, {rev, 1, 4, shell, 1, -shell, 1}, "WRONG_SHELL"},
        {CMD_SET_AND_FILL_LAYOUTS, {rev, 1, 2, INT32_MIN, 1}, "WRONG_SHELL"},
        {CMD_UNEQUIP_AND_SELL, {rev, 1, 0, 1}, "NOTHING_TO_SELL"},
        {CMD_BUY_OFFER_PREMIUM, {rev, 1, 0}, "NO_SUCH_OFFER"},
        {CMD_SET_CREW_MASTERY, {rev, Key("Bustard"), 75}, "NO_SUCH_VEHICLE"},
        {CMD_DISTRIBUTE_XP, {0, 0, -1, 0, 0, 0, 0}, "WRONG_AMOUNT"},
        {CMD_DISTRIBUTE_XP, {0, 0, 1, 0, 0, 0, 0}, "NOT_ENOUGH_XP"},
        {CMD_REPAIR, {99, 0, 0}, "NO_SUCH_VEHICLE"},
        {CMD_UNLOCK, {Key("Siskin"), -1, 0}, "NO_SUCH_UNLOCK"},
        {CMD_SET_ACTIVE_SKILL, {3, 0, 0}, "NO_SUCH_SKILL"},
    };
    for (const auto& [id, arguments, refusal] : cases)
    {
        // The rows share one state, which works because a refused command leaves it untouched; a
        // row that was accepted could upset those after it.
        EXPECT_EQ(Run(id, arguments), refusal) << id;
    }
}

TEST_F(EconomyTest, SalesAndSkipsRunOutAndComeBackWithTheBonusesAtFourInTheMorning)
{
    // Day 20,000 since the epoch at 04:00 UTC, which is 1,728,000,000 + 14,400 seconds.
    constexpr std::int64_t kFourOClock = 20'000 * 86'400 + 4 * 3600;
    // Enters the day before first, so that the counters set below belong to a day already begun
    // and are not reset by the next call with a time in that same day.
    state.TurnDay(kFourOClock - 86'400);
    state.salesLeft = 1;
    state.dailyBonusUsed = {Key("Siskin")};
    ASSERT_EQ(Run(CMD_SELL_VEHICLE, {rev, 1, 0}), "");
    ASSERT_EQ(Run(CMD_SKIP_QUEST, {rev, 0, 0}), "");

    // One second before four o'clock is still the old day although midnight has passed, so the
    // spent sale and the skipped quest stay spent.
    state.TurnDay(kFourOClock - 1);
    EXPECT_EQ(Run(CMD_SELL_VEHICLE, {rev, 2, 0}), "NO_SALES_LEFT_TODAY");
    EXPECT_EQ(Run(CMD_SKIP_QUEST, {rev, 0, 0}), "ALREADY_SKIPPED");

    state.TurnDay(kFourOClock);
    // Vehicle 2 is still there to be sold, because the refusal above left it in the garage.
    EXPECT_EQ(Run(CMD_SELL_VEHICLE, {rev, 2, 0}), "");
    EXPECT_EQ(Run(CMD_SKIP_QUEST, {rev, 0, 0}), "");
    EXPECT_TRUE(state.dailyBonusUsed.empty());
}

TEST_F(EconomyTest, ADifferenceNamesOnlyWhatChanged)
{
    const OC::Tab before = AccountData::Build(state, shop, {});
    ASSERT_EQ(Run(CMD_EXCHANGE, {rev, 10, 0}), "");
    ASSERT_EQ(Run(CMD_VEH_SETTINGS, {2, 4, 0}), "");
    // A difference carries new values and not amounts: gold stands as 290, which is 300 less the
    // 10 exchanged. Nested tables are cut down to the keys that changed, so only vehicle 2 appears
    // among the settings.
    const OC::Tab expected{{"stats", OC::Tab{{"credits", 24'000}, {"gold", 290}}},
                           {"inventory", OC::Tab{{1, OC::Tab{{"settings", OC::Tab{{2, 2 | 8}}}}}}}};
    EXPECT_EQ(AccountData::Difference(before, AccountData::Build(state, shop, {})), expected);
}

TEST_F(EconomyTest, TheShopCountsAsCachedOnlyInItsOwnZippedForm)
{
    // A client's cache is known by the size and the CRC32 of the zipped pickle, so both must be
    // taken from the zipped bytes and not from the plain ones.
    std::string zipped;
    ASSERT_TRUE(ZipUtils::ZipString(shop.Pickle(), zipped));
    EXPECT_TRUE(shop.IsCachedAs(zipped.size(), Pelma::CRC32::ForBuffer(zipped)));
    // The right size with a single bit of the checksum turned must not pass.
    EXPECT_FALSE(shop.IsCachedAs(zipped.size(), Pelma::CRC32::ForBuffer(zipped) ^ 1));
    EXPECT_FALSE(shop.IsCachedAs(0, Pelma::CRC32::ForBuffer(""))) << "a client without a cache";
    EXPECT_FALSE(shop.IsCachedAs(0, 0));
}

TEST_F(EconomyTest, ASaleCutsPricesAndRaisesRatesUntilItEnds)
{
    // A shop of its own, since the fixture's is const and its revision is used by the other
    // commands.
    Shop sale;
    const Price slots = sale.SlotsPrice(5);
    const Price premium = sale.PremiumPrice(30);
    const Price vehicle = sale.ItemPrice(Key("Plover"));

    sale.PutOnSale(true);
    // The revision has to change with the prices, for it is what gets a command refused as
    // SHOP_DESYNC when the client saw other prices.
    EXPECT_NE(sale.Revision(), rev);
    EXPECT_EQ(sale.SlotsPrice(5), slots * 0.8f);
    EXPECT_EQ(sale.PremiumPrice(30), premium * 0.8f);
    EXPECT_EQ(sale.ItemPrice(Key("Plover")), vehicle * 0.8f);
    EXPECT_GT(sale.CreditsPerGold(), Shop::kCreditsPerGold);
    EXPECT_GT(sale.XPPerGold(), Shop::kXPPerGold);

    // A client that saw the sale pays the sale's price.
    state.gold = slots.gold;
    // The gold is set to the full price of the slots, so the purchase can be paid with or without
    // the discount, and the difference shows which was charged.
    PlayerState changed = state;
    // Calls ApplyCommand directly because Run applies commands to the fixture's shop, which is not
    // on sale.
    ApplyCommand({0, CMD_BUY_SLOT, {sale.Revision(), 5, 0}}, changed, sale);
    EXPECT_EQ(state.gold - changed.gold, sale.SlotsPrice(5).gold);
    EXPECT_EQ(changed.slots, state.slots + 5);

    sale.PutOnSale(false);
    // The old revision comes back and not a third one, so it stands for the same prices before and
    // after the sale.
    EXPECT_EQ(sale.Revision(), rev);
    EXPECT_EQ(sale.SlotsPrice(5), slots);
}

TEST_F(EconomyTest, TheTrainingBattleGivesAnAccountWithoutVehiclesTheStarterOfTheChosenNation)
{
    state = StartingState("empty", shop);
    // With 0 as the last argument the middle one is not taken as a nation, so the command is
    // accepted but gives no vehicle.
    EXPECT_EQ(Run(CMD_COMPLETE_TUTORIAL, {0, Nations::Germany, 0}), "");
    EXPECT_TRUE(state.vehicles.empty()) << "only the mark that names a nation gives one";

    state = StartingState("empty", shop);
    // Puts the lessons back to their beginning, so that lesson 0 is still open and its completion
    // can be rewarded.
    state.tutorial = GarageTutorial::NotBegun();
    EXPECT_EQ(Run(CMD_COMPLETE_TUTORIAL, {0, Nations::Unknown, 1}), "NO_SUCH_NATION");
    EXPECT_FALSE(state.tutorial.IsCompleted(0)) << "a refusal leaves the lesson open";

    EXPECT_EQ(Run(CMD_COMPLETE_TUTORIAL, {0, Nations::Germany, 1}), "");
    ASSERT_EQ(state.vehicles.size(), 1u);
    const ItemKey starter = TypeKey(state.vehicles.begin()->second);
    const Tank& tank = *Cache().GetVehicle(ItemCompactDescr(starter))->tank;
    EXPECT_EQ(tank.nation, Nations::Germany);
    EXPECT_EQ(tank.level, 1);
    EXPECT_FALSE(tank.IsPremium());
    EXPECT_EQ(state.mastery.at(starter), AvatarDescr::DEFAULT_MASTERY_LEVEL) << "it comes with its crew";
    EXPECT_FALSE(state.vehicles.begin()->second.shells.empty());
    EXPECT_EQ(state.vehicleXP[starter], kTutorialRewards[0].xp) << "enough to research the first lesson's turret";
    EXPECT_TRUE(state.tutorial.IsCompleted(0));

    EXPECT_EQ(Run(CMD_COMPLETE_TUTORIAL, {0, Nations::USSR, 1}), "");
    EXPECT_EQ(state.vehicles.size(), 1u) << "an account with a vehicle gets no other";

    state = StartingState("new", shop);
    state.tutorial = GarageTutorial::NotBegun();
    const std::size_t owned = state.vehicles.size();
    // A copy from before the command, against which the gains are worked out below.
    const auto xpBefore = state.vehicleXP;
    EXPECT_EQ(Run(CMD_COMPLETE_TUTORIAL, {0, Nations::USA, 1}), "");
    EXPECT_EQ(state.vehicles.size(), owned);
    // The mark names a nation, not a vehicle: the experience goes to that nation's starter, whatever the numbering.
    std::vector<std::pair<Nations::eNationId, std::int32_t>> gained;
    for (const auto& [type, xp] : state.vehicleXP)
    {
        const auto before = xpBefore.find(type);
        // A vehicle type without an earlier entry counts as having had 0, so experience given to a
        // type that the account does not own is seen as well.
        if (const std::int32_t added = xp - (before == xpBefore.end() ? 0 : before->second); added != 0)
        {
            gained.emplace_back(Cache().GetVehicle(ItemCompactDescr(type))->tank->nation, added);
        }
    }
    // Exactly one type may have gained, and by the full reward: a second entry, or one of another
    // nation, fails the match.
    EXPECT_THAT(gained, testing::ElementsAre(testing::Pair(Nations::USA, kTutorialRewards[0].xp)));
}

TEST_F(EconomyTest, AMountedModuleKeepsTheShellsThatTheGunStillFires)
{
    const VehicleType& starter = *Cache().GetVehicle(ItemCompactDescr(Key("Siskin")));
    state.vehicleXP[Key("Siskin")] = 100'000;
    state.credits = 1'000'000;
    // Searches the garage by vehicle type, as the inventory id is not known beforehand and the
    // commands below need it.
    const auto owned =
        std::ranges::find(state.vehicles, Key("Siskin"), [](const auto& each) { return TypeKey(each.second); });
    ASSERT_NE(owned, state.vehicles.end());
    const InventoryId id = owned->first;
    // Looks the vehicle up anew at each call, because a successful Run assigns the whole state and
    // a reference kept across it could dangle.
    const auto siskin = [&]() -> const OwnedVehicle& { return state.vehicles.at(id); };

    int kept = 0;
    for (std::size_t step = 0; step < starter.unlocks.size() * starter.unlocks.size(); ++step)
    {
        const auto index = static_cast<int>(step % starter.unlocks.size());
        Run(CMD_UNLOCK, {Key("Siskin"), index, 0});
        Ammunition& loaded = state.vehicles.at(id).shells;
        for (auto& [shell, count] : loaded)
        {
            // Fills the slots evenly before every change of module, so there is always something
            // to keep or lose. A gun that holds 100 rounds with three slots gets 33 in each.
            count = Describe(siskin())->gun->maxAmmo / static_cast<std::int32_t>(loaded.size());
        }
        // Copied, since `loaded` refers into the state that the next Run may replace.
        const Ammunition shells = loaded;
        if (!Run(CMD_BUY_AND_EQUIP_ITEM, {rev, starter.unlocks[index].item.GetValue(), id, 0, 0, 0}).empty())
        {
            continue;
        }
        // Of the shells on board, those that the gun fires after the change stay, as many as it holds.
        const Gun& gun = *Describe(siskin())->gun;
        std::int32_t room = gun.maxAmmo;
        for (const auto& [shell, count] : shells)
        {
            const auto slot = std::ranges::find(siskin().shells, shell, &Ammunition::value_type::first);
            // Goes through the shells in their old order while room lasts. With 40 and 40 on board
            // and a new gun that holds 60 and fires both, 40 of the first stay and 20 of the
            // second; a shell without a slot keeps none and takes no room.
            const std::int32_t stays = slot == siskin().shells.end() ? 0 : std::min(count, room);
            room -= stays;
            kept += stays;
            EXPECT_EQ(slot == siskin().shells.end() ? 0 : slot->second, stays) << "shell " << shell;
        }
        // Shells that only the new gun fires get a slot too, even if there are none of them on
        // board.
        EXPECT_EQ(siskin().shells.size(), gun.shots.size()) << "a slot for each shell that the gun fires";
    }
    // Guards against an empty success: if every command were refused, or no shell ever stayed, the
    // loop's checks would prove nothing.
    EXPECT_GT(kept, 0);
}
