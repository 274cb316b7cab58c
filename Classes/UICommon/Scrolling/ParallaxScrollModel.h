#pragma once

#include <vector>

/// Turns one scroll position into an offset for each layer.
class ParallaxScrollModel
{
public:
    struct Layer
    {
        float speed = 1;
    };

    void Setup(const std::vector<Layer>& newLayers) { layers = newLayers; }
    /// Fills as many offsets as there are; those without a layer get 0.
    void CalcOffsets(float position, std::vector<float>& offsets) const;

private:
    std::vector<Layer> layers;
};
