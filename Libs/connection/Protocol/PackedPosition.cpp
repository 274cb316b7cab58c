/*
 * Packs coordinates into small floats and back. One bit layout serves x and z, another y, and both
 * go through the same encoder and decoder. The step between neighbouring values doubles with each
 * exponent, and half of it is the error reported for a packed value. The scale divides x and z on
 * packing, so unpacking and the error need the same scale.
 */
#include "Libs/connection/Protocol/PackedPosition.h"

#include "Libs/cstdzr/Streams/WireFormat.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
/// From the top: sign, exponent, mantissa. The magnitude counts from 2, so that all zeros is 0.
struct TinyFloat
{
    int exponentBits;
    int mantissaBits;

    int exponent(std::uint32_t bits) const { return (bits >> mantissaBits) & ((1 << exponentBits) - 1); }

    // Horizontal bits with exponent 1 and mantissa 192 give 1.75 * 4 - 2 = 5.
    float value(std::uint32_t bits) const
    {
        const float fraction = std::ldexp(static_cast<float>(bits & ((1 << mantissaBits) - 1)), -mantissaBits);
        const float magnitude = std::ldexp(1.f + fraction, exponent(bits) + 1) - 2.f;
        const bool isNegative = (bits >> (exponentBits + mantissaBits)) & 1;
        return isNegative ? -magnitude : magnitude;
    }

    /// The bits of the nearest value, clamped to the largest.
    std::uint32_t bits(float v) const
    {
        const int mantissaSteps = 1 << mantissaBits;
        const int largestExponent = (1 << exponentBits) - 1;
        // The magnitude m is stored as m + 2 = 2^(e + 1) * (1 + f).
        const float shifted = std::fabs(v) + 2.f;
        // As shifted is at least 2, ilogb gives at least 1. For v = 5, shifted is 7 and the
        // exponent 1, and 7 / 4 - 1 = 0.75 makes the mantissa 192 of 256.
        int exponent = std::clamp(std::ilogb(shifted) - 1, 0, largestExponent);
        int mantissa = static_cast<int>(std::lround((std::ldexp(shifted, -(exponent + 1)) - 1.f) * mantissaSteps));
        // Rounding can carry into the next exponent: 5.999 gives mantissa 256, which becomes
        // exponent 2 with mantissa 0, that is 6. At the largest exponent there is nowhere to
        // carry, so the mantissa stays at its maximum.
        if (mantissa >= mantissaSteps)
        {
            mantissa = exponent < largestExponent ? 0 : mantissaSteps - 1;
            exponent = std::min(exponent + 1, largestExponent);
        }
        mantissa = std::clamp(mantissa, 0, mantissaSteps - 1);
        const std::uint32_t sign = v < 0.f ? 1u : 0u;
        return (sign << (exponentBits + mantissaBits)) | (std::uint32_t(exponent) << mantissaBits) |
               std::uint32_t(mantissa);
    }

    /// The distance between two neighbouring values.
    float step(std::uint32_t bits) const { return std::ldexp(1.f, exponent(bits) + 1 - mantissaBits); }
};

constexpr TinyFloat HORIZONTAL{3, 8};
constexpr TinyFloat VERTICAL{4, 11};
// A horizontal value takes 1 + 3 + 8 = 12 bits, so x and z fill the three bytes exactly, with x on
// top.
constexpr int X_SHIFT = 12;
} // namespace

void PackedXZ::packXZ(float x, float z, float scale)
{
    NQ_PACK3(bytes, (HORIZONTAL.bits(x / scale) << X_SHIFT) | HORIZONTAL.bits(z / scale));
}

void PackedXYZ::packXYZ(float x, float y, float z, float scale)
{
    xz.packXZ(x, z, scale);
    // 1 + 4 + 11 bits fill the 16 exactly, so the cast loses nothing.
    const auto packed = static_cast<std::uint16_t>(VERTICAL.bits(y));
    std::memcpy(yBytes, &packed, sizeof(packed));
}

void PackedXZ::unpackXZ(float& x, float& z, float scale) const
{
    const std::uint32_t bits = NQ_UNPACK3(bytes);
    x = HORIZONTAL.value(bits >> X_SHIFT) * scale;
    // The bits of x are still above those of z here, but value() masks every field it reads.
    z = HORIZONTAL.value(bits) * scale;
}

void PackedXZ::getXZError(float& xError, float& zError, float scale) const
{
    const std::uint32_t bits = NQ_UNPACK3(bytes);
    // Rounding to the nearest value is off by half a step at most. At scale 1 that is 1/256 near
    // zero and 0.5 in the outermost range.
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
