#pragma once

#include "Engine/Core/Math/Vector2.h"

namespace Pelma
{
/// The top left corner, the width `dx` and the height `dy`.
struct Rect
{
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float dx, float dy)
        : x(x)
        , y(y)
        , dx(dx)
        , dy(dy)
    {
    }
    constexpr Rect(const Vector2& position, const Vector2& size)
        : Rect(position.x, position.y, size.x, size.y)
    {
    }

    constexpr Vector2 GetPosition() const { return {x, y}; }
    constexpr Vector2 GetSize() const { return {dx, dy}; }
    constexpr Vector2 GetCenter() const { return {x + dx / 2.0f, y + dy / 2.0f}; }
    constexpr float GetRight() const { return x + dx; }
    constexpr float GetBottom() const { return y + dy; }
    constexpr void SetPosition(const Vector2& position) { *this = {position, GetSize()}; }
    constexpr void SetSize(const Vector2& size) { *this = {GetPosition(), size}; }

    /// The right and the bottom edge are outside.
    bool PointInside(const Vector2& point) const;
    bool RectInside(const Rect& inner) const;
    /// Touching edges count.
    bool RectIntersects(const Rect& other) const;
    /// The common part; of no width or height when there is none.
    Rect Intersection(const Rect& other) const;
    /// The smallest rectangle that holds both.
    Rect Combine(const Rect& other) const;

    constexpr Rect operator+(const Vector2& offset) const { return {GetPosition() + offset, GetSize()}; }
    constexpr Rect operator-(const Vector2& offset) const { return {GetPosition() - offset, GetSize()}; }
    constexpr bool operator==(const Rect&) const = default;

    float x = 0.0f;
    float y = 0.0f;
    float dx = 0.0f;
    float dy = 0.0f;
};

constexpr Rect Lerp(const Rect& from, const Rect& to, float fraction)
{
    return {from.GetPosition() + (to.GetPosition() - from.GetPosition()) * fraction,
            from.GetSize() + (to.GetSize() - from.GetSize()) * fraction};
}
} // namespace Pelma
