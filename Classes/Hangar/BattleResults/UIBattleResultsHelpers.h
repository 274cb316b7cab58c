#pragma once

#include "Engine/Core/Base/BaseTypes.h"

#include <cstdint>
#include <string>
#include <vector>

class BattleResultAchievementDescr;
class HangarContext;

namespace Pelma
{
class UIControl;
}

namespace BattleResultsStructs
{
struct FullResultData;
struct PersonalInfo;
struct PlayerInfo;
struct VehicleInfo;

/// One medal of a battle. Lists of these are shown lightest first (`DossierAchievements::GetAchievementWeight`).
struct AchievementData
{
    std::string name;
};
} // namespace BattleResultsStructs

/// How a battle ended for a player.
namespace BattleResult
{
enum Enum : int32_t
{
    VICTORY = 0,
    DEFEAT = 1,
    DRAW = 2,
};
} // namespace BattleResult

/// What the battle-results pages show of one result. `premium` asks what the battle brings to a premium account, or
/// to a basic one: the server pays for one of them, and the other is worked out from the premium factors.
/// A factor of 0 or less, which the server never sends, counts as 1.
namespace UIBattleResultsHelpers
{
using BattleResultsStructs::AchievementData;
using BattleResultsStructs::FullResultData;
using BattleResultsStructs::PersonalInfo;
using BattleResultsStructs::PlayerInfo;
using BattleResultsStructs::VehicleInfo;

int32_t CalculateBaseCredits(const PersonalInfo& info, bool premium);
int32_t CalculateEventCredits(const PersonalInfo& info, bool premium);
/// Events, the battle and what the squad gave.
int32_t CalculateEarnedCredits(const PersonalInfo& info, bool premium);
/// What reaches the account: the earned credits less what was given away, the automatic costs and the penalty.
int32_t CalculateTotalEarnedCredits(const PersonalInfo& info, bool premium);

int32_t CalculateEventGold(const PersonalInfo& info, bool premium);
int32_t CalculateTotalEarnedGold(const PersonalInfo& info, bool premium);

int32_t CalculateBaseExperience(const PersonalInfo& info, bool premium);
int32_t CalculateEventExperience(const PersonalInfo& info, bool premium);
int32_t CalculateEarnedExperience(const PersonalInfo& info, bool premium);
int32_t CalculatePenaltyExperience(const PersonalInfo& info, bool premium);
int32_t CalculateTotalEarnedExperience(const PersonalInfo& info, bool premium);
int32_t CalculateEventAvatarExperience(const PersonalInfo& info, bool premium);

int32_t CalculateBaseFreeExperience(const PersonalInfo& info, bool premium);
int32_t CalculateEventFreeExperience(const PersonalInfo& info, bool premium);
int32_t CalculateTotalEarnedFreeExperience(const PersonalInfo& info, bool premium);

/// Nicknames are shown as they are; null gives the localised "unknownPlayerName".
Pelma::WideString GetPlayerName(const PlayerInfo* player);
/// Null, or a vehicle that the definitions lack, gives the localised "unknownVehicleName".
Pelma::WideString GetVehicleShortName(const VehicleInfo* vehicle);
/// How the vehicle was destroyed, naming the player who did it; "" for a reason without a text.
Pelma::WideString GetVehicleDeathReasonText(const FullResultData* data, const VehicleInfo* vehicle);

/// Each replaces `out`.
void ExtractEarnedAchievementsByDescr(const BattleResultAchievementDescr* descr, std::vector<AchievementData>& out);
void ExtractEarnedAchievements(const VehicleInfo& vehicle, std::vector<AchievementData>& out);

/// The player's outcome, unless the developer options force one.
BattleResult::Enum GetBattleResult(const FullResultData& data);
/// The outcome as the given team saw it.
BattleResult::Enum GetBattleResult(const FullResultData& data, int team);
/// The server's finish reason, unless the developer options force one.
uint32_t GetFinishReason(const FullResultData& data);

/// Sets the text of a static text; any other control, or none, is left as it is.
void SetLabelText(Pelma::UIControl* control, const Pelma::WideString& text);
/// Opens the shop at its premium tab, over the results, and tells the garage's lessons that the player went there.
void OpenPremiumShop(HangarContext* context);
} // namespace UIBattleResultsHelpers
