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

private:
    std::array<Vector4, 6> planes; ///< facing inwards
};
} // namespace Pelma
