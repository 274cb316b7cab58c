/*
 * Angle constants in single precision, conversions between degrees and radians, and linear
 * interpolation.
 */
#pragma once

namespace Pelma
{
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.295776f;

constexpr float DegToRad(float degrees)
{
    return degrees * kDegToRad;
}

constexpr float RadToDeg(float radians)
{
    return radians * kRadToDeg;
}

/// `from` at 0, `to` at 1; not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float fraction)
{
    // From 2 to 6 at 0.25 gives 3. `T` needs +, - and a product with a float.
    return from + (to - from) * fraction;
}
} // namespace Pelma
