#include "Engine/Core/Math/FastMath.h"

#include "Engine/Core/Math/MathConstants.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace Pelma
{
namespace
{
/// An angle within a quarter turn of 0 that has the same sine; its cosine may have the other sign.
struct FoldedAngle
{
    float radians;
    float cosineSign;
};

FoldedAngle Fold(float radians)
{
    const float angle = std::remainder(radians, kTwoPi);
    return std::abs(angle) <= kHalfPi ? FoldedAngle{angle, 1.0f}
                                      : FoldedAngle{std::copysign(kPi, angle) - angle, -1.0f};
}
} // namespace

float SinFast(float radians)
{
    const float x = Fold(radians).radians;
    const float square = x * x;
    return x * (1.0f - 0.16605f * square + 0.00761f * square * square);
}

float CosFast(float radians)
{
    const auto [x, sign] = Fold(radians);
    const float square = x * x;
    return sign * (1.0f - 0.4967f * square + 0.03705f * square * square);
}

float InvSqrtFast(float value)
{
    const auto guess = std::bit_cast<float>(0x5F3759DFu - (std::bit_cast<std::uint32_t>(value) >> 1));
    return guess * (1.5f - 0.5f * value * guess * guess);
}
} // namespace Pelma
