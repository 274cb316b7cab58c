#pragma once

#include "Engine/Sound/SoundClip.h"
#include "Engine/Sound/SoundDefinition.h"

namespace Pelma
{
/// The event definitions, and the clips that have been loaded for them. Private to `SoundSystem`.
/// The loading thread gives up the game lock while it reads a file, so nothing here holds an iterator across a read.
class SoundBank
{
public:
    explicit SoundBank(bool withSamples);

    /// Reads "~res:/Sfx/events.yaml", the first time.
    void LoadDefinitions();
    /// One without files for an unknown id.
    std::shared_ptr<const SoundDefinition> GetDefinition(const String& eventId);

    /// Null, and a content problem, when it cannot be read.
    std::shared_ptr<const SoundClip> GetClip(const FilePath& path);
    /// The same, but freed as soon as it is no longer played.
    std::shared_ptr<const SoundClip> GetUncachedClip(const FilePath& path) const;
    /// Reads only the header; false is a content problem too.
    static bool IsPlayable(const FilePath& path);
    bool IsDefined(const String& eventId) const { return definitions.contains(eventId); }

    void PreloadGroup(const String& eventGroup, const String& locale);
    void ReleaseGroup(const String& eventGroup, const String& locale);

private:
    Vector<FilePath> GetFilesOfGroup(const String& eventGroup, const String& locale);

    const bool withSamples;
    bool definitionsLoaded = false;
    Map<String, std::shared_ptr<const SoundDefinition>> definitions;
    Map<FilePath, std::shared_ptr<const SoundClip>> clips;
};
} // namespace Pelma
