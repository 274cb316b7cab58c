/*
 * Checks how the dossier changes of one battle are read back as achievements, plain records,
 * values, steps, ranks, progress and series. Each test fills the shared personal data first,
 * turning record names into database indexes with Change, and then builds a reader over that data
 * with Read. The flag given to Read decides which side of the battle the values come from, while
 * both sides must list the same names. Earned and Records flatten a reader into name lists so that
 * the order and the end of each list can be compared in one step.
 */
#include "Classes/Hangar/BattleResults/BattleResultAchievementDescr.h"

#include "Classes/Common/Dossiers/Achievements.h"
#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Tests/Support/ItemsTest.h"

using namespace testing;
using BattleResultsStructs::DossierPopUpInfo;
using BattleResultsStructs::PersonalInfo;

namespace
{
class BattleResultAchievementDescrTest : public Testing::ItemsTest
{
protected:
    // Builds one change from a record's name and its values on either side of the battle. An
    // unknown name gives a negative index, which fails the expectation and names the record; the
    // cast after it would otherwise turn that index into a huge unsigned one.
    DossierPopUpInfo Change(const std::string& record, uint32_t before, uint32_t after)
    {
        const int32_t index = dossiers.GetAchievementDbIndexByName(record);
        EXPECT_GE(index, 0) << record;
        return {static_cast<uint32_t>(index), before, after};
    }

    template <class Reader>
    Pelma::RefPtr<Reader> Read(bool after)
    {
        // With true the reader gives the values after the battle, with false those before it.
        return Pelma::MakeRef<Reader>(personal, after);
    }

    Dossiers dossiers;
    PersonalInfo personal;
};

std::vector<std::string> Earned(const BattleResultAchievementDescr& reader)
{
    std::vector<std::string> names;
    // The bound is inclusive on purpose: the last pass asks for one name past the end, so each
    // list closes with an empty string and the tests also cover an index out of range.
    for (std::size_t index = 0; index <= reader.GetAchievementsCount(); ++index)
    {
        names.push_back(reader.GetAchievementName(index));
    }
    return names;
}

std::vector<std::string> Records(const BattleResultAchievementDescr& reader)
{
    std::vector<std::string> names;
    // Runs one past the end as well, so a list of two records comes back with three entries.
    for (std::size_t index = 0; index <= reader.GetRecordsCount(); ++index)
    {
        names.push_back(reader.GetRecordName(index));
    }
    return names;
}
} // namespace

