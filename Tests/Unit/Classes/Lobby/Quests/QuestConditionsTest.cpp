#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Lobby/Quests/Conditions/QuestConditionBuilder.h"
#include "Classes/NQ/Account/Quests/QuestsStructs.h"
#include "Tests/Support/ItemsTest.h"

using OC::Arr;
using OC::Tup;
using OC::Val;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace
{
template <class... Entries>
Val Entry(const char* name, const Entries&... entries)
{
    return Tup{name, Arr::from(std::array<Val, sizeof...(entries)>{entries...})};
}

Val Value(Val value)
{
    return Tup{"value", std::move(value)};
}

template <class... Entries>
Val ForVehicles(const Entries&... entries)
{
    return Entry("preBattle", Entry("vehicle", Entry("vehicleDescr", entries...)));
}

std::vector<std::pair<int, int>> ProgressOf(const Val& bonus, std::map<std::string, int32_t> counters)
{
    std::vector<QuestCondition::ProgressInfo> entries;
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
    const Val bonus = Entry("bonus", Entry("battles", Entry("count", Value(5)), Entry("upperLimit", Value(true))),
                            Entry("vehicleKills", Entry("greaterOrEqual", Value(3))),
                            Entry("cumulative", Value(4), Value(Tup{"xp", 2'000'000'000})),
                            Entry("crits", Entry("tankman", Entry("crit", Entry("greaterOrEqual", Value(2))))),
                            Entry("battles", Entry("count", Value(4))));
    EXPECT_THAT(ProgressOf(bonus, {{"vehicleKills", 9}, {"xp", 10}, {"battlesCount", 1}}),
                ElementsAre(Pair(3, 3), Pair(10, 2'000'000'000), Pair(0, 2), Pair(1, 4)));
    // Twice the second target does not fit 32 bits.
    EXPECT_THAT(ProgressOf(bonus, {{"bonusCount", 2}}),
                ElementsAre(Pair(3, 3), Pair(2'000'000'000, 2'000'000'000), Pair(2, 2), Pair(4, 4)));

    EXPECT_THAT(ProgressOf(Entry("bonus", Entry("vehicleKills", Entry("greaterOrEqual", Value(Arr{1, 2}))),
                                 Entry("battles", Entry("count", Value(0)))),
                           {}),
                IsEmpty());
}
