/*
 * Widens a box to take in a point and tests points against it, one axis at a time.
 */
#include "Engine/Core/Math/AABBox2.h"

#include <algorithm>

namespace Pelma
{
void AABBox2::AddPoint(const Vector2& point)
{
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
}

bool AABBox2::IsInside(const Vector2& point) const
{
    // An empty box contains no point, since its minimum lies above its maximum.
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}
} // namespace Pelma
