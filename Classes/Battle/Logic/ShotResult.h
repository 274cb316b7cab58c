#pragma once

#include <cstdint>

/// What one piece of a shot did to a vehicle, as a damage segment reports it. Above 2 it is a hit.
namespace ShotResult
{
enum Enum : std::int32_t
{
    NONE = -1,
    RICOCHET = 2,
    HIT = 3,
    ARMOR_PIERCED = 4
};
} // namespace ShotResult
