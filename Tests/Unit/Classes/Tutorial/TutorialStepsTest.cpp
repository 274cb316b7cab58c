/*
 * Runs single tutorial steps outside any lesson and checks when each is done, along with the
 * static formulas behind markers, the flying kit and the pulsing buttons. A test makes a step from
 * an archive it fills in, moves it on by small frames and asks whether it is done. Time passes for
 * a step just through these updates, so the totals below are sums of frames. The hold tip also
 * needs real touches, so its content is put on the fixture's screen.
 */
#include "Classes/Tutorial/Steps/TutorialCompleteStep.h"
#include "Classes/Tutorial/Steps/TutorialDamagedModulesUberStep.h"
#include "Classes/Tutorial/Steps/TutorialHoldTipStep.h"
#include "Classes/Tutorial/Steps/TutorialMoveStep.h"
#include "Classes/Tutorial/Steps/TutorialScaleDamagedModulesStep.h"
#include "Classes/Tutorial/Steps/TutorialWaitKillTankStep.h"
#include "Classes/Tutorial/Steps/TutorialWaitStep.h"
#include "Classes/Tutorial/TutorialController.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Tests/Support/UI/UITest.h"

#include <gtest/gtest.h>

#include <numbers>

using Pelma::KeyedArchive;
using Pelma::MakeRef;
using Pelma::RefPtr;
using Pelma::Vector3;

namespace
{
class Steps : public Testing::UITest
{
protected:
    // The keys are filled in before the step is constructed, so the step can read them in its
    // constructor. The step gets a plain pointer to the archive, and the fixture keeps a reference
    // so that the archive outlives the steps held by the test bodies.
    template <class Step>
    RefPtr<Step> Make(const std::function<void(KeyedArchive&)>& keys = {})
    {
        auto archive = MakeRef<KeyedArchive>();
        if (keys)
        {
            keys(*archive);
        }
        archives.push_back(archive);
        return MakeRef<Step>(&controller, archive.Get());
    }

    /// Runs a step's frames for this long.
    static void Run(TutorialStep& step, float seconds, float frame = 0.05f)
    {
        // The small tolerance keeps rounding in the sum from adding a frame: 0.15 seconds at 0.05
        // a frame is three updates, not four.
        for (float elapsed = 0.0f; elapsed < seconds - 1e-4f; elapsed += frame)
        {
            step.Update(frame);
        }
    }

