/*
 * Does arithmetic on pairs of floats. Operators and products return new values; the compound
 * operators and `Normalize` assign such a value back to the object. Lengths all derive from
 * `DotProduct`.
 */
#pragma once

#include <cmath>

namespace Pelma
{
/// A point, a direction or a size. On screen, y grows downwards.
struct Vector2
{
    constexpr Vector2() = default;
    constexpr Vector2(float x, float y)
        : x(x)
        , y(y)
    {
    }

    constexpr Vector2 operator+(const Vector2& other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(const Vector2& other) const { return {x - other.x, y - other.y}; }
    /// Component by component.
    constexpr Vector2 operator*(const Vector2& other) const { return {x * other.x, y * other.y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    friend constexpr Vector2 operator*(float factor, const Vector2& value) { return value * factor; }

    // The sum is complete before it is assigned, so `v += v` works; the same holds for the
    // operators below.
    constexpr Vector2& operator+=(const Vector2& other) { return *this = *this + other; }
    constexpr Vector2& operator-=(const Vector2& other) { return *this = *this - other; }
    constexpr Vector2& operator*=(const Vector2& other) { return *this = *this * other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }
    // Exact, with no tolerance: results of rounding rarely compare equal, and NaN never does.
    constexpr bool operator==(const Vector2&) const = default;
    constexpr Vector2 operator-() const { return {-x, -y}; }
    // Any index but 0 gives y; there is no range check.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    constexpr float DotProduct(const Vector2& other) const { return x * other.x + y * other.y; }
    constexpr Vector2 operator/(const Vector2& other) const { return {x / other.x, y / other.y}; }
    // The z of the 3D cross product. From (1, 0) to (0, 1) it is 1, so with y downwards a positive
    // value means a clockwise turn on screen. Parallel vectors give 0.
    constexpr float CrossProduct(const Vector2& other) const { return x * other.y - y * other.x; }
    // Enough for comparing distances, and spares the square root.
    constexpr float SquareLength() const { return DotProduct(*this); }
    float Length() const { return std::sqrt(SquareLength()); }
    constexpr bool IsZero() const { return *this == Vector2(); }

    /// The zero vector stays as it is.
    Vector2 Normalized() const
    {
        // Guards the division. A vector so short that its squares underflow to 0 also comes back
        // unchanged.
        const float length = Length();
        return length > 0.0f ? *this / length : *this;
    }
    void Normalize() { *this = Normalized(); }

    float x = 0.0f;
    float y = 0.0f;
};
} // namespace Pelma
