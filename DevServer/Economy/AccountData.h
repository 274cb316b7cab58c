#pragma once

#include "DevServer/Economy/Rules/PlayerState.h"
#include "Libs/pickle/Val.h"

namespace DevServer
{
class Shop;

/// A player's state as the dictionary that the client synchronises.
namespace AccountData
{
/// `notifications` are the server's switches for this client, each a type with its data.
/// `invites` are the squad invitations that the player holds, by (prebattle, periphery); none leaves them out.
OC::Tab Build(const PlayerState& state, const Shop& shop, const std::map<std::string, std::string>& notifications,
              const OC::Tab* invites = nullptr);

/// What must be merged into one dictionary to give the other. None stands for an entry that has gone.
OC::Tab Difference(const OC::Tab& before, const OC::Tab& after);

/// For a client whose cache holds the same data.
OC::Tab WithoutCachedParts(OC::Tab data);
} // namespace AccountData
} // namespace DevServer
