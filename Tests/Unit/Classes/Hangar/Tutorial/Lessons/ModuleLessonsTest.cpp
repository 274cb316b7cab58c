/*
 * Checks the order of the steps in the research branch of two module lessons. Each lesson is built
 * on the tutorial of an entered hangar, its first switch step is found, and the steps of that
 * switch's first branch are turned into short words. The tests compare the whole list of words, so
 * an added, missing or moved step fails them.
 */
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Tutorial/Lessons/SequentialLessons.h"
#include "Classes/Hangar/Tutorial/Steps/HangarLessonLayerSteps.h"
#include "Classes/Hangar/Tutorial/Steps/HangarLessonModuleSteps.h"
#include "Classes/Hangar/Tutorial/Steps/HangarLessonParallelStep.h"
#include "Classes/Hangar/Tutorial/Steps/HangarLessonWaitSteps.h"
#include "Tests/Support/Online/AccountTest.h"

using namespace Pelma;
using testing::ElementsAre;

namespace
{
// A dynamic_cast accepts classes derived from Step too, and gives false for a null step.
template <class Step>
bool Is(const HangarLessonStep* step)
{
    return dynamic_cast<const Step*>(step) != nullptr;
}

/// What a step of a research does, in a word.
std::string Kind(const HangarLessonStep* step)
{
    using Test = bool (*)(const HangarLessonStep*);
    // The first match wins, so a class derived from another one in this table would have to stand
    // before it.
    static const std::pair<Test, const char*> kinds[] = {{&Is<LockOnGunStep>, "gun"},
                                                         {&Is<HangarLessonHighlightControlStep>, "light"},
                                                         {&Is<HangarLessonWaitTapControlStep>, "tap"},
                                                         {&Is<HangarLessonWaitUpdateStep>, "frame"},
                                                         {&Is<HangarLessonHideUIStep>, "clear"},
                                                         {&Is<HangarLessonBringUIFrontStep>, "raise"},
                                                         {&Is<HangarLessonWaitActionStep>, "action"}};
    for (const auto& [is, name] : kinds)
    {
        if (is(step))
        {
            return name;
        }
    }
    // An unlisted step still takes a place in the list, so it breaks the expected order instead of
    // vanishing from it.
    return "other";
}

/// The steps of the first branch of the lesson's choice between researching and mounting.
std::vector<std::string> ResearchOf(const HangarLesson& lesson)
{
    std::vector<std::string> kinds;
    for (const RefPtr<HangarLessonStep>& step : lesson.GetSteps())
    {
        // Only the first switch is read; a lesson without one gives an empty list, which matches
        // neither expectation.
        if (const auto* choice = dynamic_cast<const HangarLessonSwitchStep*>(step.Get()))
        {
            // Relies on the switch having at least one branch and on the first being a composite
            // step.
            const auto* research = dynamic_cast<const HangarLessonCompositeStep*>(choice->GetSteps().front().Get());
            for (const RefPtr<HangarLessonStep>& each : research->GetSteps())
            {
                kinds.push_back(Kind(each.Get()));
            }
            break;
        }
    }
    return kinds;
}

class ModuleLessonsTest : public Testing::AccountTest
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes the test framework skip the test body, so no lesson is built
        // on a null tutorial.
        ASSERT_TRUE(EnterHangar());
        tutorial = Hub().GetHangarContext()->GetHangarTutorial();
    }

    HangarTutorial* tutorial = nullptr;
};
} // namespace

TEST_F(ModuleLessonsTest, TheTurretsResearchRaisesTheOverlayAFrameAfterTheTapAndTheGunsAtOnce)
{
    // Here "frame" stands between the first "tap" and "raise"; in the gun's list below, "raise"
    // follows that tap with only "clear" between, and the frame comes after it.
    EXPECT_THAT(ResearchOf(*MakeRef<LessonTurretUnlock>(tutorial)),
                ElementsAre("light", "tap", "frame", "clear", "raise", "light", "tap", "clear", "action"));
    EXPECT_THAT(ResearchOf(*MakeRef<LessonGunUnlock>(tutorial)),
                ElementsAre("gun", "clear", "frame", "light", "tap", "clear", "raise", "frame", "light", "tap", "clear",
                            "action"));
}
