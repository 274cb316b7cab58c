#include "Classes/Hangar/Tutorial/Steps/HangarLessonResultsSteps.h"

#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"

#include <gmock/gmock.h>

using namespace Pelma;
using BattleResultsStructs::FullResultData;

namespace
{
RefPtr<FullResultData> Result(int32_t credits, int32_t xp)
{
    auto result = MakeRef<FullResultData>();
    result->arenaUniqueID = 77;
    result->personal.credits = credits;
    result->personal.xp = xp;
    return result;
}
} // namespace

TEST(BattleResultsSteps, TheLessonShowsABattleWithoutPremiumAndItsGetButtonWithIt)
{
    const RefPtr<FullResultData> reduced = TryToShowAnyBattleResultsFakedStep::Reduced(*Result(1500, 300));
    EXPECT_EQ(reduced->personal.credits, 1000);
    EXPECT_EQ(reduced->personal.xp, 200);
    EXPECT_EQ(reduced->arenaUniqueID, 77u) << "a copy of the whole record";
    EXPECT_EQ(TryToShowAnyBattleResultsFakedStep::Reduced(*Result(1, 1))->personal.credits, 1) << "0.67 rounds up";

    const RefPtr<FullResultData> premium = ShowFakeExcellentBattleScreenStep::WithPremium(*reduced);
    EXPECT_EQ(premium->personal.credits, 1500);
    EXPECT_EQ(premium->personal.xp, 300);
    EXPECT_TRUE(premium->personal.isPremium);

    // A fine and a penalty stay out of the factor.
    RefPtr<FullResultData> fined = Result(1000, 200);
    fined->personal.creditsPenalty = 100;
    fined->personal.xpPenalty = 20;
    const RefPtr<FullResultData> finedPremium = ShowFakeExcellentBattleScreenStep::WithPremium(*fined);
    EXPECT_EQ(finedPremium->personal.credits, 1550);
    EXPECT_EQ(finedPremium->personal.xp, 310);
}
