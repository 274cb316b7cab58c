#pragma once

#include "Classes/Common/Dossiers/v2/DossierDescrV2.h"

/// An account's record, which adds the summary of its vehicles and the rare achievements.
class AccountDossierDescrV2 final : public DossierDescrV2
{
public:
    using DossierDescrV2::DossierDescrV2;

    const std::vector<DossierVehicleCut>& GetVehicleDossiersCut() const override;
    const std::vector<uint32_t>& GetRareAchievements() const override;

private:
    mutable bool vehicleDossiersCutParsed = false;
    mutable bool rareAchievementIdsParsed = false;
};
