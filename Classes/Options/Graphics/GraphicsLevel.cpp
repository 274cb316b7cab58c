/*
 * Fills a preset from a YAML file and a group's overrides, and passes part of it to the engine's
 * quality system. `ReadSettings` sends nearly every setting through one reader, which ranks the
 * sources. `Activate` hands over the material qualities, two switches and the texture quality; the
 * distances, the effect levels and `tankInHangar` just stay in the public members.
 */
#include "Classes/Options/Graphics/GraphicsLevel.h"

#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Data/YamlNode.h"
#include "Engine/Core/Quality/QualitySettingsSystem.h"

#include <utility>

using Pelma::FastName;
using Pelma::QualitySettingsSystem;

namespace
{
/// Takes a setting from the overrides, else from the preset, else leaves it as it is. The types must match.
struct SettingReader
{
    const Pelma::KeyedArchive& preset;
    const Pelma::YamlNode& overrides;

    void Read(const char* key, float& value) const
    {
        // The inner call supplies the fallback of the outer one. With a member at 30, a preset of
        // 40 and an override {float: 50} the result is 50; without the override 40, without both
        // 30. An override is nested: first the setting's name, then its type.
        value = overrides[key]["float"].AsFloat(preset.GetFloat(key, value));
    }

    void Read(const char* key, std::string& value) const
    {
        value = overrides[key]["string"].AsString(preset.GetString(key, value));
    }

    void Read(const char* key, bool& value) const { value = overrides[key]["bool"].AsBool(preset.GetBool(key, value)); }
};
} // namespace

GraphicsLevel::GraphicsLevel(const std::string& base, const Pelma::YamlNode& overrides)
{
    ReadSettings(base, overrides);
}

void GraphicsLevel::ReadSettings(const std::string& base, const Pelma::YamlNode& overrides)
{
    const auto preset = Pelma::MakeRef<Pelma::KeyedArchive>();
    // An empty name loads no file, so the overrides and the members' initial values decide.
    if (!base.empty())
    {
        preset->LoadFromYamlFile("~res:/GraphicSettings/" + base);
    }

    const SettingReader settings{*preset, overrides};
    settings.Read("voduvLod0Distance", voduvLod0Distance);
    settings.Read("voduvLod1Distance", voduvLod1Distance);
    settings.Read("mapObjectsLodSwitchPercent", mapObjectsLodSwitchPercent);
    settings.Read("objectHideDistanceFactor", objectHideDistanceFactor);
    settings.Read("dustLevel", dustLevel);
    settings.Read("mudLevel", mudLevel);
    settings.Read("waveLevel", waveLevel);
    settings.Read("sfxQuality", sfxQuality);
    settings.Read("fxQuality", fxQuality);
    settings.Read("water", water);
    settings.Read("vegetation", vegetation);
    settings.Read("tank_in_hangar", tankInHangar);
    settings.Read("tank_in_battle", tankInBattle);
    settings.Read("tree_lighting", treeLighting);
    settings.Read("landscape", landscape);
    settings.Read("static_object", staticObject);
    settings.Read("vegetationAnimation", vegetationAnimation);
    settings.Read("stencilShadows", stencilShadows);
    textureQuality = preset->GetString("textureQuality");
    // An empty text that is set explicitly passes the reader, so it is replaced here by the
    // initial "FX". The default constructor reads no settings, so this does not recurse.
    if (fxQuality.empty())
    {
        fxQuality = GraphicsLevel().fxQuality;
    }
}

void GraphicsLevel::Activate() const
{
    QualitySettingsSystem& quality = *QualitySettingsSystem::Instance();
    // The second column holds references to the members, so the table must not outlive this call.
    // "Tank" takes the battle quality, not the hangar one.
    const std::pair<const char*, const std::string&> materials[] = {
        {"Water", water},         {"Vegetation", vegetation},
        {"Tank", tankInBattle},   {"Spherical Harmonics", treeLighting},
        {"Landscape", landscape}, {"Static object", staticObject}};
    for (const auto& [group, name] : materials)
    {
        quality.SetCurMaterialQuality(FastName(group), FastName(name));
    }
    quality.EnableOption(QualitySettingsSystem::QUALITY_OPTION_VEGETATION_ANIMATION, vegetationAnimation);
    quality.EnableOption(QualitySettingsSystem::QUALITY_OPTION_STENCIL_SHADOW, stencilShadows);
    quality.SetCurTextureQuality(FastName(textureQuality));
}
