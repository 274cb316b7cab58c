/*
 * Checks the rules by which a tree of lesson steps runs: sequences, forks, switches, loops, the
 * calls that lead back to a parent, and the lookup of controls by path. Most tests build a tree
 * from probes, which write to a shared journal when they start and when an action reaches them,
 * and then compare the journal with the expected order. The fixture enters the garage first,
 * because the steps need a tutorial to ask about predicates. Calls on the lesson drive the whole
 * tree, so one Start or HandleAction may run several steps before it returns.
 */
#include "Classes/CrashReports/CrashReportHelper.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Tutorial/HangarLesson.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Tutorial/Steps/HangarLessonParallelStep.h"
#include "Classes/Hangar/Tutorial/Steps/HangarLessonWaitSteps.h"
#include "Classes/Kits/CrashReporterKit.h"
#include "Engine/UI/UIControl.h"
#include "Platform/Kits/LocalCrashReporter.h"
#include "Tests/Support/Online/AccountTest.h"

using namespace Pelma;
using testing::ElementsAre;

namespace
{
/// Writes its name when it starts, and ends at once or on its action.
class Probe final : public HangarLessonStep
{
public:
    Probe(HangarTutorial* tutorial, std::vector<std::string>& journal, std::string name, HangarAction endsOn)
        : HangarLessonStep(tutorial)
        , journal(journal)
        , name(std::move(name))
        , endsOn(endsOn)
    {
    }

    // The name is written before the step ends, so it stands in the journal ahead of whatever the
    // tree starts next.
    void Start() override
    {
        journal.push_back(name);
        if (endsOn == 0)
        {
            Finish();
        }
    }

    // The entry is the name, a question mark and the action's number, as in "c?11". It is written
    // for actions that do not end the step too, so the journal shows which steps an action
    // reached.
    void HandleAction(HangarAction action) override
    {
        journal.push_back(name + "?" + std::to_string(action));
        if (action == endsOn)
        {
            Finish();
        }
    }

private:
    // A reference to the fixture's journal, so the entries of different probes fall into one
    // common order.
    std::vector<std::string>& journal;
    std::string name;
    HangarAction endsOn;
};

// An endsOn of zero makes a probe finish inside Start, without waiting for an action.
constexpr auto kInstant = HangarAction(0);

/// The tree's rules need a tutorial only for its predicates: the garage's on the server's test account.
class HangarLessonStepTreeTest : public Testing::AccountTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnterHangar());
        tutorial = Hub().GetHangarContext()->GetHangarTutorial();
        lesson = MakeRef<HangarLesson>(tutorial, TutorialIds::LESSON_BATTLE_1);
    }

    RefPtr<HangarLessonStep> Step(const std::string& name, HangarAction endsOn = kInstant)
    {
        return MakeRef<Probe>(tutorial, journal, name, endsOn);
    }

    HangarTutorial* tutorial = nullptr;
    RefPtr<HangarLesson> lesson;
    std::vector<std::string> journal;
};

// On the test account: the garage is no active screen, and predicate 32 names nothing.
constexpr auto kTrue = PRED_MODULES_TREE_INACTIVE;
constexpr auto kFalse = HangarPredicate(32);
} // namespace

TEST_F(HangarLessonStepTreeTest, ASequenceRunsWhatEndsAtOnceInOneCallAndPassesOverFalseSteps)
{
    lesson->AddStep(Step("a"))->AddStep(Step("b"));
    // A sequence whose predicate is false counts as done, so the lesson passes on to "c" in the
    // same call.
    lesson->StartSequenceIf(kFalse)->AddStep(Step("skipped"));
    lesson->AddStep(Step("c", ACTION_TAP_HOOK))->AddStep(Step("d"));
    lesson->Start();
    EXPECT_THAT(journal, ElementsAre("a", "b", "c"));
    EXPECT_FALSE(lesson->IsFinished());

    lesson->HandleAction(ACTION_LOCKED_CONTROL_TAPPED);
    lesson->HandleAction(ACTION_TAP_HOOK);
    // Action 12 reaches "c" but does not end it. Action 11 does, and "d" starts and ends within
    // that same call, which finishes the lesson.
    EXPECT_THAT(journal, ElementsAre("a", "b", "c", "c?12", "c?11", "d"));
    EXPECT_TRUE(lesson->IsFinished());
    lesson->Start();
    EXPECT_EQ(journal.size(), 6u) << "a finished sequence does not start again";

    const RefPtr<HangarLesson> empty = MakeRef<HangarLesson>(tutorial, TutorialIds::LESSON_BATTLE_1);
    empty->Start();
    EXPECT_TRUE(empty->IsFinished());
}

