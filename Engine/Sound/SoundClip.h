#pragma once

#include "Engine/Core/Files/FilePath.h"

#include <memory>

namespace Pelma
{
/// One sound file, WAV or Ogg: its length and, where there is a device, its samples.
class SoundClip
{
public:
    /// Null when the file is missing, empty or not mono or stereo sound. The samples need an `AudioDevice`, which
    /// must outlive the clip.
    static std::shared_ptr<const SoundClip> Load(const FilePath& path, bool withSamples);

    SoundClip() = default;
    ~SoundClip();
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;

    float GetSeconds() const { return seconds; }
    /// The device's name for the samples; 0 without them.
    uint32 GetBuffer() const { return buffer; }

private:
    float seconds = 0.0f;
    uint32 buffer = 0;
};
} // namespace Pelma