    TutorialController controller{nullptr, nullptr, nullptr};
    std::vector<RefPtr<KeyedArchive>> archives;
};

TEST_F(Steps, AWaitCountsDownItsTimeAndOneWithoutTimeIsDoneAtOnce)
{
    const auto untimed = Make<TutorialWaitStep>();
    // This holds even before Start is called.
    EXPECT_TRUE(untimed->IsDone());
    const auto wait = Make<TutorialWaitStep>([](KeyedArchive& keys) { keys.SetFloat("time", 1.0f); });
    wait->Start();
    // Leaves about 0.1 of the second; the three frames after it bring the total to 1.05.
    Run(*wait, 0.9f);
    EXPECT_FALSE(wait->IsDone());
    Run(*wait, 0.15f);
    EXPECT_TRUE(wait->IsDone());
}

TEST_F(Steps, TheCompletionLineStaysAMomentAndAStepMayBeMarkedForACheckpoint)
{
    const auto complete = Make<TutorialCompleteStep>([](KeyedArchive& keys) { keys.SetBool("checkpoint", true); });
    EXPECT_TRUE(complete->IsCheckpoint());
    complete->Start();
    Run(*complete, 1.25f);
    EXPECT_FALSE(complete->IsDone()) << "more than 1.25 seconds";
    // The limit has to be passed, not just reached, so one extra hundredth of a second decides it.
    complete->Update(0.01f);
    EXPECT_TRUE(complete->IsDone());
    EXPECT_FALSE(Make<TutorialWaitStep>()->IsCheckpoint());
}

TEST_F(Steps, MarkersHideWithinFourMetresAheadOfTheVehiclesProgressAlongThePath)
{
    const Vector3 north(0.0f, 1.0f, 0.0f);
    const Vector3 start(0.0f, 0.0f, 0.0f);
    const Vector3 vehicle(3.0f, 10.0f, 5.0f); // off to the side and higher: only the way along the path counts
    // The vehicle's progress along north is 10, whatever its x and z. A marker at 14 is exactly 4
    // ahead and hides, one at 14.01 still shows, and one at 9 is behind, however far to the side.
    EXPECT_FALSE(TutorialMoveStep::IsMarkerAhead(north, start, vehicle, {0.0f, 14.0f, 0.0f})) << "exactly four";
    EXPECT_TRUE(TutorialMoveStep::IsMarkerAhead(north, start, vehicle, {0.0f, 14.01f, 0.0f}));
    EXPECT_FALSE(TutorialMoveStep::IsMarkerAhead(north, start, vehicle, {-20.0f, 9.0f, 0.0f}));
    EXPECT_EQ(TutorialMoveStep::ParseHint("forward"), TutorialMoveStep::HINT_FORWARD);
    EXPECT_EQ(TutorialMoveStep::ParseHint("rotate"), TutorialMoveStep::HINT_ROTATE);
    EXPECT_EQ(TutorialMoveStep::ParseHint("none"), TutorialMoveStep::HINT_NONE);
    // The match is case-sensitive, and an unknown word gives no hint instead of failing.
    EXPECT_EQ(TutorialMoveStep::ParseHint("Forward"), TutorialMoveStep::HINT_NONE);
}

TEST_F(Steps, ALoneMarkerStaysWhereverTheVehicleIsWhileALongerPathGoesAsItIsPassed)
{
    const Vector3 start(0.0f, 0.0f, 0.0f);
    const Vector3 marker(0.0f, 20.0f, 0.0f);
    const Vector3 far(0.0f, 60.0f, 0.0f);
    // For each vehicle position, lone is the answer when the path starts and ends at the marker
    // itself, and onPath the answer when it runs from start to far. The marker stands at 20, so it
    // is 20 ahead, then 3 ahead, then 20 behind.
    const struct
    {
        Vector3 vehicle;
        bool lone;
        bool onPath;
    } cases[] = {
        {start, true, true},
        {{0.0f, 17.0f, 0.0f}, true, false}, // within four metres of it
        {{0.0f, 40.0f, 0.0f}, true, false}, // well past it
    };
    for (const auto& [vehicle, lone, onPath] : cases)
    {
        // Passing the marker as both ends of the path is what makes it a lone one.
        EXPECT_EQ(TutorialMoveStep::IsMarkerShown(marker, marker, start, vehicle, marker), lone) << vehicle.y;
        EXPECT_EQ(TutorialMoveStep::IsMarkerShown(start, far, start, vehicle, marker), onPath) << vehicle.y;
    }
}

TEST_F(Steps, AMoveStepWithoutAMapTargetsTheOriginWithinTenMetres)
{
    const auto move = Make<TutorialMoveStep>([](KeyedArchive& keys) { keys.SetString("circle", "missing.sc2"); });
    move->Start();
    EXPECT_EQ(move->GetTargetPoint(), Vector3());
    // The radius is kept squared: 10 * 10 = 100.
    EXPECT_FLOAT_EQ(move->GetTargetRadiusSquared(), 100.0f);
    EXPECT_TRUE(move->GetPathMarkers().empty());
    move->Finish();
}

TEST_F(Steps, TheKitFliesAlongTheEaseOutCurve)
{
    // The middle row tells the curve from a straight line: at half the time the kit has covered
    // nearly four fifths of the way, not half.
    const struct
    {
        float progress;
        float share;
    } cases[] = {{0.0f, 0.0f}, {0.5f, 0.79625f}, {1.0f, 1.0f}};
    for (const auto& [progress, share] : cases)
    {
        EXPECT_NEAR(TutorialDamagedModulesUberStep::FlightShare(progress), share, 1e-5f) << progress;
    }
}

TEST_F(Steps, WithoutTheKitsSlotTheUberStepShowsNoFlightAndEndsTwoSecondsLater)
{
    const auto uber =
        Make<TutorialDamagedModulesUberStep>([](KeyedArchive& keys) { keys.SetString("part type", "modules"); });
    ASSERT_NE(uber->GetTip(), nullptr);
    uber->Start();
    EXPECT_EQ(uber->GetFlyingIcon(), nullptr);
    EXPECT_FALSE(uber->IsDone());
    // Stops just short of two seconds; the next three frames reach 2.05.
    Run(*uber, 1.9f);
    EXPECT_FALSE(uber->IsDone());
    Run(*uber, 0.15f);
    EXPECT_TRUE(uber->IsDone());
    uber->Finish();
}

TEST_F(Steps, TheHoldTipsButtonsPulseBetweenNothingAndFourFifths)
{
    // The three points fit 0.4 + 0.4 * sin(3t): the sine is 0 at the start, 1 at a sixth of pi and
    // -1 at half of pi.
    EXPECT_NEAR(TutorialHoldTipStep::PulseAlpha(0.0f), 0.4f, 1e-5f);
    EXPECT_NEAR(TutorialHoldTipStep::PulseAlpha(std::numbers::pi_v<float> / 6.0f), 0.8f, 1e-5f);
    EXPECT_NEAR(TutorialHoldTipStep::PulseAlpha(std::numbers::pi_v<float> / 2.0f), 0.0f, 1e-5f);
}

TEST_F(Steps, TheHoldTipEndsOnlyWhenBothButtonsAreHeldForMoreThanHalfASecond)
{
    const auto hold = Make<TutorialHoldTipStep>();
    Pelma::UIControl* content = hold->GetContent();
    ASSERT_NE(content, nullptr);
    // The buttons need a place on the screen and a finished layout before their centres are taken;
    // otherwise the presses below could land beside them.
    screen->AddControl(content);
    content->SetRect(screen->GetRect());
    content->UpdateLayout();
    RunFrames();
    const Pelma::Vector2 one = CentreOf(content->FindByName("button1"));
    const Pelma::Vector2 two = CentreOf(content->FindByName("button2"));

    Press(one, 1);
    Run(*hold, 1.0f);
    EXPECT_FALSE(hold->IsDone()) << "one finger";
    Press(two, 2);
    // Counts 0.3 seconds with both fingers down. Had the lift not cleared them, the 0.45 that
    // follow would make 0.75 and end the step too early.
    Run(*hold, 0.3f);
    Release(one, 1);
    hold->Update(0.05f);
    EXPECT_EQ(hold->GetHoldTime(), 0.0f) << "a finger that lifts starts it over";
    Press(one, 1);
    Run(*hold, 0.45f);
    EXPECT_FALSE(hold->IsDone());
    // Both fingers have now been down for 0.55 seconds since the second press of the first button.
    Run(*hold, 0.1f);
    EXPECT_TRUE(hold->IsDone());
    Release(one, 1);
    Release(two, 2);
}

TEST_F(Steps, AKillStepCountsItsHitsDownAndNeverBelowNothing)
{
    const auto kill =
        Make<TutorialWaitKillTankStep>([](KeyedArchive& keys) { keys.SetInt32("shots count for explode", 3); });
    kill->OnRicochet();
    EXPECT_EQ(kill->GetHitsRemaining(), 3) << "ricochets do not count";
    // One hit more than the three needed, to show that the count stops at 0 and does not go to -1.
    for (int hit = 0; hit < 4; ++hit)
    {
        kill->OnHit();
    }
    EXPECT_EQ(kill->GetHitsRemaining(), 0);
    // Without the key the count starts at 0, and a hit leaves it there.
    const auto never = Make<TutorialWaitKillTankStep>();
    never->OnHit();
    EXPECT_EQ(never->GetHitsRemaining(), 0);
}
} // namespace
