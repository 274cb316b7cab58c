#include "Classes/Utils/Gameplay/SquadIndexer.h"

#include <algorithm>

int SquadIndexer::GetPrebattleIndex(std::uint32_t prebattleId, int team)
{
    if (prebattleId == 0)
    {
        return 0;
    }
    std::vector<std::uint32_t>& squads = team == playerTeam ? ownTeamSquads : otherTeamSquads;
    if (const auto found = std::ranges::find(squads, prebattleId); found != squads.end())
    {
        return int(found - squads.begin()) + 1;
    }
    squads.push_back(prebattleId);
    return 0;
}

void SquadIndexer::FinalizeIndex(std::uint32_t playerPrebattleId)
{
    std::ranges::sort(ownTeamSquads);
    std::ranges::sort(otherTeamSquads);
    if (playerPrebattleId == 0)
    {
        return;
    }
    if (const auto own = std::ranges::find(ownTeamSquads, playerPrebattleId); own != ownTeamSquads.end())
    {
        std::iter_swap(own, ownTeamSquads.begin());
    }
    else
    {
        ownTeamSquads.push_back(playerPrebattleId);
    }
}
