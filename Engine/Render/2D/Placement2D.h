#pragma once

#include "Engine/Core/Math/Vector2.h"

#include <cmath>

namespace Pelma
{
/// Takes local points, such as those of a control's own rectangle from (0, 0) to its size, to the virtual screen: the
/// local point `pivot` lands on `position`, and scale and angle act about it.
struct Placement2D
{
    Vector2 position;
    Vector2 pivot;
    Vector2 scale{1.0f, 1.0f};
    float angle = 0.0f; ///< radians, clockwise on screen

    Vector2 Apply(const Vector2& local) const
    {
        const float x = (local.x - pivot.x) * scale.x;
        const float y = (local.y - pivot.y) * scale.y;
        if (angle == 0.0f)
        {
            return Vector2(position.x + x, position.y + y);
        }
        const float cosine = std::cos(angle);
        const float sine = std::sin(angle);
        return Vector2(position.x + x * cosine - y * sine, position.y + x * sine + y * cosine);
    }
};
} // namespace Pelma
