/*
 * Turns a finished battle into the two records the client receives, and remembers the bots that
 * took part. For the full record, figures are gathered by name, overlaid with the caller's extra
 * figures and then cut into lists whose positions follow the shared key lists. The short record is
 * a plain dictionary of the main figures. Bots are kept by name in one table for the whole
 * process, guarded by its mutex, and FindBot knows only those passed to RememberBots before. A
 * bot's statistics are not stored but computed from its account id.
 */
#include "DevServer/Economy/BattleResult.h"

#include "Classes/Common/AccountProtocol/BattleResultsConstants.h"
#include "Libs/pickle/PickleWriter.h"

#include <map>
#include <mutex>

using namespace BattleResultsConstants;

namespace DevServer
{
namespace
{
constexpr int kPlayersTeam = 1;
constexpr int kOtherTeam = 2;
constexpr int kNoTeam = 0; ///< the winner of a draw
// The key of the player's own vehicle in the full record. Another participant with this id would
// overwrite the player's entry.
constexpr int kVehicleId = 1;
constexpr int kFactorOfOne = 10; // factors travel in tenths
constexpr int kPremiumFactor = BattleResult::kPremiumFactor10;
constexpr int kRandomBattle = 1;

/// Bits of the word of critical hits in the details: damaged devices, destroyed devices, injured crew.
constexpr int kCriticalDevicesBit = 0;
// Each group of devices has 12 bits, 0 to 11 and 12 to 23, and the crew has the 8 from bit 24, so
// larger indices would run into the next group or off the word.
constexpr int kDestroyedDevicesBit = 12;
constexpr int kCriticalTankmenBit = 24;

// Writes the lowest byte first and drops whatever does not fit: 0x0102 in two bytes becomes 02 01.
void Put(std::string& bytes, std::uint64_t value, int size)
{
    for (int byte = 0; byte < size; ++byte)
    {
        bytes.push_back(static_cast<char>(value >> (8 * byte) & 0xFF));
    }
}

// Indices 0 and 5 from bit 12 on set bits 12 and 17, which is 0x21000. A repeated index changes
// nothing.
std::uint32_t Bits(const std::vector<int>& indices, int first)
{
    std::uint32_t word = 0;
    for (const int index : indices)
    {
        word |= 1u << (first + index);
    }
    return word;
}

/// What the player did to each vehicle it dealt with: every vehicle id first, then a record of 20 bytes for each.
std::string PackDetails(const std::vector<BattleParticipant>& others)
{
    // Ids and records grow side by side and are joined at the end. Each vehicle takes 4 + 20
    // bytes, so two vehicles give 8 bytes of ids followed by 40 of records. A change to a record's
    // size or order shifts everything a reader finds after it.
    std::string ids;
    std::string records;
    for (const BattleParticipant& other : others)
    {
        // Vehicles the player had nothing to do with take no space; if there are no others, the
        // result is an empty string.
        if (!other.dealt)
        {
            continue;
        }
        const Interaction& dealt = *other.dealt;
        Put(ids, static_cast<std::uint32_t>(other.vehicleId), 4);
        Put(records, dealt.spotted ? 1 : 0, 1);
        // The -1 of a vehicle that the player did not destroy travels as the byte 0xFF.
        Put(records, static_cast<std::uint8_t>(dealt.deathReason), 1);
        Put(records, 0, 2); // hits and splash hits on it, which the client shows nowhere
        Put(records, 0, 2);
        Put(records, dealt.piercings, 2);
        Put(records, dealt.damageDealt, 2);
        Put(records, dealt.damageAssistedTrack, 2);
        Put(records, dealt.damageAssistedRadio, 2);
        Put(records,
            Bits(dealt.criticalDevices, kCriticalDevicesBit) | Bits(dealt.destroyedDevices, kDestroyedDevicesBit) |
                Bits(dealt.criticalTankmen, kCriticalTankmenBit),
            4);
        Put(records, 0, 2); // crits on it: the same as the word above
    }
    return ids + records;
}

/// The given figures over the others.
void Overlay(OC::Tab& figures, const OC::Tab& given)
{
    for (const auto& entry : given)
    {
        // Names that are not there yet are added too, but they reach the client only if one of the
        // key lists has them.
        figures[entry.key] = entry.value;
    }
}

/// The values in the order of the keys; 0 for those not given.
OC::Arr InOrder(const Keys& keys, const OC::Val& values)
{
    OC::Arr list;
    for (const std::string& key : keys)
    {
        // The reader knows a value only by its position, so a gap must be filled: keys a, b, c
        // with a = 5 and c = 7 give 5, 0, 7.
        list.append(values.get(key, 0));
    }
    return list;
}
} // namespace

OC::Val BattleResult::FullRecord() const
{
    OC::Arr vehicleChanges;
    for (const std::int32_t medal : medals)
    {
        // Each change is an index with a pair whose first number is 0 and whose second is the new
        // value; a medal with index 41 becomes (41, (0, 1)).
        vehicleChanges.append(OC::Tup{medal, OC::Tup{0, 1}});
    }
    OC::Arr accountRecordChanges;
    for (const auto& [record, value] : accountChanges)
    {
        accountRecordChanges.append(OC::Tup{record, OC::Tup{0, value}});
    }
    // One change of either kind is enough to send both lists, the other one empty. Without any,
    // None is sent instead.
    const bool recordsChanged = !medals.empty() || !accountChanges.empty();
    // The halves are whole numbers, so 1001 credits offer 500. The offer goes into the figures
    // only if `offersPremium` is set.
    const OC::Tab offer{{"arenaID", arenaId}, {"credits", Offer().credits}, {"xp", Offer().xp}};
    // One dictionary serves all the lists cut for the player below. The daily factor here comes
    // from `firstWinOfDay`, 20 or 10 in tenths, while the field `dailyXPFactor` goes only into the
    // short record, so a caller has to set both.
    OC::Tab figures{
        {"accountDBID", player.id},
        {"name", player.nickname},
        {"clanAbbrev", ""},
        {"team", kPlayersTeam},
        {"prebattleID", squad},
        {"damageDealt", damage},
        {"kills", kills},
        {"deathReason", destroyed ? 0 : -1},
        {"typeCompDescr", vehicle},
        {"credits", credits},
        {"originalCredits", credits},
        {"xp", xp},
        {"originalXP", xp},
        {"autoRepairCost", upkeep.repair},
        {"autoLoadCost", OC::Tup{upkeep.creditsForShells, upkeep.goldForShells}},
        {"autoEquipCost", OC::Tup{upkeep.creditsForEquipment, upkeep.goldForEquipment}},
        {"isPremium", premium},
        {"premiumXPFactor10", kPremiumFactor},
        {"premiumCreditsFactor10", kPremiumFactor},
        {"dailyXPFactor10", firstWinOfDay ? 2 * kFactorOfOne : kFactorOfOne},
        {"aogasFactor10", kFactorOfOne},
        {"achievements", OC::Arr()},
        {"details", PackDetails(others)},
        {"dossierChanges", recordsChanged ? OC::Val(OC::Tup{vehicleChanges, accountRecordChanges}) : OC::Val(OC::None)},
        {"excellentBattleData", offersPremium ? offer : OC::Tab()},
        {"questsProgress", questsProgress},
        {"arenaTypeID", map},
        {"arenaCreateTime", startedAt},
        {"winnerTeam", won ? kPlayersTeam : (draw ? kNoTeam : kOtherTeam)},
        {"finishReason", finishReason},
        {"duration", duration},
        {"bonusType", kRandomBattle},
    };
    // Must come after the defaults and before the first list is cut, or the given figures would be
    // lost.
    Overlay(figures, this->figures);
    OC::Tab players{{player.id, InOrder(PLAYER_INFO, figures)}};
    OC::Tab vehicles{{kVehicleId, InOrder(VEH_PUBLIC_RESULTS, figures)}};
    for (const BattleParticipant& other : others)
    {
        // Holds only what everybody may know of the vehicle. A key of the two lists that is
        // missing here and in its own figures comes out as 0.
        OC::Tab known{
            {"accountDBID", other.accountId},
            {"name", other.name},
            {"clanAbbrev", ""},
            {"prebattleID", other.squad},
            {"team", other.team},
            {"typeCompDescr", other.vehicle},
            {"damageDealt", other.damage},
            {"kills", other.kills},
            {"xp", other.xp},
            {"deathReason", other.destroyed ? 0 : -1},
            {"achievements", OC::Arr()},
        };
        Overlay(known, other.figures);
        // Players are keyed by account and vehicles by vehicle id, so both ids must be unique
        // within the battle, or a later participant replaces an earlier one.
        players[other.accountId] = InOrder(PLAYER_INFO, known);
        vehicles[other.vehicleId] = InOrder(VEH_PUBLIC_RESULTS, known);
    }
    const OC::Tup everybody{InOrder(COMMON_RESULTS, figures), std::move(players), std::move(vehicles)};
    // The common part is pickled on its own and travels as a byte string inside the record. That
    // is why `brokenShared` can spoil it while the arena id and the player's own results still
    // decode.
    const std::string shared = brokenShared ? std::string("\x80\x02 no pickle") : OC::Dumps(everybody);
    return OC::Tup{arenaId, InOrder(VEH_FULL_RESULTS, figures), shared};
}

// A victory is 1, a draw 0 and a defeat -1; `won` is looked at first.
OC::Val BattleResult::ShortRecord() const
{
    return OC::Tab{{"arenaUniqueID", arenaId},
                   {"arenaTypeID", map},
                   {"vehTypeCompDescr", vehicle},
                   {"arenaCreateTime", startedAt},
                   {"isWinner", won ? 1 : (draw ? 0 : -1)},
                   {"credits", credits},
                   {"xp", xp},
                   {"creditsContributionOut", creditsPaidOut},
                   {"creditsPenalty", creditsPenalty},
                   {"xpPenalty", 0},
                   {"dailyXPFactor", dailyXPFactor}};
}
} // namespace DevServer

