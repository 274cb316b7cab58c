/*
 * Routes each record to the tables of its format and lets both share one set of achievement
 * tables. Account records and database indices go straight to the format 2 tables, which therefore
 * exist from construction; a vehicle record is routed by its leading version number. The other
 * tables are built on demand and then kept, so references to them last as long as this object.
 */
#include "Classes/Common/Dossiers/Dossiers.h"

#include "Classes/Common/Dossiers/DossierAchievements.h"
#include "Classes/Common/Dossiers/v1/DossiersV1.h"
#include "Classes/Common/Dossiers/v2/DossiersV2.h"

Dossiers::Dossiers()
    : dossiersV2(std::make_unique<DossiersV2>())
{
}

// Defined here because the header only forward-declares the owned classes, and `unique_ptr` needs
// their full definitions to delete them.
Dossiers::~Dossiers() = default;

void Dossiers::InitAchievements()
{
    if (!dossierAchievements)
    {
        dossierAchievements = std::make_unique<DossierAchievements>(*dossiersV2);
    }
}

const DossierAchievements& Dossiers::GetAchievements()
{
    InitAchievements();
    return *dossierAchievements;
}

Pelma::RefPtr<DossierDescr> Dossiers::CreateAccountDossierDescr(const std::string& blob) const
{
    return dossiersV2->CreateAccountDossierDescr(blob);
}

Pelma::RefPtr<DossierDescr> Dossiers::CreateVehicleDossierDescr(const std::string& blob)
{
    // The version is the first two bytes, low byte first; fewer than two bytes read as version 0.
    if (ReadRecordNumber(blob, 0, "<H") >= DossiersV2::kFirstVersion)
    {
        return dossiersV2->CreateVehicleDossierDescr(blob);
    }
    if (!dossiersV1)
    {
        dossiersV1 = std::make_unique<DossiersV1>();
    }
    return dossiersV1->CreateVehicleDossierDescr(blob);
}

const std::string& Dossiers::GetAchievementNameByDbIndex(int32_t dbIndex) const
{
    return dossiersV2->GetAchievementNameByDbIndex(dbIndex);
}

int32_t Dossiers::GetAchievementDbIndexByName(const std::string& name) const
{
    return dossiersV2->GetAchievementDbIndexByName(name);
}

int32_t Dossiers::GetMaxXpRecordDbIndex() const
{
    return dossiersV2->GetRecordDbIndexByName("max7x7", "maxXP");
}
