#pragma once

#include <algorithm>

namespace Pelma
{
/// A size in whole pixels or whole virtual units.
struct Size2i
{
    int dx = 0;
    int dy = 0;

    bool operator==(const Size2i&) const = default;
};

/// A rectangle of pixels, counted from the top left corner.
struct PixelRect
{
    int x = 0;
    int y = 0;
    int dx = 0;
    int dy = 0;

    bool IsEmpty() const { return dx <= 0 || dy <= 0; }
    PixelRect MovedBy(int right, int down) const { return {x + right, y + down, dx, dy}; }
    PixelRect Intersection(const PixelRect& other) const
    {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        return {left, top, std::min(x + dx, other.x + other.dx) - left, std::min(y + dy, other.y + other.dy) - top};
    }
    bool operator==(const PixelRect&) const = default;
};
} // namespace Pelma
