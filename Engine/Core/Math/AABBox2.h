#pragma once

#include "Engine/Core/Math/Vector2.h"

namespace Pelma
{
/// An axis-aligned box. A new one is empty: inside out, so that the first point added becomes both corners.
struct AABBox2
{
    static constexpr float kEmptyExtent = 1000000.0f;

    constexpr AABBox2() = default;
    constexpr AABBox2(const Vector2& min, const Vector2& max)
        : min(min)
        , max(max)
    {
    }

    void AddPoint(const Vector2& point);
    bool IsEmpty() const { return min.x > max.x || min.y > max.y; }
    Vector2 GetCenter() const { return (min + max) / 2.0f; }
    Vector2 GetSize() const { return max - min; }
    /// The edges are inside.
    bool IsInside(const Vector2& point) const;
    bool operator==(const AABBox2&) const = default;

    Vector2 min{kEmptyExtent, kEmptyExtent};
    Vector2 max{-kEmptyExtent, -kEmptyExtent};
};
} // namespace Pelma
