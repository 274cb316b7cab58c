#pragma once

#include "Classes/Common/Dossiers/RecordTypes.h"
#include "Classes/Common/Dossiers/v1/DossierRecordPacking.h"
#include "Engine/Core/Base/RefPtr.h"

#include <map>
#include <vector>

class DossierDescr;

/// The tables of format 1, in which older vehicle records still come: the static records back to back, the last of
/// them a table of where the dynamic records lie. Accounts have a layout too, but no longer arrive in it.
class DossiersV1
{
public:
    using Names = std::vector<std::string>;

    struct Layout
    {
        Names staticRecords;
        Names dynamicRecords;
        std::map<std::string, int32_t> offsets; ///< Of the static records, and "_staticRecordsSize" after them.
        std::string staticFormat;
    };

    DossiersV1();

    /// In the order of their database indexes.
    const Names& GetRecordNames() const { return recordNames; }
    const Layout& GetAccountLayout() const { return accountLayout; }
    const Layout& GetVehicleLayout() const { return vehicleLayout; }

    /// Null for an unknown name.
    const DossierRecordPacking* GetRecordPacking(const std::string& name) const;

    Pelma::RefPtr<DossierDescr> CreateVehicleDossierDescr(const std::string& blob) const;

private:
    void InitRecordNames();
    void InitRecordPacking();
    void InitAccountRecordsLayout();
    void InitVehicleRecordsLayout();

    void AddPrimitives(RecordType type, const Names& names);
    void AddBits(const std::string& family);
    void AddDynamicPositions(const Layout& layout);
    void BuildStaticRecords(Layout& layout) const;

    Names recordNames;
    std::map<std::string, DossierRecordPacking> packings;
    Layout accountLayout;
    Layout vehicleLayout;
};
