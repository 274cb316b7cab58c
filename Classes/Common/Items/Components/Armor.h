#pragma once

#include "Classes/Common/Items/Unset.h"

#include <map>

struct ArmorInfo
{
    int32_t thickness = Unset::INT;   ///< millimetres
    float vehicleDamageFactor = 0.0f; ///< how much of a hit through this plate reaches the vehicle
};

/// The plates of a module by material kind.
using ArmorMap = std::map<int32_t, ArmorInfo>;

/// The three thicknesses that the garage shows, in millimetres.
struct PrimaryArmor
{
    int32_t front = Unset::INT;
    int32_t side = Unset::INT;
    int32_t rear = Unset::INT;
};
