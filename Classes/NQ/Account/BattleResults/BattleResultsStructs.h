#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/NQ/Account/Quests/QuestsStructs.h"

/// A finished battle. Fields bear the names of the server's keys; `BattleResultsCache` builds these from its records.
namespace BattleResultsStructs
{
/// What everybody may know of one vehicle's battle.
struct VehicleInfo
{
    int32_t health = 0;
    int32_t credits = 0;
    int32_t xp = 0;
    int32_t shots = 0;
    int32_t directHits = 0;
    int32_t explosionHits = 0;
    int32_t piercings = 0;
    int32_t damageDealt = 0;
    int32_t damageAssistedRadio = 0;
    int32_t damageAssistedTrack = 0;
    int32_t damageReceived = 0;
    int32_t directHitsReceived = 0;
    int32_t noDamageDirectHitsReceived = 0;
    int32_t explosionHitsReceived = 0;
    int32_t piercingsReceived = 0;
    int32_t spotted = 0;
    int32_t damaged = 0;
    int32_t kills = 0;
    int32_t tdamageDealt = 0;
    int32_t tkills = 0;
    int32_t capturePoints = 0;
    int32_t droppedCapturePoints = 0;
    int32_t mileage = 0;
    int32_t lifeTime = 0;
    int32_t killerID = 0;
    int32_t team = 0;
    int32_t gold = 0;
    int32_t deathReason = 0;
    bool isTeamKiller = false;
    std::vector<int32_t> achievements;
    int64_t accountDBID = 0;
    ItemCompactDescr typeCompDescr;
};

/// What the player did to one other vehicle.
struct VehInteractionDetails
{
    enum eDeathReason : int8_t
    {
        SHOT = 0,
        FIRE = 1,
        RAM = 2,
    };

    uint32_t vehicleId = 0;
    uint8_t spotted = 0;
    int8_t deathReason = 0; ///< any value but the three above means that the player did not destroy it
    uint16_t piercings = 0;
    uint16_t damageDealt = 0;
    uint16_t damageAssistedTrack = 0;
    uint16_t damageAssistedRadio = 0;
    std::array<uint16_t, 3> unread{}; ///< sent, and shown nowhere

    // Indices, ascending.
    std::vector<int32_t> criticalTankmen;
    std::vector<int32_t> destroyedDevices;
    std::vector<int32_t> criticalDevices;
};

/// A change in a statistics record.
struct DossierPopUpInfo
{
    uint32_t record = 0;
    uint32_t value1 = 0;
    uint32_t value2 = 0;
};

/// What premium, bought now, would add to this battle.
struct ExcellentBattleInfo
{
    bool available = false;
    uint32_t arenaID = 0;
    int32_t credits = 0;
    int32_t xp = 0;
    int32_t freeXP = 0;
};

struct QuestProgressChange
{
    std::string questId;
    QuestsStructs::QuestProgress before;
    QuestsStructs::QuestProgress after;
};

/// The player's own vehicle.
struct PersonalInfo : VehicleInfo
{
    int32_t repair = 0;
    int32_t freeXP = 0;
    int32_t xpPenalty = 0;
    int32_t creditsPenalty = 0;
    int32_t creditsContributionIn = 0;
    int32_t creditsContributionOut = 0;
    int32_t avatarXP = 0;
    int32_t eventCredits = 0;
    int32_t eventGold = 0;
    int32_t eventXP = 0;
    int32_t eventFreeXP = 0;
    int32_t eventAvatarXP = 0;
    int32_t autoRepairCost = 0;
    int32_t premiumXPFactor10 = 0;
    int32_t premiumCreditsFactor10 = 0;
    int32_t dailyXPFactor10 = 0;
    int32_t aogasFactor10 = 0;
    int32_t markOfMastery = 0;
    int32_t originalXP = 0;
    int32_t originalFreeXP = 0;
    int32_t originalCredits = 0;
    bool isPremium = false;
    std::pair<int32_t, int32_t> autoLoadCost;
    std::pair<int32_t, int32_t> autoEquipCost;
    std::vector<QuestProgressChange> questsProgress;
    std::vector<VehInteractionDetails> details;
    std::vector<DossierPopUpInfo> vehicleDossierChanges;
    std::vector<DossierPopUpInfo> accountDossierChanges;
    ExcellentBattleInfo excellentBattle;
};

struct Common
{
    int32_t arenaTypeID = 0;
    int32_t arenaCreateTime = 0;
    int32_t winnerTeam = 0;
    uint32_t finishReason = 0;
    int32_t duration = 0;
    uint32_t bonusType = 0;
    uint32_t guiType = 0;
    int32_t vehLockMode = 0;
};

struct PlayerInfo
{
    std::string name;
    int64_t clanDBID = 0;
    std::string clanAbbrev{};
    int32_t prebattleID = 0;
    int32_t team = 0;
};

struct FullResultData final : Pelma::BaseObject
{
    uint64_t arenaUniqueID = 0;
    PersonalInfo personal;
    Common common;
    std::map<int64_t, PlayerInfo> players;   ///< by account
    std::map<int32_t, VehicleInfo> vehicles; ///< by vehicle id
};

/// What a system message tells of a battle. The values here are those of an entry that it lacks.
struct ShortResultData final : Pelma::BaseObject
{
    uint64_t arenaUniqueID = 0;
    int32_t arenaTypeID = 0;
    ItemCompactDescr vehTypeCompDescr;
    int32_t arenaCreateTime = -1;
    int32_t isWinner = 0;
    int32_t credits = -1;
    int32_t creditsContributionOut = -1;
    int32_t creditsPenalty = -1;
    int32_t xp = -1;
    int32_t xpPenalty = -1;
    int32_t dailyXPFactor = 1;
};
} // namespace BattleResultsStructs
