#pragma once

#include "Engine/Scene/Components/Component.h"

#include <array>
#include <limits>

namespace Pelma
{
/// Picks the level of detail of its entity's render object by the distance from the camera.
class LodComponent final : public Component
{
public:
    static constexpr eType kType = LOD_COMPONENT;
    static constexpr int kMaxLayers = 4;
    /// The level beyond the last layer, at which nothing is drawn.
    static constexpr int kOutOfSight = -1;
    /// A flag: the object is left out of collision.
    static constexpr uint32 kNoCollision = 2;

    struct Layer
    {
        float distance = 0.0f;
        float nearDistance = 0.0f;
        float farDistance = std::numeric_limits<float>::infinity();
    };

    LodComponent()
        : Component(kType)
    {
    }

    /// Also ends the layer before it there, and takes the layer into use.
    void SetLodLayerDistance(int layer, float distance);
    void SetLodLayerNear(int layer, float distance) { layers.at(layer).nearDistance = distance; }
    void SetLodLayerFar(int layer, float distance) { layers.at(layer).farDistance = distance; }
    const Layer& GetLodLayer(int layer) const { return layers.at(layer); }
    int GetLodLayersCount() const { return layerCount; }

    uint32 GetFlags() const { return flags; }
    void SetFlags(uint32 newFlags) { flags = newFlags; }

    /// Whether the level also serves the render objects below the entity, down to those that have a component of
    /// their own.
    bool GovernsChildren() const { return governsChildren; }
    void SetGovernsChildren(bool governs) { governsChildren = governs; }

    int GetCurrentLod() const { return currentLod; }
    void SelectLod(float distance);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<LodComponent>(*this); }

private:
    std::array<Layer, kMaxLayers> layers;
    int layerCount = 1;
    int currentLod = 0;
    uint32 flags = 0;
    bool governsChildren = false;
};
} // namespace Pelma
