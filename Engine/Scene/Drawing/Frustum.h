#pragma once

#include "Engine/Core/Math/AABBox3.h"
#include "Engine/Core/Math/Matrix4.h"

namespace Pelma
{
/// The part of the world that a camera sees.
class Frustum
{
public:
    explicit Frustum(const Matrix4& viewProjection);

    /// May be true for a box that lies just outside a corner.
    bool Touches(const AABBox3& box) const;
    /// Inside every plane, or outside by no more than the tolerance (in the units of the view-projection).
    bool IsPointInside(const Vector3& point, float tolerance = 0.0f) const;
    bool IsSphereInside(const Vector3& centre, float radius) const;

private:
    std::array<Vector4, 6> planes; ///< facing inwards
};
} // namespace Pelma