TEST_F(HangarLessonStepTreeTest, AForkEndsWithItsFirstBranchAndTheOthersMissThatAction)
{
    HangarLessonCompositeStep* fork = lesson->Fork("");
    fork->AddStep(Step("first", ACTION_TAP_HOOK))->AddStep(Step("second", ACTION_TAP_HOOK));
    lesson->AddStep(Step("after"));
    lesson->Start();
    lesson->HandleAction(ACTION_TAP_HOOK);
    // There is no "second?11": the first branch ends the fork before the action is passed on,
    // although both branches wait for the same one. The step after the fork starts in the same
    // call.
    EXPECT_THAT(journal, ElementsAre("first", "second", "first?11", "after"));

    // A branch whose predicate is false ends the fork before the rest begin.
    journal.clear();
    const RefPtr<HangarLesson> guarded = MakeRef<HangarLesson>(tutorial, TutorialIds::LESSON_BATTLE_1);
    HangarLessonCompositeStep* guardedFork = guarded->Fork("");
    guardedFork->AddStep(Step("runs", ACTION_TAP_HOOK));
    // Branches start in the order they were added, so "runs" has already begun when this one ends
    // the fork, and the branch added after it never starts.
    guardedFork->StartSequenceIf(kFalse)->AddStep(Step("never"));
    guardedFork->AddStep(Step("not started"));
    guarded->Start();
    EXPECT_THAT(journal, ElementsAre("runs"));
    EXPECT_TRUE(guarded->IsFinished());
}

TEST_F(HangarLessonStepTreeTest, ASwitchRunsTheFirstBranchThatHoldsAndAResetChoosesAgain)
{
    HangarLessonCompositeStep* choice = lesson->Switch("");
    choice->StartSequenceIf(kFalse)->AddStep(Step("no"));
    choice->StartSequenceIf(kTrue)->AddStep(Step("yes", ACTION_TAP_HOOK));
    // A branch without a predicate serves as the default. It stays out of the journal because the
    // branch before it holds.
    choice->StartSequence("")->AddStep(Step("otherwise"));
    lesson->Start();
    lesson->HandleAction(ACTION_TAP_HOOK);
    EXPECT_THAT(journal, ElementsAre("yes", "yes?11"));
    EXPECT_TRUE(lesson->IsFinished());

    // A finished lesson ignores Start, so it has to be reset before it can run again.
    lesson->Reset();
    lesson->Start();
    EXPECT_THAT(journal, ElementsAre("yes", "yes?11", "yes"));

    const RefPtr<HangarLesson> none = MakeRef<HangarLesson>(tutorial, TutorialIds::LESSON_BATTLE_1);
    none->Switch("")->StartSequenceIf(kFalse)->AddStep(Step("no"));
    none->Start();
    EXPECT_TRUE(none->IsFinished()) << "a switch without a branch that holds";
}

TEST_F(HangarLessonStepTreeTest, ALoopGoesRoundWhileItsPredicateHoldsAndIsSkippedWhenItDoesNot)
{
    lesson->Loop(kTrue)->AddStep(Step("body", ACTION_TAP_HOOK));
    lesson->Loop(kFalse)->AddStep(Step("never"));
    lesson->Start();
    lesson->HandleAction(ACTION_TAP_HOOK);
    lesson->HandleAction(ACTION_TAP_HOOK);
    // Each action ends the body, and the next round begins in the same call. Two actions therefore
    // leave the third round waiting, with the lesson unfinished.
    EXPECT_THAT(journal, ElementsAre("body", "body?11", "body", "body?11", "body"));
    EXPECT_FALSE(lesson->IsFinished());

    // One whose round never waits would go round for ever; it stops instead.
    journal.clear();
    const RefPtr<HangarLesson> busy = MakeRef<HangarLesson>(tutorial, TutorialIds::LESSON_BATTLE_1);
    busy->Loop(kTrue)->AddStep(Step("instant"));
    busy->Start();
    EXPECT_TRUE(busy->IsFinished());
    // An upper bound is enough here: what matters is that the loop gives up, not in which round.
    EXPECT_LE(journal.size(), 3u);
}

