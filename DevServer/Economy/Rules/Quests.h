#pragma once

#include "DevServer/Economy/Rules/PlayerState.h"
#include "Libs/pickle/Val.h"

namespace DevServer::Quests
{
/// Fills the empty slots with quests that are in no slot.
void Deal(PlayerState& state);
/// Swaps the slot's quest for another. A player may do that once a day.
void Skip(PlayerState& state, std::int32_t slot);

/// All quests, as the client reads them.
OC::Arr Descriptions();
} // namespace DevServer::Quests
