/*
 * Sends the commands of the stats, inventory, shop and quests requesters from a veteran's account
 * and checks each for its arguments on the wire, its effect on credits and gold and its trace in
 * the client's data. Most of this goes through Take, which runs a table of steps in order, so a
 * step builds on what the earlier ones left, and then restarts the client to see that the cache is
 * still usable. The remaining tests script refusals or ask for data that is only returned in an
 * answer.
 */
#include "Classes/Common/Dossiers/DossierDescr.h"
#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Common/Items/Equipment/Equipment.h"
#include "Classes/Common/Items/Equipment/OptionalDevice.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/NQ/Account/Inventory/InventoryRequester.h"
#include "Classes/NQ/Account/Quests/QuestsData.h"
#include "Classes/NQ/Account/Quests/QuestsRequester.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/NQ/Account/Shop/ShopRequester.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/NQ/Account/Stats/StatsRequester.h"
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"
#include "Tests/Support/Online/AccountTest.h"

using namespace Pelma;
using namespace testing;

namespace
{
/// Every command that a screen can send, against the development server.
class RequestersTest : public Testing::AccountTest
{
protected:
    // The functions of a step may capture locals of the test by reference, since Take runs them
    // all before it returns.
    struct Step
    {
        Function<void(const CommandCallback&)> send;
        /// On the wire: the command, then its arguments.
        std::vector<std::int64_t> sent;
        /// What it does to the balances.
        int credits;
        // Like the credits, a change and not a balance: negative for a cost, 0 where gold must
        // stay untouched.
        int gold;
        // Has to be false before the command and true after it, so it must describe the change
        // itself and not something the account already had.
        Function<bool()> hasWorked;
    };

    void SetUp() override
    {
        ASSERT_TRUE(EnterHangar(kVeteran));
        // The shop's revision, which the client sends as the first argument of commands that
        // depend on prices. It is read after entering, when the shop data is there.
        rev = Shop().rev;
    }

    void Take(std::initializer_list<Step> steps)
    {
        for (const Step& step : steps)
        {
            SCOPED_TRACE(PrintToString(step.sent));
            // Worked out before the command goes out, from the balances that the previous step
            // left.
            const std::pair expected(Stats().GetCredits() + step.credits, Stats().GetGold() + step.gold);
            // Without this a step whose goal was already met would pass even if its command did
            // nothing.
            ASSERT_FALSE(step.hasWorked());
            // Drops whatever was sent before, so that the check below finds this step's command
            // alone. A second command from the same step would fail it.
            TakeCommands();

            ASSERT_EQ(Await(step.send), AccountResults::RES_SUCCESS);
            EXPECT_TRUE(step.hasWorked());
            EXPECT_EQ(std::pair(Stats().GetCredits(), Stats().GetGold()), expected);
            // The first number is the command's id and is matched separately; the rest are its
            // arguments.
            const std::vector arguments(step.sent.begin() + 1, step.sent.end());
            EXPECT_THAT(TakeCommands(), ElementsAre(FieldsAre(step.sent.front(), _, _, arguments)));
        }

        // The cached copy has followed all that.
        RestartClient();
        // The restart replaces the client's data, so references to the repository taken before
        // Take are not to be used after it.
        ASSERT_TRUE(EnterHangar(kVeteran));
        EXPECT_TRUE(log.Contains("Account data cache is used"));
        EXPECT_THAT(log.Errors(), IsEmpty());
    }

    /// The shop requester answers by a message.
    static Pelma::Message Passing(const CommandCallback& done)
    {
        // The callback is captured by copy, because the answer can arrive after this function has
        // returned.
        return [done](BaseObject*, void*, void* result) {
            // The message carries a bare result code. It is wrapped in a response so that Await
            // can treat shop commands like the others; the 0 fills the place of a command id that
            // nobody reads here.
            const CommandResponse response(0, FromMessageData<AccountResults::Enum>(result));
            done(&response);
        };
    }

    /// The answer's data; None for a refusal.
    OC::Val Ask(const Function<void(AccountGameLogic&, const Pelma::Message&)>& send)
    {
        OC::Val data;
        Await([&](const CommandCallback& done) {
            send(*Hub().GetAccountGameLogic(), [&data, done](BaseObject*, void*, void* answer) {
                // The data is copied out before done is called, since done is what ends the wait.
                // An answer without extra data becomes None, which is how the tests recognise a
                // refusal.
                const auto* response = static_cast<const CommandResponse*>(answer);
                data = response->extraData.value_or(OC::None);
                done(response);
            });
        });
        return data;
    }

