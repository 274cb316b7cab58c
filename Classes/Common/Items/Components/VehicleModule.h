#pragma once

#include "Classes/Common/Items/Components/DeviceHealth.h"
#include "Classes/Common/Items/Components/VehicleComponent.h"

/// A component that can be damaged.
///
/// Kinds with many fields keep those that `CopyDataFrom` copies in a plain base struct, so that a new field cannot be
/// forgotten there.
class VehicleModule : public VehicleComponent, public DeviceHealth
{
public:
    void CopyDataFrom(const VehicleComponent* source) override;

protected:
    using VehicleComponent::VehicleComponent;
};
