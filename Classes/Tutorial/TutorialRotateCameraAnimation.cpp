/*
 * Shows a swipe by queueing timed animations on the hand, circle, arrow and tail pictures.
 * StartAnimation resets all four and queues one pass; the end of the hand's lift calls
 * OnAnimationEnded, which starts the next pass or reports the end. The trailing number of an
 * animation call is its track: steps on one track follow each other, while separate tracks run
 * side by side, so the waits have to add up across pictures.
 */
#include "Classes/Tutorial/TutorialRotateCameraAnimation.h"

#include "Engine/Core/Animation/Animation.h"
#include "Engine/Render/2D/SpriteDrawState.h"
#include "Engine/UI/UIControlBackground.h"

using namespace Pelma;

namespace
{
// A swipe to the right, in the animation's own coordinates.
constexpr Vector2 kA{530.0f, 410.0f};
constexpr Vector2 kB{530.0f, 400.0f};
constexpr Vector2 kC{830.0f, 400.0f};
constexpr Vector2 kD{830.0f, 410.0f};
// The pictures turn about these points of theirs.
constexpr float kArrowPivotX = 72.0f;
constexpr float kArrowPivotY = 32.0f;
constexpr float kHandPivotX = 70.0f;
// The tail starts a little behind the finger and ends a little behind the arrow's head.
constexpr float kTailStartGap = 25.0f;
constexpr float kTailEndGap = 18.0f;
constexpr float kTailEndGapMirrored = 17.0f;
/// The hand fades out over the lift.
constexpr float kHandFadeDelay = 1.7f;
} // namespace

TutorialRotateCameraAnimation::TutorialRotateCameraAnimation(const Rect& rect, bool mirrored)
    : TutorialControlAnimation(rect)
    , mirrored(mirrored)
{
    SetName("tutorialSwipe");
    if (mirrored)
    {
        // The hand is left out, so it keeps its look in both directions.
        for (UIControl* picture : {arrow.Get(), circle.Get(), tail.Get()})
        {
            picture->GetBackground()->SetModification(ESM_HFLIP);
        }
    }
    StartAnimation();
}

TutorialRotateCameraAnimation::Path TutorialRotateCameraAnimation::GetPath(bool mirrored)
{
    // Mirrored, the same points are walked backwards: the hand presses at x = 830 and slides to
    // 530.
    return mirrored ? Path{kD, kC, kB, kA} : Path{kA, kB, kC, kD};
}

void TutorialRotateCameraAnimation::StartAnimation()
{
    for (UIControl* picture : {hand.Get(), circle.Get(), arrow.Get(), tail.Get()})
    {
        // Clears what is left of an earlier pass, which would otherwise run on alongside the new
        // queue.
        picture->StopAnimations();
    }
    const Path path = GetPath(mirrored);
    // A flipped picture needs its pivot counted from the other side: in one 100 wide, 72 becomes
    // 28.
    const auto pivotX = [this](const UIControl* picture, float x) { return mirrored ? picture->GetSize().x - x : x; };
    tail->SetPivotPoint({pivotX(tail.Get(), 0.0f), tail->GetSize().y * 0.5f});
    circle->SetPivotPoint(circle->GetSize() * 0.5f);
    arrow->SetPivotPoint({pivotX(arrow.Get(), kArrowPivotX), kArrowPivotY});
    hand->SetPivotPoint({pivotX(hand.Get(), kHandPivotX), 0.0f});

    hand->SetPosition(path.start);
    hand->SetVisible(true);
    hand->GetBackground()->SetColor(Color::Transparent);
    hand->ColorAnimation(Color::White, FADE_IN, Interpolation::Linear, 3);
    hand->PositionAnimation(path.press, PRESS, Interpolation::Linear, 1);
    hand->PositionAnimation(path.slid, SLIDE, Interpolation::Linear, 1);
    Animation* lift = hand->PositionAnimation(path.lift, LIFT, Interpolation::Linear, 1);
    // The wait of 1.7 equals PRESS + SLIDE (0.2 + 1.5), so the fade starts with the lift and both
    // end at 1.9 seconds. A change to either duration needs the same change in the wait.
    hand->WaitAnimation(kHandFadeDelay, 2);
    hand->ColorAnimation(Color::Transparent, LIFT, Interpolation::Linear, 2);

    circle->SetPosition(path.press);
    circle->SetVisible(false);
    circle->GetBackground()->SetColor(Color::White);
    circle->SetScale({1.0f, 1.0f});
    circle->WaitAnimation(PRESS, 1);
    circle->VisibleAnimation(true, 1);
    circle->ScaleAnimation({RIPPLE_SCALE, RIPPLE_SCALE}, RIPPLE, Interpolation::Linear, 1);
    // The same wait as on track 1, so the ring fades while it grows to three times its size, from
    // 0.2 to 0.7 seconds.
    circle->WaitAnimation(PRESS, 2);
    circle->ColorAnimation(Color::Transparent, RIPPLE, Interpolation::Linear, 2);

    arrow->SetPosition(path.press);
    arrow->SetVisible(false);
    arrow->WaitAnimation(PRESS, 1);
    arrow->VisibleAnimation(true, 1);
    arrow->PositionAnimation(path.slid, SLIDE, Interpolation::Linear, 1);
    // Keeps the arrow in place during the lift, so it vanishes when the hand is gone, at 1.9
    // seconds.
    arrow->WaitAnimation(LIFT, 1);
    arrow->VisibleAnimation(false, 1);

    const float tailWidth = tail->GetSize().x;
    const float startScale = -1.0f / (path.press.x - path.slid.x + tailWidth);
    tail->SetScale({startScale, 1.0f});
    // Starts behind the press point as seen along the swipe: x = 530 - 25 = 505, or 830 + 25 = 855
    // when mirrored.
    tail->SetPosition({path.press.x + (mirrored ? kTailStartGap : -kTailStartGap), path.press.y});
    tail->SetVisible(false);
    tail->WaitAnimation(PRESS, 1);
    tail->VisibleAnimation(true, 1);
    // The negative x scale draws the picture flipped about its pivot, and it reaches full width as
    // the slide ends.
    tail->ScaleAnimation({-1.0f, 1.0f}, SLIDE, Interpolation::Linear, 1);
    tail->WaitAnimation(LIFT, 1);
    tail->VisibleAnimation(false, 1);
    tail->WaitAnimation(PRESS, 2);
    // Moves on its own track during the stretching, to x = 830 - 18 = 812, or 530 + 17 = 547 when
    // mirrored.
    tail->PositionAnimation({path.slid.x + (mirrored ? kTailEndGapMirrored : -kTailEndGap), path.slid.y}, SLIDE,
                            Interpolation::Linear, 2);

    // The lift is a new animation in each pass, so the handler has to be attached each time.
    lift->AddEvent(Animation::EVENT_ANIMATION_END, {this, &TutorialRotateCameraAnimation::OnAnimationEnded});
}

void TutorialRotateCameraAnimation::OnAnimationEnded(BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    // Counting from zero, the first two endings start another pass and the third one finishes.
    if (finishedPhases++ < PHASES - 1)
    {
        StartAnimation();
    }
    else
    {
        FireFinished();
    }
}
