#pragma once

#include "Libs/connection_model/NQEntity.h"

#include <vector>

/// An entity that was taken out of the AoI because its vehicle went.
struct FormerPassenger
{
    NQEntityPtr pPassenger;
    EntityID vehicleID;
};

using FormerPassengers = std::vector<FormerPassenger>;
