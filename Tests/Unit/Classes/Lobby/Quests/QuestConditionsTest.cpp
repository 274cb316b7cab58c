/*
 * Checks how pickled quest conditions become a tree that accepts or refuses vehicles and reports
 * progress. The helpers build the nested rows that the builder reads, so each case names only the
 * requirement it is about. The first two tests feed the builder small handmade conditions,
 * malformed ones among them. The last takes the development server's own descriptions through
 * parsing and building, then compares the outcome with a table of vehicles and targets.
 */
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Lobby/Quests/Conditions/QuestConditionBuilder.h"
#include "Classes/NQ/Account/Quests/QuestsStructs.h"
#include "DevServer/Economy/Rules/Quests.h"
#include "Tests/Support/ItemsTest.h"
#include "Tests/Unit/Classes/Lobby/Quests/QuestConditionEntries.h"

#include <map>
#include <set>

using OC::Arr;
using OC::Tup;
using OC::Val;
using Pelma::MakeRef;
using Pelma::RefPtr;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace
{
Val Value(Val value)
{
    return Tup{"value", std::move(value)};
}

// Wraps requirements in the three rows preBattle, vehicle and vehicleDescr; without them a
// requirement would not sit where the builder looks for vehicle rules.
template <class... Entries>
Val ForVehicles(const Entries&... entries)
{
    return Entry("preBattle", Entry("vehicle", Entry("vehicleDescr", entries...)));
}

std::vector<std::pair<int, int>> ProgressOf(const Val& bonus, std::map<std::string, int32_t> counters)
{
    std::vector<QuestCondition::ProgressInfo> entries;
    // The builder takes a list of conditions, so the single one is wrapped in an array. The
    // progress is collected in the order in which the tree reports it.
    QuestConditionBuilder::Build(Arr::from(std::array{bonus}))->CollectProgressInfo({std::move(counters), {}}, entries);
    std::vector<std::pair<int, int>> pairs;
    for (const auto& [current, required] : entries)
    {
        pairs.emplace_back(current, required);
    }
    return pairs;
}

using QuestConditionsTest = Testing::ItemsTest;
} // namespace

TEST_F(QuestConditionsTest, AVehicleMustMeetEveryRequirementThatIsUnderstood)
{
    const Tank* siskin = Cache().GetVehicle(VehicleNamed("ussr:Siskin"))->tank;
    const Val firstLevel = Entry("levels", Value(Arr{1, 2, "x"}));
    // What is not understood at all, such as the bare 7 or the unknown "dossier", does not stand
    // in a vehicle's way. A known requirement with an unusable value refuses it instead: "levels"
    // with nothing or with true accepts no vehicle. Names are compared with their case, so
    // "ussr:siskin" is not "ussr:Siskin". Separate preBattle entries must all hold: in the last
    // case the level fits but the nation does not.
    const struct
    {
        std::vector<Val> conditions;
        bool accepts;
    } cases[] = {
        {{}, true},
        {{7, Tup{"preBattle"}, ForVehicles(Entry("dossier"))}, true},
        {{ForVehicles(firstLevel, Entry("nations", Value(0)), Entry("classes", Value(siskin->tankClass)))}, true},
        {{ForVehicles(Entry("types", Value("ussr:Siskin")))}, true},
        {{ForVehicles(Entry("types", Value("ussr:siskin")))}, false},
        {{ForVehicles(Entry("levels"))}, false},
        {{ForVehicles(Entry("levels", Value(true)))}, false},
        {{ForVehicles(firstLevel), ForVehicles(Entry("nations", Value(1)))}, false},
    };
    for (const auto& [conditions, accepts] : cases)
    {
        const Val pickled = Arr::from(conditions);
        EXPECT_EQ(QuestConditionBuilder::Build(pickled)->CanAcceptVehicle(siskin), accepts) << pickled;
    }
}

