#pragma once

#include "Engine/Core/Base/BaseTypes.h"

namespace Pelma
{
/// The common Mersenne Twister, seeded anew at each start. Thread-safe. For secrets see `SecureRandom`.
class Random
{
public:
    static void Seed(uint32 seed);

    /// All 32 bits.
    static uint32 Rand();
    static int32 RandNonNegative();
    /// Uniform in 0 to `count` - 1; 0 when `count` is 0.
    static uint32 RandBelow(uint32 count);
    /// Uniform in [0, 1).
    static float RandFloat();
    static float RandFloat(float from, float to);
};
} // namespace Pelma
