#pragma once

#include "Engine/Core/Math/Vector3.h"
#include "Engine/Sound/SoundDefinition.h"

namespace Pelma
{
class SoundClip;

/// A clip on its way to the device. It begins paused, and the clip must outlive it.
class Voice
{
public:
    Voice(const SoundClip& clip, const SoundDefinition& definition);
    /// Plays `startup` once, then `clip` as the definition says.
    Voice(const SoundClip* startup, const SoundClip& clip, const SoundDefinition& definition);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void SetMix(const SoundMix& mix);
    /// Ignored unless the sound has a place in the scene.
    void SetPlace(const Vector3& position, const Vector3& velocity);
    void SetPaused(bool paused);
    bool HasEnded() const;
    /// Lets the clip loop once the start-up has been heard.
    void Update();

private:
    int GetState() const;

    const bool placed;
    const bool loops;
    bool startingUp = false;
    uint32 source = 0;
    uint32 filter = 0;
};
} // namespace Pelma
