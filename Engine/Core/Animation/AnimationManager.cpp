/*
 * Keeps one shared list of the playing animations, filled and emptied by the animations themselves
 * and their owners, and advances it once per frame.
 */
#include "Engine/Core/Animation/AnimationManager.h"

#include "Engine/Core/Animation/AnimatedObject.h"
#include "Engine/Core/Base/Immortal.h"

namespace Pelma
{
namespace
{
struct Playlist
{
    Vector<Animation*> playing; // owned by their objects
    uint64 frame = 0;
};

/// Handlers start and stop animations, so the list is walked as a copy.
Vector<RefPtr<Animation>> Snapshot()
{
    const Vector<Animation*>& playing = Immortal<Playlist>().playing;
    return {playing.begin(), playing.end()};
}
} // namespace

void AnimationManager::Update(float timeElapsed)
{
    const uint64 frame = ++Immortal<Playlist>().frame;
    for (const RefPtr<Animation>& animation : Snapshot())
    {
        // An earlier handler may have stopped this one, or stopped it and begun it again; a begun
        // one gets its first time step in the next frame.
        if (animation->IsPlaying() && animation->beganInFrame != frame)
        {
            animation->Advance(timeElapsed);
        }
    }
}

void AnimationManager::StopAllAnimations()
{
    for (const RefPtr<Animation>& animation : Snapshot())
    {
        // Stopping an owner takes its other animations off too, so later entries of the copy may
        // no longer be playing.
        if (animation->IsPlaying() && animation->GetOwner() != nullptr)
        {
            animation->GetOwner()->StopAnimations();
        }
    }
}

void AnimationManager::Add(Animation* playing)
{
    Playlist& playlist = Immortal<Playlist>();
    playing->beganInFrame = playlist.frame;
    playlist.playing.push_back(playing);
}

void AnimationManager::Remove(Animation* playing)
{
    std::erase(Immortal<Playlist>().playing, playing);
}
} // namespace Pelma
