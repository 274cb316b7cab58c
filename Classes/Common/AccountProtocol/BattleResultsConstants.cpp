/*
 * Builds the key lists of the battle results from shared fragments and derives maps from key to
 * position. Join sets the fragments end to end, and MakeIndices numbers a list from 0. A key's
 * position therefore depends on everything before it: adding, removing or moving one in a fragment
 * shifts the later keys in each list that includes the fragment. The constants are initialised
 * from top to bottom, so fragments must stand above the joins and the joins above the maps.
 */
#include "Classes/Common/AccountProtocol/BattleResultsConstants.h"

namespace BattleResultsConstants
{
namespace
{

Keys Join(std::initializer_list<Keys> lists)
{
    Keys joined;
    for (const Keys& keys : lists)
    {
        joined.insert(joined.end(), keys.begin(), keys.end());
    }
    return joined;
}

// Keys are expected to be unique within a list; for a repeated one the last position would win.
Indices MakeIndices(const Keys& keys)
{
    Indices indices;
    for (unsigned position = 0; position < keys.size(); ++position)
    {
        indices[keys[position]] = position;
    }
    return indices;
}

} // namespace

// clang-format off
const Keys _VEH_CELL_RESULTS_PUBLIC = {
    "health", "credits", "xp", "shots", "directHits", "explosionHits", "piercings", "damageDealt",
    "damageAssistedRadio", "damageAssistedTrack", "damageReceived", "directHitsReceived", "noDamageDirectHitsReceived",
    "explosionHitsReceived", "piercingsReceived", "spotted", "damaged", "kills", "tdamageDealt", "tkills",
    "isTeamKiller", "capturePoints", "droppedCapturePoints", "mileage", "lifeTime", "killerID", "achievements"};

const Keys _VEH_CELL_RESULTS_PRIVATE = {
    "repair", "freeXP", "details"};

// Goes into the cell and base lists but not into the full or public ones.
const Keys _VEH_CELL_RESULTS_SERVER = {
    "potentialDamageDealt", "potentialDamageReceived", "soloHitsAssisted", "isEnemyBaseCaptured", "stucks",
    "autoAimedShots", "presenceTime", "isPrematureLeave", "spot_list", "damage_list", "kill_list", "ammo",
    "crewActivityFlags", "series", "tkillRating", "tkillLog", "hasTHit", "critsByType", "innerModuleCritCount",
    "innerModuleDestrCount", "isAnyOurCrittedModules", "killsAssistedTrack", "killsAssistedRadio", "assistedDamage",
    "assistedKills", "killedAndDamagedByAllSquadmates", "damagedWhileMoving", "damagedWhileEnemyMoving",
    "damagedVehicleCntAssistedTrack", "damagedVehicleCntAssistedRadio", "isNotSpotted", "spottedBeforeWeBecameSpotted",
    "isAnyHitReceivedWhileCapturing", "spottedAndDamagedSPG", "damageAssistedRadioWhileInvisible",
    "damageAssistedTrackWhileInvisible", "damage_event_list", "multi_damage_events", "inBattleMaxSniperSeries",
    "inBattleMaxKillingSeries", "inBattleMaxPiercingSeries", "damageBeforeTeamWasDamaged", "killsBeforeTeamWasDamaged",
    "percentFromTotalTeamDamage", "percentFromSecondBestDamage", "firstBlood"};

const Keys _VEH_BASE_RESULTS_PUBLIC = {
    "accountDBID", "team", "typeCompDescr", "gold", "deathReason"};

const Keys _VEH_BASE_RESULTS_PRIVATE = {
    "xpPenalty", "creditsPenalty", "creditsContributionIn", "creditsContributionOut"};

const Keys _VEH_BASE_RESULTS_SERVER = {
    "eventIndices", "vehLockTimeFactor", "misc", "vehsByClass"};

// Visible by itself as well as part of VEH_FULL_RESULTS, where its 17 keys take positions 39 to
// 55.
const Keys VEH_FULL_RESULTS_UPDATE = {
    "avatarXP", "eventCredits", "eventGold", "eventXP", "eventFreeXP", "eventAvatarXP", "autoRepairCost",
    "autoLoadCost", "autoEquipCost", "isPremium", "premiumXPFactor10", "premiumCreditsFactor10", "dailyXPFactor10",
    "aogasFactor10", "markOfMastery", "dossierChanges", "excellentBattleData"};

const Keys _VEH_FULL_RESULTS_PRIVATE = {
    "originalXP", "originalFreeXP", "originalCredits", "questsProgress"};

// Not joined into any of the lists below.
const Keys VEH_FULL_RESULTS_SERVER = {
    "eventGoldByEventID"};

// "team" is at 4 here but at 28 in VEH_PUBLIC_RESULTS.
const Keys PLAYER_INFO = {
    "name", "clanDBID", "clanAbbrev", "prebattleID", "team"};

const Keys COMMON_RESULTS = {
    "arenaTypeID", "arenaCreateTime", "winnerTeam", "finishReason", "duration", "bonusType", "guiType", "vehLockMode"};
// clang-format on

const Keys VEH_CELL_RESULTS = Join({_VEH_CELL_RESULTS_PUBLIC, _VEH_CELL_RESULTS_PRIVATE, _VEH_CELL_RESULTS_SERVER});
// Here the base server's public keys come before the cell's private ones, so "repair" is at 27 + 5
// = 32.
const Keys VEH_BASE_RESULTS = Join({_VEH_CELL_RESULTS_PUBLIC, _VEH_BASE_RESULTS_PUBLIC, _VEH_CELL_RESULTS_PRIVATE,
                                    _VEH_BASE_RESULTS_PRIVATE, _VEH_CELL_RESULTS_SERVER, _VEH_BASE_RESULTS_SERVER});
const Keys VEH_PUBLIC_RESULTS = Join({_VEH_CELL_RESULTS_PUBLIC, _VEH_BASE_RESULTS_PUBLIC});
// Here the cell's private keys come first: "repair" is at 27 and "accountDBID" at 30, while
// VEH_PUBLIC_RESULTS has "accountDBID" at 27. A position from one list must not be used with
// another.
const Keys VEH_FULL_RESULTS = Join({_VEH_CELL_RESULTS_PUBLIC, _VEH_CELL_RESULTS_PRIVATE, _VEH_BASE_RESULTS_PUBLIC,
                                    _VEH_BASE_RESULTS_PRIVATE, VEH_FULL_RESULTS_UPDATE, _VEH_FULL_RESULTS_PRIVATE});

const Indices VEH_FULL_RESULTS_INDICES = MakeIndices(VEH_FULL_RESULTS);
const Indices VEH_PUBLIC_RESULTS_INDICES = MakeIndices(VEH_PUBLIC_RESULTS);
const Indices PLAYER_INFO_INDICES = MakeIndices(PLAYER_INFO);
const Indices COMMON_RESULTS_INDICES = MakeIndices(COMMON_RESULTS);
const Indices VEH_CELL_RESULTS_INDICES = MakeIndices(VEH_CELL_RESULTS);
const Indices VEH_BASE_RESULTS_INDICES = MakeIndices(VEH_BASE_RESULTS);

} // namespace BattleResultsConstants
