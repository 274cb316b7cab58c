#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// What a shell did to the vehicle it hit, as the server tells it.
namespace ShotResult
{
enum Enum : std::uint8_t
{
    RICOCHET = 0,
    RESISTED = 1,
    HIT = 2,
    HIT_DAMAGED = 3,
    CRITICAL_HIT = 4,
};

/// The hit kinds of a shot-effect group, by result.
inline constexpr std::array<std::string_view, 5> Names = {"armorRicochet", "armorResisted", "armorHit", "armorHit",
                                                          "armorCriticalHit"};

/// A result beyond the names is taken for a shell that the armour resisted.
inline std::string_view GetName(unsigned result)
{
    return result < Names.size() ? Names[result] : Names[RESISTED];
}
} // namespace ShotResult
