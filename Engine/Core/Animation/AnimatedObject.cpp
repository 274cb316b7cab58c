#include "Engine/Core/Animation/AnimatedObject.h"

#include "Engine/Core/Animation/AnimationManager.h"

#include <algorithm>

namespace Pelma
{
namespace
{
class StepAnimation final : public Animation
{
public:
    StepAnimation(AnimatedObject* owner, Function<void()> step)
        : Animation(owner, 0.0f)
        , step(std::move(step))
    {
    }

    void Update(float timeElapsed) override
    {
        Animation::Update(timeElapsed);
        step();
    }

private:
    Function<void()> step;
};

auto IsOn(int32 track)
{
    return [track](const RefPtr<Animation>& animation) {
        return track == AnimatedObject::kAllTracks || animation->GetTrack() == track;
    };
}
} // namespace

AnimatedObject::AnimatedObject(const AnimatedObject& other)
    : BaseObject(other)
{
}

AnimatedObject::~AnimatedObject()
{
    // No event is raised for a dead owner. One that is a plain member has had no last release to mark it so.
    for (const RefPtr<Animation>& animation : animations)
    {
        animation->owner = nullptr;
    }
    StopAnimations();
}

Animation* AnimatedObject::WaitAnimation(float seconds, int32 track)
{
    return StartAnimation(MakeRef<Animation>(this, seconds), track);
}

Animation* AnimatedObject::CallAnimation(Function<void()> step, int32 track)
{
    return StartAnimation(MakeRef<StepAnimation>(this, std::move(step)), track);
}

Animation* AnimatedObject::StartAnimation(const RefPtr<Animation>& animation, int32 track)
{
    animation->Start(track);
    if (animation->state == Animation::State::Idle)
    {
        // It did not start, or stopped itself at once. The caller still gets something to add handlers to.
        lastRefused = animation;
    }
    return animation.Get();
}

void AnimatedObject::StopAnimations(int32 track)
{
    // All are taken off first: a handler may start new ones, or destroy this object.
    Vector<RefPtr<Animation>> stopped;
    for (const RefPtr<Animation>& animation : animations)
    {
        if (IsOn(track)(animation) && animation->state != Animation::State::Idle)
        {
            animation->state = Animation::State::Idle;
            AnimationManager::Remove(animation.Get());
            stopped.push_back(animation);
        }
    }
    std::erase_if(animations, IsOn(track));

    for (const RefPtr<Animation>& animation : stopped)
    {
        animation->OnCancel();
        animation->Raise(Animation::EVENT_ANIMATION_CANCELLED);
    }
}

bool AnimatedObject::IsAnimating(int32 track) const
{
    return std::any_of(animations.begin(), animations.end(), IsOn(track));
}

Animation* AnimatedObject::FindPlayingAnimation(int32 track) const
{
    for (const RefPtr<Animation>& animation : animations)
    {
        if (IsOn(track)(animation) && animation->IsPlaying())
        {
            return animation.Get();
        }
    }
    return nullptr;
}

void AnimatedObject::BeginNextOn(int32 track)
{
    const auto first = std::find_if(animations.begin(), animations.end(),
                                    [track](const RefPtr<Animation>& animation) { return animation->track == track; });
    if (first != animations.end() && !(*first)->IsPlaying())
    {
        (*first)->Begin();
    }
}
} // namespace Pelma
