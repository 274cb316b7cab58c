/*
 * Checks the achievement tables that Dossiers builds: which achievements belong to each section,
 * their kinds, weights, texts and icons, and the progress a player's record shows towards them.
 * The fixture owns a Dossiers object and reads its tables through GetTables; the premium variant
 * first replaces one nation's vehicle list, as titles depend on what a nation can research. The
 * progress test encodes figures with the development server's StatisticsRecord and decodes them
 * through Dossiers, so both sides must agree on the layout.
 */
#include "Classes/Common/Dossiers/DossierAchievements.h"

#include "Classes/Common/Dossiers/Achievements.h"
#include "Classes/Common/Dossiers/Dossiers.h"
#include "DevServer/Records/StatisticsRecord.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Tests/Support/ItemsTest.h"

using namespace testing;
using Tables = DossierAchievements;

namespace
{
class DossierAchievementsTest : public Testing::ItemsTest
{
protected:
    const Tables& GetTables() { return dossiers.GetAchievements(); }

    Dossiers dossiers;
};

/// Nation 1 has only a vehicle that is sold for gold.
class PremiumNationAchievementsTest : public DossierAchievementsTest
{
    void SetUp() override
    {
        // Written before the base SetUp, so that the list is in place when the fixture does its
        // own preparation.
        WriteResource("XML/items_def/vehicles/germany/list.xml",
                      "<root><Gift><id>1</id><price>500<gold/></price></Gift></root>");
        DossierAchievementsTest::SetUp();
    }
};

bool HasIcon(const Pelma::FilePath& sprite)
{
    // Sprite paths carry no extension; the file looked for is the path with .txt added, so
    // medalTovik4 needs medalTovik4.txt.
    return Pelma::FilePath(sprite.GetStringValue() + ".txt").Exists();
}
} // namespace

TEST_F(DossierAchievementsTest, EveryAchievementHasARecordItsTextsAndAnIconForEachRank)
{
    const Tables& tables = GetTables();
    // The mark of mastery belongs to no section, so it is put in by hand to have its texts and
    // icons checked too.
    Tables::Names names = {Achievements::MarkOfMastery};
    std::vector<std::size_t> sizes;
    for (int index = Tables::SECTION_BATTLE_HEROES; index <= Tables::SECTION_PLATOON; ++index)
    {
        const auto section = static_cast<Tables::eSection>(index);
        // Built for its side effect: a key without a string is recorded in ContentProblems, which
        // is checked at the end.
        Pelma::LocalizedString(Tables::GetSectionGroupKey(section));
        sizes.push_back(tables.GetSectionAchievements(section).size());
        for (const std::string& name : tables.GetSectionAchievements(section))
        {
            EXPECT_GE(dossiers.GetAchievementDbIndexByName(name), 0) << name;
            EXPECT_TRUE(tables.IsAchievement(name)) << name;
            names.push_back(name);
        }
        // Rare achievements are added after the inner loop, because they do not pass
        // IsAchievement; their texts and icons are still checked below.
        std::ranges::copy(tables.GetSectionRareAchievements(section), std::back_inserter(names));
    }
    EXPECT_THAT(sizes, ElementsAre(8, 8, 14, 9, 14 + 3 * 2, 4)) << "each of three nations adds two titles";

    for (const std::string& name : names)
    {
        for (uint32_t rank = 0; rank <= Tables::StepConfig::MAX_STEP_ACHIEVEMENT_LEVEL; ++rank)
        {
            // A percent sign left in a title would be a placeholder that was not filled in.
            EXPECT_THAT(tables.GetAchievementTitleByName(name, rank), Not(Contains(L'%'))) << name;
            tables.GetAchievementDescriptionByName(name, rank);
            EXPECT_TRUE(HasIcon(tables.GetAchievementIconPathByName(name, rank))) << name << rank;
        }
    }
    EXPECT_THAT(Pelma::ContentProblems::GetAll(), IsEmpty()) << "a missing string is one";
}

TEST_F(DossierAchievementsTest, TheKindOfAnAchievementFollowsFromItsRecord)
{
    const Tables& tables = GetTables();
    const struct
    {
        const char* name;
        // Expected answers in the order boolean, step, progress, series; an unknown name answers
        // false to all four.
        std::tuple<bool, bool, bool, bool> booleanStepProgressSeries;
    } cases[] = {
        {"warrior", {false, false, false, false}},    {"medalTovik", {true, true, true, false}},
        {"markOfMastery", {true, true, true, false}}, {"tankExpert2", {true, false, false, false}},
        {"diehard", {true, false, true, true}},       {"armorPiercer", {true, false, false, true}},
        {"sinai", {false, false, true, false}},       {"unknown", {false, false, false, false}},
    };
    for (const auto& [name, kinds] : cases)
    {
        EXPECT_EQ(std::tuple(tables.IsBooleanAchievement(name), tables.IsStepAchievement(name),
                             tables.IsProgressAchievement(name), tables.IsSeriesAchievement(name)),
                  kinds)
            << name;
    }

    std::string record;
    EXPECT_TRUE(tables.GetSeriesRecordName("handOfDeath", record));
    // A failed lookup leaves the output alone, so record still holds the name found for
    // handOfDeath.
    EXPECT_FALSE(tables.GetSeriesRecordName("sinai", record));
    EXPECT_EQ(record, "maxKillingSeries");
}

