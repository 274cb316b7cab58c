/*
 * Drives Quests::Count and PlayerState::TurnDay directly on a PlayerState and checks the counters,
 * slots and rewards that come out. Both change the state in place: questSlots tells which quests
 * are held, and questProgress maps a quest to its named counters, among which bonusCount marks it
 * as completed. Count also returns what it moved and paid, so a test can hold that answer against
 * the change in the state. The targets of the quests are not set up here, so the expected numbers
 * depend on the rules under test.
 */
#include "DevServer/Economy/Rules/Quests.h"
#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "DevServer/Economy/Rules/Shop.h"
#include "DevServer/Economy/Rules/StartingStates.h"
#include "Tests/Support/ItemsTest.h"

#include <gmock/gmock.h>

#include <ctime>
#include <functional>
#include <set>
#include <vector>

using namespace DevServer;

namespace
{
class QuestsTest : public Testing::ItemsTest
{
protected:
    void SetUp() override
    {
        ItemsTest::SetUp();
        siskin = Cache().GetVehicle(VehicleNamed("ussr:Siskin"))->tank;  // a light tank of a low level
        anvil = Cache().GetVehicle(VehicleNamed("germany:Anvil"))->tank; // a heavy tank of Halmark
    }

    /// The quest alone in the first slot, afresh.
    void Only(const std::string& quest)
    {
        state.questSlots = {quest, "", ""};
        // Progress goes with the slots: a bonusCount left from an earlier run would mark the quest
        // as completed, and it would count nothing more.
        state.questProgress.clear();
    }

    // Reading through operator[] inserts an empty entry for a quest that has none, so a test that
    // wants to see a quest absent asks questProgress.contains itself. The map returned is a copy.
    std::map<std::string, std::int32_t> Counters(const std::string& quest) { return state.questProgress[quest]; }

    // Stands before the state because members are initialised in the order of their declaration,
    // and the state is made from it.
    const Shop shop;
    PlayerState state = StartingState("new", shop);
    const Tank* siskin = nullptr;
    const Tank* anvil = nullptr;
};
} // namespace

TEST_F(QuestsTest, ABattleMovesOnTheQuestsThatTakeItsVehicleAndCompletesThoseItFinishes)
{
    state.questSlots = {"first_blood", "hard_hitter", "iron_wall"};
    // Two kills are held already, so the two of the next battle bring the counter to 4 and
    // complete the quest.
    state.questProgress = {{"first_blood", {{"vehicleKills", 2}}}};
    const std::int32_t credits = state.credits;

    const Quests::Moved moved = Quests::Count(state, {.vehicle = siskin, .kills = 2, .damageDealt = 450});

    EXPECT_EQ(Counters("first_blood"), (std::map<std::string, std::int32_t>{{"vehicleKills", 4}, {"bonusCount", 1}}));
    EXPECT_EQ(Counters("hard_hitter"), (std::map<std::string, std::int32_t>{{"damageDealt", 450}}));
    EXPECT_FALSE(state.questProgress.contains("iron_wall")) << "a heavy tank's quest";
    EXPECT_EQ(state.credits, credits + 15000);
    EXPECT_EQ(moved.rewards.credits, 15000);
    // The results tell each quest moved on by its counters before and after.
    ASSERT_EQ(moved.progress.entries(), 2u);
    EXPECT_EQ(*moved.progress.find("first_blood"), OC::Val(OC::Tup{"first_blood", OC::Tab{{"vehicleKills", 2}},
                                                                   OC::Tab{{"bonusCount", 1}, {"vehicleKills", 4}}}));

    // A completed quest is done with; the other goes on.
    const Quests::Moved again = Quests::Count(state, {.vehicle = siskin, .kills = 5, .damageDealt = 100});
    // The five new kills leave the completed quest at 4, while the open one goes from 450 to 550.
    EXPECT_EQ(Counters("first_blood").at("vehicleKills"), 4);
    EXPECT_EQ(Counters("hard_hitter").at("damageDealt"), 550);
    EXPECT_EQ(again.rewards.credits, 0);
    // Still one reward above the start: a completed quest is not paid a second time.
    EXPECT_EQ(state.credits, credits + 15000);
}

