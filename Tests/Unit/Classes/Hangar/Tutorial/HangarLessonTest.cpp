/*
 * Runs a HangarTutorial with a small lesson of its own to check when lessons begin, end, repeat
 * and are counted. Begin sets the server's progress and gives the tutorial a factory; cues passed
 * to HandleAction start the lesson it makes, and later actions reach that lesson. The battle
 * button marks the lesson, and it finishes only on ACTION_LESSON_MARKED, which follows the
 * server's answer. Answers need time, so a test has to call Advance before it looks for them.
 */
#include "Classes/Hangar/Tutorial/HangarLesson.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/CrashReports/CrashReportHelper.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Tests/Support/CapturedLog.h"
#include "Tests/Support/Online/AccountTest.h"

using namespace Pelma;
using namespace TutorialIds;
using testing::ElementsAre;

namespace
{
/// On the battle button it has itself marked, and ends with the server's word. It gives up when the garage goes.
class ButtonLesson final : public HangarLesson
{
public:
    ButtonLesson(Enum id, HangarTutorial& tutorial, std::vector<int>& started)
        : HangarLesson(&tutorial, id)
        , tutorial(tutorial)
        , started(started)
    {
        SetLabel("ButtonLesson");
    }

    void Start() override { started.push_back(GetLessonId()); }
    void Update(float timeElapsed) override
    {
        // Running out finishes the lesson without marking it, so it stays due and the factory
        // makes the same one again.
        if ((secondsLeft -= timeElapsed) <= 0)
        {
            Finish();
        }
    }

    void HandleAction(HangarAction action) override
    {
        if (action == ACTION_LESSON_MARKED)
        {
            Finish();
        }
        if (action == ACTION_BATTLE_BUTTON)
        {
            tutorial.MarkLessonCompleted(GetLessonId(), HangarTutorial::SELECTED_VEHICLE, true);
        }
        else if (action == ACTION_HANGAR_HIDDEN || action == ACTION_BATTLE_RESULTS_SHOWN)
        {
            tutorial.CancelCurrentLesson();
        }
    }

private:
    HangarTutorial& tutorial;
    std::vector<int>& started;
    float secondsLeft = 60;
};

class HangarLessonTest : public Testing::AccountTest
{
protected:
    /// With `due` as the first lesson that the server has not seen completed.
    void Begin(Enum due)
    {
        ASSERT_TRUE(EnterHangar());
        LoadVehicles();
        Arrange(R"({"command": "tutorial", "lessons": )" + std::to_string(due) + "}");
        // The factory reads the tutorial member, which is not set until this assignment is done,
        // so it must not run during construction.
        tutorial = MakeRef<HangarTutorial>(Hub().GetHangarContext(), [this] { return MakeDueLesson(); });
    }

    RefPtr<HangarLesson> MakeDueLesson()
    {
        // The search has no upper end and relies on some id not being completed. With lesson 5 as
        // the first one due, it steps past those before it and makes lesson 5.
        int due = LESSON_TURRET_UNLOCK;
        while (tutorial->IsLessonCompleted(Enum(due)))
        {
            ++due;
        }
        return MakeRef<ButtonLesson>(Enum(due), *tutorial, started);
    }

    void Pass()
    {
        tutorial->HandleAction(ACTION_BATTLE_BUTTON);
        Advance(1);
    }

    static TutorialProgress Saved() { return TutorialProgress::Load("Rookie"); }

    Testing::CapturedLog log;
    CrashReportHelper crashReports;
    RefPtr<AnalyticsBridge> analytics = MakeRef<AnalyticsBridge>(false);
    std::vector<int> started;
    // Declared after the vector its lessons write to, so it is destroyed before that vector.
    RefPtr<HangarTutorial> tutorial;
};
} // namespace

TEST_F(HangarLessonTest, LessonsBeginWithTheGarageAndFollowEachOtherOnTheServersWord)
{
    Begin(LESSON_NEW_NATION);
    tutorial->HandleAction(ACTION_TANK_SELECTED);
    EXPECT_EQ(tutorial->GetCurrentLesson(), NONE);
    tutorial->HandleAction(ACTION_HANGAR_SHOWN);
    tutorial->HandleAction(ACTION_HANGAR_SHOWN);
    EXPECT_THAT(started, ElementsAre(16));
    EXPECT_EQ(Saved().lastStartedLesson, 16);

    // Refuses the mark once: the first Pass leaves the lesson running, the second gets through and
    // starts lesson 17.
    Arrange(R"({"command": "refuse_command", "id": 1150})");
    Pass();
    EXPECT_EQ(tutorial->GetCurrentLesson(), LESSON_NEW_NATION);
    Pass();
    EXPECT_THAT(started, ElementsAre(16, 17));
    EXPECT_TRUE(log.Contains("st2=lesson_complete st3=(null) name=new_nation"));

    Pass();
    EXPECT_FALSE(tutorial->IsTutorialActive());
    tutorial->HandleAction(ACTION_HANGAR_SHOWN);
    EXPECT_EQ(tutorial->GetCurrentLesson(), NONE);
}

