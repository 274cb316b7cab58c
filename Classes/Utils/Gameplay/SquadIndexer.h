#pragma once

#include <cstdint>
#include <vector>

/// Numbers the squads of a battle from 1 in each team, the player's own first.
/// Ask once for every vehicle, call `FinalizeIndex`, and from then on the answers hold.
class SquadIndexer
{
public:
    /// 0 for a vehicle in no squad, and for a squad that is asked for the first time.
    int GetPrebattleIndex(std::uint32_t prebattleId, int team);
    void FinalizeIndex(std::uint32_t playerPrebattleId);

    int playerTeam = 0;

private:
    std::vector<std::uint32_t> ownTeamSquads;
    std::vector<std::uint32_t> otherTeamSquads;
};
