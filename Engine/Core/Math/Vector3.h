/*
 * Does arithmetic on triples of floats, for positions, directions and scales alike. The methods
 * hold the formulas, and the free functions at the end forward to them for callers who prefer that
 * style. Values are returned as copies, except by the compound operators, `Normalize` and the
 * writable index, which change the object.
 */
#pragma once

#include "Engine/Core/Math/Vector2.h"

#include <cmath>

namespace Pelma
{
/// In the scene x and y are horizontal and z is up, in metres.
struct Vector3
{
    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z)
        : x(x)
        , y(y)
        , z(z)
    {
    }
    constexpr Vector3(const Vector2& xy, float z)
        : Vector3(xy.x, xy.y, z)
    {
    }

    // Drops the height, which leaves the position on the ground plane.
    constexpr Vector2 xy() const { return {x, y}; }

    constexpr Vector3 operator+(const Vector3& other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(const Vector3& other) const { return {x - other.x, y - other.y, z - other.z}; }
    /// Component by component.
    constexpr Vector3 operator*(const Vector3& other) const { return {x * other.x, y * other.y, z * other.z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    friend constexpr Vector3 operator*(float factor, const Vector3& value) { return value * factor; }

    constexpr Vector3& operator+=(const Vector3& other) { return *this = *this + other; }
    constexpr Vector3& operator-=(const Vector3& other) { return *this = *this - other; }
    constexpr Vector3& operator*=(const Vector3& other) { return *this = *this * other; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector3& operator/=(float divisor) { return *this = *this / divisor; }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    // 0 is x, 1 is y and anything else is z, unchecked. Loops over the axes in the box and matrix
    // code depend on this order.
    constexpr float& operator[](int axis) { return axis == 0 ? x : (axis == 1 ? y : z); }
    constexpr float operator[](int axis) const { return axis == 0 ? x : (axis == 1 ? y : z); }

    // For unit vectors this is the cosine of the angle between them; 0 means perpendicular.
    constexpr float DotProduct(const Vector3& other) const { return x * other.x + y * other.y + z * other.z; }
    constexpr Vector3 CrossProduct(const Vector3& other) const
    {
        // Perpendicular to both, with x cross y giving z. Swapping the operands flips the sign,
        // and parallel vectors give zero, so check before normalizing the result as an axis.
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }
    constexpr float SquareLength() const { return DotProduct(*this); }
    float Length() const { return std::sqrt(SquareLength()); }
    // Exact: a tiny remainder of rounding is not zero.
    constexpr bool IsZero() const { return *this == Vector3(); }

    /// The zero vector stays as it is.
    Vector3 Normalized() const
    {
        // Dividing by a length of 0 would fill the result with NaN.
        const float length = Length();
        return length > 0.0f ? *this / length : *this;
    }
    void Normalize() { *this = Normalized(); }

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

constexpr float DotProduct(const Vector3& left, const Vector3& right)
{
    return left.DotProduct(right);
}

constexpr Vector3 CrossProduct(const Vector3& left, const Vector3& right)
{
    return left.CrossProduct(right);
}

// Returns a copy, unlike the method of the same name, which changes its object.
inline Vector3 Normalize(const Vector3& vector)
{
    return vector.Normalized();
}

inline float Distance(const Vector3& from, const Vector3& to)
{
    return (to - from).Length();
}
} // namespace Pelma
