/*
 * Supplies three animations that change a control's sprite frame, its order among its siblings and
 * its position. The sprite animation walks a list of end times, the reordering happens once at the
 * start, and the flight evaluates a curve on each update. The control must be given at
 * construction.
 */
#include "Classes/Lobby/Quests/BattleResults/BattleResultsQuestsAnimations.h"

#include "Engine/UI/UIControl.h"

using namespace Pelma;

SpriteBgFrameAnimation::SpriteBgFrameAnimation(UIControl* control, Interpolation::FuncType interpolation)
    : Animation(control, 0.0f, interpolation)
    , control(control)
{
}

void SpriteBgFrameAnimation::AddFrame(int frame, float step)
{
    // Times are running totals: two steps of 0.03 are stored as 0.03 and 0.06. The length grows
    // along with them, so frames belong in before the start.
    timeLength += step;
    frames.push_back({frame, timeLength});
}

void SpriteBgFrameAnimation::Show(int entry)
{
    // After the last step the index equals the number of frames; nothing is set then, and the last
    // picture stays.
    if (entry >= 0 && entry < static_cast<int>(frames.size()))
    {
        control->SetSpriteFrame(frames[static_cast<size_t>(entry)].frame);
    }
}

void SpriteBgFrameAnimation::OnStart()
{
    index = 0;
    Show(index);
}

void SpriteBgFrameAnimation::Update(float timeElapsed)
{
    Animation::Update(timeElapsed);
    // One frame a call at most, so that a slow frame does not skip the picture of the step it jumps.
    if (index < static_cast<int>(frames.size()) && time > frames[static_cast<size_t>(index)].time)
    {
        ++index;
        Show(index);
    }
}

BringToFrontAnimation::BringToFrontAnimation(UIControl* control)
    : Animation(control, 0.0f)
    , control(control)
{
}

void BringToFrontAnimation::OnStart()
{
    if (UIControl* parent = control->GetParent())
    {
        parent->BringChildFront(control);
    }
}

FlyAnimation::FlyAnimation(UIControl* control, const Vector2& target, float seconds)
    : Animation(control, seconds, Interpolation::EaseIn)
    , control(control)
{
    const Vector2 start = control->GetPosition();
    const float across = target.x - start.x;
    // From (0, 1000) to (100, 800) the points are (0, 1000), (50, 400), (90, 400) and (100, 800):
    // y grows downwards.
    path = {start, Vector2(start.x + across * 0.5f, target.y - kRise),
            Vector2(start.x + across * 0.9f, target.y - kRise), target};
}

Vector2 FlyAnimation::PointAt(float share) const
{
    // The weights add up to 1. Share 0 gives the start, share 1 the target, and 0.5 weighs the
    // four points 1/8, 3/8, 3/8 and 1/8.
    const float rest = 1.0f - share;
    return path[0] * (rest * rest * rest) + path[1] * (3.0f * rest * rest * share) +
           path[2] * (3.0f * rest * share * share) + path[3] * (share * share * share);
}

void FlyAnimation::Update(float timeElapsed)
{
    // The base goes first, because it brings `normalizedTime` up to date.
    Animation::Update(timeElapsed);
    control->SetPosition(PointAt(normalizedTime));
}