TEST_F(QuestConditionsTest, CountersReportInOrderAndNeverBeyondTheirTargets)
{
    // Six candidates, of which four report: the battles entry with an upper limit and the
    // cumulative value that is a bare 4 instead of a pair give no progress.
    const Val bonus = Entry("bonus", Entry("battles", Entry("count", Value(5)), Entry("upperLimit", Value(true))),
                            Entry("vehicleKills", Entry("greaterOrEqual", Value(3))),
                            Entry("cumulative", Value(4), Value(Tup{"xp", 2'000'000'000})),
                            Entry("crits", Entry("tankman", Entry("crit", Entry("greaterOrEqual", Value(2))))),
                            Entry("battles", Entry("count", Value(4))));
    // Nine kills are cut to the target of 3, and the missing crit counter reads as 0. A battle
    // count of 1 goes to the entry that asks for 4.
    EXPECT_THAT(ProgressOf(bonus, {{"vehicleKills", 9}, {"xp", 10}, {"battlesCount", 1}}),
                ElementsAre(Pair(3, 3), Pair(10, 2'000'000'000), Pair(0, 2), Pair(1, 4)));
    // Twice the second target does not fit 32 bits.
    EXPECT_THAT(ProgressOf(bonus, {{"bonusCount", 2}}),
                ElementsAre(Pair(3, 3), Pair(2'000'000'000, 2'000'000'000), Pair(2, 2), Pair(4, 4)));

    // A threshold that is a list and a target of zero both leave nothing to report, rather than an
    // entry such as 0 of 0.
    EXPECT_THAT(ProgressOf(Entry("bonus", Entry("vehicleKills", Entry("greaterOrEqual", Value(Arr{1, 2}))),
                                 Entry("battles", Entry("count", Value(0)))),
                           {}),
                IsEmpty());
}

TEST_F(QuestConditionsTest, TheDevelopmentServersQuestsAskForWhatTheySay)
{
    std::map<std::string, RefPtr<QuestsStructs::Quest>> quests;
    std::set<int> images;
    std::set<int> rewards;
    for (const Val& described : DevServer::Quests::Descriptions())
    {
        QuestsStructs::QuestDescr descr;
        QuestsStructs::QuestDescr::ParseData(described, descr);
        // Built with empty progress, so the results below depend on the description alone.
        const auto quest = MakeRef<QuestsStructs::Quest>(descr, QuestsStructs::QuestProgress{});
        images.insert(quest->imageType);
        rewards.insert(quest->GetRewardType());
        quests[quest->id] = quest;
    }
    // Image types 0 and 18 lie just outside the range 1 to 17 for which a quest card has a
    // picture.
    EXPECT_TRUE(images.contains(0) && images.contains(18));
    // Every kind of reward is paid by some quest, and no quest asks for work that it does not pay for.
    EXPECT_EQ(rewards, (std::set<int>{1, 2, 3, 4, 5, 6}));

    const Tank* siskin = Cache().GetVehicle(VehicleNamed("ussr:Siskin"))->tank;
    const Tank* anvil = Cache().GetVehicle(VehicleNamed("germany:Anvil"))->tank;
    const Tank* homesteader = Cache().GetVehicle(VehicleNamed("usa:Homesteader"))->tank;
    const struct
    {
        const char* id;
        bool siskin, anvil, homesteader;
        int target; // 0 for a quest that shows no progress
    } cases[] = {
        {"iron_wall", false, true, true, 5},    {"young_guns", true, false, false, 2},
        {"homeland", true, false, true, 1000},  {"old_friends", true, false, false, 1},
        {"heavy_metal", false, true, false, 3}, {"surgeon", true, true, true, 4},
        {"sprint", true, true, true, 3},        {"plain_sailing", true, true, true, 5},
        {"open_road", true, true, true, 0},
    };
    for (const auto& each : cases)
    {
        // Looked up before the index below, since indexing a map with a missing id would insert a
        // null quest that is then dereferenced.
        ASSERT_TRUE(quests.contains(each.id)) << each.id;
        const QuestsStructs::Quest& quest = *quests[each.id];
        const QuestCondition* tree = quest.conditions.GetQuestCondition();
        // A quest without conditions has no tree at all, and that means that any vehicle will do.
        const auto accepts = [tree](const Tank* tank) { return !tree || tree->CanAcceptVehicle(tank); };
        EXPECT_EQ(accepts(siskin), each.siskin) << each.id;
        EXPECT_EQ(accepts(anvil), each.anvil) << each.id;
        EXPECT_EQ(accepts(homesteader), each.homesteader) << each.id;
        // Starts at -1 so that a target of 0 shows that the call wrote it, and was not simply left
        // over.
        int32_t current = -1;
        int32_t target = -1;
        quest.GetProgressValues(current, target);
        EXPECT_EQ(target, each.target) << each.id;
    }
    EXPECT_EQ(quests["open_road"]->conditions.GetQuestCondition(), nullptr);
}
