#pragma once

#include "Engine/Core/Math/Vector2.h"

/// The points with a·x + b·y + c = 0, where (a, b) has length 1.
struct Line
{
    Line(const Pelma::Vector2& point, const Pelma::Vector2& direction);

    /// 1 to the right of the direction as seen on screen, -1 to its left, 0 on the line.
    int PointSide(const Pelma::Vector2& point) const;

    float a;
    float b;
    float c;
};

struct Segment
{
    /// Where the line crosses, if it does within `tolerance` of the two ends. Parallel lines never cross.
    bool Intersect(const Line& line, Pelma::Vector2& out, float tolerance) const;

    Pelma::Vector2 p0;
    Pelma::Vector2 p1;
};

/// Division by a rate or a step that the server may not have sent yet: by 0 the quotient is 0 and the remainder the
/// dividend, where the processor would trap.
constexpr int DivideOrZero(int dividend, int divisor)
{
    return divisor == 0 ? 0 : dividend / divisor;
}

constexpr int RemainderOrDividend(int dividend, int divisor)
{
    return divisor == 0 ? dividend : dividend % divisor;
}
