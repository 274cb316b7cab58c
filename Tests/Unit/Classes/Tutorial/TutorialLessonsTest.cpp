/*
 * Builds lessons, tasks and steps from keyed archives and checks what the parsing accepts:
 * numbered keys, step type names and task conditions. Small archives made by the two helpers cover
 * the edge cases, while the controller supplies the lessons of the real tutorial file for a sweep
 * over its steps. The controller has no battle here, which also settles what the conditions can
 * find. The last test needs no fixture, as it checks a static function of the angle.
 */
#include "Classes/Tutorial/Steps/TutorialDamagedModulesUberStep.h"
#include "Classes/Tutorial/Steps/TutorialMoveStep.h"
#include "Classes/Tutorial/Steps/TutorialWaitAimInSniperModeStep.h"
#include "Classes/Tutorial/Steps/TutorialWaitAimStep.h"
#include "Classes/Tutorial/TutorialController.h"
#include "Classes/Tutorial/TutorialLesson.h"
#include "Classes/Tutorial/TutorialStep.h"
#include "Classes/Tutorial/TutorialTask.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Tests/Support/UI/UITest.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <typeinfo>

using Pelma::KeyedArchive;
using Pelma::MakeRef;
using Pelma::RefPtr;

namespace
{
RefPtr<KeyedArchive> StepOf(std::string_view type)
{
    auto step = MakeRef<KeyedArchive>();
    step->SetString("type", type);
    return step;
}

/// A task whose steps have these types, under "step 1", "step 2", ...
RefPtr<KeyedArchive> TaskOf(std::initializer_list<std::string_view> types, std::string_view condition = {})
{
    auto task = MakeRef<KeyedArchive>();
    int number = 0;
    for (const std::string_view type : types)
    {
        // The number goes up before it is used, so the first key is "step 1"; the gap-free
        // numbering matters because reading ends at the first gap.
        task->SetArchive("step " + std::to_string(++number), StepOf(type));
    }
    // Without a condition the key is left out altogether, rather than stored as an empty string.
    if (!condition.empty())
    {
        task->SetString("condition", condition);
    }
    return task;
}

/// The lessons come from the game's own tutorial file, which a controller without a battle reads as well.
class Lessons : public Testing::UITest
{
protected:
    TutorialController controller{nullptr, nullptr, nullptr};
};

TEST_F(Lessons, NumberingStopsAtTheFirstMissingNumber)
{
    auto lesson = MakeRef<KeyedArchive>();
    lesson->SetArchive("task 1", TaskOf({"wait"}));
    lesson->SetArchive("task 2", TaskOf({"wait", "dialog"}));
    // With "task 3" absent, this one is not reached, and the count below is 2 instead of 3.
    lesson->SetArchive("task 4", TaskOf({"wait"}));
    const auto built = MakeRef<TutorialLesson>(lesson.Get());
    ASSERT_EQ(built->GetTasksCount(), 2);
    EXPECT_EQ(built->GetTask(1)->GetStepsCount(), 2);
    // Indices start at 0 while the keys start at 1, so index 1 is "task 2" and index 2 is already
    // past the end, which gives null.
    EXPECT_EQ(built->GetTask(2), nullptr);
    EXPECT_EQ(MakeRef<TutorialLesson>(MakeRef<KeyedArchive>().Get())->GetTasksCount(), 0);
}

TEST_F(Lessons, TheTypeNamesItsClassExactlyAndAnUnknownOneMakesNoStep)
{
    // The position in this list is the index used below: 0 to 6 are the seven types, and 7 lies
    // past the end.
    const auto task = MakeRef<TutorialTask>(
        TaskOf({"wait aim in sniper mode", "wait aim", "wait aim ", "Wait", "", "move", "damaged parts uber"}).Get());
    const auto make = [&](int index) { return task->CreateStep(&controller, index); };
    // The class of the step made, by name: a missing one fails the check rather than crashing the test.
    const auto classOf = [&](int index) -> std::string {
        const RefPtr<TutorialStep> step = make(index);
        if (!step)
        {
            return "no step";
        }
        // Applied to a reference to a polymorphic object, typeid gives the class of the object
        // itself; applied to the pointer, it would give the declared type for each step alike.
        const TutorialStep& made = *step;
        return typeid(made).name();
    };
    EXPECT_EQ(classOf(0), typeid(TutorialWaitAimInSniperModeStep).name());
    EXPECT_EQ(classOf(1), typeid(TutorialWaitAimStep).name());
    EXPECT_EQ(make(2), nullptr) << "a trailing space";
    EXPECT_EQ(make(3), nullptr) << "case counts";
    EXPECT_EQ(make(4), nullptr);
    EXPECT_EQ(classOf(5), typeid(TutorialMoveStep).name());
    EXPECT_EQ(classOf(6), typeid(TutorialDamagedModulesUberStep).name());
    EXPECT_EQ(make(7), nullptr) << "past the end";
}

TEST_F(Lessons, EveryStepOfTheShippedFileIsKnownAndEveryTypeIsUsed)
{
    // Must change together with the file whenever a step type starts or stops being used there,
    // since the set below holds each type name once however often it occurs.
    constexpr int kStepTypes = 26;
    std::set<std::string> types;
    // Without lessons the loops would pass without checking a step, and the index of the last
    // lesson below would be -1.
    ASSERT_GT(controller.GetLessonsCount(), 0);
    for (int l = 0; l < controller.GetLessonsCount(); ++l)
    {
        const TutorialLesson* lesson = controller.GetLesson(l);
        for (int t = 0; t < lesson->GetTasksCount(); ++t)
        {
            const TutorialTask* task = lesson->GetTask(t);
            for (int s = 0; s < task->GetStepsCount(); ++s)
            {
                EXPECT_NE(task->CreateStep(&controller, s), nullptr) << l << " " << t << " " << s;
                types.insert(task->GetStepArchive(s)->GetString("type"));
            }
        }
    }
    EXPECT_EQ(types.size(), std::size_t{kStepTypes});
    // The last kill must leave the closing steps to run, and the last lesson's bar fills one task early.
    const TutorialLesson* last = controller.GetLesson(controller.GetLessonsCount() - 1);
    ASSERT_GE(last->GetTasksCount(), 2);
    const TutorialTask* closing = last->GetTask(last->GetTasksCount() - 1);
    bool killNearEnd = false;
    // Looks at the last three steps: with ten of them, indices 7, 8 and 9. The lower bound of 0
    // keeps a task with fewer than three steps from starting at a negative index.
    for (int s = std::max(0, closing->GetStepsCount() - 3); s < closing->GetStepsCount(); ++s)
    {
        killNearEnd = killNearEnd || closing->GetStepArchive(s)->GetString("type") == "wait kill tank";
    }
    EXPECT_TRUE(killNearEnd);
}

TEST_F(Lessons, ConditionsNeedSomethingToCureAndAKit)
{
    EXPECT_EQ(TutorialTask::ParseCondition("hasDamagedModule"), TutorialTask::CONDITION_HAS_DAMAGED_MODULE);
    EXPECT_EQ(TutorialTask::ParseCondition("hasContusedTankman"), TutorialTask::CONDITION_HAS_CONTUSED_TANKMAN);
    // The match is case-sensitive, and a name that is not recognised counts as no condition at
    // all, so such a task is run and not skipped.
    EXPECT_EQ(TutorialTask::ParseCondition("hasdamagedmodule"), TutorialTask::CONDITION_ALWAYS);
    // Without a battle there is neither.
    EXPECT_TRUE(MakeRef<TutorialTask>(TaskOf({"wait"}, "whatever").Get())->IsActual(&controller));
    EXPECT_FALSE(MakeRef<TutorialTask>(TaskOf({"wait"}, "hasDamagedModule").Get())->IsActual(&controller));
    EXPECT_FALSE(MakeRef<TutorialTask>(TaskOf({"wait"}, "hasContusedTankman").Get())->IsActual(&controller));
}

TEST(TutorialStep, TheArrowStandsFiftyFromTheEdgeAheadAndFourHundredBehind)
{
    EXPECT_FLOAT_EQ(TutorialStep::ArrowDistanceForAngle(0.0f), 50.0f);
    // A quarter turn lies halfway between the two ends: (50 + 400) / 2 = 225.
    EXPECT_FLOAT_EQ(TutorialStep::ArrowDistanceForAngle(std::numbers::pi_v<float> / 2.0f), 225.0f);
    EXPECT_FLOAT_EQ(TutorialStep::ArrowDistanceForAngle(std::numbers::pi_v<float>), 400.0f);
}
} // namespace