TEST_F(HangarLessonTest, OnlyTheRunningLessonIsCountedAndTimed)
{
    Begin(LESSON_AMMO);
    tutorial->HandleAction(ACTION_HANGAR_SHOWN);
    Advance(3.5f);
    // Marks something other than the running lesson, so neither the number nor the log may change.
    // The 3.5 seconds passed so far are logged below as 3 whole ones.
    tutorial->MarkLessonCompleted(HINT_SHOP, 0, true);
    EXPECT_EQ(Saved().sequentialLessonNumber, 0);

    tutorial->HandleAction(ACTION_BATTLE_BUTTON);
    EXPECT_TRUE(log.Contains("name=ammo level=0 value=3"));
    EXPECT_FALSE(log.Contains("name=shop"));
    EXPECT_EQ(Saved().sequentialLessonNumber, 1);
}

TEST_F(HangarLessonTest, ALessonBegunAgainCountsOnFromWhereItStood)
{
    Begin(LESSON_AMMO);
    tutorial->HandleAction(ACTION_HANGAR_SHOWN);
    Advance(3.5f);
    tutorial->HandleAction(ACTION_HANGAR_HIDDEN); // given up, but the count runs on
    Advance(2);
    tutorial->HandleAction(ACTION_HANGAR_SHOWN);
    Advance(1);

    // A later session goes on from the count kept, also after one in which the lesson did not begin.
    for (int session = 0; session < 2; ++session)
    {
        // Releasing the tutorial saves its count, so it must go before the next one loads. 3.5 + 2
        // + 1 = 6.5 seconds are kept as 6, and the nine seconds before a lesson begins add
        // nothing.
        tutorial.Reset();
        EXPECT_EQ(Saved().secondsPassedSinceLessonStart, 6) << session;
        tutorial = MakeRef<HangarTutorial>(Hub().GetHangarContext(), [this] { return MakeDueLesson(); });
        Advance(9); // before the lesson begins
    }
    tutorial->HandleAction(ACTION_HANGAR_SHOWN);
    // 6 kept + 1.5 = 7.5, logged as 7. Had the half second been kept as well, the log would say 8.
    Advance(1.5f);
    tutorial->HandleAction(ACTION_BATTLE_BUTTON);
    EXPECT_TRUE(log.Contains("name=ammo level=0 value=7"));
    EXPECT_THAT(started, ElementsAre(5, 5, 5));
}

TEST_F(HangarLessonTest, ALessonThatGivesUpWaitsForTheNextCueAndOneThatRunsOutDoesNot)
{
    Begin(LESSON_AMMO);
    tutorial->CancelCurrentLesson(); // none runs, so this must not linger
    tutorial->HandleAction(ACTION_HANGAR_SHOWN);
    EXPECT_EQ(tutorial->GetCurrentLesson(), LESSON_AMMO);
    tutorial->HandleAction(ACTION_HANGAR_HIDDEN);
    EXPECT_EQ(tutorial->GetCurrentLesson(), NONE);
    EXPECT_TRUE(log.Contains("st2=tutorial_canceled st3=(null) name=ammo"));

    tutorial->HandleAction(ACTION_HANGAR_SHOWN);
    tutorial->HandleAction(ACTION_BATTLE_RESULTS_SHOWN); // ends one, and is the cue for another
    EXPECT_THAT(started, ElementsAre(5, 5, 5));
    tutorial->Update(60);
    EXPECT_THAT(started, ElementsAre(5, 5, 5, 5));

    tutorial->CancelTutorial();
    EXPECT_EQ(tutorial->GetCurrentLesson(), NONE);
    // The lesson stops at once, but the tutorial counts as cancelled only after the server's
    // answer.
    Advance(1);
    EXPECT_TRUE(tutorial->IsTutorialCancelled());
}
