/*
 * Grows boxes point by point and tests, enumerates and transforms them. The growing relies on a
 * new box being inside out: `std::min` and `std::max` then need no special case for the first
 * point.
 */
#include "Engine/Core/Math/AABBox3.h"

#include "Engine/Core/Math/Matrix4.h"

#include <algorithm>

namespace Pelma
{
void AABBox3::AddPoint(const Vector3& point)
{
    for (int axis = 0; axis < 3; ++axis)
    {
        min[axis] = std::min(min[axis], point[axis]);
        max[axis] = std::max(max[axis], point[axis]);
    }
}

void AABBox3::AddAABBox(const AABBox3& box)
{
    // An empty box's corners are real numbers, 1000000 and -1000000, and adding them would stretch
    // this box over that whole range.
    if (!box.IsEmpty())
    {
        AddPoint(box.min);
        AddPoint(box.max);
    }
}

bool AABBox3::IsInside(const Vector3& point) const
{
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
}

std::array<Vector3, 8> AABBox3::GetCorners() const
{
    std::array<Vector3, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i)
    {
        // Index 5 is binary 101, which gives max.x, min.y, max.z.
        corners[i] = {(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z};
    }
    return corners;
}

AABBox3 AABBox3::GetTransformedBox(const Matrix4& transform) const
{
    AABBox3 result;
    if (!IsEmpty())
    {
        for (const Vector3& corner : GetCorners())
        {
            result.AddPoint(corner * transform);
        }
    }
    return result;
}
} // namespace Pelma
