#pragma once

#include "DevServer/Accounts/AccountStore.h"
#include "DevServer/Economy/Rules/PlayerState.h"
#include "Libs/pickle/Val.h"

#include <vector>

namespace DevServer
{
/// Bots' account ids are this plus their vehicle's id, far above those of the accounts that log on.
constexpr std::int64_t kBotAccountBase = 1'000'000'000;

/// Another vehicle of the battle, as everybody may know of it.
struct BattleParticipant
{
    std::int32_t vehicleId = 0; ///< never that of the player's own vehicle, 1
    std::int64_t accountId = 0; ///< bots too have one, of their own
    std::string name;
    std::int32_t team = 0;
    std::int32_t squad = 0; ///< the squad's id, 0 for none
    ItemKey vehicle = 0;
    std::int32_t damage = 0;
    std::int32_t kills = 0;
    std::int32_t xp = 0;
    bool destroyed = false;
};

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
    std::int32_t squad = 0; ///< the player's squad's id, 0 for none
    std::int32_t damage = 0;
    std::int32_t kills = 0;
    bool destroyed = false;
    /// The other vehicles of both teams; the player's team is 1.
    std::vector<BattleParticipant> others;
};
} // namespace DevServer
