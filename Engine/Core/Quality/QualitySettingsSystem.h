#pragma once

#include "Engine/Core/Strings/FastName.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

namespace Pelma
{
/// How costly rendering and sound may be. The game sets qualities by name ("LOW", "MEDIUM", "HIGH"); an empty or
/// unknown name changes nothing. Renderers ask for a material group's quality at every draw, so it acts at once.
class QualitySettingsSystem
{
public:
    enum class Level
    {
        Low,
        Medium,
        High
    };

    static const FastName QUALITY_OPTION_VEGETATION_ANIMATION;
    static const FastName QUALITY_OPTION_STENCIL_SHADOW;

    /// Never null: these are plain settings, which need no start-up.
    static QualitySettingsSystem* Instance();

    QualitySettingsSystem();

    std::size_t GetMaterialQualityGroupCount() const;
    FastName GetMaterialQualityGroupName(std::size_t index) const;

    /// The qualities of every group, of textures and of sound effects, from the lowest up.
    static const std::vector<FastName>& GetQualityNames();

    void SetCurMaterialQuality(const FastName& group, const FastName& quality);
    /// Empty for an unknown group.
    FastName GetCurMaterialQuality(const FastName& group) const;
    /// `High` for an unknown group.
    Level GetMaterialLevel(const FastName& group) const;

    void SetCurTextureQuality(const FastName& quality);
    FastName GetCurTextureQuality() const;

    void SetCurSFXQuality(const FastName& quality);
    FastName GetCurSFXQuality() const;

    void EnableOption(const FastName& option, bool enabled);
    bool IsOptionEnabled(const FastName& option) const;

    /// A mask of the vertex attributes that meshes must keep in memory once they are loaded.
    std::int32_t GetPrerequiredVertexFormat() const;
    void SetPrerequiredVertexFormat(std::int32_t format);

private:
    struct MaterialGroup
    {
        FastName name;
        Level level = Level::High;
    };

    std::vector<MaterialGroup> materialGroups;
    Level textureLevel = Level::High;
    Level sfxLevel = Level::Low;
    std::set<FastName> enabledOptions;
    std::int32_t prerequiredVertexFormat = 0;
};
} // namespace Pelma
