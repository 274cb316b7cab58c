/*
 * Selects the first layer in use whose far distance lies beyond the given distance, and keeps
 * neighbouring layers joined as their distances are set.
 */
#include "Engine/Scene/Components/LodComponent.h"

#include <algorithm>

namespace Pelma
{
void LodComponent::SetLodLayerDistance(int layer, float distance)
{
    layers.at(layer).distance = distance;
    layers.at(layer).nearDistance = distance;
    if (layer > 0)
    {
        layers[layer - 1].farDistance = distance;
    }
    layerCount = std::max(layerCount, layer + 1);
}

void LodComponent::SelectLod(float distance)
{
    currentLod = kOutOfSight;
    for (int layer = 0; layer < layerCount && currentLod == kOutOfSight; ++layer)
    {
        // The far end is exclusive: once layer 1 is set to 50, a distance of exactly 50 leaves
        // layer 0.
        if (distance < layers[layer].farDistance)
        {
            currentLod = layer;
        }
    }
}
} // namespace Pelma
