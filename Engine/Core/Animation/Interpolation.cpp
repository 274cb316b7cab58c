/*
 * Turns the elapsed fraction of an animation into the fraction of the way covered, through a table
 * of function pointers indexed by `FuncType`. Sine, elastic and bounce are written only in their
 * out form, from which `In` and `InOut` derive the rest by mirroring. Each table entry goes
 * through `Pinned`, so the raw curves need not handle input outside 0 to 1.
 */
#include "Engine/Core/Animation/Interpolation.h"

#include "Engine/Core/Math/MathConstants.h"

#include <algorithm>
#include <cmath>

namespace Pelma
{
namespace
{
using Curve = Interpolation::Curve;

float Straight(float t)
{
    return t;
}

float CubicIn(float t)
{
    return ((0.61f * t + 0.27f) * t + 0.12f) * t;
}

float CubicOut(float t)
{
    return ((0.61f * t - 2.1f) * t + 2.49f) * t;
}

float CubicInOut(float t)
{
    return ((-1.52f * t + 2.28f) * t + 0.24f) * t;
}

float Sine(float t)
{
    return std::sin(t * kHalfPi);
}

float Elastic(float t)
{
    constexpr float kPeriod = 0.3f;
    // At t = 1 the cosine is -0.5 and this gives about 1.0005, which `Pinned` replaces with 1.
    return 1.0f - std::exp2(-10.0f * t) * std::cos(t * kTwoPi / kPeriod);
}

/// A fall and three bounces, each half as long as the one before.
float Bounce(float t)
{
    constexpr float kDuration = 2.75f;
    constexpr struct
    {
        float peak;
        float halfWidth;
    } kArcs[] = {{0.0f, 1.0f}, {1.5f, 0.5f}, {2.25f, 0.25f}, {2.625f, 0.125f}};

    const float x = t * kDuration;
    for (const auto& [peak, halfWidth] : kArcs)
    {
        if (x <= peak + halfWidth)
        {
            // For t = 0.5, x is 1.375 and falls in the second arc: 1 - 0.25 + 0.015625 = 0.765625.
            return 1.0f - halfWidth * halfWidth + (x - peak) * (x - peak);
        }
    }
    return 1.0f;
}

template <Curve out>
float In(float t)
{
    return 1.0f - out(1.0f - t);
}

template <Curve out>
float InOut(float t)
{
    return t < 0.5f ? In<out>(2.0f * t) / 2.0f : (1.0f + out(2.0f * t - 1.0f)) / 2.0f;
}

/// Clamps the fraction, and makes both ends exact.
template <Curve curve>
float Pinned(float t)
{
    return t > 0.0f && t < 1.0f ? curve(t) : std::clamp(t, 0.0f, 1.0f);
}

// The order must follow the values of `FuncType`; the last row serves ids 13 to 15.
constexpr Curve kCurves[] = {
    Pinned<Straight>,                                              //
    Pinned<CubicIn>,     Pinned<CubicOut>, Pinned<CubicInOut>,     //
    Pinned<In<Sine>>,    Pinned<Sine>,     Pinned<InOut<Sine>>,    //
    Pinned<In<Elastic>>, Pinned<Elastic>,  Pinned<InOut<Elastic>>, //
    Pinned<In<Bounce>>,  Pinned<Bounce>,   Pinned<InOut<Bounce>>,  //
    Pinned<CubicIn>,     Pinned<CubicOut>, Pinned<CubicInOut>,
};
} // namespace

Curve Interpolation::GetFunction(FuncType type)
{
    return kCurves[type >= Linear && type <= EasyInEasyOut ? type : Linear];
}

float Interpolation::Evaluate(FuncType type, float fraction)
{
    return GetFunction(type)(fraction);
}
} // namespace Pelma
