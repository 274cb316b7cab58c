#pragma once

#include "Libs/math/MathUtils.h"

namespace NQ
{

/// A point or direction in the server's world, where y is up. Streams as three floats.
struct Vector3
{
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;

    static const Vector3 s_zero;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z)
        : x(x)
        , y(y)
        , z(z)
    {
    }

    void setZero() { *this = {}; }
    void set(float newX, float newY, float newZ) { *this = {newX, newY, newZ}; }

    float dotProduct(const Vector3& v) const { return x * v.x + y * v.y + z * v.z; }
    Vector3 crossProduct(const Vector3& v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }
    void crossProduct(const Vector3& a, const Vector3& b) { *this = a.crossProduct(b); }

    void lerp(const Vector3& a, const Vector3& b, float t) { *this = (b - a) * t + a; }
    void clamp(const Vector3& lower, const Vector3& upper);

    /// `onto` must not be zero.
    Vector3 projectOnto(const Vector3& onto) const { return onto * (dotProduct(onto) / onto.lengthSquared()); }
    void projectOnto(const Vector3& v, const Vector3& onto) { *this = v.projectOnto(onto); }

    float lengthSquared() const { return dotProduct(*this); }
    float length() const { return std::sqrt(lengthSquared()); }

    /// Leaves a vector of next to no length as it is.
    void normalise();

    Vector3 operator+(const Vector3& v) const { return {x + v.x, y + v.y, z + v.z}; }
    Vector3 operator-(const Vector3& v) const { return {x - v.x, y - v.y, z - v.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(const Vector3& v) const { return {x * v.x, y * v.y, z * v.z}; }
    Vector3 operator*(float scale) const { return {x * scale, y * scale, z * scale}; }
    Vector3 operator/(float divisor) const { return *this * (1.f / divisor); }
    friend Vector3 operator*(float scale, const Vector3& v) { return v * scale; }

    Vector3& operator+=(const Vector3& v) { return *this = *this + v; }
    Vector3& operator-=(const Vector3& v) { return *this = *this - v; }
    Vector3& operator*=(float scale) { return *this = *this * scale; }

    bool operator==(const Vector3&) const = default;

    float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    explicit operator const float*() const { return &x; }
};

inline constexpr Vector3 Vector3::s_zero;

} // namespace NQ

inline bool almostEqual(const NQ::Vector3& a, const NQ::Vector3& b, float epsilon)
{
    return almostEqual(a.x, b.x, epsilon) && almostEqual(a.y, b.y, epsilon) && almostEqual(a.z, b.z, epsilon);
}