TEST_F(HangarLessonStepTreeTest, EndCallsLeadBackOnlyFromTheirOwnKind)
{
    HangarLessonCompositeStep* loop = lesson->Loop(kTrue);
    // An End call that does not match the kind of step gives null instead of the parent, so a
    // wrongly closed chain cannot go on building in the wrong place.
    EXPECT_EQ(loop->EndSequence(), nullptr);
    EXPECT_EQ(loop->EndLoop(), lesson.Get());
    HangarLessonCompositeStep* fork = lesson->Fork("");
    EXPECT_EQ(fork->EndSwitch(), nullptr);
    EXPECT_EQ(fork->EndFork(), lesson.Get());
    EXPECT_EQ(lesson->EndSequence(), nullptr) << "a lesson has no parent";
}

TEST_F(HangarLessonStepTreeTest, APathIsResolvedWholeOrSegmentBySegmentAndALoneNameTakesTheLastMatch)
{
    const auto root = MakeRef<UIControl>();
    // The raw pointer outlives the lambda only because the parent keeps the child, so it is valid
    // while the root lives.
    const auto add = [](UIControl* parent, const std::string& name) {
        const auto child = MakeRef<UIControl>();
        child->SetName(name);
        parent->AddControl(child.Get());
        return child.Get();
    };
    UIControl* outer = add(root.Get(), "panel");
    UIControl* first = add(outer, "button");
    UIControl* inner = add(add(root.Get(), "group"), "panel");
    UIControl* second = add(inner, "button");
    // A control that bears the placeholder's own name, to show that without a generator the
    // placeholder is looked up like any other name.
    UIControl* literal = add(root.Get(), HangarLessonStep::CALL_FUNCTION);

    const RefPtr<HangarLessonStep> step = Step("finder");
    EXPECT_EQ(step->GetControlByPath(root.Get(), "button"), second) << "the deepest and latest";
    EXPECT_EQ(step->GetControlByPath(root.Get(), "panel/button"), first) << "the engine's own lookup first";
    // The button is not a direct child of "group" but lies in the panel below it, so a segment may
    // match deeper down.
    EXPECT_EQ(step->GetControlByPath(root.Get(), "group/button"), second) << "then by segments";
    EXPECT_EQ(step->GetControlByPath(root.Get(), "missing/button"), nullptr);
    EXPECT_EQ(step->GetControlByPath(root.Get(), HangarLessonStep::CALL_FUNCTION), literal);

    step->SetControlPathGenerator([](HangarTutorial*) { return std::string("group"); });
    // The generator's text takes the place of the placeholder, so this path becomes "group/button"
    // and ends at the same control as above.
    EXPECT_EQ(step->GetControlByPath(root.Get(), std::string(HangarLessonStep::CALL_FUNCTION) + "/button"), second);
}

TEST_F(HangarLessonStepTreeTest, AControlMissingFromTheLayoutIsReportedAndTheLessonGoesOn)
{
    const CrashReportHelper crashReports;
    // Reads the value afresh at each call. It holds the latest path reported, so a second missing
    // control replaces the first.
    const auto reported = [] {
        return dynamic_cast<LocalCrashReporter&>(*CrashReporterKit::Instance())
            .GetValues()
            .at("HANGAR TUTORIAL UNKNOWN CONTROL");
    };
    ASSERT_EQ(reported(), "");

    // A step that would wait on the control goes on without it, as does one that only shows it.
    lesson->LockOnControlAndWaitAction("lobby/menu/noSuchButton", ACTION_LOCKED_CONTROL_TAPPED, false);
    lesson->AddStep(Step("after the lock", ACTION_TAP_HOOK));
    lesson->HighlightControl("garage/noSuchPanel", "", 0, 0, 0, 0);
    lesson->AddStep(Step("after the highlight"));
    lesson->Start();
    EXPECT_THAT(journal, ElementsAre("after the lock"));
    // The highlight's path is not here yet, because that step does not start until the action
    // below ends the probe before it.
    EXPECT_EQ(reported(), "lobby/menu/noSuchButton");

    lesson->HandleAction(ACTION_TAP_HOOK);
    EXPECT_THAT(journal, ElementsAre("after the lock", "after the lock?11", "after the highlight"));
    EXPECT_EQ(reported(), "garage/noSuchPanel");
    EXPECT_TRUE(lesson->IsFinished());
}
