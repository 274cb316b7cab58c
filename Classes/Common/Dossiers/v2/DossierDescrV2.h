#pragma once

#include "Classes/Common/Dossiers/DossierDescr.h"
#include "Classes/Common/Dossiers/v2/DossierDescrV2Params.h"

#include <array>

/// What the format-2 readers of accounts and vehicles share.
class DossierDescrV2 : public DossierDescr
{
public:
    explicit DossierDescrV2(const Pelma::RefPtr<DossierDescrV2Params>& params);

    using DossierDescr::GetAchievementValue;
    uint32_t GetAchievementValue(const std::string& name) const override;
    uint32_t GetValue(const std::string& block, const std::string& record) const override;

protected:
    /// The numbers of one entry of a list or dictionary block; as wide as the widest of them.
    using Entry = std::array<uint32_t, 5>;

    /// The whole entries of such a block.
    std::vector<Entry> ReadEntries(const std::string& block) const;

private:
    FragsByVehicle ReadVehicleTypeFrags() const override;

    const std::map<std::string, DossierDescrV2Params::BlockParams>& blocks; // owned by the params
};
