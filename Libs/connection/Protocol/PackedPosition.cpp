#include "Libs/connection/Protocol/PackedPosition.h"

#include "Libs/cstdzr/Streams/WireFormat.h"

#include <cmath>

namespace
{
/// From the top: sign, exponent, mantissa. The magnitude counts from 2, so that all zeros is 0.
struct TinyFloat
{
    int exponentBits;
    int mantissaBits;

    int exponent(std::uint32_t bits) const { return (bits >> mantissaBits) & ((1 << exponentBits) - 1); }

    float value(std::uint32_t bits) const
    {
        const float fraction = std::ldexp(static_cast<float>(bits & ((1 << mantissaBits) - 1)), -mantissaBits);
        const float magnitude = std::ldexp(1.f + fraction, exponent(bits) + 1) - 2.f;
        const bool isNegative = (bits >> (exponentBits + mantissaBits)) & 1;
        return isNegative ? -magnitude : magnitude;
    }

    /// The distance between two neighbouring values.
    float step(std::uint32_t bits) const { return std::ldexp(1.f, exponent(bits) + 1 - mantissaBits); }
};

constexpr TinyFloat HORIZONTAL{3, 8};
constexpr TinyFloat VERTICAL{4, 11};
constexpr int X_SHIFT = 12;
} // namespace

void PackedXZ::unpackXZ(float& x, float& z, float scale) const
{
    const std::uint32_t bits = NQ_UNPACK3(bytes);
    x = HORIZONTAL.value(bits >> X_SHIFT) * scale;
    z = HORIZONTAL.value(bits) * scale;
}

void PackedXZ::getXZError(float& xError, float& zError, float scale) const
{
    const std::uint32_t bits = NQ_UNPACK3(bytes);
    xError = HORIZONTAL.step(bits >> X_SHIFT) / 2.f * scale;
    zError = HORIZONTAL.step(bits) / 2.f * scale;
}

void PackedXYZ::unpackXYZ(float& x, float& y, float& z, float scale) const
{
    xz.unpackXZ(x, z, scale);
    y = this->y();
}

void PackedXYZ::getXYZError(float& xError, float& yError, float& zError, float scale) const
{
    xz.getXZError(xError, zError, scale);
    yError = this->yError();
}

float PackedXYZ::y() const
{
    return VERTICAL.value(loadUnaligned<std::uint16_t>(yBytes));
}

float PackedXYZ::yError() const
{
    return VERTICAL.step(loadUnaligned<std::uint16_t>(yBytes));
}
