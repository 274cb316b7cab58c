#pragma once

#include "Classes/Common/Dossiers/DossierDescr.h"
#include "Engine/Core/Base/Singleton.h"

#include <memory>

class DossierAchievements;
class DossiersV1;
class DossiersV2;

/// Owns the tables of both formats of statistics records and makes readers, which must not be used after it is gone.
class Dossiers final : public Pelma::Singleton<Dossiers>
{
public:
    static constexpr int32_t INVALID_RECORD_INDEX = -1;

    Dossiers();
    ~Dossiers() override;

    /// Builds the achievement tables, once. The vehicle definitions must be loaded.
    void InitAchievements();

    /// Calls InitAchievements if nobody has.
    const DossierAchievements& GetAchievements();

    Pelma::RefPtr<DossierDescr> CreateAccountDossierDescr(const std::string& blob) const;
    Pelma::RefPtr<DossierDescr> CreateVehicleDossierDescr(const std::string& blob);

    /// Battle results name achievements by database index. Unknown ones give "" and INVALID_RECORD_INDEX.
    const std::string& GetAchievementNameByDbIndex(int32_t dbIndex) const;
    int32_t GetAchievementDbIndexByName(const std::string& name) const;
    int32_t GetMaxXpRecordDbIndex() const;

private:
    std::unique_ptr<DossiersV2> dossiersV2;
    std::unique_ptr<DossiersV1> dossiersV1; // built for the first record that needs it
    std::unique_ptr<DossierAchievements> dossierAchievements;
};
