#pragma once

#include "Classes/Common/Dossiers/DossierDescrParams.h"
#include "Classes/Common/Dossiers/v2/DossiersV2.h"

/// The bytes of a format-2 record, cut into its blocks.
class DossierDescrV2Params final : public DossierDescrParams
{
public:
    struct BlockParams
    {
        const DossierBlockDescr* descr;
        std::string_view bytes; ///< Shorter than the header says when the record ends early.
    };

    DossierDescrV2Params(const std::string& bytes, const DossiersV2::Layout& layout);

    std::map<std::string, BlockParams> blocks;
};