TEST_F(DossierAchievementsTest, RareAchievementsAndTheMarkOfMasteryStandOutsideTheSections)
{
    const Tables& tables = GetTables();
    EXPECT_FALSE(tables.IsAchievement("markOfMastery") || tables.IsAchievement("supremacyVeteran"));
    EXPECT_EQ(tables.GetAchievementWeight("markOfMastery"), 0);
    EXPECT_EQ(tables.GetAchievementWeight("supremacyHunter"), INT32_MAX);
    EXPECT_EQ(tables.GetRareAchievementId("supremacyLegend"), 2u);
    EXPECT_EQ(tables.GetRareAchievementNameById(3), "supremacyHunter");
    // Ids 0 and 4 name nothing; the two names joined are empty only if both are.
    EXPECT_EQ(tables.GetRareAchievementNameById(0) + tables.GetRareAchievementNameById(4), "");
}

TEST_F(DossierAchievementsTest, RanksShowInTitlesAndIcons)
{
    const Tables& tables = GetTables();
    EXPECT_EQ(tables.GetAchievementTitleByName("medalTovik", 3),
              tables.GetAchievementTitleByName("medalTovik", 0) + L", Class III");
    EXPECT_EQ(tables.GetAchievementTitleByName("warrior", 3), tables.GetAchievementTitleByName("warrior", 0));
    EXPECT_EQ(tables.GetAchievementTitleByName("markOfMastery", 4), L"Mark of Mastery: Master");
    EXPECT_NE(tables.GetAchievementDescriptionByName("markOfMastery", 2).find(L"than 75% of"), std::wstring::npos);
    EXPECT_EQ(tables.GetAchievementHeroInfoByName("markOfMastery"), L"");

    // Rank 0 borrows the icon of rank 4, while a plain achievement such as warrior has one icon
    // whatever the rank.
    EXPECT_EQ(tables.GetAchievementIconPathByName("medalTovik", 0).GetFilename(), "medalTovik4");
    EXPECT_EQ(tables.GetAchievementIconPathByName("medalTovik", 2).GetFilename(), "medalTovik2");
    EXPECT_EQ(tables.GetAchievementIconPathByName("warrior", 2).GetFilename(), "warrior");
}

TEST_F(DossierAchievementsTest, ProgressIsTheSumOfTheCountersAgainstTheNextGoal)
{
    DevServer::StatisticsRecord figures;
    // medalSorvad adds damage dealt and received: 60000 + 40000 = 100000, which meets that
    // threshold, so the goal shown is the next one, 1000000.
    figures.values = {{"damageDealt", 60000},
                      {"damageReceived", 40000},
                      {"battleHeroes", 1000},
                      {"maxDiehardSeries", 37},
                      {"warrior", 5}};
    // mousebane expects 4, the frags of 0x1B11 alone; the 9 of 0x1A11 must not be added in.
    figures.entries = {{"vehTypeFrags", {{0x1A11, 9}, {0x1B11, 4}}}};
    const auto record = dossiers.CreateAccountDossierDescr(figures.EncodeForAccount());

    using Progress = std::optional<std::pair<uint32_t, uint32_t>>;
    const std::pair<const char*, Progress> cases[] = {
        {"medalSorvad", {{100000, 1000000}}}, // a threshold that is met exactly has been passed
        {"medalMerlan", {{0, 10}}},
        {"medalTovik", std::nullopt}, // the best rank has been reached
        {"diehard", {{37, 10}}},
        {"mousebane", {{4, 10}}},
        {"memberBetaTest", std::nullopt},
        {"warrior", std::nullopt},
    };
    for (const auto& [name, expected] : cases)
    {
        uint32_t current = 0;
        uint32_t target = 0;
        const bool answered = record->GetAchievementProgress(name, current, target);
        // The outputs count only when the call answers true, so a refusal is compared as nullopt.
        EXPECT_EQ(answered ? Progress({current, target}) : std::nullopt, expected) << name;
    }
}

TEST_F(PremiumNationAchievementsTest, ANationWithNothingToResearchHasNoTitles)
{
    const Tables& tables = GetTables();
    EXPECT_TRUE(tables.IsAchievementInSection("mechanicEngineer2", Tables::SECTION_TITLES_OF_HONOR));
    for (const char* name : {"tankExpert1", "mechanicEngineer1", "tankExpert3"})
    {
        EXPECT_FALSE(tables.IsAchievement(name)) << name;
    }

    // The output is replaced, not added to, so stale must be gone. tankExpert1 is still listed,
    // though it is no achievement here.
    Tables::Names dependents = {"stale"};
    EXPECT_TRUE(tables.GetAchievementsDependOnRecord("tankExpertStrg", dependents));
    EXPECT_THAT(dependents, ElementsAre("tankExpert", "tankExpert0", "tankExpert1", "tankExpert2"));
    EXPECT_EQ(tables.GetAchievementWeight("tankExpert5"), 1305);
    EXPECT_EQ(Achievements::TankExpertForNation(static_cast<Nations::eNationId>(6)), "");
}
