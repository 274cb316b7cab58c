#pragma once

#include "Engine/Core/Math/Vector3.h"

#include <array>

namespace Pelma
{
struct Matrix4;

/// An axis-aligned box. A new one is empty: inside out, so that the first point added becomes both corners.
struct AABBox3
{
    static constexpr float kEmptyExtent = 1000000.0f;

    constexpr AABBox3() = default;
    constexpr AABBox3(const Vector3& min, const Vector3& max)
        : min(min)
        , max(max)
    {
    }

    void AddPoint(const Vector3& point);
    void AddAABBox(const AABBox3& box);
    bool IsEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    Vector3 GetCenter() const { return (min + max) / 2.0f; }
    Vector3 GetSize() const { return max - min; }
    /// The faces are inside.
    bool IsInside(const Vector3& point) const;
    /// Bits 0, 1 and 2 of the index choose `max` for x, y and z.
    std::array<Vector3, 8> GetCorners() const;
    /// The box around the transformed corners. An empty box stays empty.
    AABBox3 GetTransformedBox(const Matrix4& transform) const;
    bool operator==(const AABBox3&) const = default;

    Vector3 min{kEmptyExtent, kEmptyExtent, kEmptyExtent};
    Vector3 max{-kEmptyExtent, -kEmptyExtent, -kEmptyExtent};
};
} // namespace Pelma
