#pragma once

#include "Engine/Sound/SoundClip.h"
#include "Engine/Sound/SoundEvent.h"
#include "Engine/Sound/Voice.h"

#include <optional>

namespace Pelma
{
/// One trigger of an event, from its start to its end. Without a voice it only counts the time.
class Playback
{
public:
    /// Without a clip it has ended at once. A start-up, if any, plays once before the clip.
    Playback(SoundEvent& event, std::shared_ptr<const SoundClip> startup, std::shared_ptr<const SoundClip> clip,
             bool audible);

    SoundEvent& GetEvent() const { return *event; }
    bool HasVoice() const { return voice.has_value(); }
    bool IsStopping() const { return stopping; }
    bool HasEnded() const;

    void Stop(bool force);
    void TakeEventPosition();
    void Advance(float timeElapsed);
    /// Tells the voice how to sound now.
    void Apply(float groupVolume, bool paused);

private:
    RefPtr<SoundEvent> event;
    std::shared_ptr<const SoundClip> startup;
    std::shared_ptr<const SoundClip> clip;
    std::optional<Voice> voice;
    SoundMix mix;
    float secondsPlayed = 0.0f;
    bool stopping = false;
    float fade = 1.0f; ///< falls to 0 after a stop
};
} // namespace Pelma
