#pragma once

#include <map>
#include <string>
#include <vector>

/// The server sends a battle's results as arrays without keys. These lists say what each position holds, and so must
/// keep the server's order; the maps lead from a key to its position.
namespace BattleResultsConstants
{

using Keys = std::vector<std::string>;
using Indices = std::map<std::string, unsigned>;

/// The player's own vehicle.
extern const Keys VEH_FULL_RESULTS;
extern const Indices VEH_FULL_RESULTS_INDICES;

/// Every other vehicle.
extern const Keys VEH_PUBLIC_RESULTS;
extern const Indices VEH_PUBLIC_RESULTS_INDICES;

/// One player.
extern const Keys PLAYER_INFO;
extern const Indices PLAYER_INFO_INDICES;

/// The battle as a whole.
extern const Keys COMMON_RESULTS;
extern const Indices COMMON_RESULTS_INDICES;

/// A vehicle as the cell server records it.
extern const Keys VEH_CELL_RESULTS;
extern const Indices VEH_CELL_RESULTS_INDICES;

/// A vehicle as the base server records it.
extern const Keys VEH_BASE_RESULTS;
extern const Indices VEH_BASE_RESULTS_INDICES;

/// The fields of VEH_FULL_RESULTS that the account adds after the battle.
extern const Keys VEH_FULL_RESULTS_UPDATE;

/// Fields that never leave the server.
extern const Keys VEH_FULL_RESULTS_SERVER;

} // namespace BattleResultsConstants
