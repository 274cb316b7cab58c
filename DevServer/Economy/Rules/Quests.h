#pragma once

#include "DevServer/Economy/Rules/PlayerState.h"
#include "Libs/pickle/Val.h"

#include <string>

class Tank;

namespace DevServer::Quests
{
/// Fills the empty slots with quests that are in no slot.
void Deal(PlayerState& state);
/// Puts the named quest into the slot afresh, with no progress. Throws for a slot or a quest that does not exist.
void Put(PlayerState& state, std::int32_t slot, const std::string& quest);
/// Swaps the slot's quest for another. A player may do that once a day.
void Skip(PlayerState& state, std::int32_t slot);
/// At the day's turn: each slot whose quest is completed takes, afresh, a quest that is in no slot.
void Renew(PlayerState& state);

/// What one battle did for the player, as the quests count it.
struct Deeds
{
    const Tank* vehicle = nullptr; ///< what it was fought in; without it, the battle counts for no quest
    bool won = false;
    std::int32_t kills = 0;
    std::int32_t damageDealt = 0;
    std::int32_t spotted = 0;
    std::int32_t xp = 0;          ///< earned by the battle itself
    std::int32_t distance = 0;    ///< metres
    std::int32_t crewInjured = 0; ///< enemy crew members that the player knocked out
};

/// What the quests that a battle completed pay, which the battle's results tell.
struct Rewards
{
    std::int32_t credits = 0;
    std::int32_t gold = 0;
    std::int32_t xp = 0; ///< to the vehicle fought in
    std::int32_t freeXP = 0;
    std::int32_t crewXP = 0; ///< to the crews of the vehicle's class
    std::int32_t premiumDays = 0;
    std::int32_t slots = 0;
};

struct Moved
{
    /// By quest id: the quest, its counters before the battle and after, as the results carry them.
    OC::Tab progress;
    Rewards rewards;
};

/// Counts the battle for each quest of the slots that is not completed yet and takes the vehicle, and completes those
/// whose goals it reaches, paying out their rewards. A quest that must be done within some battles starts again when
/// they are over.
Moved Count(PlayerState& state, const Deeds& deeds);

/// All quests, as the client reads them.
OC::Arr Descriptions();
} // namespace DevServer::Quests
