#pragma once

#include "Engine/Core/Math/Rect.h"

#include <vector>

/// What the screen draws over the world's markers and must stay readable: the markers make room for it.
class MarkerObstacles
{
public:
    /// Appends the on-screen rectangles, in the layer's units.
    virtual void CollectMarkerObstacles(std::vector<Pelma::Rect>& rects) const = 0;

protected:
    ~MarkerObstacles() = default;
};
