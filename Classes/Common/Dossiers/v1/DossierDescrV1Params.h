#pragma once

#include "Classes/Common/Dossiers/DossierDescrParams.h"
#include "Classes/Common/Dossiers/v1/DossiersV1.h"

/// The bytes of a format-1 record with the tables that explain them.
class DossierDescrV1Params final : public DossierDescrParams
{
public:
    DossierDescrV1Params(const std::string& bytes, const DossiersV1& tables, const DossiersV1::Layout& layout)
        : DossierDescrParams(bytes)
        , tables(tables)
        , layout(layout)
        , dynRecPosName(layout.staticRecords.back())
    {
    }

    const DossiersV1& tables;
    const DossiersV1::Layout& layout;
    const std::string dynRecPosName;
};
