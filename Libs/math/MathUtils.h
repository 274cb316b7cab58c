#pragma once

#include <cmath>

inline bool almostZero(float value, float epsilon)
{
    return -epsilon < value && value < epsilon;
}

inline bool almostEqual(float a, float b, float epsilon)
{
    return std::fabs(a - b) < epsilon;
}

/// Whether [a0, a1] and [b0, b1] share a point.
inline bool intervalsIntersect(float a0, float a1, float b0, float b1)
{
    return a1 >= b0 && a0 <= b1;
}
