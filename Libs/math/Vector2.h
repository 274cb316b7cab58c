#pragma once

namespace NQ
{

struct Vector2
{
    float x = 0.f;
    float y = 0.f;

    static const Vector2 s_zero;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y)
        : x(x)
        , y(y)
    {
    }

    bool operator==(const Vector2&) const = default;
};

inline constexpr Vector2 Vector2::s_zero;

} // namespace NQ