TEST_F(BattleResultAchievementDescrTest, OnlyChangedAchievementsAreEarnedAndBothReadersAgreeOnThem)
{
    // One plain record that changed, one achievement that kept its value, one newly won, and one
    // index that the database does not have.
    personal.accountDossierChanges = {Change("frags", 3, 5),
                                      Change(Achievements::Warrior, 1, 1),
                                      Change(Achievements::Invader, 0, 1),
                                      {999'999, 1, 2}};
    const auto after = Read<BattleResultAccountAchievementDescr>(true);
    const auto before = Read<BattleResultAccountAchievementDescr>(false);

    for (const auto* reader : {after.Get(), before.Get()})
    {
        // Only Invader counts: frags changed but is no achievement, Warrior stayed at 1, and the
        // unknown index has no name.
        EXPECT_THAT(Earned(*reader), ElementsAre(Achievements::Invader, ""));
        // All four changes keep their place among the records. The first empty name is the unknown
        // index 999999, the second is the step past the end.
        EXPECT_THAT(Records(*reader), ElementsAre("frags", Achievements::Warrior, Achievements::Invader, "", ""));
    }

    uint32_t value = 77;
    EXPECT_TRUE(after->GetAchievementValue(Achievements::Warrior, value));
    EXPECT_EQ(value, 1u) << "unchanged, yet readable";
    EXPECT_TRUE(before->GetAchievementValue(Achievements::Invader, value));
    EXPECT_EQ(value, 0u);
    EXPECT_TRUE(after->GetAchievementValue(Achievements::Invader, value));
    EXPECT_EQ(value, 1u);

    // A lookup that fails must leave the caller's variable alone, so the 77 set here has to
    // survive both calls.
    value = 77;
    EXPECT_FALSE(after->GetAchievementValue(Achievements::Sniper, value)) << "the battle did not change it";
    EXPECT_FALSE(after->GetAchievementValue("noSuchMedal", value));
    EXPECT_EQ(value, 77u);
}

TEST_F(BattleResultAchievementDescrTest, AMarkOfMasteryIsEarnedAndReadsZeroBeforeTheBattle)
{
    personal.vehicleDossierChanges = {Change("frags", 0, 1)};
    // The mark comes from its own field and not from the list of dossier changes.
    personal.markOfMastery = 3;
    const auto after = Read<BattleResultVehicleAchievementDescr>(true);
    const auto before = Read<BattleResultVehicleAchievementDescr>(false);

    uint32_t mark = 9;
    EXPECT_TRUE(after->GetAchievementValue(Achievements::MarkOfMastery, mark));
    EXPECT_EQ(mark, 3u);
    EXPECT_TRUE(before->GetAchievementValue(Achievements::MarkOfMastery, mark));
    EXPECT_EQ(mark, 0u);
    for (const auto* reader : {after.Get(), before.Get()})
    {
        EXPECT_THAT(Earned(*reader), ElementsAre(Achievements::MarkOfMastery, ""));
        // The mark follows the records taken from the changes, so a new change would come before
        // it.
        EXPECT_THAT(Records(*reader), ElementsAre("frags", Achievements::MarkOfMastery, ""));
    }

    // With no mark only frags is left, and that is a record but no achievement, so the count falls
    // to 0.
    personal.markOfMastery = 0;
    EXPECT_EQ(Read<BattleResultVehicleAchievementDescr>(true)->GetAchievementsCount(), 0u);
    EXPECT_EQ(Read<BattleResultAccountAchievementDescr>(true)->GetRecordsCount(), 0u)
        << "the account reader reads only the account's changes";
}

TEST_F(BattleResultAchievementDescrTest, StepsComeFromTheSumOfTheRecordsThatTheAchievementDependsOn)
{
    struct Case
    {
        uint32_t battleHeroes;
        uint32_t step;
    };
    // A better result has a lower step: 1 gives step 4, 12 and 99 both give 3, and 1000 gives 1. A
    // value of 0 has reached no step, yet the call still succeeds and writes 0.
    for (const auto [battleHeroes, expected] : {Case{12, 3}, Case{1000, 1}, Case{0, 0}, Case{1, 4}, Case{99, 3}})
    {
        personal.accountDossierChanges = {Change("battleHeroes", 0, battleHeroes)};
        const auto reader = Read<BattleResultAccountAchievementDescr>(true);
        uint32_t step = 77;
        uint32_t rank = 77;
        EXPECT_TRUE(reader->GetAchievementStep(Achievements::MedalTovik, step)) << battleHeroes;
        EXPECT_EQ(step, expected) << battleHeroes;
        // For this medal the rank is the same number as the step.
        EXPECT_TRUE(reader->GetAchievementRank(Achievements::MedalTovik, rank)) << battleHeroes;
        EXPECT_EQ(rank, expected) << battleHeroes;
    }

    // Only one of the two records that it depends on.
    personal.accountDossierChanges = {Change("damageDealt", 0, 20'000)};
    const auto partial = Read<BattleResultAccountAchievementDescr>(true);
    uint32_t rank = 77;
    EXPECT_FALSE(partial->GetAchievementRank(Achievements::MedalSorvad, rank));
    // A failed rank writes 0 over the 77, unlike a failed progress call, which leaves its target
    // untouched below.
    EXPECT_EQ(rank, 0u);
    uint32_t current = 77;
    uint32_t target = 77;
    EXPECT_FALSE(partial->GetAchievementProgress(Achievements::MedalSorvad, current, target));
    EXPECT_EQ(target, 77u);

    // Now both records are there and their values are added: 20000 + 5000 = 25000.
    personal.accountDossierChanges.push_back(Change("damageReceived", 0, 5'000));
    EXPECT_TRUE(Read<BattleResultAccountAchievementDescr>(true)->GetAchievementStep(Achievements::MedalSorvad, rank));
    EXPECT_EQ(rank, 4u) << "25000 passes only the lowest threshold";
}

TEST_F(BattleResultAchievementDescrTest, ProgressAndSeriesReadTheChangedRecords)
{
    personal.accountDossierChanges = {Change("battleHeroes", 8, 12), Change("maxSniperSeries", 4, 6)};
    const auto reader = Read<BattleResultAccountAchievementDescr>(true);

    uint32_t current = 0;
    uint32_t target = 0;
    EXPECT_TRUE(reader->GetAchievementProgress(Achievements::MedalTovik, current, target));
    // Progress counts from the value after the battle, 12 and not 8, towards the next threshold.
    // That is 100, which fits the cases above, where 99 still has the step of 12.
    EXPECT_EQ(current, 12u);
    EXPECT_EQ(target, 100u);

    uint32_t series = 77;
    // The series of this title is read from maxSniperSeries, again with its value after the
    // battle.
    EXPECT_TRUE(reader->GetAchievementSeries(Achievements::TitleSniper, series));
    EXPECT_EQ(series, 6u);
    series = 77;
    EXPECT_FALSE(reader->GetAchievementSeries(Achievements::Invincible, series)) << "its record did not change";
    // This medal's record did change, but it has steps and no series, so the call fails and leaves
    // the 77 in place.
    EXPECT_FALSE(reader->GetAchievementSeries(Achievements::MedalTovik, series)) << "no series";
    EXPECT_EQ(series, 77u);
}
