/*
 * Answers questions about one statistics record through hooks that each format's reader
 * implements: `GetValue` for totals and the one-argument `GetAchievementValue` for achievements.
 * The two-argument getters wrap the latter for the `AchievementDescr` interface, and progress also
 * needs the tables that `Dossiers` owns. Parsed frags are kept in mutable members, so even a const
 * call may write.
 */
#include "Classes/Common/Dossiers/DossierDescr.h"

#include "Classes/Common/Dossiers/Achievements.h"
#include "Classes/Common/Dossiers/DossierAchievements.h"
#include "Classes/Common/Dossiers/Dossiers.h"

#include <cmath>

namespace
{

/// "mousebane" counts the frags against this one vehicle: nation 1, id 27.
constexpr uint32_t kMousebaneVictim = 0x1B11;

float Ratio(uint32_t part, uint32_t whole)
{
    return whole == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole);
}

float Logistic(float height, float exponent)
{
    return height / (std::exp(exponent) + 1.0f);
}

} // namespace

DossierDescr::DossierDescr(Pelma::RefPtr<DossierDescrParams> params)
    : params(std::move(params))
{
}

int32_t DossierDescr::GetPersonalRating() const
{
    const uint32_t battles = GetBattlesCount();
    // Grows from 0 towards 1 with experience: 0 battles give 2 / (1 + 1) - 1 = 0, and 3000 give 2
    // / (0.368 + 1) - 1, about 0.46. It scales everything below, so a record without battles rates
    // floor(0 + 1) = 1.
    const float confidence = Logistic(2.0f, -static_cast<float>(battles) / 3000.0f) - 1.0f;
    // Each term is at half its height where its exponent is 0; the first gives 1500 at a win ratio
    // of 13 / 25 = 0.52.
    const float skill = Logistic(3000.0f, 13.0f - 25.0f * Ratio(GetWins(), battles)) +
                        Logistic(1300.0f, 7.0f - 22.0f * Ratio(GetSurvivedBattles(), battles)) +
                        Logistic(700.0f, 14.0f - 24.0f * Ratio(GetHits(), GetShots()));
    return static_cast<int32_t>(std::floor(confidence * (Ratio(GetDamageDealt(), battles) + skill) + 1.0f));
}

const DossierDescr::FragsByVehicle& DossierDescr::GetVehicleTypeFrags() const
{
    // A separate flag, because an empty map is a valid result that must not be parsed again.
    if (!vehicleTypeFragsParsed)
    {
        vehicleTypeFrags = ReadVehicleTypeFrags();
        vehicleTypeFragsParsed = true;
    }
    return vehicleTypeFrags;
}

bool DossierDescr::EqualsTo(const DossierDescr* other) const
{
    return other != nullptr && params->blob == other->params->blob;
}

bool DossierDescr::GetAchievementStep(const std::string& name, uint32_t& step) const
{
    return GetAchievementValue(name, step);
}

bool DossierDescr::GetAchievementProgress(const std::string& name, uint32_t& current, uint32_t& target) const
{
    const DossierAchievements& tables = Dossiers::Instance()->GetAchievements();
    if (!tables.IsProgressAchievement(name))
    {
        return false;
    }

    if (name == Achievements::Mousebane)
    {
        tables.GetMaxProgressValue(name, current, target);
        const FragsByVehicle& frags = GetVehicleTypeFrags();
        if (const auto found = frags.find(ItemCompactDescr(kMousebaneVictim)); found != frags.end())
        {
            current = found->second;
        }
        return true;
    }

    std::vector<std::string> records;
    if (!tables.GetAchievementDependencies(name, records))
    {
        return false;
    }
    current = 0;
    for (const std::string& record : records)
    {
        current += GetAchievementValue(record);
    }
    // Needs the finished sum, so it comes last; when it returns false, `current` has already been
    // overwritten.
    return tables.GetMaxProgressValue(name, current, target);
}

bool DossierDescr::GetAchievementValue(const std::string& name, uint32_t& value) const
{
    // A record that lacks the value still succeeds with 0, so callers cannot tell it from a stored
    // 0.
    value = GetAchievementValue(name);
    return true;
}

bool DossierDescr::GetAchievementSeries(const std::string& name, uint32_t& series) const
{
    return GetAchievementValue(name, series);
}

bool DossierDescr::GetAchievementRank(const std::string& name, uint32_t& rank) const
{
    const bool hasSteps = Dossiers::Instance()->GetAchievements().IsStepAchievement(name);
    return hasSteps ? GetAchievementStep(name, rank) : GetAchievementValue(name, rank);
}
