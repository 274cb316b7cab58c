#pragma once

#include "Libs/math/Vector3.h"

/// Which way an entity faces, in radians. Streams as three floats, in this order.
struct Direction3D
{
    float roll = 0.f;
    float pitch = 0.f;
    float yaw = 0.f;

    constexpr Direction3D() = default;
    constexpr Direction3D(float roll, float pitch, float yaw)
        : roll(roll)
        , pitch(pitch)
        , yaw(yaw)
    {
    }
    constexpr explicit Direction3D(const NQ::Vector3& v)
        : roll(v.x)
        , pitch(v.y)
        , yaw(v.z)
    {
    }

    bool operator==(const Direction3D&) const = default;
};
