/*
 * Finds sound definitions by event id and clips by path. Definitions are parsed together on first
 * need, while a clip is read when it is first asked for and then kept until its group is released.
 * Groups are worked out from the ids each time, and preloading and releasing walk the same list of
 * files.
 */
#include "Engine/Sound/SoundBank.h"

#include "Engine/Core/Base/ContentProblems.h"
#include "Engine/Core/Data/YamlParser.h"

namespace Pelma
{
namespace
{
std::shared_ptr<const SoundClip> LoadOrReport(const FilePath& path, bool withSamples)
{
    std::shared_ptr<const SoundClip> clip = SoundClip::Load(path, withSamples);
    if (!clip)
    {
        ContentProblems::Report("sound file", path.GetStringValue());
    }
    return clip;
}
} // namespace

SoundBank::SoundBank(bool withSamples)
    : withSamples(withSamples)
{
}

void SoundBank::LoadDefinitions()
{
    if (definitionsLoaded)
    {
        return;
    }
    const FilePath path = "~res:/Sfx/events.yaml";
    const YamlNode root = YamlParser::Load(path);
    if (!root.IsMap())
    {
        ContentProblems::Report("sound definitions", path.GetStringValue());
    }
    for (const YamlNode& event : root)
    {
        definitions[event.GetKey()] =
            std::make_shared<SoundDefinition>(SoundDefinition::Parse(event, path.GetDirectory()));
    }
    // Set even when the file was unusable, so that it is not read and reported again on every
    // lookup.
    definitionsLoaded = true;
}

std::shared_ptr<const SoundDefinition> SoundBank::GetDefinition(const String& eventId)
{
    LoadDefinitions();
    if (const auto found = definitions.find(eventId); found != definitions.end())
    {
        return found->second;
    }
    // An empty id gets the silent definition too, but is not reported as a problem.
    if (!eventId.empty())
    {
        ContentProblems::Report("sound", eventId);
    }
    // Not added to `definitions`, so `IsDefined` stays false for this id.
    auto silent = std::make_shared<SoundDefinition>();
    silent->name = eventId;
    return silent;
}

std::shared_ptr<const SoundClip> SoundBank::GetClip(const FilePath& path)
{
    if (const auto found = clips.find(path); found != clips.end())
    {
        return found->second;
    }
    std::shared_ptr<const SoundClip> clip = GetUncachedClip(path);
    // Looked up anew by key, since the map may have changed during the read. A null is stored as
    // well, so a broken file is not tried again until its group is released.
    clips[path] = clip;
    return clip;
}

std::shared_ptr<const SoundClip> SoundBank::GetUncachedClip(const FilePath& path) const
{
    return LoadOrReport(path, withSamples);
}

bool SoundBank::IsPlayable(const FilePath& path)
{
    return LoadOrReport(path, false) != nullptr;
}

void SoundBank::PreloadGroup(const String& eventGroup, const String& locale)
{
    for (const FilePath& file : GetFilesOfGroup(eventGroup, locale))
    {
        GetClip(file);
    }
}

void SoundBank::ReleaseGroup(const String& eventGroup, const String& locale)
{
    for (const FilePath& file : GetFilesOfGroup(eventGroup, locale))
    {
        // Drops only the bank's reference; a playback that still holds the clip keeps it alive.
        clips.erase(file);
    }
}

Vector<FilePath> SoundBank::GetFilesOfGroup(const String& eventGroup, const String& locale)
{
    LoadDefinitions();
    Vector<FilePath> files;
    for (const auto& [id, definition] : definitions)
    {
        // The group must be everything before the last slash: "ui/menu" takes "ui/menu/click" but
        // not "ui/menu/sub/click". An id without a slash belongs to no group.
        if (id.rfind('/') == eventGroup.size() && id.starts_with(eventGroup))
        {
            const Vector<FilePath>& own = definition->GetFiles(locale);
            files.insert(files.end(), own.begin(), own.end());
            const Vector<FilePath>& startup = definition->GetStartupFiles();
            files.insert(files.end(), startup.begin(), startup.end());
        }
    }
    return files;
}
} // namespace Pelma
