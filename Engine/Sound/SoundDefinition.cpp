/*
 * Turns the YAML description of a sound event into a definition and computes from it how the event
 * should sound. Each parameter has a list of effects, and each effect is a curve that drives one
 * field of the mix. `GetMix` starts from the definition's own volume, evaluates the curves at the
 * event's current parameter values and folds the results in.
 */
#include "Engine/Sound/SoundDefinition.h"

#include "Engine/Core/Base/ContentProblems.h"
#include "Engine/Core/Data/YamlNode.h"
#include "Engine/Sound/SoundEvent.h"

#include <algorithm>
#include <cmath>

namespace Pelma
{
namespace
{
// The curve names that the YAML may use, each with the mix field it drives.
constexpr std::pair<std::string_view, float SoundMix::*> kTargets[] = {
    {"volume", &SoundMix::volume}, {"pitch", &SoundMix::pitch}, {"treble", &SoundMix::treble}, {"pan", &SoundMix::pan}};

Vector<FilePath> ParseFiles(const YamlNode& list, const FilePath& folder)
{
    Vector<FilePath> files;
    for (const YamlNode& file : list)
    {
        files.push_back(folder + file.AsString());
    }
    return files;
}

Vector<SoundDefinition::Effect> ParseEffects(const YamlNode& parameter, const String& eventName)
{
    Vector<SoundDefinition::Effect> effects;
    for (const YamlNode& curve : parameter)
    {
        const auto known = std::find_if(std::begin(kTargets), std::end(kTargets),
                                        [&](const auto& target) { return target.first == curve.GetKey(); });
        // A curve without points is refused here because `Evaluate` reads the first or last point
        // unchecked.
        if (known == std::end(kTargets) || curve.GetCount() == 0)
        {
            ContentProblems::Report("sound parameter", eventName + ": " + parameter.GetKey() + "." + curve.GetKey());
            continue;
        }

        Vector<Vector2> points;
        for (const YamlNode& point : curve)
        {
            points.push_back(point.AsVector2());
        }
        // `Evaluate` searches from left to right and needs the points in ascending order of x.
        std::sort(points.begin(), points.end(), [](const Vector2& a, const Vector2& b) { return a.x < b.x; });
        effects.push_back({known->second, std::move(points)});
    }
    return effects;
}
} // namespace

float SoundDefinition::Effect::Evaluate(float parameterValue) const
{
    // Finds the first point to the right of the value. Outside the curve the nearest end point
    // holds. Between (0, 1) and (10, 0), a value of 4 gives 0.6.
    const auto after =
        std::find_if(points.begin(), points.end(), [&](const Vector2& point) { return point.x > parameterValue; });
    if (after == points.begin())
    {
        return points.front().y;
    }
    if (after == points.end())
    {
        return points.back().y;
    }
    const Vector2& before = *(after - 1);
    // The divisor cannot be 0: `before` lies at or left of the value and `after` strictly right of
    // it, even when two points share an x.
    return std::lerp(before.y, after->y, (parameterValue - before.x) / (after->x - before.x));
}

const FastName SoundDefinition::kSkipStartup("start");

SoundDefinition SoundDefinition::Parse(const YamlNode& node, const FilePath& folder)
{
    SoundDefinition definition;
    definition.name = node.GetKey();
    // The empty key holds the files for every locale that has no list of its own.
    definition.files[""] = ParseFiles(node["files"], folder);
    for (const YamlNode& locale : node["locales"])
    {
        definition.files[locale.GetKey()] = ParseFiles(locale, folder);
    }
    definition.volume = node["volume"].AsFloat(1.0f);
    definition.loops = node["loop"].AsBool();
    definition.range = node["range"].AsFloat();
    definition.fadeSeconds = node["fade"].AsFloat();
    definition.glideSeconds = node["glide"].AsFloat();
    for (const YamlNode& parameter : node["parameters"])
    {
        definition.parameters[FastName(parameter.GetKey())] = ParseEffects(parameter, definition.name);
    }
    definition.startupFiles = ParseFiles(node["startup"], folder);
    if (!definition.startupFiles.empty())
    {
        // The game asks whether an event has the parameter before it sets it.
        definition.parameters.try_emplace(kSkipStartup);
    }
    return definition;
}

const Vector<FilePath>& SoundDefinition::GetFiles(const String& locale) const
{
    static const Vector<FilePath> none;
    auto found = files.find(locale);
    if (found == files.end())
    {
        found = files.find("");
    }
    // A definition that was never parsed has not even the default entry. The static list gives the
    // returned reference something that outlives the call.
    return found == files.end() ? none : found->second;
}

SoundMix SoundDefinition::GetMix(const SoundEvent& event) const
{
    SoundMix mix{.volume = volume};
    for (const auto& [parameter, effects] : parameters)
    {
        for (const Effect& effect : effects)
        {
            const float value = effect.Evaluate(event.GetParameterValue(parameter));
            float& target = mix.*effect.target;
            // Pan is an offset, so its effects add up; the other fields are factors. A volume of
            // 0.8 under two effects of 0.5 becomes 0.2.
            target = effect.target == &SoundMix::pan ? target + value : target * value;
        }
    }
    return mix;
}
} // namespace Pelma
