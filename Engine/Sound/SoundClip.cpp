/*
 * Decodes a sound file through libsndfile into 16-bit samples and hands them to an OpenAL buffer,
 * which the clip owns and deletes. Without samples only the header is used, for the length.
 */
#include "Engine/Sound/SoundClip.h"

#include "Engine/Core/Threads/GameLock.h"

#include <AL/al.h>
#include <sndfile.h>

namespace Pelma
{
namespace
{
/// Ten minutes at 48 kHz. A clip is decoded whole, so its header must not be able to ask for all the memory.
constexpr sf_count_t kMaxFrames = 10 * 60 * 48000;
} // namespace

std::shared_ptr<const SoundClip> SoundClip::Load(const FilePath& path, bool withSamples)
{
    const String nativePath = path.GetAbsolutePathname();
    const GameLock::LoaderPause pause;

    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(nativePath.c_str(), SFM_READ, &info), sf_close);
    // The later code relies on these limits: the rate is a divisor, and even 28,800,000 stereo
    // frames make 115,200,000 bytes, which fits `ALsizei`.
    if (!file || info.channels > 2 || info.samplerate <= 0 || info.frames <= 0 || info.frames > kMaxFrames)
    {
        return nullptr;
    }

    auto clip = std::make_shared<SoundClip>();
    clip->seconds = float(info.frames) / float(info.samplerate);
    if (withSamples)
    {
        Vector<int16> samples(std::size_t(info.frames * info.channels));
        // Counts the samples really read, since a truncated file can hold fewer than its header
        // says.
        const sf_count_t count = sf_readf_short(file.get(), samples.data(), info.frames) * info.channels;
        alGenBuffers(1, &clip->buffer);
        // OpenAL copies the data, so the vector may go afterwards.
        alBufferData(clip->buffer, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     ALsizei(count * sizeof(int16)), info.samplerate);
    }
    return clip;
}

SoundClip::~SoundClip()
{
    if (buffer != 0)
    {
        alDeleteBuffers(1, &buffer);
    }
}
} // namespace Pelma
