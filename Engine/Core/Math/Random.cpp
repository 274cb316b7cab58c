/*
 * Draws numbers from one generator shared by the whole program. The other draws go through `Rand`,
 * which locks for a single number, so threads may interleave within a sequence.
 */
#include "Engine/Core/Math/Random.h"

#include "Engine/Core/Base/Immortal.h"

#include <bit>
#include <mutex>
#include <random>

namespace Pelma
{
namespace
{
struct Generator
{
    std::mutex mutex;
    std::mt19937 twister{std::random_device()()};
};
} // namespace

void Random::Seed(uint32 seed)
{
    Generator& generator = Immortal<Generator>();
    const std::lock_guard lock(generator.mutex);
    generator.twister.seed(seed);
}

uint32 Random::Rand()
{
    Generator& generator = Immortal<Generator>();
    const std::lock_guard lock(generator.mutex);
    return static_cast<uint32>(generator.twister());
}

int32 Random::RandNonNegative()
{
    return static_cast<int32>(Rand() >> 1);
}

uint32 Random::RandBelow(uint32 count)
{
    // A count of 1 would shift by 32 bits below, which is undefined.
    if (count <= 1)
    {
        return 0;
    }
    // The smallest run of ones that covers count - 1. For 10 it is 15, and draws of 10 to 15 are
    // repeated, where a remainder would favour small numbers.
    const uint32 mask = ~0u >> std::countl_zero(count - 1);
    uint32 value = 0;
    do
    {
        value = Rand() & mask;
    } while (value >= count);
    return value;
}

float Random::RandFloat()
{
    // Only as many bits as a float holds, or the result could round up to 1.
    return static_cast<float>(Rand() >> 8) * 0x1p-24f;
}

float Random::RandFloat(float from, float to)
{
    return from + (to - from) * RandFloat();
}
} // namespace Pelma