    static StatsData& Stats() { return *Repository().GetStatsData(); }
    static ShopData& Shop() { return *Repository().GetShopData(); }
    static InventoryData& Inventory() { return *Repository().GetInventoryData(); }
    static int CreditsFor(ItemCompactDescr item) { return Shop().GetItemPrice(item).credits; }
    // The vehicle has to be in the inventory, as the pointer is dereferenced unchecked. The
    // reference shows later changes too, so a step can read it again after its command.
    VehicleProperties& Owned(const char* name) const
    {
        return *Inventory().GetVehiclePropertyByCompDescr(VehicleNamed(name));
    }
    // Builds a new description from the vehicle's present compact form. It does not follow later
    // changes, so the steps call it again each time they look at what is mounted.
    RefPtr<VehicleDescr> Fitted(const char* name) const { return VehicleDescr::Create(Owned(name).compDescr); }

    int rev = 0;
};
} // namespace

TEST_F(RequestersTest, MoneyAndExperience)
{
    Arrange(R"({"command": "battle_result", "vehicle": "Bustard", "credits": 3000, "xp": 400, "offer": true})");
    StatsRequester& requester = *Repository().GetStatsRequester();
    const ItemCompactDescr elite = VehicleNamed("Goshawk");
    const ItemCompactDescr stock = VehicleNamed("Crucible");
    const std::vector<UnlockItem>& unlocks = Fitted("Crucible")->type->unlocks;
    // Looks for something that can be researched now: not yet known, with all its requirements
    // known. Its position in the list is what the command sends.
    const auto open = std::ranges::find_if(unlocks, [](const UnlockItem& unlock) {
        const auto isKnown = [](ItemCompactDescr item) { return Stats().IsItemUnlocked(item); };
        return !isKnown(unlock.item) && std::ranges::all_of(unlock.requiredItems, isKnown);
    });
    ASSERT_NE(open, unlocks.end());
    const auto index = static_cast<int>(open - unlocks.begin());
    // The steps compare against these figures, so they are noted before the first command changes
    // them.
    const int xp = Stats().GetVehicleXP(elite);
    const int freeXP = Stats().GetFreeXP();
    const auto slots = Stats().GetSlots();
    // Time runs on while the steps are carried out, so the days are rounded before they are
    // compared.
    const auto premiumDays = [] { return (Stats().GetPremiumExpiryTime() - Hub().GetServerUTCTime()) / 86400; };
    // The quest's id is noted while it is still in slot 1. The skip has worked once that id is in
    // no slot.
    const std::string quest = Repository().GetQuestsData()->GetQuestSlotData(1)->id;

    // The order matters. Exchanging 10 gold at 400 credits each brings 4000 credits and leaves
    // 4840 gold, and the offer's single day comes on top of the 3 days bought just before, which
    // makes 4.
    Take({
        {[&](auto& done) { requester.Exchange(10, done); },
         {202, rev, 10, 0},
         4000,
         -10,
         [] { return Stats().GetGold() == 4840; }},
        {[&](auto& done) { requester.ConvertToFreeXP({elite}, 260, done); },
         {203, rev, 260, elite.GetValue()},
         0,
         -11,
         [&] { return Stats().GetFreeXP() == freeXP + 260 && Stats().GetVehicleXP(elite) == xp - 260; }},
        {[&](auto& done) { requester.Unlock(stock, index, done); },
         {201, stock.GetValue(), index, 0},
         0,
         0,
         [&] { return Stats().IsItemUnlocked(open->item); }},
        {[&](auto& done) { requester.UpgradeToPremium(3, done); },
         {204, rev, 3, 0},
         0,
         -650,
         [&] { return Stats().IsPremiumAccount() && std::lround(premiumDays()) == 3; }},
        {[&](auto& done) { requester.BuySpecialOfferPremium(1, done); },
         {206, rev, 1, 0},
         1500,
         -150,
         [&] { return std::lround(premiumDays()) == 4; }},
        {[&](auto& done) { requester.BuySlots(5, done); },
         {205, rev, 5, 0},
         0,
         -1200,
         [&] { return Stats().GetSlots() == slots + 5; }},
        {[&](auto& done) { Repository().GetQuestsRequester()->SkipQuest(1, done); },
         {124, rev, 1, 0},
         0,
         0,
         [&] { return Repository().GetQuestsData()->GetQuestSlotIndex(quest) == QuestsData::NO_SLOT; }},
    });
}

