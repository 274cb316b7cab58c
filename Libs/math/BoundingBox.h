#pragma once

#include "Libs/math/Vector3.h"

#include <cfloat>

namespace NQ
{

/// An axis-aligned box. It starts inside out, containing nothing.
class BoundingBox
{
public:
    static const BoundingBox s_insideOut_;

    constexpr BoundingBox() = default;
    constexpr BoundingBox(const Vector3& min, const Vector3& max)
        : min_(min)
        , max_(max)
    {
    }

    const Vector3& minBounds() const { return min_; }
    const Vector3& maxBounds() const { return max_; }
    void setBounds(const Vector3& min, const Vector3& max) { *this = {min, max}; }

    /// Boxes that only touch intersect.
    bool intersects(const BoundingBox& box) const;

    /// The minimum faces are inside, the maximum faces outside.
    bool intersects(const Vector3& point) const;

private:
    Vector3 min_{FLT_MAX, FLT_MAX, FLT_MAX};
    Vector3 max_{-FLT_MAX, -FLT_MAX, -FLT_MAX};
};

inline constexpr BoundingBox BoundingBox::s_insideOut_;

} // namespace NQ
