#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"

#include <cstdint>

/// One vehicle's line in the summary that an account's record carries.
struct DossierVehicleCut
{
    ItemCompactDescr vehicle;
    uint32_t battlesCount = 0;
    uint32_t wins = 0;
    uint32_t markOfMastery = 0;
    uint32_t xp = 0;
};
