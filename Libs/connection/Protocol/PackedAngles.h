#pragma once

#include <cstdint>

// Angles, in radians, as signed bytes. A full angle covers the circle; a half angle, used for pitch, half of it.

float int8ToAngle(std::int8_t packed);
float int8ToHalfAngle(std::int8_t packed);
std::int8_t angleToInt8(float angle);
std::int8_t halfAngleToInt8(float angle);

/// A direction in three bytes.
struct YawPitchRoll
{
    void set(float yaw, float pitch, float roll);
    void get(float& yaw, float& pitch, float& roll) const;

    std::int8_t packedYaw = 0;
    std::int8_t packedPitch = 0;
    std::int8_t packedRoll = 0;
};

/// A direction in two bytes. Unlike in YawPitchRoll, the pitch is a full angle.
struct YawPitch
{
    void get(float& yaw, float& pitch) const;

    std::int8_t packedYaw = 0;
    std::int8_t packedPitch = 0;
};
