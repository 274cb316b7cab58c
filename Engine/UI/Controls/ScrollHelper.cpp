#include "Engine/UI/Controls/ScrollHelper.h"

#include "Engine/Core/Animation/Interpolation.h"

#include <algorithm>
#include <cmath>

namespace Pelma
{
namespace
{
/// The finger's speed at letting go is its average over this time, so a pause before it means no flick.
constexpr float kFlickWindow = 0.1f;
// In units a second.
constexpr float kMaxSpeed = 6000;
constexpr float kNoticeableSpeed = 60;
constexpr float kRestingSpeed = 10;
// Past an end: the times in which the speed, and then the distance, fall to about a third.
constexpr float kBrakeTime = 0.03f;
constexpr float kSpringTime = 0.09f;
constexpr float kRestingDistance = 0.5f;
} // namespace

float ScrollHelper::GetEndPosition() const
{
    return std::min(viewSize - elementSize, 0.0f);
}

void ScrollHelper::SetPosition(float newPosition)
{
    position = newPosition;
    speed = 0;
    glide.reset();
    recentMoves.clear();
}

void ScrollHelper::ScrollToPosition(float target, float seconds)
{
    SetPosition(seconds > 0 ? position : target);
    if (seconds > 0)
    {
        glide = Glide{position, target, seconds};
    }
}

bool ScrollHelper::IsCoasting() const
{
    return std::abs(speed) > kNoticeableSpeed;
}

float ScrollHelper::GetPosition(float dragDelta, float timeElapsed, bool fingerDown)
{
    // A resting finger does not stop a glide: it is often the tap that started it.
    if (dragDelta != 0 || (fingerDown && !glide))
    {
        FollowFinger(dragDelta, timeElapsed);
    }
    else if (glide)
    {
        AdvanceGlide(timeElapsed);
    }
    else
    {
        LetGo();
        Coast(timeElapsed);
    }
    return position;
}

float ScrollHelper::GetOvershoot() const
{
    return position - std::clamp(position, GetEndPosition(), 0.0f);
}

void ScrollHelper::FollowFinger(float dragDelta, float timeElapsed)
{
    speed = 0;
    glide.reset();

    if (dragDelta != 0)
    {
        // Where the content would be if the ends did not hold it back.
        const float overshoot = GetOvershoot();
        position += dragDelta + (borderMoveShare > 0 ? overshoot / borderMoveShare : 0) - overshoot;
        position -= GetOvershoot() * (1 - borderMoveShare);
    }

    recentMoves.push_back({dragDelta, timeElapsed});
    float age = 0;
    for (const Move& move : recentMoves)
    {
        age += move.seconds;
    }
    while (age - recentMoves.front().seconds >= kFlickWindow)
    {
        age -= recentMoves.front().seconds;
        recentMoves.pop_front();
    }
}

void ScrollHelper::LetGo()
{
    Move total{0, 0};
    for (const Move& move : recentMoves)
    {
        total.distance += move.distance;
        total.seconds += move.seconds;
    }
    recentMoves.clear();

    if (total.seconds > 0 && GetOvershoot() == 0)
    {
        speed = std::clamp(total.distance / total.seconds, -kMaxSpeed, kMaxSpeed);
    }
}

void ScrollHelper::AdvanceGlide(float timeElapsed)
{
    glide->elapsed += timeElapsed;
    const float way = Interpolation::Evaluate(Interpolation::EaseOut, glide->elapsed / glide->duration);
    position = glide->from + (glide->to - glide->from) * way;
    if (glide->elapsed >= glide->duration)
    {
        SetPosition(glide->to);
    }
}

void ScrollHelper::Coast(float timeElapsed)
{
    const float overshoot = GetOvershoot();
    if (speed != 0)
    {
        const float decayTime = overshoot == 0 ? std::max(slowDownTime, kBrakeTime) : kBrakeTime;
        const float decay = std::exp(-timeElapsed / decayTime);
        position += speed * decayTime * (1 - decay);
        speed *= decay;
        if (std::abs(speed) < (overshoot == 0 ? kRestingSpeed : kNoticeableSpeed))
        {
            speed = 0;
        }
    }
    else if (overshoot != 0)
    {
        const float rest = overshoot * std::exp(-timeElapsed / kSpringTime);
        position = std::clamp(position, GetEndPosition(), 0.0f) + (std::abs(rest) < kRestingDistance ? 0 : rest);
    }
}
} // namespace Pelma
