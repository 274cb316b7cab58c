#include "Engine/Sound/Voice.h"

#include "Engine/Sound/SoundClip.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Pelma
{
namespace
{
/// This far from straight ahead, OpenAL's stereo mix has left the other speaker.
constexpr float kFullPanAngle = std::numbers::pi_v<float> / 3;
} // namespace

Voice::Voice(const SoundClip& clip, const SoundDefinition& definition)
    : Voice(nullptr, clip, definition)
{
}

Voice::Voice(const SoundClip* startup, const SoundClip& clip, const SoundDefinition& definition)
    : placed(definition.range > 0.0f)
    , loops(definition.loops)
    , startingUp(startup != nullptr)
{
    alGenSources(1, &source);
    if (startingUp)
    {
        // Queued, the two follow each other without a gap; the source may loop only once the first is done.
        const ALuint buffers[] = {startup->GetBuffer(), clip.GetBuffer()};
        alSourceQueueBuffers(source, 2, buffers);
        alSourcei(source, AL_LOOPING, AL_FALSE);
    }
    else
    {
        alSourcei(source, AL_BUFFER, ALint(clip.GetBuffer()));
        alSourcei(source, AL_LOOPING, loops);
    }
    alSourcei(source, AL_SOURCE_RELATIVE, !placed);
    alSourcef(source, AL_REFERENCE_DISTANCE, placed ? definition.range : 1.0f);
    alGenFilters(1, &filter);
    alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
}

Voice::~Voice()
{
    alDeleteSources(1, &source);
    alDeleteFilters(1, &filter);
}

void Voice::SetMix(const SoundMix& mix)
{
    alSourcef(source, AL_GAIN, std::max(mix.volume, 0.0f));
    alSourcef(source, AL_PITCH, mix.pitch);
    // A source copies a filter as it is attached, so it is attached anew.
    alFilterf(filter, AL_LOWPASS_GAINHF, std::clamp(mix.treble, 0.0f, 1.0f));
    alSourcei(source, AL_DIRECT_FILTER, ALint(filter));
    if (!placed)
    {
        const float angle = std::clamp(mix.pan, -1.0f, 1.0f) * kFullPanAngle;
        alSource3f(source, AL_POSITION, std::sin(angle), 0.0f, -std::cos(angle));
    }
}

void Voice::SetPlace(const Vector3& position, const Vector3& velocity)
{
    if (placed)
    {
        alSource3f(source, AL_POSITION, position.x, position.y, position.z);
        alSource3f(source, AL_VELOCITY, velocity.x, velocity.y, velocity.z);
    }
}

void Voice::SetPaused(bool paused)
{
    const int state = GetState();
    if (paused && state == AL_PLAYING)
    {
        alSourcePause(source);
    }
    else if (!paused && (state == AL_INITIAL || state == AL_PAUSED))
    {
        alSourcePlay(source);
    }
}

void Voice::Update()
{
    if (!startingUp)
    {
        return;
    }
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    if (processed > 0)
    {
        ALuint done = 0;
        alSourceUnqueueBuffers(source, 1, &done);
        alSourcei(source, AL_LOOPING, loops);
        startingUp = false;
    }
}

bool Voice::HasEnded() const
{
    return GetState() == AL_STOPPED;
}

int Voice::GetState() const
{
    // A source that the device could not make keeps this answer.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}
} // namespace Pelma
