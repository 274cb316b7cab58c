/*
 * Tests and combines rectangles through their edges, which assumes that widths and heights are not
 * negative.
 */
#include "Engine/Core/Math/Rect.h"

#include <algorithm>

namespace Pelma
{
bool Rect::PointInside(const Vector2& point) const
{
    // Of two tiles that share an edge, a point on that edge belongs only to the right or lower
    // one.
    return point.x >= x && point.x < GetRight() && point.y >= y && point.y < GetBottom();
}

bool Rect::RectInside(const Rect& inner) const
{
    return inner.x >= x && inner.GetRight() <= GetRight() && inner.y >= y && inner.GetBottom() <= GetBottom();
}

bool Rect::RectIntersects(const Rect& other) const
{
    return other.x <= GetRight() && x <= other.GetRight() && other.y <= GetBottom() && y <= other.GetBottom();
}

Rect Rect::Intersection(const Rect& other) const
{
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    const float right = std::min(GetRight(), other.GetRight());
    const float bottom = std::min(GetBottom(), other.GetBottom());
    // Apart, for example left 20 and right 10, the width would be -10; it becomes 0.
    return {left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)};
}

Rect Rect::Combine(const Rect& other) const
{
    // A rectangle without size still counts: combining with a default one stretches the result to
    // the origin.
    const float left = std::min(x, other.x);
    const float top = std::min(y, other.y);
    return {left, top, std::max(GetRight(), other.GetRight()) - left, std::max(GetBottom(), other.GetBottom()) - top};
}
} // namespace Pelma
