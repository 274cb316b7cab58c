/*
 * Checks the animations of an AnimatedObject by moving the time on by hand through
 * AnimationManager::Update and comparing the animated value after each step. Watch writes the
 * start, end and cancel events into one string, so their order is checked together with the
 * values. Animations of one track wait for each other, while those of different tracks advance in
 * the same update.
 */
#include "Engine/Core/Animation/AnimatedObject.h"
#include "Engine/Core/Animation/AnimationManager.h"

#include <gtest/gtest.h>

using namespace Pelma;

namespace
{
struct AnimationTest : testing::Test
{
    /// Records its events as "<name>+" (start), "<name>." (end) and "<name>x" (cancelled).
    Animation* Watch(Animation* animation, const String& name)
    {
        // The name is captured by value, since the handlers run long after Watch has returned.
        animation->AddEvent(Animation::EVENT_ANIMATION_START, [this, name] { events += name + "+"; });
        animation->AddEvent(Animation::EVENT_ANIMATION_END, [this, name] { events += name + "."; });
        animation->AddEvent(Animation::EVENT_ANIMATION_CANCELLED, [this, name] { events += name + "x"; });
        return animation;
    }

    float After(float seconds)
    {
        AnimationManager::Update(seconds);
        return value;
    }

    float value = 0.0f;
    String events;
    RefPtr<AnimatedObject> owner = MakeRef<AnimatedObject>();
};

TEST_F(AnimationTest, OneTrackRunsInTurnAndTracksRunSideBySide)
{
    float other = 0.0f;
    Watch(owner->Animate(&value, 10.0f, 1.0f), "a");
    Watch(owner->Animate(&value, 20.0f, 1.0f), "b");
    owner->Animate(&other, 8.0f, 2.0f, Interpolation::Linear, 100);
    value = 99.0f; // the first has read its start value already

    EXPECT_EQ(After(0.5f), 5.0f);
    EXPECT_EQ(other, 2.0f);
    // The first animation ends in this update, and the quarter of a second left over is not passed
    // on: the second starts from 10 in the next update and stands at 15 after half a second.
    EXPECT_EQ(After(0.75f), 10.0f);
    EXPECT_EQ(After(0.5f), 15.0f);
    EXPECT_EQ(After(0.75f), 20.0f);
    EXPECT_EQ(events, "a+a.b+b.");
    EXPECT_FALSE(owner->IsAnimating());
}

TEST_F(AnimationTest, RepeatsBackAndForthAndEndsOnce)
{
    Animation* pulse = Watch(owner->Animate(&value, 8.0f, 1.0f), "a");
    pulse->SetRepeatCount(2);
    pulse->EnableReverse();

    // There and back together take the one second, so a quarter is half of one way: 4, 8, 4, 0.
    // Two rounds are eight steps, and the ninth shows that the value rests.
    for (const float expected : {4.0f, 8.0f, 4.0f, 0.0f, 4.0f, 8.0f, 4.0f, 0.0f, 0.0f})
    {
        EXPECT_EQ(After(0.25f), expected);
    }
    EXPECT_EQ(events, "a+a.");
}

TEST_F(AnimationTest, AnEmptyOneEndsInItsFirstUpdateAndAnEndlessOneNever)
{
    Watch(owner->Animate(&value, 3.0f, 0.0f), "a");
    Watch(owner->WaitAnimation(1.0f, 1), "b")->SetRepeatCount(Animation::kRepeatForever);
    // Even an animation without length sets its value in an update and not when it is made.
    EXPECT_EQ(value, 0.0f);

    EXPECT_EQ(After(1000.0f), 3.0f);
    EXPECT_EQ(events, "a+a.b+");
    EXPECT_TRUE(owner->IsAnimating(1));
}

TEST_F(AnimationTest, StoppingLeavesTheValueAndNeverRaisesTheEnd)
{
    Animation* first = Watch(owner->Animate(&value, 10.0f, 1.0f), "a");
    Watch(owner->Animate(&value, 7.0f, 1.0f), "b");
    Watch(owner->WaitAnimation(1.0f), "c");

    After(0.5f);
    first->Stop();
    // The first stopped at 5, and the second starts from there: halfway from 5 to 7 is 6.
    EXPECT_EQ(After(0.5f), 6.0f);
    owner->StopAnimations();
    EXPECT_EQ(After(5.0f), 6.0f);
    // The third was still waiting its turn, so it is cancelled without ever having started.
    EXPECT_EQ(events, "a+axb+bxcx");
}

TEST_F(AnimationTest, AnEndHandlerMayStopStartAndReleaseTheOwner)
{
    const WeakPtr<AnimatedObject> watched(owner.Get());
    // The handler cancels the other track, adds a new animation and then drops the last reference
    // to the owner, all inside the update that called it. The new animation goes with its owner,
    // so the value stays 0 and "b" leaves no event.
    owner->WaitAnimation(1.0f)->AddEvent(Animation::EVENT_ANIMATION_END, [this] {
        owner->StopAnimations();
        Watch(owner->Animate(&value, 1.0f, 0.0f), "b");
        owner = nullptr;
    });
    Watch(owner->WaitAnimation(1.0f, 1), "a");

    After(2.0f);
    EXPECT_FALSE(watched);
    EXPECT_EQ(After(2.0f), 0.0f);
    EXPECT_EQ(events, "ax");
}

TEST(Interpolation, EveryCurveRunsFromZeroToOne)
{
    for (int32 id = Interpolation::Linear; id <= Interpolation::EasyInEasyOut; ++id)
    {
        const auto type = static_cast<Interpolation::FuncType>(id);
        // Times outside 0 to 1 are held at the ends of the curve.
        EXPECT_NEAR(Interpolation::Evaluate(type, -1.0f), 0.0f, 1e-5f) << id;
        EXPECT_NEAR(Interpolation::Evaluate(type, 2.0f), 1.0f, 1e-5f) << id;
    }
    EXPECT_NEAR(Interpolation::Evaluate(Interpolation::EaseIn, 0.5f), 0.20375f, 1e-5f);
    EXPECT_NEAR(Interpolation::Evaluate(Interpolation::EaseOut, 0.5f), 0.79625f, 1e-5f);
    EXPECT_NEAR(Interpolation::Evaluate(Interpolation::EaseInEaseOut, 0.25f), 0.17875f, 1e-5f);
}
} // namespace
