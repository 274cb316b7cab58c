#pragma once

#include "Engine/Core/Animation/Interpolation.h"
#include "Engine/Core/Base/EventDispatcher.h"

namespace Pelma
{
class AnimatedObject;

/// Something that happens to an `AnimatedObject` over time. A plain one changes nothing and serves as a delay.
/// `MakeRef<Animation>(owner, seconds)->Start(track)` is enough: the engine holds it until it has ended or is stopped.
/// Event handlers get the owner as their caller and, as an `AnimatedObject*`, as their caller data.
class Animation : public EventDispatcher
{
public:
    enum eEvent
    {
        /// With the first update after its turn has come.
        EVENT_ANIMATION_START = 1,
        /// After the last cycle; never after a stop.
        EVENT_ANIMATION_END = 2,
        EVENT_ANIMATION_CANCELLED = 3,
    };

    static constexpr int32 kRepeatForever = -1;

    Animation(AnimatedObject* owner, float seconds, Interpolation::FuncType interpolation = Interpolation::Linear);

    /// Rewinds to the start of the first cycle.
    virtual void Reset();
    /// Begins at once when the owner's track is free, and otherwise after those queued on it. Never ends in this call.
    virtual void Start(int32 track = 0);
    /// Leaves values where they are, and lets the next on the track begin.
    virtual void Stop();
    virtual void Pause(bool pause);
    /// Advances the time. An override calls it first, then reads `normalizedTime`.
    virtual void Update(float timeElapsed);

    /// When its turn has come: the place to read start values.
    virtual void OnStart() {}
    /// After the last update, and from `Stop`.
    virtual void OnStop() {}
    /// From `StopAnimations` and when the owner dies.
    virtual void OnCancel() {}

    /// The number of cycles in all, or `kRepeatForever`.
    void SetRepeatCount(int32 count) { repeatCount = count; }
    /// Back and forth: the first half of each cycle runs to the target, the second half back.
    void EnableReverse() { backAndForth = true; }
    void SetCurve(Interpolation::Curve newCurve) { curve = newCurve; }
    void SetTagId(int32 newTag) { tag = newTag; }
    int32 GetTagId() const { return tag; }

    /// Null once it has died.
    AnimatedObject* GetOwner() const { return owner.Get(); }
    int32 GetTrack() const { return track; }
    /// Begun, and neither ended nor stopped.
    bool IsPlaying() const { return state == State::Playing; }

protected:
    /// Seconds into the current cycle.
    float time = 0.0f;
    float timeLength;
    /// The curve's value at `time`.
    float normalizedTime = 0.0f;

private:
    friend class AnimatedObject;
    friend class AnimationManager;

    enum class State : uint8
    {
        Idle,
        Queued,
        Playing,
    };

    void Begin();
    void Advance(float timeElapsed);
    void Finish(eEvent event);
    void Raise(eEvent event);

    WeakPtr<AnimatedObject> owner;
    Interpolation::Curve curve;
    State state = State::Idle;
    int32 track = 0;
    int32 tag = 0;
    int32 repeatCount = 1;
    int32 cyclesDone = 0;
    uint64 beganInFrame = 0;
    bool backAndForth = false;
    bool paused = false;
    bool startAnnounced = false;
    bool timeIsUp = false;
};
} // namespace Pelma
