#pragma once

#include <array>
#include <string_view>

/// Why the server has locked a vehicle, and what the hangar says about it.
namespace LOCK_REASON
{

enum Enum
{
    NONE = 0,
    ON_ARENA = 1,
    IN_QUEUE = 2,
    PREBATTLE = 4,
};

using Names = std::array<std::string_view, PREBATTLE + 1>;

/// Shown on the vehicle's cell in the list.
constexpr Names TANK_LOCK_REASON_NAMES = {"", "LOCK_REASON_ON_ARENA", "LOCK_REASON_IN_QUEUE", "",
                                          "LOCK_REASON_PREBATTLE"};

/// Shown in the showcase in place of the sale price.
constexpr Names TANK_SELL_LOCK_NAMES = {"", "#hangar_showcase:CantSellVehicleInBattle",
                                        "#hangar_showcase:CantSellVehicleInQueue", "",
                                        "#hangar_showcase:CantSellVehicleInSquad"};

/// The entry of one of the tables; empty for a reason that the client does not know.
constexpr std::string_view GetName(const Names& names, int reason)
{
    return reason >= 0 && reason < std::ssize(names) ? names[reason] : "";
}

} // namespace LOCK_REASON
