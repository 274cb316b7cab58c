/*
 * Holds an engine's power and fire values, which stay unset until they are read or copied in.
 */
#pragma once

#include "Classes/Common/Items/Components/VehicleModule.h"

class Engine final : public VehicleModule
{
public:
    Engine();

    void CopyDataFrom(const VehicleComponent* source) override;

    float power = Unset::FLOAT; ///< watts
    float fireStartingChance = Unset::FLOAT;
    float minFireStartingDamage = Unset::FLOAT;
};
