#pragma once

#include "Classes/Common/Items/Components/VehicleModule.h"

class Radio final : public VehicleModule
{
public:
    Radio();

    void CopyDataFrom(const VehicleComponent* source) override;

    float distance = Unset::FLOAT; ///< metres
    /// A component file's "hysteresisHealth". A vehicle file's goes to `DeviceHealth` with the other health values.
    int32_t radioHysteresisHealth = Unset::INT;
};
