#pragma once

#include "Classes/Common/Dossiers/v2/DossierDescrV2.h"

/// A vehicle's record of version 30 or later.
class VehicleDossierDescrV2 final : public DossierDescrV2
{
public:
    using DossierDescrV2::DossierDescrV2;
};
