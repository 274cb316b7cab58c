#pragma once

namespace NQ
{

struct Vector4
{
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;
    float w = 0.f;

    static const Vector4 s_zero;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w)
        : x(x)
        , y(y)
        , z(z)
        , w(w)
    {
    }

    void setZero() { *this = {}; }

    Vector4 operator/(float divisor) const
    {
        const float scale = 1.f / divisor;
        return {x * scale, y * scale, z * scale, w * scale};
    }

    bool operator==(const Vector4&) const = default;
};

inline constexpr Vector4 Vector4::s_zero;

} // namespace NQ
