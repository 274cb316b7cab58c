#include "DevServer/Economy/BattleResult.h"

#include "Classes/Common/AccountProtocol/BattleResultsConstants.h"
#include "Libs/pickle/PickleWriter.h"

using namespace BattleResultsConstants;

namespace DevServer
{
namespace
{
constexpr int kMap = 1;
constexpr int kPlayersTeam = 1;
constexpr int kOtherTeam = 2;
constexpr int kVehicleId = 1;
constexpr int kFactorOfOne = 10; // factors travel in tenths
constexpr int kPremiumFactor = 15;
constexpr int kRandomBattle = 1;

/// The values in the order of the keys; 0 for those not given.
OC::Arr InOrder(const Keys& keys, const OC::Val& values)
{
    OC::Arr list;
    for (const std::string& key : keys)
    {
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
        vehicleChanges.append(OC::Tup{medal, OC::Tup{0, 1}});
    }
    const OC::Tab offer{{"arenaID", arenaId}, {"credits", Offer().credits}, {"xp", Offer().xp}};
    const OC::Val figures = OC::Tab{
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
        {"autoLoadCost", OC::Tup{0, goldForShells}},
        {"isPremium", premium},
        {"premiumXPFactor10", kPremiumFactor},
        {"premiumCreditsFactor10", kPremiumFactor},
        {"dailyXPFactor10", firstWinOfDay ? 2 * kFactorOfOne : kFactorOfOne},
        {"aogasFactor10", kFactorOfOne},
        {"achievements", OC::Arr()},
        {"details", ""},
        {"dossierChanges", medals.empty() ? OC::Val(OC::None) : OC::Val(OC::Tup{vehicleChanges, OC::Arr()})},
        {"excellentBattleData", offersPremium ? offer : OC::Tab()},
        {"questsProgress", OC::Tab()},
        {"arenaTypeID", kMap},
        {"arenaCreateTime", startedAt},
        {"winnerTeam", won ? kPlayersTeam : kOtherTeam},
        {"finishReason", finishReason},
        {"duration", duration},
        {"bonusType", kRandomBattle},
    };
    OC::Tab players{{player.id, InOrder(PLAYER_INFO, figures)}};
    OC::Tab vehicles{{kVehicleId, InOrder(VEH_PUBLIC_RESULTS, figures)}};
    for (const BattleParticipant& other : others)
    {
        const OC::Val known = OC::Tab{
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
        players[other.accountId] = InOrder(PLAYER_INFO, known);
        vehicles[other.vehicleId] = InOrder(VEH_PUBLIC_RESULTS, known);
    }
    const OC::Tup everybody{InOrder(COMMON_RESULTS, figures), std::move(players), std::move(vehicles)};
    return OC::Tup{arenaId, InOrder(VEH_FULL_RESULTS, figures), OC::Dumps(everybody)};
}

OC::Val BattleResult::ShortRecord() const
{
    return OC::Tab{{"arenaUniqueID", arenaId},
                   {"arenaTypeID", kMap},
                   {"vehTypeCompDescr", vehicle},
                   {"arenaCreateTime", startedAt},
                   {"isWinner", won ? 1 : -1},
                   {"credits", credits},
                   {"xp", xp},
                   {"creditsContributionOut", 0},
                   {"creditsPenalty", 0},
                   {"xpPenalty", 0}};
}
} // namespace DevServer
