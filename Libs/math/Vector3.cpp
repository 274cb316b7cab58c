#include "Libs/math/Vector3.h"

namespace NQ
{

static_assert(sizeof(Vector3) == 12, "Streamed as it lies in memory");

void Vector3::clamp(const Vector3& lower, const Vector3& upper)
{
    // Unlike std::clamp, this is defined for crossed bounds.
    const auto limit = [](float value, float low, float high) {
        return value < low ? low : value > high ? high : value;
    };
    set(limit(x, lower.x, upper.x), limit(y, lower.y, upper.y), limit(z, lower.z, upper.z));
}

void Vector3::normalise()
{
    constexpr float SHORTEST = 1e-8f;
    const float currentLength = length();
    if (!almostZero(currentLength, SHORTEST))
    {
        *this *= 1.f / currentLength;
    }
}

} // namespace NQ
