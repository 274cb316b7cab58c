#pragma once

#include "Engine/Core/Files/FilePath.h"
#include "Engine/Core/Math/Vector2.h"
#include "Engine/Core/Strings/FastName.h"

namespace Pelma
{
class SoundEvent;
class YamlNode;

/// How a playback sounds at one moment.
struct SoundMix
{
    float volume = 1.0f;
    float pitch = 1.0f;
    float treble = 1.0f; ///< the share of the high frequencies that is let through
    float pan = 0.0f;    ///< -1 left to +1 right
};

/// What an event plays, and what its parameters change. Docs/Sound.md has the syntax.
struct SoundDefinition
{
    /// At 1 when an event is triggered, that playback leaves out the event's start-up.
    static const FastName kSkipStartup;

    /// One thing that a parameter changes: straight lines through the points, level beyond the ends.
    struct Effect
    {
        float SoundMix::* target;
        Vector<Vector2> points;

        float Evaluate(float parameterValue) const;
    };

    /// What is wrong in the node is a content problem, and left out.
    static SoundDefinition Parse(const YamlNode& node, const FilePath& folder);

    /// Those of the locale, or else the common ones.
    const Vector<FilePath>& GetFiles(const String& locale) const;
    /// Played once before one of `files`; none when the event has no start-up.
    const Vector<FilePath>& GetStartupFiles() const { return startupFiles; }
    /// With the event's parameter values, but without its volume.
    SoundMix GetMix(const SoundEvent& event) const;

    String name;
    /// By locale, the common ones under "". Each trigger picks one of the list.
    Map<String, Vector<FilePath>> files;
    Vector<FilePath> startupFiles;
    float volume = 1.0f;
    bool loops = false;
    /// The distance up to which it is heard in full; 0 when it has no place in the scene.
    float range = 0.0f;
    float fadeSeconds = 0.0f;
    /// About how long a change of a parameter takes to be heard in full.
    float glideSeconds = 0.0f;
    Map<FastName, Vector<Effect>> parameters;
};
} // namespace Pelma
