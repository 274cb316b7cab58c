#pragma once

#include <cstdint>

// Offsets from a reference position as tiny floats, so that what is near the player is precise and what is far is
// coarse. The errors bound what packing has lost.

/// x and z, each as a sign, 3 bits of exponent and 8 of mantissa. Reaches 509 times the scale.
struct PackedXZ
{
    /// The nearest packed values; what lies beyond the reach stops at its end.
    void packXZ(float x, float z, float scale);
    void unpackXZ(float& x, float& z, float scale) const;
    void getXZError(float& xError, float& zError, float scale) const;

    std::uint8_t bytes[3] = {};
};

/// Adds y, which is never scaled, as a sign, 4 bits of exponent and 11 of mantissa.
struct PackedXYZ
{
    void packXYZ(float x, float y, float z, float scale);
    void unpackXYZ(float& x, float& y, float& z, float scale) const;
    void getXYZError(float& xError, float& yError, float& zError, float scale) const;
    float y() const;
    float yError() const;

    PackedXZ xz;
    std::uint8_t yBytes[2] = {};
};
