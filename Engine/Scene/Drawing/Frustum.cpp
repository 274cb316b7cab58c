/*
 * Takes six planes from a view-projection matrix and tests boxes, points and spheres against them.
 * A shape is refused as soon as one plane has it wholly outside.
 */
#include "Engine/Scene/Drawing/Frustum.h"

#include <algorithm>
#include <cmath>

namespace Pelma
{
Frustum::Frustum(const Matrix4& viewProjection)
{
    const auto column = [&m = viewProjection.m](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    for (int axis = 0; axis < 3; ++axis)
    {
        // A point is in view when its clip x, y and z lie between -w and w; w + x >= 0 and w - x
        // >= 0 are the two planes of the x axis.
        planes[2 * axis] = column(3) + column(axis);
        planes[2 * axis + 1] = column(3) - column(axis);
    }
}

bool Frustum::Touches(const AABBox3& box) const
{
    return std::ranges::all_of(planes, [&](const Vector4& plane) {
        // The corner furthest along the normal: if even that is behind the plane, the whole box
        // is.
        const Vector4 innermostCorner(plane.x > 0 ? box.max.x : box.min.x, plane.y > 0 ? box.max.y : box.min.y,
                                      plane.z > 0 ? box.max.z : box.min.z, 1.0f);
        return plane.DotProduct(innermostCorner) >= 0.0f;
    });
}

namespace
{
/// The signed distance in metres of a point from a plane whose normal is not of unit length.
float DistanceFrom(const Vector4& plane, const Vector3& point)
{
    const float length = std::sqrt(plane.x * plane.x + plane.y * plane.y + plane.z * plane.z);
    return length > 0.0f ? plane.DotProduct(Vector4(point.x, point.y, point.z, 1.0f)) / length : 0.0f;
}
} // namespace

bool Frustum::IsPointInside(const Vector3& point, float tolerance) const
{
    return std::ranges::all_of(planes, [&](const Vector4& plane) { return DistanceFrom(plane, point) >= -tolerance; });
}

bool Frustum::IsSphereInside(const Vector3& centre, float radius) const
{
    return IsPointInside(centre, radius);
}
} // namespace Pelma
