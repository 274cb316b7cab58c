#pragma once

#include <cstdint>

/// How the server presents an arena. The client tells only the battle tutorial's training apart.
namespace ARENA_GUI_TYPE
{
enum Enum : std::uint8_t
{
    UNKNOWN = 0,
    RANDOM = 1,
    TRAINING = 4
};
} // namespace ARENA_GUI_TYPE
