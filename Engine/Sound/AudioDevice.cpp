#include "Engine/Sound/AudioDevice.h"

#include "Engine/Core/Base/Logger.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/asoundlib.h>
#include <cstdarg>
#include <cstdio>

namespace Pelma
{
namespace
{
/// On a machine without a sound card, the search for an output has the card's library tell the terminal about each
/// step that failed. Those lines only matter to someone who looks for the reason of the silence.
void LogAlsaMessage(const char* file, int line, const char* function, int /*error*/, const char* format, ...)
{
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof(text), format, arguments);
    va_end(arguments);
    Logger::Debug("ALSA %s:%d (%s): %s", file, line, function, text);
}
} // namespace

struct AudioDevice::Handles
{
    ~Handles()
    {
        if (context)
        {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device)
        {
            alcCloseDevice(device);
        }
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<AudioDevice> AudioDevice::Open()
{
    // The sound library loads the card's library at run time, and shares it with us.
    snd_lib_error_set_handler(&LogAlsaMessage);
    return Start(alcOpenDevice(nullptr), {});
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback()
{
    return Start(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                      ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate});
}

std::unique_ptr<AudioDevice> AudioDevice::Start(void* device, Vector<int> attributes)
{
    // A head model would colour the interface's sounds, which are only meant to lean to one side.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});

    auto handles = std::make_unique<Handles>();
    handles->device = static_cast<ALCdevice*>(device);
    handles->context = device ? alcCreateContext(handles->device, attributes.data()) : nullptr;
    if (!handles->context || !alcMakeContextCurrent(handles->context))
    {
        Logger::Info("There is no sound device; the game is silent");
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(handles)));
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles)
    : handles(std::move(handles))
{
}

AudioDevice::~AudioDevice() = default;

Vector<float> AudioDevice::Render(int frameCount)
{
    Vector<float> samples(std::size_t(frameCount) * 2);
    alcRenderSamplesSOFT(handles->device, samples.data(), frameCount);
    return samples;
}

void AudioDevice::SetListener(const Vector3& position, const Vector3& forward, const Vector3& up)
{
    // The scene's axes are right-handed like OpenAL's, so they are used as they are.
    const ALfloat orientation[] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, position.x, position.y, position.z);
    alListenerfv(AL_ORIENTATION, orientation);
}
} // namespace Pelma
