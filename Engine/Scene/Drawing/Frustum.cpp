#include "Engine/Scene/Drawing/Frustum.h"

#include <algorithm>

namespace Pelma
{
Frustum::Frustum(const Matrix4& viewProjection)
{
    const auto column = [&m = viewProjection.m](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    for (int axis = 0; axis < 3; ++axis)
    {
        planes[2 * axis] = column(3) + column(axis);
        planes[2 * axis + 1] = column(3) - column(axis);
    }
}

bool Frustum::Touches(const AABBox3& box) const
{
    return std::ranges::all_of(planes, [&](const Vector4& plane) {
        const Vector4 innermostCorner(plane.x > 0 ? box.max.x : box.min.x, plane.y > 0 ? box.max.y : box.min.y,
                                      plane.z > 0 ? box.max.z : box.min.z, 1.0f);
        return plane.DotProduct(innermostCorner) >= 0.0f;
    });
}
} // namespace Pelma
