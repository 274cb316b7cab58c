/*
 * Lists the crew's role names at compile time; a role exists only if its spelling matches exactly,
 * case included.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

/// The roles of a crew.
struct Tankmen
{
    static constexpr std::array<std::string_view, 5> ROLES = {"commander", "radioman", "driver", "gunner", "loader"};

    static constexpr size_t RoleCount() { return ROLES.size(); }
    static constexpr bool IsRoleExist(std::string_view role) { return std::ranges::find(ROLES, role) != ROLES.end(); }
};
