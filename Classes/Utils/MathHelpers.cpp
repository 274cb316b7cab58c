/*
 * Solves line equations for side tests and for crossings of a segment with a line. The constructor
 * scales the coefficients to unit length, so the sum in PointSide is a signed distance. Intersect
 * turns the segment into such a line, solves both equations and checks the result against the
 * ends.
 */
#include "Classes/Utils/MathHelpers.h"

#include <algorithm>
#include <cmath>

using Pelma::Vector2;

namespace
{
constexpr float kEpsilon = 1e-7f;

bool IsBetween(float value, float end, float otherEnd, float tolerance)
{
    return std::min(end, otherEnd) <= value + tolerance && std::max(end, otherEnd) + tolerance >= value;
}
} // namespace

Line::Line(const Vector2& point, const Vector2& direction)
    : a(-direction.y)
    , b(direction.x)
    , c(point.x * direction.y - direction.x * point.y)
{
    if (const float length = direction.Length(); length > kEpsilon)
    {
        a /= length;
        b /= length;
        c /= length;
    }
}

int Line::PointSide(const Vector2& point) const
{
    const float distance = a * point.x + b * point.y + c;
    return (distance > 0.0f) - (distance < 0.0f);
}

bool Segment::Intersect(const Line& line, Vector2& out, float tolerance) const
{
    const Line own(p0, p1 - p0);
    const float determinant = own.a * line.b - own.b * line.a;
    // With unit normals this is the sine of the angle between the lines; a segment without length
    // gives 0 too.
    if (std::abs(determinant) < kEpsilon)
    {
        return false;
    }

    const Vector2 crossing((own.b * line.c - own.c * line.b) / determinant,
                           (own.c * line.a - own.a * line.c) / determinant);
    // A horizontal or vertical segment has no extent on one axis, where rounding alone could fail
    // a test without tolerance.
    if (!IsBetween(crossing.x, p0.x, p1.x, tolerance) || !IsBetween(crossing.y, p0.y, p1.y, tolerance))
    {
        return false;
    }
    out = crossing;
    return true;
}