TEST_F(RequestersTest, VehiclesAndWhatTheyCarry)
{
    InventoryRequester& requester = *Repository().GetInventoryRequester();
    ShopRequester& shop = *Repository().GetShopRequester();
    const VehicleProperties& damaged = Owned("Anvil");
    const VehicleProperties& empty = Owned("Outrider");
    const int id = empty.invId;

    const ItemCompactDescr plain = empty.shells.front().shell;
    // The shells need one kind sold for gold, because the same kind is bought first with gold and
    // then with credits.
    const auto forGold = std::ranges::find_if(
        empty.shells, [](const ShellInfo& kind) { return Shop().GetItemPrice(kind.shell).HasGold(); });
    ASSERT_NE(forGold, empty.shells.end());
    const ItemCompactDescr golden = forGold->shell;
    // A negative number orders the gold shell for credits. It is used in the order and in the
    // stored layout, while the shells on board keep the positive one.
    const ItemCompactDescr goldenForCredits(-golden.GetValue());
    const int gold = Shop().GetItemPrice(golden).gold;

    const ItemCompactDescr kit = empty.eqs.front();
    ItemCompactDescr device;
    for (const auto& [number, candidate] : VehicleCache::Instance()->GetOptionalDevices())
    {
        // The first device that fits the vehicle is kept: once device is set, the condition is
        // false for all later candidates.
        const bool fits = candidate->vehicleFilter.Fits(Fitted("Outrider").Get());
        device = fits && device == ItemCompactDescr::INVALID_VALUE ? candidate->compactDescr : device;
    }
    // The vehicle carries this engine at the start. Mounting the stock one sells it for half its
    // price, so that step's balance is half of this price less the price of the stock engine.
    const ItemCompactDescr topEngine = Fitted("Outrider")->engine->compactDescr;
    const ItemCompactDescr engine = VehicleDescr::CreateStock(empty.vehicleType)->engine->compactDescr;
    const ItemCompactDescr parked = VehicleNamed("Plover");
    // Inventory ids are taken to run from 1 without gaps, so the vehicle bought below gets the
    // number after the present count. It has to be computed before the purchase.
    const int parkedId = static_cast<int>(Inventory().GetVehicles().size()) + 1;

    // The list is built before the first step runs: the repair cost in it is the one before the
    // repair, while the functions read the state of their own moment. Some steps need an earlier
    // one, as the device has to be mounted before it is sold and the vehicle bought before it is
    // sold.
    Take({
        {[&](auto& done) { requester.Repair(damaged.invId, done); },
         {106, damaged.invId, 0, 0},
         -damaged.repairCost,
         0,
         [&] { return damaged.repairCost == 0; }},
        {[&](auto& done) { requester.ChangeVehicleSetting(id, 14, true, done); },
         {107, id, 14, 1},
         0,
         0,
         [&] { return empty.settings == 14; }},
        {[&](auto& done) { requester.SetAndFillShellsLayouts(id, {{plain, 10}, {golden, 2}}, done); },
         {109, rev, id, 4, plain.GetValue(), 10, golden.GetValue(), 2},
         -10 * CreditsFor(plain),
         -2 * gold,
         [&] { return empty.shells == std::vector<ShellInfo>{{plain, 10}, {golden, 2}}; }},
        {[&](auto& done) { requester.SetAndFillShellsLayouts(id, {{plain, 7}, {goldenForCredits, 3}}, done); },
         {109, rev, id, 4, plain.GetValue(), 7, -golden.GetValue(), 3},
         3 * CreditsFor(plain) / 2 - 400 * gold,
         0,
         [&] {
             // Going from 10 plain shells to 7 sells three at half price, and from 2 gold shells
             // to 3 buys one for 400 credits per gold, which gives the expected change in credits
             // with gold untouched.
             return empty.shells[1] == ShellInfo{golden, 3} &&
                    empty.shellsLayout[0].shells[1].shell == goldenForCredits;
         }},
        {[&](auto& done) { requester.SetEquipmentToSlot(id, 0, {}, true, done); },
         {111, rev, id, 0, 0, 1},
         CreditsFor(kit) / 2,
         0,
         [&] { return empty.eqs[0] == ItemCompactDescr::INVALID_VALUE; }},
        {[&](auto& done) { shop.BuyAndEquipItem(id, device, 2, true, {}, Passing(done)); },
         {308, rev, device.GetValue(), id, 2, 1, 0},
         -CreditsFor(device),
         0,
         [&] { return Fitted("Outrider")->optionalDevices[2] != nullptr; }},
        {[&](auto& done) { requester.UnequipOptionalDeviceAndSell(id, 2, true, done); },
         {309, rev, id, 2, 1},
         CreditsFor(device) / 2,
         0,
         [&] { return Fitted("Outrider")->optionalDevices[2] == nullptr; }},
        {[&](auto& done) { shop.BuyAndEquipItem(id, engine, 0, false, {}, Passing(done)); },
         {308, rev, engine.GetValue(), id, 0, 0, 0},
         CreditsFor(topEngine) / 2 - CreditsFor(engine),
         0,
         [&] { return Fitted("Outrider")->engine->compactDescr == engine; }},
        {[&](auto& done) { shop.BuyVehicle(parked, false, true, TmanCostType::ForGold, Passing(done)); },
         {301, rev, parked.GetValue(), 0x01, 2},
         -CreditsFor(parked),
         0,
         [&] { return Inventory().IsItemInInventory(parked); }},
        {[&](auto& done) { requester.SellVehicle(parkedId, true, true, true, true, true, true, {kit}, done); },
         {304, rev, parkedId, 0x1F1, kit.GetValue()},
         CreditsFor(parked) / 2,
         0,
         [&] { return !Inventory().IsItemInInventory(parked) && Stats().GetVehicleSellsLeft() == 4; }},
    });
}

