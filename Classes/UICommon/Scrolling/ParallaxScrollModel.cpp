/*
 * Multiplies the position by each layer's speed: 200 at speed 0.5 gives 100.
 */
#include "Classes/UICommon/Scrolling/ParallaxScrollModel.h"

void ParallaxScrollModel::CalcOffsets(float position, std::vector<float>& offsets) const
{
    for (std::size_t index = 0; index < offsets.size(); ++index)
    {
        offsets[index] = index < layers.size() ? layers[index].speed * position : 0;
    }
}
