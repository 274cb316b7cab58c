/*
 * Keeps the quality settings in one shared object and translates between their names and their
 * levels. A name's place in GetQualityNames is the number of its Level, so NameOf indexes that
 * list and SetByName searches it. The constructor fixes the list of material groups, which are
 * then looked up by name, while textures, sound effects and options have fields of their own.
 * Setters only store a value; the getters hand it back on the next call.
 */
#include "Engine/Core/Quality/QualitySettingsSystem.h"

#include <algorithm>

namespace Pelma
{
namespace
{
using Level = QualitySettingsSystem::Level;

// Groups are matched by their exact text, so a setter that uses another spelling finds no group
// and does nothing.
constexpr const char* kMaterialGroups[] = {"Water",     "Vegetation",   "Tank", "Spherical Harmonics",
                                           "Landscape", "Static object"};

FastName NameOf(Level level)
{
    return QualitySettingsSystem::GetQualityNames()[static_cast<std::size_t>(level)];
}

void SetByName(Level& level, const FastName& quality)
{
    const auto& names = QualitySettingsSystem::GetQualityNames();
    if (const auto found = std::ranges::find(names, quality); found != names.end())
    {
        // The index of the match becomes the level: "MEDIUM" is found at 1, which is
        // Level::Medium.
        level = static_cast<Level>(found - names.begin());
    }
}
} // namespace

const FastName QualitySettingsSystem::QUALITY_OPTION_VEGETATION_ANIMATION("Vegetation animation");
const FastName QualitySettingsSystem::QUALITY_OPTION_STENCIL_SHADOW("Stencil shadows");

QualitySettingsSystem* QualitySettingsSystem::Instance()
{
    // Built at the first call rather than at start-up, so it does not depend on the order in which
    // globals are initialised.
    static QualitySettingsSystem instance;
    return &instance;
}

QualitySettingsSystem::QualitySettingsSystem()
{
    for (const char* name : kMaterialGroups)
    {
        // Only the name is given, so each group starts at the default level, High.
        materialGroups.push_back({FastName(name)});
    }
}

std::size_t QualitySettingsSystem::GetMaterialQualityGroupCount() const
{
    return materialGroups.size();
}

FastName QualitySettingsSystem::GetMaterialQualityGroupName(std::size_t index) const
{
    // An index past the last group throws std::out_of_range.
    return materialGroups.at(index).name;
}

const std::vector<FastName>& QualitySettingsSystem::GetQualityNames()
{
    // The order must stay that of Level, since both directions of the translation rely on it.
    static const std::vector<FastName> names = {FastName("LOW"), FastName("MEDIUM"), FastName("HIGH")};
    return names;
}

void QualitySettingsSystem::SetCurMaterialQuality(const FastName& group, const FastName& quality)
{
    if (const auto found = std::ranges::find(materialGroups, group, &MaterialGroup::name);
        found != materialGroups.end())
    {
        SetByName(found->level, quality);
    }
}

FastName QualitySettingsSystem::GetCurMaterialQuality(const FastName& group) const
{
    const auto found = std::ranges::find(materialGroups, group, &MaterialGroup::name);
    return found != materialGroups.end() ? NameOf(found->level) : FastName();
}

Level QualitySettingsSystem::GetMaterialLevel(const FastName& group) const
{
    const auto found = std::ranges::find(materialGroups, group, &MaterialGroup::name);
    return found != materialGroups.end() ? found->level : Level::High;
}

void QualitySettingsSystem::SetCurTextureQuality(const FastName& quality)
{
    SetByName(textureLevel, quality);
}

FastName QualitySettingsSystem::GetCurTextureQuality() const
{
    return NameOf(textureLevel);
}

void QualitySettingsSystem::SetCurSFXQuality(const FastName& quality)
{
    SetByName(sfxLevel, quality);
}

FastName QualitySettingsSystem::GetCurSFXQuality() const
{
    return NameOf(sfxLevel);
}

void QualitySettingsSystem::EnableOption(const FastName& option, bool enabled)
{
    if (enabled)
    {
        // Options form a set: enabling one twice is the same as once, and disabling an absent one
        // does nothing.
        enabledOptions.insert(option);
    }
    else
    {
        enabledOptions.erase(option);
    }
}

bool QualitySettingsSystem::IsOptionEnabled(const FastName& option) const
{
    return enabledOptions.contains(option);
}

std::int32_t QualitySettingsSystem::GetPrerequiredVertexFormat() const
{
    return prerequiredVertexFormat;
}

void QualitySettingsSystem::SetPrerequiredVertexFormat(std::int32_t format)
{
    prerequiredVertexFormat = format;
}
} // namespace Pelma
