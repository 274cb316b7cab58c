/*
 * Checks the arithmetic behind the crew pages without building a page: exchange limits, the choice
 * of the skill to train, moving experience between skills, the crew factor and a panel width. The
 * functions are called with plain numbers, so no items, account or layout is needed.
 */
#include "Classes/Hangar/Crew/ActiveSkill/UIActiveSkillChangeControl.h"
#include "Classes/Hangar/Crew/Distribution/CrewXpDistributionController.h"
#include "Classes/Hangar/Crew/Exchange/CrewXpExchangeController.h"
#include "Classes/Hangar/Crew/Mastery/CrewMasteryController.h"
#include "Classes/Hangar/Crew/Skills/UICrewSkillsControl.h"

#include <gtest/gtest.h>

namespace
{
TEST(CrewXpExchangeLimits, TheFieldsStopWhereTheLevelIsCompleteOrTheBalanceEnds)
{
    struct Case
    {
        int32_t need;
        float rate;
        int32_t balance;
        int32_t maxCrew;
        int32_t maxFree;
    };
    // The level's need is divided by the rate and rounded up: 1003 at 5 takes 201 free experience,
    // which gives 1005. A smaller balance caps it, so 40 buys 200. A rate below 1 counts as no
    // rate, and both limits are then 0.
    const Case cases[] = {
        {1003, 5, 10000, 1005, 201},                         // the least whole free experience that completes the level
        {1003, 5, 40, 200, 40},                              // no more than the balance buys
        {1000, 5, 10000, 1000, 200},                         // a level that needs a multiple of the rate
        {0, 5, 10000, 0, 0},                                 // nothing more to learn
        {-20, 5, 10000, 0, 0},                               // more than the level needs is already there
        {1003, 5, 0, 0, 0},          {1003, 0, 10000, 0, 0}, // the shop has not told the rate yet
        {1003, 0.5f, 10000, 0, 0},
    };
    for (const Case& c : cases)
    {
        const CrewXpExchangeLimits limits(c.need, c.rate, c.balance);
        EXPECT_EQ(limits.maxCrew, c.maxCrew) << c.need << " at " << c.rate << " with " << c.balance;
        EXPECT_EQ(limits.maxFree, c.maxFree) << c.need << " at " << c.rate << " with " << c.balance;
    }
}

TEST(CrewXpExchangeLimits, EachFieldFollowsTheOther)
{
    const CrewXpExchangeLimits limits(1003, 5, 10000);
    // Free experience is spent in whole units, so 12 at a rate of 5 needs 2.4 and takes 3.
    EXPECT_EQ(limits.FreeFor(12), 3);
    EXPECT_EQ(limits.FreeFor(15), 3);
    EXPECT_EQ(limits.FreeFor(0), 0);
    EXPECT_EQ(limits.CrewFor(7, 5), 35);

    const CrewXpExchangeLimits noRate(1003, 0, 10000);
    EXPECT_EQ(noRate.step, 0);
    EXPECT_EQ(noRate.FreeFor(12), 0);
    // A rate of 0.5 gives nothing, not 3 or 4.
    EXPECT_EQ(noRate.CrewFor(7, 0.5f), 0);
}

TEST(CrewXpDistribution, TheSkillInTrainingIsTheLastWithExperienceElseTheFirstOfTheLowestLevel)
{
    using Skills = std::vector<std::pair<int32_t, int32_t>>;
    // Each pair is a level and its experience. Experience outweighs level, and the later holder
    // wins: with 300 at index 0 and 1000 at index 2 the answer is 2. Without any, 5, 3, 1, 1 gives
    // index 2, the first of the lowest. An empty list also gives 0, so the result does not prove
    // that a skill exists.
    EXPECT_EQ(CrewXpDistributionController::ChooseSkillInTraining({{0, 0}, {0, 0}, {0, 0}}), 0);
    EXPECT_EQ(CrewXpDistributionController::ChooseSkillInTraining(Skills{{1, 0}, {2, 0}, {2, 1000}, {0, 0}}), 2);
    EXPECT_EQ(CrewXpDistributionController::ChooseSkillInTraining(Skills{{1, 300}, {2, 0}, {2, 1000}, {0, 0}}), 2);
    EXPECT_EQ(CrewXpDistributionController::ChooseSkillInTraining(Skills{{5, 0}, {3, 0}, {1, 0}, {1, 0}}), 2);
    EXPECT_EQ(CrewXpDistributionController::ChooseSkillInTraining(Skills{{5, 0}, {5, 0}, {5, 0}}), 0);
    EXPECT_EQ(CrewXpDistributionController::ChooseSkillInTraining({}), 0);
}

TEST(ActiveSkillChange, TheNewSkillTakesWhatItsLevelNeedsAndTheRestStays)
{
    struct Case
    {
        int32_t collected;
        int32_t cost;
        int32_t left;
        int32_t moved;
    };
    // The smaller of the two amounts moves: 1500 collected for a cost of 1000 moves 1000 and
    // leaves 500.
    const Case cases[] = {{300, 1000, 0, 300}, {1500, 1000, 500, 1000}, {1000, 1000, 0, 1000}, {0, 500, 0, 0}};
    for (const Case& c : cases)
    {
        const auto move = UIActiveSkillChangeControl::PreviewMove(c.collected, c.cost);
        EXPECT_EQ(move.left, c.left) << c.collected << " for " << c.cost;
        EXPECT_EQ(move.moved, c.moved) << c.collected << " for " << c.cost;
    }
}

TEST(CrewMastery, TheCrewFactorRisesFromItsSchoolToFullMastery)
{
    // The factor is a straight line that gains 0.0043 with each point of mastery, so 54 gives
    // 0.785 + 4 * 0.0043 = 0.8022.
    EXPECT_FLOAT_EQ(CrewMasteryController::CrewFactor(50), 0.785f);
    EXPECT_FLOAT_EQ(CrewMasteryController::CrewFactor(54), 0.8022f);
    EXPECT_FLOAT_EQ(CrewMasteryController::CrewFactor(75), 0.8925f);
    EXPECT_FLOAT_EQ(CrewMasteryController::CrewFactor(100), 1.0f);
}

TEST(CrewSkillsPage, TheClassPanelIsAQuarterOfItsHeightWide)
{
    // The quarter is rounded to the nearest whole: 100.25 gives 100 and 100.5 gives 101.
    EXPECT_EQ(UICrewSkillsControl::ClassPanelWidth(401), 100);
    EXPECT_EQ(UICrewSkillsControl::ClassPanelWidth(402), 101);
    EXPECT_EQ(UICrewSkillsControl::ClassPanelWidth(400), 100);
}
} // namespace
