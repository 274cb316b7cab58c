/*
 * Reads two list blocks of an account on first request and keeps the results for later calls.
 */
#include "Classes/Common/Dossiers/v2/AccountDossierDescrV2.h"

#include <utility>

const std::vector<DossierVehicleCut>& AccountDossierDescrV2::GetVehicleDossiersCut() const
{
    // A flag marks the block as read, because an empty vector is also a valid result and would be
    // read again.
    if (!std::exchange(vehicleDossiersCutParsed, true))
    {
        for (const auto& [vehicle, battles, wins, markOfMastery, xp] : ReadEntries("a7x7Cut"))
        {
            vehicleDossiersCut.push_back({ItemCompactDescr(vehicle), battles, wins, markOfMastery, xp});
        }
    }
    return vehicleDossiersCut;
}

const std::vector<uint32_t>& AccountDossierDescrV2::GetRareAchievements() const
{
    if (!std::exchange(rareAchievementIdsParsed, true))
    {
        for (const Entry& entry : ReadEntries("rareAchievements"))
        {
            rareAchievementIds.push_back(entry[0]);
        }
    }
    return rareAchievementIds;
}