TEST_F(QuestsTest, TheDaysTurnDealsNewQuestsInThePlaceOfThoseCompletedAndKeepsTheOthersProgress)
{
    // Whole days of 86'400 seconds plus nine hours. One day more is nine o'clock of the next day,
    // and a further 3600 seconds, at ten, stay within that day.
    constexpr std::int64_t kMorning = 20'000 * 86'400 + 9 * 3600;
    // This turn comes before the slots are filled by hand, so whatever it deals is overwritten and
    // the next turn is a step of exactly one day.
    state.TurnDay(kMorning);
    state.questSlots = {"first_blood", "hard_hitter", "iron_wall"};
    state.questProgress = {{"first_blood", {{"vehicleKills", 3}, {"bonusCount", 1}}},
                           {"hard_hitter", {{"damageDealt", 900}}}};

    state.TurnDay(kMorning + 86'400);

    // Which quest is dealt is left open. The checks ask for what must hold of it: it is not the
    // completed one, it differs from the two kept, and it has no progress yet.
    EXPECT_THAT(state.questSlots, testing::Not(testing::Contains("first_blood")));
    EXPECT_EQ(std::set<std::string>(state.questSlots.begin(), state.questSlots.end()).size(), 3u) << "one quest a slot";
    EXPECT_FALSE(state.questProgress.contains("first_blood"));
    EXPECT_FALSE(state.questProgress.contains(state.questSlots[0])) << "the new quest starts afresh";
    EXPECT_EQ(state.questSlots[1], "hard_hitter");
    EXPECT_EQ(Counters("hard_hitter").at("damageDealt"), 900);
    EXPECT_EQ(state.questSlots[2], "iron_wall");

    // Within the same day nothing is dealt again.
    const std::vector<std::string> dealt(state.questSlots.begin(), state.questSlots.end());
    // Marks the newly dealt quest as completed, so that it is due for replacement; the later turn
    // on the same day must leave it in its slot all the same.
    state.questProgress[dealt[0]] = {{"bonusCount", 1}};
    state.TurnDay(kMorning + 86'400 + 3600);
    EXPECT_EQ(std::vector<std::string>(state.questSlots.begin(), state.questSlots.end()), dealt);
}

TEST_F(QuestsTest, EachQuestCountsItsOwnFigureOnlyInTheVehiclesItTakesAndPaysItsOwnReward)
{
    const ItemKey siskinKey = siskin->compactDescr.GetValue();
    const std::int64_t now = std::time(nullptr);
    const auto gold = [](const PlayerState& s) { return std::int64_t{s.gold}; };
    // Whole days of premium left, counted from the one moment read above. A premium that is over
    // or was never had gives 60 / 86'400 = 0. The extra minute keeps an end that falls some
    // seconds short of three days from being rounded down to two.
    const auto premiumDays = [now](const PlayerState& s) {
        return (std::max(s.premiumUntil, now) - now + 60) / 86'400;
    };
    // A vehicle without an entry counts as 0, since at() would throw for it.
    const auto siskinXP = [siskinKey](const PlayerState& s) {
        return s.vehicleXP.contains(siskinKey) ? s.vehicleXP.at(siskinKey) : 0;
    };
    // Makes a reader for the crew of one tank class. The class is captured by value because the
    // reader outlives this call.
    const auto crewXP = [](Tank::eTankClass vehicleClass) {
        return [vehicleClass](const PlayerState& s) {
            return s.skills.contains(vehicleClass) ? s.skills.at(vehicleClass).unspentXP : 0;
        };
    };
    // Many cases stand on the two sides of one condition: 2499 damage pays nothing and 2500 pays
    // 300, three injured crew members pay nothing and four pay 3000, and a battle lost pays
    // nothing where one won pays 10 gold.
    const struct
    {
        const char* quest;
        Quests::Deeds deeds;
        std::function<std::int64_t(const PlayerState&)> figure; // what the reward raises
        std::int64_t reward;                                    // 0: not completed
    } cases[] = {
        {"eyes_ahead", {.vehicle = siskin, .spotted = 8}, gold, 50},
        {"eyes_ahead", {.vehicle = anvil, .spotted = 8}, gold, 0},
        {"light_touch", {.vehicle = anvil, .spotted = 20}, premiumDays, 3},
        {"old_friends", {.vehicle = siskin, .won = false}, gold, 0},
        {"old_friends", {.vehicle = siskin, .won = true}, gold, 10},
        {"old_friends", {.vehicle = anvil, .won = true}, gold, 0},
        {"veteran_eye", {.vehicle = siskin, .xp = 2000}, siskinXP, 1000},
        {"school_run", {.vehicle = siskin, .xp = 800}, crewXP(Tank::LightTank), 2000},
        {"surgeon", {.vehicle = anvil, .crewInjured = 4}, crewXP(Tank::HeavyTank), 3000},
        {"surgeon", {.vehicle = anvil, .crewInjured = 3}, crewXP(Tank::HeavyTank), 0},
        {"hard_hitter", {.vehicle = anvil, .damageDealt = 2499}, [](const PlayerState& s) { return s.freeXP; }, 0},
        {"hard_hitter", {.vehicle = anvil, .damageDealt = 2500}, [](const PlayerState& s) { return s.freeXP; }, 300},
        {"open_road", {.vehicle = anvil}, premiumDays, 1},
    };
    for (const auto& each : cases)
    {
        // A fresh state for each case keeps the reward of one out of the next. The figure is read
        // before the battle, since what counts is the rise and not what a new player starts with.
        state = StartingState("new", shop);
        Only(each.quest);
        const std::int64_t before = each.figure(state);
        Quests::Count(state, each.deeds);
        EXPECT_EQ(each.figure(state) - before, each.reward) << each.quest;
        EXPECT_EQ(Counters(each.quest).contains("bonusCount"), each.reward != 0) << each.quest;
    }
}

TEST_F(QuestsTest, BattlesAreCountedTowardsAQuestOfBattlesAndBoundOneThatMustBeDoneWithinThem)
{
    Only("plain_sailing");
    for (int battle = 1; battle <= 5; ++battle)
    {
        // Neither kills nor a victory are given: taking part is enough for this quest.
        Quests::Count(state, {.vehicle = siskin});
        EXPECT_EQ(Counters("plain_sailing").at("battlesCount"), battle);
    }
    EXPECT_EQ(Counters("plain_sailing").at("bonusCount"), 1) << "five battles fought";

    // Three kills within two battles: two battles of a kill each run out, and it starts again, every counter told.
    Only("sprint");
    Quests::Count(state, {.vehicle = siskin, .kills = 1});
    EXPECT_EQ(Counters("sprint"), (std::map<std::string, std::int32_t>{{"vehicleKills", 1}, {"battlesCount", 1}}));
    const Quests::Moved ranOut = Quests::Count(state, {.vehicle = siskin, .kills = 1});
    EXPECT_EQ(Counters("sprint"), (std::map<std::string, std::int32_t>{{"vehicleKills", 0}, {"battlesCount", 0}}));
    // The entry holds the name, the counters before and the counters after, so index 2 is what
    // they became. Both are told as 0 instead of being left out.
    EXPECT_EQ(ranOut.progress.find("sprint")->sequence()[2],
              OC::Val(OC::Tab{{"battlesCount", 0}, {"vehicleKills", 0}}));
    Quests::Count(state, {.vehicle = siskin, .kills = 1});
    // One kill and then two make three within two battles, so a quest completed in the last battle
    // allowed is completed and does not start again.
    Quests::Count(state, {.vehicle = siskin, .kills = 2});
    EXPECT_EQ(Counters("sprint").at("bonusCount"), 1);
}