TEST_F(RequestersTest, Crews)
{
    InventoryRequester& requester = *Repository().GetInventoryRequester();
    const AvatarDescr& crews = Inventory().GetAvatarDescr();
    const ItemCompactDescr vehicle = VehicleNamed("Siskin");
    const SkillID expert{Tank::MediumTank, 0}; // at level 3, which costs 4000 to leave
    const SkillID novice{Tank::MediumTank, 2}; // at level 0, which costs 500

    // The second step makes the novice skill active, so that the last one can be seen to turn back
    // to the expert skill. The last step's five numbers are one per skill, and the 1 in third
    // place raises the skill with index 2 from level 0 to 1.
    Take({
        {[&](auto& done) { requester.SetAvatarMastery(vehicle, 100, done); },
         {151, rev, vehicle.GetValue(), 100},
         0,
         -40,
         [&] { return crews.GetMasteryLevel(vehicle) == 100; }},
        {[&](auto& done) { requester.SetActiveCrewSkill(novice, done); },
         {153, 1, 2, 0},
         0,
         0,
         [&] { return crews.GetActiveSkill(Tank::MediumTank) == novice; }},
        {[&](auto& done) { requester.AddFreeXPToCrewSkill(expert, 900, done); },
         {152, 900, 1, 0},
         0,
         0,
         [&] { return crews.GetSkillLevel(expert) == 4 && Stats().GetFreeXP() == 12480 - 900; }},
        {[&](auto& done) { requester.DistributeXpBetweenSkills(Tank::MediumTank, 0, {0, 0, 1, 0, 0}, done); },
         {155, 1, 0, 0, 0, 1, 0, 0},
         0,
         0,
         [&] { return crews.GetSkillLevel(novice) == 1 && crews.GetActiveSkill(Tank::MediumTank) == expert; }},
    });

    TakeCommands();
    // The requester is fetched anew because Take has restarted the client since the reference
    // above was taken.
    Repository().GetInventoryRequester()->SetActiveCrewSkill(SkillID::INVALID_ID, {});
    Repository().GetInventoryRequester()->AddFreeXPToCrewSkill(SkillID::INVALID_ID, 1, {});
    // Gives a command the time to go out. An invalid skill must send none at all, instead of one
    // that the server would refuse.
    Advance(0.5f);
    EXPECT_THAT(TakeCommands(), IsEmpty());
}

