#pragma once

#include <string>

namespace Pelma
{
class YamlNode;
}

/// A graphics preset. What its file does not set keeps the value given here.
class GraphicsLevel
{
public:
    GraphicsLevel() = default;
    /// `base` names a file in "~res:/GraphicSettings/"; `overrides` may replace any setting but the texture quality.
    GraphicsLevel(const std::string& base, const Pelma::YamlNode& overrides);

    /// Hands the material and texture qualities to the engine.
    void Activate() const;

    float voduvLod0Distance = 30.0f; ///< metres at which vehicles change to their next level of detail
    float voduvLod1Distance = 50.0f;
    float mapObjectsLodSwitchPercent = 1.0f;  ///< a factor on the level-of-detail distances of map objects
    float objectHideDistanceFactor = 0.0085f; ///< an object is hidden beyond its size divided by this
    float dustLevel = 0.0f;
    float mudLevel = 0.0f;
    float waveLevel = 0.0f;
    std::string sfxQuality = "LOW";
    std::string fxQuality = "FX"; ///< the folder of the particle effects
    std::string textureQuality;
    std::string water;
    std::string vegetation;
    std::string tankInHangar;
    std::string tankInBattle;
    std::string treeLighting;
    std::string landscape;
    std::string staticObject;
    bool vegetationAnimation = false;
    bool stencilShadows = true;

private:
    void ReadSettings(const std::string& base, const Pelma::YamlNode& overrides);
};
