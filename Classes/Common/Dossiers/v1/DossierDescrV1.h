#pragma once

#include "Classes/Common/Dossiers/DossierDescr.h"
#include "Classes/Common/Dossiers/v1/DossierDescrV1Params.h"

#include <optional>

/// Reads a record of format 1, where achievements and totals alike are plain records.
class DossierDescrV1 : public DossierDescr
{
public:
    explicit DossierDescrV1(const Pelma::RefPtr<DossierDescrV1Params>& params);

    using DossierDescr::GetAchievementValue;
    uint32_t GetAchievementValue(const std::string& name) const override { return GetPrimitiveValue(name); }

private:
    uint32_t GetValue(const std::string&, const std::string& record) const override
    {
        return GetPrimitiveValue(record);
    }

    FragsByVehicle ReadVehicleTypeFrags() const override;
    uint32_t GetPrimitiveValue(const std::string& name) const;

    /// Where a dynamic record begins; nothing when the layout lacks it or the bytes give no sound position.
    std::optional<size_t> GetOffsetForRecord(const std::string& name) const;

    const DossierDescrV1Params& record; // the params, by their real type
};