TEST_F(RequestersTest, ASaleWaitsForThePricesThatAreOnTheirWay)
{
    TakeCommands();
    // The reload's request is refused with -1, so prices are still outstanding when the sale is
    // asked for. A second request has to come before command 304 goes out.
    Script(R"({"command": "refuse_command", "id": 300})");
    Hub().GetAccountGameLogic()->reloadShop();
    const int id = Owned("Siskin").invId;
    EXPECT_EQ(Await([&](auto& done) {
                  Repository().GetInventoryRequester()->SellVehicle(id, false, false, false, false, false, false, {},
                                                                    done);
              }),
              0);
    EXPECT_THAT(TakeCommands(),
                ElementsAre(FieldsAre(300, _, -1, _), FieldsAre(300, _, 2, _), FieldsAre(304, _, 0, _)));
}

TEST_F(RequestersTest, EachOptionOfASaleHasTheServersBitForIt)
{
    // The server's bits, which do not follow the order of the options.
    const std::pair<std::array<bool, 6>, std::int64_t> sales[] = {
        {{true, true, true, true, true, true}, 0x1F1},      {{true, false, false, false, false, false}, 0x010},
        {{false, true, false, false, false, false}, 0x020}, {{false, false, true, false, false, false}, 0x100},
        {{false, false, false, true, false, false}, 0x040}, {{false, false, false, false, true, false}, 0x080},
        {{false, false, false, false, false, true}, 0x001},
    };
    const int id = Owned("Siskin").invId;
    // Every sale is refused, once for each row of the table, so the one vehicle stays in the
    // inventory and can be offered again with the next set of options.
    Script(Format(R"({"command": "refuse_command", "id": 304, "times": %d})", static_cast<int>(std::size(sales))));
    TakeCommands();
    for (const auto& [o, flags] : sales)
    {
        SCOPED_TRACE(flags);
        EXPECT_LT(Await([&](auto& done) {
                      Repository().GetInventoryRequester()->SellVehicle(id, o[0], o[1], o[2], o[3], o[4], o[5], {},
                                                                        done);
                  }),
                  0);
        // The third option alone sends 0x100 and the fourth 0x40. All six together give 0x1F1, the
        // sum of the single bits.
        EXPECT_THAT(TakeCommands(), ElementsAre(FieldsAre(304, _, _, ElementsAre(rev, id, flags))));
    }
    EXPECT_TRUE(Inventory().GetVehiclePropertyByInvId(id));
}

TEST_F(RequestersTest, OtherPlayersRecordsAndOnesOwnWaysToSignIn)
{
    // The fixture has entered as the veteran. Coming back as another account makes the veteran's
    // records those of another player.
    RestartClient();
    ASSERT_TRUE(EnterHangar(kRookie));
    Dossiers& dossiers = *Dossiers::Instance();

    const OC::Val player = Ask([](auto& logic, auto& done) { logic.RequestPlayerInfo("Veteran", done); });
    const auto record = dossiers.CreateAccountDossierDescr(player.at("dossier").string());
    // Stops the test if the list has another length, before its first entry is read.
    ASSERT_THAT(record->GetVehicleDossiersCut(), SizeIs(11));
    const DossierVehicleCut first = record->GetVehicleDossiersCut().front();
    EXPECT_THAT(first, FieldsAre(VehicleNamed("Bustard"), 212u, _, _, _));

    const auto recordOf = [&](std::int64_t account) {
        return Ask(
            [&](auto& logic, auto& done) { logic.RequestVehicleDossier(account, first.vehicle.GetValue(), done); });
    };
    const OC::Val vehicle = recordOf(player.at("databaseID").as<std::int64_t>());
    // The two records have to agree: the 212 battles in the account's summary are also found in
    // the vehicle's own record.
    EXPECT_EQ(dossiers.CreateVehicleDossierDescr(vehicle.at("dossier").string())->GetBattlesCount(), 212u);
    // The account's own id gives None for this vehicle, so the record above belongs to the id
    // asked for and not to whoever asks.
    EXPECT_EQ(recordOf(Hub().GetDatabaseId()), OC::None);
    EXPECT_EQ(Ask([](auto& logic, auto& done) { logic.RequestPlayerInfo("Nobody", done); }), OC::None);

    OC::Arr externals;
    externals.append("email");
    EXPECT_EQ(Ask([](auto& logic, auto& done) { logic.RequestTxaAuthMethods(done); }),
              OC::Val(OC::Tab{{"state", 32}, {"externals", externals}}));
}
