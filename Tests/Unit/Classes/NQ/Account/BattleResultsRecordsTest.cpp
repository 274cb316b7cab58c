/*
 * Feeds hand-made records to the static builders of BattleResultsCache and checks which position
 * or key ends up in which field. The base lists hold their own positions as values, so an expected
 * number is also the place it was read from. Tests then swap single positions for nested,
 * misshapen or missing values before calling Build, and look at the error log where reading should
 * fail or stay quiet.
 */
#include "Classes/NQ/Account/BattleResults/BattleResultsCache.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Libs/pickle/PickleWriter.h"
#include "Tests/Support/EngineTest.h"

using namespace BattleResultsStructs;
using namespace OC;
using namespace std::string_literals;
using namespace testing;

namespace
{
// Positions in the personal list.
constexpr int kDetails = 29;
constexpr int kAutoLoadCost = 46;
constexpr int kDossierChanges = 54;
constexpr int kExcellentBattle = 55;
constexpr int kQuestsProgress = 59;

/// Each position holds its own number.
Arr Counting(int length)
{
    Arr list;
    for (int position = 0; position < length; ++position)
    {
        list.append(position);
    }
    return list;
}

class BattleResultsRecordsTest : public Testing::EngineTest
{
protected:
    // The personal list goes in as it is, while the shared part is already pickled to a string.
    // The arena id has its top bit set, so it would not survive a signed 64-bit field.
    Pelma::RefPtr<FullResultData> Build(bool offerAccepted = false) const
    {
        return BattleResultsCache::BuildResultData(Tup{1ull << 63, personal, shared}, offerAccepted);
    }

    // Sixty entries make kQuestsProgress, at 59, the last position.
    Arr personal = Counting(60);
    std::string shared = Dumps(Tup{Counting(8), Tab{{1ll << 40, Arr{"Ace", 1, "TAG", 3, 4}}}, Tab{{12, Counting(32)}}});
};
} // namespace

TEST_F(BattleResultsRecordsTest, EachListIsReadByItsOwnPositions)
{
    const auto result = Build();
    const PersonalInfo& own = result->personal;
    EXPECT_EQ(result->arenaUniqueID, 1ull << 63);
    EXPECT_THAT((std::vector{own.credits, own.kills, own.killerID, own.repair, own.team, own.deathReason, own.xpPenalty,
                             own.autoRepairCost, own.markOfMastery, own.originalCredits}),
                ElementsAre(1, 17, 25, 27, 31, 34, 35, 45, 53, 58));
    // The personal and vehicle lists agree on kills at 17 but part later: team is at 31 in the
    // former and 28 in the latter, so one set of positions cannot serve both.
    const VehicleInfo& other = result->vehicles.at(12);
    EXPECT_THAT((std::vector{other.kills, other.team, other.typeCompDescr.GetValue(), other.deathReason}),
                ElementsAre(17, 28, 29, 31));
    EXPECT_THAT(result->common, FieldsAre(0, 1, 2, 3u, 4, 5u, 6u, 7));
    EXPECT_THAT(result->players, ElementsAre(Pair(1ll << 40, FieldsAre("Ace", 1, "TAG", 3, 4))));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(BattleResultsRecordsTest, DetailsHaveAllTheirIdsFirstAndThenTheirRecords)
{
    // The ids 7 and 8 take four bytes each, then one record of twenty bytes follows for each in
    // the same order. Numbers are stored low byte first, so \4\1 is 4 + 256 = 260. The s suffix is
    // needed to keep the nulls, and the text at the end is ignored.
    personal[kDetails] = "\7\0\0\0\x08\0\0\0"
                         "\1\xFF\1\0\2\0\3\0\4\1\5\0\6\0\x81\0\0\x11\7\0"
                         "\0\2\0\0\0\0\0\0\0\0\0\0\0\0\0\x1F\xF8\xE0\0\0 and a rest"s;
    const auto none = IsEmpty();
    EXPECT_THAT(Build()->personal.details, ElementsAre(FieldsAre(7u, 1, -1, 3, 260, 5, 6, ElementsAre(1, 2, 7),
                                                                 ElementsAre(0, 4), none, ElementsAre(0, 7)),
                                                       FieldsAre(8u, 0, VehInteractionDetails::RAM, 0, 0, 0, 0, _, none,
                                                                 ElementsAre(0, 7), none)));
}

TEST_F(BattleResultsRecordsTest, TheNestedFieldsAreUnpackedAndAnAcceptedOfferIsAdded)
{
    personal[kAutoLoadCost] = Tup{100, 2};
    personal[kDossierChanges] = Tup{Arr{}, Arr{Tup{34, Tup{1, 2}}, Tup{35, None}}};
    personal[kExcellentBattle] = Tab{{"arenaID", 9}, {"credits", 500}, {"xp", 50}};
    // Quest "b" lacks the tables of progress and is left out, so one entry remains; the last table
    // of "a" becomes its state after the battle.
    personal[kQuestsProgress] = Tab{{"a", Tup{None, Tab{{"kills", 1}}, Tab{{"kills", 3}}}}, {"b", Tup{1, 2}}};

    const PersonalInfo own = Build()->personal;
    EXPECT_THAT(own.autoLoadCost, Pair(100, 2));
    EXPECT_THAT(own.autoEquipCost, Pair(0, 0));
    EXPECT_THAT(own.accountDossierChanges, ElementsAre(FieldsAre(34u, 1u, 2u), FieldsAre(35u, 0u, 0u)));
    EXPECT_THAT(own.excellentBattle, FieldsAre(true, 9u, 500, 50, 0));
    ASSERT_THAT(own.questsProgress, SizeIs(1));
    EXPECT_EQ(own.questsProgress[0].after.GetProgressValue("kills"), 3);

    const PersonalInfo bought = Build(true)->personal;
    // The offer is added to the plain positions: 1 + 500 credits and 2 + 50 experience. Once
    // accepted it is no longer available.
    EXPECT_EQ(std::tuple(bought.credits, bought.xp, bought.excellentBattle.available), std::tuple(501, 52, false));
}

TEST_F(BattleResultsRecordsTest, WhatCannotBeReadStaysZero)
{
    personal = Counting(57);
    personal[2] = Arr{};
    shared = "no pickle";
    const auto result = Build();
    EXPECT_EQ(std::tuple(result->personal.credits, result->personal.xp, result->personal.originalCredits),
              std::tuple(1, 0, 0));
    EXPECT_THAT(result->players, IsEmpty());
    // With 57 entries, positions 57, 58 and 59 are missing, and each gives one error. The
    // unreadable shared part leaves the players empty without spoiling the personal fields.
    EXPECT_THAT(log.Errors(), Contains(HasSubstr("Index of field is out of range")).Times(3));
}

TEST_F(BattleResultsRecordsTest, PremiumMultipliesAShortResultBeforeItsDeductions)
{
    const Tab record{
        {"credits", 1001}, {"creditsPenalty", 0}, {"creditsContributionOut", 0}, {"xp", 100}, {"xpPenalty", 20}};
    const auto result = BattleResultsCache::BuildShortResultData(record, true);
    // Credits are 1001 * 1.5 = 1501.5, cut to 1501. The experience penalty is first added back and
    // then taken off after multiplying: (100 + 20) * 1.5 - 20 = 160.
    EXPECT_EQ(std::tuple(result->credits, result->xp), std::tuple(1501, 160));
    EXPECT_EQ(std::tuple(result->arenaCreateTime, result->dailyXPFactor), std::tuple(-1, 1));
}