namespace DevServer
{
namespace
{
struct KnownBots
{
    std::mutex mutex;
    std::map<std::string, std::int64_t> accounts;
};

// Created on first use and kept until the process ends. The function takes no lock itself, so
// callers must hold the mutex while they touch the accounts.
KnownBots& Bots()
{
    static KnownBots bots;
    return bots;
}
} // namespace

void RememberBots(const std::vector<BattleParticipant>& bots)
{
    KnownBots& known = Bots();
    const std::lock_guard lock(known.mutex);
    for (const BattleParticipant& bot : bots)
    {
        // A name seen again takes the id of the later battle.
        known.accounts[bot.name] = bot.accountId;
    }
}

std::optional<std::int64_t> FindBot(const std::string& name)
{
    KnownBots& known = Bots();
    const std::lock_guard lock(known.mutex);
    const auto found = known.accounts.find(name);
    // The id is copied out while the lock is held, so the answer stays valid whatever is stored
    // afterwards.
    return found != known.accounts.end() ? std::optional(found->second) : std::nullopt;
}

// The id is multiplied in 64 bits and cut to 32, which spreads neighbouring ids over different
// figures without any stored state.
StatisticsRecord BotRecord(std::int64_t accountId)
{
    // A seasoned bot: some hundreds of battles, about half of them won.
    const auto seed = static_cast<std::uint32_t>(accountId * 2654435761u);
    // Gives 200 to 999 battles. A seed of 1234 makes 634, with 317 + 34 = 351 won and 317 - 34 =
    // 283 lost.
    const std::uint32_t battles = 200 + seed % 800;
    StatisticsRecord record;
    // The ranges keep the figures consistent: half the battles is at least 100 and the shift at
    // most 49, so losses stay positive, and 5 to 7 hits stay below 9 shots a battle. An odd number
    // of battles leaves one neither won nor lost.
    record.values = {{"battlesCount", battles},
                     {"wins", battles / 2 + seed % 50},
                     {"losses", battles / 2 - seed % 50},
                     {"xp", battles * (300 + seed % 200)},
                     {"frags", battles * 3 / 4},
                     {"damageDealt", battles * (400 + seed % 300)},
                     {"maxXP", 900 + seed % 600},
                     {"maxFrags", 3 + seed % 5},
                     {"shots", battles * 9},
                     {"hits", battles * (5 + seed % 3)}};
    return record;
}
} // namespace DevServer
