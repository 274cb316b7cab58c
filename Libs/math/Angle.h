#pragma once

#include <cmath>
#include <numbers>

/// Angles in radians, kept in (-pi, pi].
namespace Angle
{

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTurn = 2.f * kPi;

inline float normalise(float angle)
{
    if (angle > 3.f * kPi || angle <= -3.f * kPi)
    {
        return angle - kTurn * std::floor((angle + kPi) / kTurn);
    }
    if (angle > kPi)
    {
        return angle - kTurn;
    }
    return angle <= -kPi ? angle + kTurn : angle;
}

/// Goes the short way round.
inline float lerp(float from, float to, float proportion)
{
    if (to > from + kPi)
    {
        to -= kTurn;
    }
    else if (to < from - kPi)
    {
        to += kTurn;
    }
    return normalise(from + (to - from) * proportion);
}

} // namespace Angle
