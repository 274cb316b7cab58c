#pragma once

#include "DevServer/Accounts/AccountStore.h"
#include "DevServer/Economy/Rules/PlayerState.h"
#include "DevServer/Records/StatisticsRecord.h"
#include "Libs/pickle/Val.h"

#include <optional>
#include <vector>

namespace DevServer
{
/// Bots' account ids are this plus their vehicle's id, far above those of the accounts that log on.
constexpr std::int64_t kBotAccountBase = 1'000'000'000;

/// What the player did to one other vehicle, as the results' details tell it.
struct Interaction
{
    bool spotted = false;
    std::int8_t deathReason = -1; ///< -1 not destroyed by the player; 0 by a shot, 1 by fire, 2 by ramming
    std::uint16_t piercings = 0;
    std::uint16_t damageDealt = 0;
    std::uint16_t damageAssistedTrack = 0;
    std::uint16_t damageAssistedRadio = 0;
    // Indices of the vehicle's devices (engine, ammunition bay, fuel tank, radio, tracks, gun, turret traverse, vision
    // device) and crew (commander, driver, radio operator, gunner, loader).
    std::vector<int> criticalDevices;
    std::vector<int> destroyedDevices;
    std::vector<int> criticalTankmen;
};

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
    /// More of its public figures, by the names of the record ("shots", "spotted"), over those above.
    OC::Tab figures;
    /// Set when the player dealt with it.
    std::optional<Interaction> dealt;
};

/// What the garage spent on a vehicle after its battle, as its settings ask: the repair, the shells that were fired
/// and the equipment that was used.
struct Upkeep
{
    std::int32_t repair = 0;
    std::int32_t creditsForShells = 0;
    std::int32_t goldForShells = 0;
    std::int32_t creditsForEquipment = 0;
    std::int32_t goldForEquipment = 0;
};

/// How a battle went for one player, and the two records that tell the client of it.
struct BattleResult
{
    /// What the client fetches.
    OC::Val FullRecord() const;
    /// What its system message carries.
    OC::Val ShortRecord() const;
    /// What a premium account earns, in tenths of a basic account's.
    static constexpr std::int32_t kPremiumFactor10 = 15;

    /// Half as much again.
    PremiumOffer Offer() const { return {vehicle, credits / 2, xp / 2}; }

    std::uint64_t arenaId = 0;
    std::int64_t startedAt = 0; ///< Unix time
    std::int32_t map = 1;       ///< the map that it was fought on, by the arena list's id
    AccountRecord player;
    ItemKey vehicle = 0;
    bool won = false;
    bool draw = false; ///< neither team won; `won` is then false
    std::int32_t credits = 0;
    /// Paid to others and taken as a fine; neither is in `credits`.
    std::int32_t creditsPaidOut = 0;
    std::int32_t creditsPenalty = 0;
    std::int32_t xp = 0;
    /// 2 or more multiplies the experience of a day's first victory.
    std::int32_t dailyXPFactor = 1;
    Upkeep upkeep;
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
    /// More of the player's own figures, by the names of the record ("mileage", "creditsPenalty"), over all above.
    OC::Tab figures;
    /// Changes of the account's record, as (record database index, value after the battle).
    std::vector<std::pair<std::int32_t, std::int32_t>> accountChanges;
    /// The slot quests that the battle moved on, by quest id: the counters before and after.
    OC::Tab questsProgress;
    /// For tests of the client: the part that tells of all vehicles and players does not decode.
    bool brokenShared = false;
};

/// The bots of the results given so far, by name, answer enquiries about players as accounts do.
void RememberBots(const std::vector<BattleParticipant>& bots);
/// The account id that a bot of this name had in its latest battle.
std::optional<std::int64_t> FindBot(const std::string& name);
/// A bot's record: made up, the same for the same id.
StatisticsRecord BotRecord(std::int64_t accountId);
} // namespace DevServer
