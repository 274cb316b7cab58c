#pragma once

#include "DevServer/Economy/Rules/PlayerState.h"
#include "Libs/pickle/Val.h"

#include <string>

namespace DevServer::Quests
{
/// Fills the empty slots with quests that are in no slot.
void Deal(PlayerState& state);
/// Puts the named quest into the slot afresh, with no progress. Throws for a slot or a quest that does not exist.
void Put(PlayerState& state, std::int32_t slot, const std::string& quest);
/// Swaps the slot's quest for another. A player may do that once a day.
void Skip(PlayerState& state, std::int32_t slot);

/// All quests, as the client reads them.
OC::Arr Descriptions();
} // namespace DevServer::Quests
