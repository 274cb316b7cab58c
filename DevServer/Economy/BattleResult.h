#pragma once

#include "DevServer/Accounts/AccountStore.h"
#include "DevServer/Economy/Rules/PlayerState.h"
#include "Libs/pickle/Val.h"

#include <vector>

namespace DevServer
{
/// How a battle went for one player, and the two records that tell the client of it.
struct BattleResult
{
    /// What the client fetches.
    OC::Val FullRecord() const;
    /// What its system message carries.
    OC::Val ShortRecord() const;
    /// Half as much again.
    PremiumOffer Offer() const { return {vehicle, credits / 2, xp / 2}; }

    std::uint64_t arenaId = 0;
    std::int64_t startedAt = 0; ///< Unix time
    AccountRecord player;
    ItemKey vehicle = 0;
    bool won = false;
    std::int32_t credits = 0;
    std::int32_t xp = 0;
    std::int32_t goldForShells = 0; ///< spent on the automatic resupply
    bool offersPremium = false;
    bool premium = false;       ///< paid out for a premium account
    bool firstWinOfDay = false; ///< the vehicle's first victory of the day, which doubles the experience
    std::int32_t duration = 0;  ///< seconds
    std::int32_t finishReason = 1;
    /// Achievements of the vehicle's record that the battle earned once more, by record database index.
    std::vector<std::int32_t> medals;
};
} // namespace DevServer
