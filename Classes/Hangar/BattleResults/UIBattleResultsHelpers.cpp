/*
 * Turns one battle result into the amounts, names, medals and outcome that the results pages show.
 * The amounts rest on Base, which strips events, squad shares and penalties from the paid sum and
 * converts the rest between account types; the public functions then put back what each figure
 * needs, so those parts are not scaled by the premium factor. Texts come from localisation keys,
 * with a fallback for a missing player or vehicle. The outcome and the finish reason consult the
 * developer options first, which can override the server's data. Medal lists are built anew and
 * sorted by weight.
 */
#include "Classes/Hangar/BattleResults/UIBattleResultsHelpers.h"

#include "Classes/Common/Dossiers/DossierAchievements.h"
#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Common/Items/Components/VehicleComponent.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/BattleResults/BattleResultAchievementDescr.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Shop/ShopScreen.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"

#include <algorithm>

using namespace BattleResultsStructs;

namespace
{
// One past the last BattleResult value, so it cannot be mistaken for a forced outcome.
constexpr int32_t kForcedFromData = 3;
// Any other value is handed out by GetFinishReason as the reason itself.
constexpr int32_t kReasonFromData = 6;

enum class Amount
{
    Credits,
    Gold,
    Experience,
    FreeExperience,
};

// Factors are in tenths: 15 means 1.5. Zero and negative values become 10, which also keeps Base
// from dividing by zero.
float Factor(int32_t factor10)
{
    return static_cast<float>(factor10 > 0 ? factor10 : 10);
}

/// What the battle brought before events and the squad's shares, for the account type asked, rounded half down.
int32_t Base(const PersonalInfo& info, bool premium, Amount amount)
{
    // Dividing by this factor undoes it: 5000 credits paid at a factor of 5 stand for 10000.
    const float aogas = Factor(info.aogasFactor10);
    float raw = 0.0f;
    switch (amount)
    {
    case Amount::Credits:
        // The penalty and the credits given away were already taken from the paid sum, so they go
        // back in; event credits and credits received were already part of it, so they come out.
        raw = static_cast<float>(info.credits) * 10.0f / aogas - static_cast<float>(info.eventCredits) +
              static_cast<float>(info.creditsPenalty) + static_cast<float>(info.creditsContributionOut) -
              static_cast<float>(info.creditsContributionIn);
        break;
    case Amount::Gold:
        raw = static_cast<float>(info.gold) * 10.0f / aogas;
        break;
    case Amount::Experience:
        raw = static_cast<float>(info.xp) * 10.0f / aogas - static_cast<float>(info.eventXP) +
              static_cast<float>(info.xpPenalty);
        break;
    case Amount::FreeExperience:
        raw = static_cast<float>(info.freeXP) * 10.0f / aogas - static_cast<float>(info.eventFreeXP);
        break;
    }
    // Converts only when the question is about the account type that was not paid. A premium
    // result of 14500 at a factor of 15 becomes 14500 * 10 / 15 = 9666.67 for a basic account, and
    // 9667 after rounding; a basic result is divided by the same scale and grows.
    if (info.isPremium != premium)
    {
        // Credits and gold share one premium factor; experience and free experience share the
        // other.
        const bool money = amount == Amount::Credits || amount == Amount::Gold;
        const float scale = 10.0f / Factor(money ? info.premiumCreditsFactor10 : info.premiumXPFactor10);
        raw = info.isPremium ? raw * scale : raw / scale;
    }
    // The cast cuts towards zero, so a fraction of exactly one half goes down: 10.5 gives 10,
    // while 10.6 gives 11.
    return static_cast<int32_t>(raw + 0.49f);
}

const Pelma::WideString& UnknownPlayerName()
{
    // Function statics are built on first use, so the key does not depend on the order in which
    // globals are initialised.
    static const Pelma::WideString key = L"unknownPlayerName";
    return key;
}

const Pelma::WideString& UnknownVehicleName()
{
    static const Pelma::WideString key = L"unknownVehicleName";
    return key;
}

// Makes one wide character from each byte, without decoding. The step through signed char gives
// the same result whether the platform's plain char is signed or not.
Pelma::WideString Widen(const std::string& text)
{
    Pelma::WideString wide;
    wide.reserve(text.size());
    for (const char byte : text)
    {
        wide.push_back(static_cast<wchar_t>(static_cast<signed char>(byte)));
    }
    return wide;
}

// Lightest first. The sort is not stable, so medals of equal weight may come out in either order.
void SortByWeight(std::vector<AchievementData>& achievements)
{
    const DossierAchievements& tables = Dossiers::Instance()->GetAchievements();
    std::ranges::sort(achievements, {}, [&tables](const AchievementData& achievement) {
        return tables.GetAchievementWeight(achievement.name);
    });
}

const OptionCatalogue::BattleResults& DeveloperOptions()
{
    return GameOptions::Instance()->battleResults;
}
} // namespace

