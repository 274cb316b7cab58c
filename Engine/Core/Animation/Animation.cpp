/*
 * Moves an animation through Idle, Queued and Playing, and turns elapsed time into a curve value.
 * `Start` queues it with its owner, which calls `Begin` once the track is free; `Advance` then
 * feeds it time until its cycles are done. The natural end and `Stop` both pass through `Finish`,
 * which hands the track to the next in line.
 */
#include "Engine/Core/Animation/Animation.h"

#include "Engine/Core/Animation/AnimatedObject.h"
#include "Engine/Core/Animation/AnimationManager.h"
#include "Engine/Core/Base/KeepAlive.h"

#include <cmath>

namespace Pelma
{
Animation::Animation(AnimatedObject* owner, float seconds, Interpolation::FuncType interpolation)
    : timeLength(seconds)
    , owner(owner)
    , curve(Interpolation::GetFunction(interpolation))
{
}

void Animation::Reset()
{
    time = 0.0f;
    normalizedTime = 0.0f;
    cyclesDone = 0;
    timeIsUp = false;
}

void Animation::Start(int32 newTrack)
{
    if (state != State::Idle || !owner)
    {
        return;
    }
    Reset();
    track = newTrack;
    state = State::Queued;
    owner->animations.push_back(this);
    owner->BeginNextOn(track);
}

void Animation::Stop()
{
    if (state != State::Idle)
    {
        Finish(EVENT_ANIMATION_CANCELLED);
    }
}

void Animation::Pause(bool pause)
{
    paused = pause;
}

void Animation::Update(float timeElapsed)
{
    time += timeElapsed;
    if (time >= timeLength)
    {
        const bool hasLength = timeLength > 0.0f;
        if (hasLength && repeatCount != kRepeatForever)
        {
            // With a length of 2 and 3 repeats, a step that brings `time` to 4.5 adds 2 cycles and
            // leaves 0.5 of the third. The cap at `repeatCount` keeps a very long step from
            // overflowing the cast.
            cyclesDone += static_cast<int32>(std::fmin(time / timeLength, static_cast<float>(repeatCount)));
        }
        timeIsUp = repeatCount != kRepeatForever && (!hasLength || cyclesDone >= repeatCount);
        time = hasLength && !timeIsUp ? std::fmod(time, timeLength) : std::fmax(timeLength, 0.0f);
    }

    const float fraction = time < timeLength ? time / timeLength : 1.0f;
    // Back and forth, a fraction of 0.25 gives 0.5, 0.5 gives 1 and 1 gives 0.
    normalizedTime = curve(backAndForth ? 1.0f - std::abs(1.0f - 2.0f * fraction) : fraction);
}

void Animation::Begin()
{
    const RefPtr self(this);
    state = State::Playing;
    startAnnounced = false;
    AnimationManager::Add(this);
    OnStart();
}

void Animation::Advance(float timeElapsed)
{
    if (paused || !owner)
    {
        return;
    }

    const KeepAlive heldOwner(owner.Get());
    if (!std::exchange(startAnnounced, true))
    {
        Raise(EVENT_ANIMATION_START);
    }
    if (IsPlaying())
    {
        Update(timeElapsed);
    }
    if (IsPlaying() && timeIsUp)
    {
        Finish(EVENT_ANIMATION_END);
    }
}

void Animation::Finish(eEvent event)
{
    const KeepAlive heldOwner(owner.Get());
    // Erasing it from the owner's list may drop the last other reference, and the steps after that
    // still use the object.
    const RefPtr self(this);
    const int32 freedTrack = track;

    // Detached before the handlers run, so that one of them may start it again, even on another
    // track; hence the saved `freedTrack`.
    state = State::Idle;
    AnimationManager::Remove(this);
    if (owner)
    {
        std::erase(owner->animations, self);
    }

    OnStop();
    Raise(event);

    if (owner)
    {
        owner->BeginNextOn(freedTrack);
    }
    if (owner && event == EVENT_ANIMATION_END && !owner->IsAnimating())
    {
        owner->OnAllAnimationsFinished();
    }
}

void Animation::Raise(eEvent event)
{
    if (AnimatedObject* livingOwner = owner.Get())
    {
        PerformEventWithData(event, livingOwner, livingOwner);
    }
}
} // namespace Pelma
