#pragma once

#include "Classes/Common/Dossiers/v1/DossierDescrV1.h"

/// A vehicle's record of a version below 30.
class VehicleDossierDescrV1 final : public DossierDescrV1
{
public:
    using DossierDescrV1::DossierDescrV1;
};