namespace UIBattleResultsHelpers
{
int32_t CalculateBaseCredits(const PersonalInfo& info, bool premium)
{
    return Base(info, premium, Amount::Credits);
}

// The account type is ignored here and in the other event functions: an event pays both types the
// same.
int32_t CalculateEventCredits(const PersonalInfo& info, bool)
{
    return info.eventCredits;
}

// Base took the received credits out before scaling, so they are added here at face value.
int32_t CalculateEarnedCredits(const PersonalInfo& info, bool premium)
{
    return info.eventCredits + CalculateBaseCredits(info, premium) + info.creditsContributionIn;
}

// For the account type that was paid, at a factor of 10, this undoes Base before the costs come
// off. With credits 10000, events 1000, penalty 500, received 200 and given 300, Base is 9600, and
// 1000 + 200 - 300 + 9600 - 500 is 10000 again. The first of each cost pair is its credits part.
int32_t CalculateTotalEarnedCredits(const PersonalInfo& info, bool premium)
{
    return info.eventCredits + info.creditsContributionIn - info.creditsContributionOut +
           CalculateBaseCredits(info, premium) - info.autoRepairCost - info.autoLoadCost.first -
           info.autoEquipCost.first - info.creditsPenalty;
}

int32_t CalculateEventGold(const PersonalInfo& info, bool)
{
    return info.eventGold;
}

// The second of each cost pair is its gold part; repairs have none.
int32_t CalculateTotalEarnedGold(const PersonalInfo& info, bool premium)
{
    return Base(info, premium, Amount::Gold) + info.eventGold - info.autoEquipCost.second - info.autoLoadCost.second;
}

int32_t CalculateBaseExperience(const PersonalInfo& info, bool premium)
{
    return Base(info, premium, Amount::Experience);
}

int32_t CalculateEventExperience(const PersonalInfo& info, bool)
{
    return info.eventXP;
}

int32_t CalculateEarnedExperience(const PersonalInfo& info, bool premium)
{
    return info.eventXP + CalculateBaseExperience(info, premium);
}

// Base adds this penalty back, so a figure that should reflect it must subtract it, as
// CalculateTotalEarnedExperience does.
int32_t CalculatePenaltyExperience(const PersonalInfo& info, bool)
{
    return info.xpPenalty;
}

int32_t CalculateTotalEarnedExperience(const PersonalInfo& info, bool premium)
{
    return info.eventXP - info.xpPenalty + CalculateBaseExperience(info, premium);
}

int32_t CalculateEventAvatarExperience(const PersonalInfo& info, bool)
{
    return info.eventAvatarXP;
}

int32_t CalculateBaseFreeExperience(const PersonalInfo& info, bool premium)
{
    return Base(info, premium, Amount::FreeExperience);
}

int32_t CalculateEventFreeExperience(const PersonalInfo& info, bool)
{
    return info.eventFreeXP;
}

int32_t CalculateTotalEarnedFreeExperience(const PersonalInfo& info, bool premium)
{
    return info.eventFreeXP + CalculateBaseFreeExperience(info, premium);
}

Pelma::WideString GetPlayerName(const PlayerInfo* player)
{
    return player != nullptr ? Widen(player->name) : Pelma::LocalizedString(UnknownPlayerName());
}

// The short name in the vehicle's definition serves as a localisation key, so it is widened and
// looked up, not shown as it is.
Pelma::WideString GetVehicleShortName(const VehicleInfo* vehicle)
{
    const VehicleType* type =
        vehicle != nullptr ? VehicleCache::Instance()->GetVehicle(vehicle->typeCompDescr) : nullptr;
    if (type == nullptr || type->tank == nullptr)
    {
        return Pelma::LocalizedString(UnknownVehicleName());
    }
    return Pelma::LocalizedString(Widen(type->tank->shortUserString));
}

// Only reason 0 names a killer. The other known reasons map to fixed texts, and -1 means that the
// vehicle survived.
Pelma::WideString GetVehicleDeathReasonText(const FullResultData* data, const VehicleInfo* vehicle)
{
    if (vehicle == nullptr)
    {
        return {};
    }
    switch (vehicle->deathReason)
    {
    case -1:
        return Pelma::LocalizedString("#battle_results:ATTACK_REASONS_NOT_KILLED");
    case 0:
    {
        const PlayerInfo* killer = nullptr;
        if (data != nullptr)
        {
            // The killer is found in two steps, from vehicle id to vehicle and from its account id
            // to the player. If either is absent, or there is no result data, killer stays null
            // and the text names the unknown player.
            if (const auto killerVehicle = data->vehicles.find(vehicle->killerID);
                killerVehicle != data->vehicles.end())
            {
                if (const auto player = data->players.find(killerVehicle->second.accountDBID);
                    player != data->players.end())
                {
                    killer = &player->second;
                }
            }
        }
        return StringFormat(Pelma::LocalizedString("#battle_results:ATTACK_REASONS_ATTACK"), "killer:%ls",
                            GetPlayerName(killer));
    }
    case 1:
        return Pelma::LocalizedString("#battle_results:ATTACK_REASONS_FIRE");
    case 2:
        return Pelma::LocalizedString("#battle_results:ATTACK_REASONS_RAMMING");
    case 3:
        return Pelma::LocalizedString("#battle_results:ATTACK_REASONS_WORLD_COLLISION");
    case 4:
        return Pelma::LocalizedString("#battle_results:ATTACK_REASONS_DEATH_ZONE");
    case 5:
        return Pelma::LocalizedString("#battle_results:ATTACK_REASONS_DROWNING");
    default:
        return {};
    }
}

// Takes the names as the descriptor lists them, without the IsAchievement test that
// ExtractEarnedAchievements makes.
void ExtractEarnedAchievementsByDescr(const BattleResultAchievementDescr* descr, std::vector<AchievementData>& out)
{
    out.clear();
    if (descr == nullptr)
    {
        return;
    }
    for (std::size_t index = 0; index < descr->GetAchievementsCount(); ++index)
    {
        out.push_back({descr->GetAchievementName(index)});
    }
    SortByWeight(out);
}

void ExtractEarnedAchievements(const VehicleInfo& vehicle, std::vector<AchievementData>& out)
{
    out.clear();
    const DossierAchievements& tables = Dossiers::Instance()->GetAchievements();
    for (const int32_t dbIndex : vehicle.achievements)
    {
        const std::string& name = Dossiers::Instance()->GetAchievementNameByDbIndex(dbIndex);
        // The vehicle's list can hold records that are not medals; those are dropped here.
        if (tables.IsAchievement(name))
        {
            out.push_back({name});
        }
    }
    SortByWeight(out);
}

BattleResult::Enum GetBattleResult(const FullResultData& data)
{
    // A forced value other than victory, defeat or kForcedFromData gives a draw, and the server's
    // data is not looked at.
    switch (DeveloperOptions().forceResult)
    {
    case BattleResult::VICTORY:
        return BattleResult::VICTORY;
    case BattleResult::DEFEAT:
        return BattleResult::DEFEAT;
    case kForcedFromData:
        break;
    default:
        return BattleResult::DRAW;
    }
    // Team 0 as the winner means that nobody won.
    if (data.common.winnerTeam == 0)
    {
        return BattleResult::DRAW;
    }
    return data.common.winnerTeam == data.personal.team ? BattleResult::VICTORY : BattleResult::DEFEAT;
}

// Works from the player's outcome, so a forced result is mirrored as well. A draw is the same for
// both sides; a team other than the player's gets the opposite of the player's result.
BattleResult::Enum GetBattleResult(const FullResultData& data, int team)
{
    const BattleResult::Enum result = GetBattleResult(data);
    if (result == BattleResult::DRAW || team == data.personal.team)
    {
        return result;
    }
    return result == BattleResult::VICTORY ? BattleResult::DEFEAT : BattleResult::VICTORY;
}

uint32_t GetFinishReason(const FullResultData& data)
{
    const int32_t forced = DeveloperOptions().forceReason;
    return forced == kReasonFromData ? data.common.finishReason : static_cast<uint32_t>(forced);
}

void SetLabelText(Pelma::UIControl* control, const Pelma::WideString& text)
{
    if (auto* label = dynamic_cast<Pelma::UIStaticText*>(control))
    {
        label->SetText(text);
    }
}

void OpenPremiumShop(HangarContext* context)
{
    ShopScreen::Open(ShopScreen::RESOURCE_PREMIUM, -1, Screens::GetCurrentId());
    // The sound and the tutorial are both optional; the shop opens without them, and with a null
    // context too.
    if (UISounds* sounds = UISounds::Instance())
    {
        sounds->PlayButtonOpen();
    }
    if (HangarTutorial* tutorial = context ? context->GetHangarTutorial() : nullptr)
    {
        tutorial->HandleAction(ACTION_RESULTS_BUY_PREMIUM);
    }
}
} // namespace UIBattleResultsHelpers
