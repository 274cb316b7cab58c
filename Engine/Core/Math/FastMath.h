#pragma once

namespace Pelma
{
/// Polynomial approximations, good to about 0.002.
float SinFast(float radians);
float CosFast(float radians);
/// 1 / sqrt(value), good to about 0.2 %.
float InvSqrtFast(float value);
} // namespace Pelma
