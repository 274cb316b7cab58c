/*
 * Checks how lesson steps alter a battle record and how a lesson lets go of a fetch it is waiting
 * for. The first test is plain arithmetic on records built by a helper: one step cuts the earnings
 * and another raises them, so that the two cancel out. The online fixture is itself a cache
 * delegate and turns the answers it gets into lines of text. Its test depends on order: the cache
 * learns of a battle, a lesson waits for it, the lesson is cancelled, and then the server's answer
 * is let in.
 */
#include "Classes/Hangar/Tutorial/Steps/HangarLessonResultsSteps.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/CrashReports/CrashReportHelper.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Tutorial/HangarLesson.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsCache.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsCacheCallbackDelegate.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Engine/Application/Core.h"
#include "Engine/Core/Strings/Format.h"
#include "Tests/Support/Online/AccountTest.h"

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
    // The cut is to two thirds: 1500 gives 1000 and 300 gives 200. The premium factor of 1.5 below
    // brings both back.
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
    // The penalty is added back, multiplied and taken off again: (1000 + 100) * 1.5 - 100 = 1550,
    // and for experience (200 + 20) * 1.5 - 20 = 310.
    EXPECT_EQ(finedPremium->personal.credits, 1550);
    EXPECT_EQ(finedPremium->personal.xp, 310);
}

namespace
{
class BattleResultsStepsOnline : public Testing::AccountTest, public BattleResultsCacheCallbackDelegate
{
protected:
    void OnBattleResultsReceived(AccountResults::Enum status, FullResultData* record) override
    {
        // A null record reads as 0 credits, so a refusal can be compared as text like any other
        // answer.
        answers.push_back(Format("%d: %d credits", status, record ? record->personal.credits : 0));
    }

    Pelma::Core core; ///< with the screens, of which none is shown
    CrashReportHelper crashReports;
    Pelma::RefPtr<AnalyticsBridge> analytics = Pelma::MakeRef<AnalyticsBridge>(false);
    std::vector<std::string> answers;
};
} // namespace

TEST_F(BattleResultsStepsOnline, ALessonEndedWhileTheCacheFetchesIsNotCalledWhenTheAnswerComes)
{
    ASSERT_TRUE(EnterHangar());
    Arrange(R"({"command": "tutorial", "lessons": 3})");
    // A battle the device knows of but has no full record for, which the cache must fetch; the server knows of no
    // such battle, and its refusal is the answer.
    BattleResultsCache& cache = *Repository().GetBattleResultsCache();
    cache.StoreShortResult(1, OC::Tab{{"arenaUniqueID", std::uint64_t{77}}});
    ASSERT_EQ(cache.GetAvailableResults().size(), 1u);

    HangarTutorial* owner = nullptr;
    // The lesson needs a pointer to the tutorial that is still being made here, so the lambda
    // holds the variable by reference. It must be set before the first action makes the tutorial
    // ask for a lesson.
    const auto tutorial = MakeRef<HangarTutorial>(Hub().GetHangarContext(), [&owner] {
        auto lesson = MakeRef<HangarLesson>(owner, TutorialIds::LESSON_EXCELLENT_BATTLE);
        lesson->TryToShowAnyBattleResultsFaked();
        return lesson;
    });
    owner = tutorial.Get();
    tutorial->HandleAction(ACTION_HANGAR_SHOWN);
    ASSERT_EQ(tutorial->GetCurrentLesson(), TutorialIds::LESSON_EXCELLENT_BATTLE) << "waiting for the cache";

    tutorial->CancelCurrentLesson();
    tutorial->Update(0);
    ASSERT_EQ(tutorial->GetCurrentLesson(), TutorialIds::NONE);
    Advance(2); // the answer arrives for a step that is gone

    // A second request for the same battle shows that the cancelled one did not leave the cache
    // busy. This time the fixture is the delegate, so exactly one line must appear.
    cache.Get(77, this);
    Advance(2);
    EXPECT_THAT(answers, testing::ElementsAre("-1: 0 credits")) << "the first fetch was answered and freed the cache";
}
