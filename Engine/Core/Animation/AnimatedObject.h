#pragma once

#include "Engine/Core/Animation/LinearAnimation.h"
#include "Engine/Core/Base/Function.h"

#include <type_traits>

namespace Pelma
{
/// Owns animations. Those on one track run one after another, and tracks run side by side.
/// They do not keep their owner alive: its death cancels them.
class AnimatedObject : public BaseObject
{
public:
    static constexpr int32 kAllTracks = -1;

    AnimatedObject() = default;
    /// A copy has no animations.
    AnimatedObject(const AnimatedObject& other);
    AnimatedObject& operator=(const AnimatedObject&) = delete;
    ~AnimatedObject() override;

    /// Each of these starts an animation on a track and lends it out until it has ended.
    template <class T>
    Animation* Animate(T* variable, const std::type_identity_t<T>& endValue, float seconds,
                       Interpolation::FuncType interpolation = Interpolation::Linear, int32 track = 0)
    {
        return StartAnimation(MakeRef<LinearAnimation<T>>(this, variable, endValue, seconds, interpolation), track);
    }

    Animation* WaitAnimation(float seconds, int32 track = 0);
    /// An instant step, taken in its turn on the track and never inside this call.
    Animation* CallAnimation(Function<void()> step, int32 track = 0);
    Animation* StartAnimation(const RefPtr<Animation>& animation, int32 track = 0);

    /// Drops running and queued animations, and leaves values where they are.
    void StopAnimations(int32 track = kAllTracks);
    bool IsAnimating(int32 track = kAllTracks) const;
    Animation* FindPlayingAnimation(int32 track = kAllTracks) const;

    /// When an animation has ended and no other is left.
    virtual void OnAllAnimationsFinished() {}

private:
    friend class Animation;

    void BeginNextOn(int32 track);

    Vector<RefPtr<Animation>> animations; // in the order they were started
    RefPtr<Animation> lastRefused;
};
} // namespace Pelma
