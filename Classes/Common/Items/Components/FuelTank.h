/*
 * Adds no fields and no copying of its own to VehicleModule.
 */
#pragma once

#include "Classes/Common/Items/Components/VehicleModule.h"

class FuelTank final : public VehicleModule
{
public:
    FuelTank();
};
