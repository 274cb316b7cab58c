/*
 * Converts radians to signed bytes and back by scaling and rounding to the nearest step. Full
 * angles wrap round and half angles are clamped, so a packed field must be unpacked with the
 * function of its own kind.
 */
#include "Libs/connection/Protocol/PackedAngles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr float PI = std::numbers::pi_v<float>;
constexpr float FULL_STEPS_PER_PI = 128.f;
constexpr float HALF_STEPS_PER_PI = 254.f;

long roundToSteps(float angle, float stepsPerPi)
{
    return std::lround(std::floor(angle * stepsPerPi / PI + 0.5f));
}
} // namespace

float int8ToAngle(std::int8_t packed)
{
    return packed * (PI / FULL_STEPS_PER_PI);
}

float int8ToHalfAngle(std::int8_t packed)
{
    return packed * (PI / HALF_STEPS_PER_PI);
}

// Pi gives 128, which wraps to -128 and unpacks as -pi, the same direction.
std::int8_t angleToInt8(float angle)
{
    // What overflows is whole turns.
    return static_cast<std::int8_t>(roundToSteps(angle, FULL_STEPS_PER_PI));
}

std::int8_t halfAngleToInt8(float angle)
{
    // Wrapping would flip a steep pitch to the opposite sign. Pi / 2 gives 127.
    return static_cast<std::int8_t>(std::clamp<long>(roundToSteps(angle, HALF_STEPS_PER_PI), INT8_MIN, INT8_MAX));
}

void YawPitchRoll::set(float yaw, float pitch, float roll)
{
    packedYaw = angleToInt8(yaw);
    packedPitch = halfAngleToInt8(pitch);
    packedRoll = angleToInt8(roll);
}

void YawPitchRoll::get(float& yaw, float& pitch, float& roll) const
{
    yaw = int8ToAngle(packedYaw);
    pitch = int8ToHalfAngle(packedPitch);
    roll = int8ToAngle(packedRoll);
}

void YawPitch::get(float& yaw, float& pitch) const
{
    yaw = int8ToAngle(packedYaw);
    pitch = int8ToAngle(packedPitch);
}
