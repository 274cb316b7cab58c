/*
 * Does arithmetic on four floats, treating w like the other three in each operator and length.
 * Nothing here divides by w; a caller who wants a point after a projection must do so. The matrix
 * code uses the type for whole rows as well.
 */
#pragma once

#include "Engine/Core/Math/Vector3.h"

#include <cmath>

namespace Pelma
{
/// Homogeneous coordinates; also margins, as left, top, right, bottom.
struct Vector4
{
    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w)
        : x(x)
        , y(y)
        , z(z)
        , w(w)
    {
    }
    // Pass w = 1 for a point, which a matrix's translation moves, and 0 for a direction, which it
    // does not.
    constexpr Vector4(const Vector3& xyz, float w)
        : Vector4(xyz.x, xyz.y, xyz.z, w)
    {
    }

    // Cuts w off without dividing: (2, 4, 6, 2) gives (2, 4, 6), not (1, 2, 3).
    constexpr Vector3 xyz() const { return {x, y, z}; }

    constexpr Vector4 operator+(const Vector4& other) const
    {
        return {x + other.x, y + other.y, z + other.z, w + other.w};
    }
    // Two points with w = 1 differ by a vector with w = 0, a direction; their sum has w = 2.
    constexpr Vector4 operator-(const Vector4& other) const
    {
        return {x - other.x, y - other.y, z - other.z, w - other.w};
    }
    /// Component by component.
    constexpr Vector4 operator*(const Vector4& other) const
    {
        return {x * other.x, y * other.y, z * other.z, w * other.w};
    }
    constexpr Vector4 operator*(float factor) const { return {x * factor, y * factor, z * factor, w * factor}; }
    constexpr Vector4 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor, w / divisor}; }
    friend constexpr Vector4 operator*(float factor, const Vector4& value) { return value * factor; }

    constexpr Vector4& operator+=(const Vector4& other) { return *this = *this + other; }
    constexpr Vector4& operator-=(const Vector4& other) { return *this = *this - other; }
    constexpr Vector4& operator*=(const Vector4& other) { return *this = *this * other; }
    constexpr Vector4& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector4& operator/=(float divisor) { return *this = *this / divisor; }
    constexpr bool operator==(const Vector4&) const = default;
    // Negates w too, so a negated point no longer has w = 1.
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }

    constexpr float DotProduct(const Vector4& other) const
    {
        // With a plane (0, 0, 1, -5) and a point of height 8 and w = 1 this gives 3, the height
        // above the plane.
        return x * other.x + y * other.y + z * other.z + w * other.w;
    }
    constexpr float SquareLength() const { return DotProduct(*this); }
    float Length() const { return std::sqrt(SquareLength()); }
    constexpr bool IsZero() const { return *this == Vector4(); }

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // A default vector is therefore a direction, not the point at the origin.
    float w = 0.0f;
};
} // namespace Pelma
