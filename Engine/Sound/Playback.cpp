/*
 * Follows one trigger of a sound event through time. `Advance` moves the clock, the fade and the
 * gliding mix; `Apply` then combines the mix with the group's and the event's volume and hands it
 * to the voice, if there is one. `Stop` either ends the playback at once or lets later calls of
 * `Advance` fade it out.
 */
#include "Engine/Sound/Playback.h"

#include <algorithm>
#include <cmath>

namespace Pelma
{
namespace
{
/// After this many time constants 5% of a change is left.
constexpr float kTimeConstantsPerGlide = 3.0f;
} // namespace

Playback::Playback(SoundEvent& event, std::shared_ptr<const SoundClip> startup, std::shared_ptr<const SoundClip> clip,
                   bool audible)
    : event(&event)
    , startup(std::move(startup))
    , clip(std::move(clip))
    , mix(event.GetDefinition().GetMix(event))
{
    // `this->` matters: the parameter of the same name has already been moved from.
    if (this->clip && audible)
    {
        voice.emplace(this->startup.get(), *this->clip, event.GetDefinition());
        TakeEventPosition();
    }
}

bool Playback::HasEnded() const
{
    if (!clip || fade <= 0.0f)
    {
        return true;
    }
    const float startupSeconds = startup ? startup->GetSeconds() : 0.0f;
    return voice ? voice->HasEnded()
                 : !event->GetDefinition().loops && secondsPlayed >= startupSeconds + clip->GetSeconds();
}

void Playback::Stop(bool force)
{
    stopping = true;
    // Without a fade time the stop is immediate, which also keeps `Advance` from dividing by zero.
    if (force || event->GetDefinition().fadeSeconds <= 0.0f)
    {
        fade = 0.0f;
        voice.reset();
    }
}

void Playback::TakeEventPosition()
{
    if (voice)
    {
        voice->SetPlace(event->GetPosition(), event->GetVelocity());
    }
}

void Playback::Advance(float timeElapsed)
{
    const SoundDefinition& definition = event->GetDefinition();
    // Counted in seconds of the clip, not of the clock: at pitch 2, half a second uses up one
    // second of sound.
    secondsPlayed += timeElapsed * mix.pitch;
    if (voice)
    {
        voice->Update();
    }
    if (stopping)
    {
        // What fades out keeps its mix: the parameters may already be those of the next trigger.
        fade = fade > 0.0f ? fade - timeElapsed / definition.fadeSeconds : 0.0f;
        return;
    }

    const SoundMix wanted = definition.GetMix(*event);
    // The exponential makes the glide independent of the frame rate. With a glide of 0.3 s, a step
    // of 0.1 s covers 1 - e^-1, about 63% of the remaining distance.
    const float share = definition.glideSeconds > 0.0f
                            ? 1.0f - std::exp(-kTimeConstantsPerGlide * timeElapsed / definition.glideSeconds)
                            : 1.0f;
    for (float SoundMix::* value : {&SoundMix::volume, &SoundMix::pitch, &SoundMix::treble, &SoundMix::pan})
    {
        mix.*value = std::lerp(mix.*value, wanted.*value, share);
    }
}

void Playback::Apply(float groupVolume, bool paused)
{
    if (voice)
    {
        SoundMix heard = mix;
        // The last step of a fade can overshoot below 0, and a volume must not be negative.
        heard.volume *= groupVolume * event->GetVolume() * std::max(fade, 0.0f);
        voice->SetMix(heard);
        voice->SetPaused(paused);
    }
}
} // namespace Pelma
