#pragma once

#include "Classes/Common/Dossiers/v2/DossierBlockDescr.h"
#include "Engine/Core/Base/RefPtr.h"

#include <memory>

class DossierDescr;

/// The tables of format 2, which all account records and the newer vehicle records have:
/// a 16-bit version, a 16-bit size for each block of the layout, then the blocks back to back.
class DossiersV2
{
public:
    using Layout = std::vector<std::unique_ptr<DossierBlockDescr>>;

    static constexpr uint32_t kFirstVersion = 30;

    /// Where an achievement is looked for, in order. The last has the counters that achievements depend on.
    static constexpr const char* kAchievementBlocks[] = {"achievements", "singleAchievements", "a7x7"};

    DossiersV2();

    const Layout& GetAccountLayout() const { return accountLayout; }
    const Layout& GetVehicleLayout() const { return vehicleLayout; }

    Pelma::RefPtr<DossierDescr> CreateAccountDossierDescr(const std::string& blob) const;
    Pelma::RefPtr<DossierDescr> CreateVehicleDossierDescr(const std::string& blob) const;

    /// Null for a name that is in neither of the two blocks of achievements proper.
    const DossierRecord* GetAchievementRecord(const std::string& name) const;
    int32_t GetRecordDbIndexByName(const std::string& block, const std::string& record) const;
    int32_t GetAchievementDbIndexByName(const std::string& name) const;
    const std::string& GetAchievementNameByDbIndex(int32_t dbIndex) const;

private:
    void InitRecords();
    void InitLayouts();

    /// The records of a block that have the scope, in stored order.
    DossierBlockDescr::Records GetLayout(const std::string& block, DossierRecord::Scope scope) const;
    const DossierRecord* FindRecord(const std::string& block, const std::string& name) const;

    std::map<std::string, std::vector<DossierRecord>> blockRecords;
    Layout accountLayout;
    Layout vehicleLayout;
};
