#pragma once

#include "Classes/Common/Items/Components/Readers/ComponentsReader.h"
#include "Classes/Common/Items/Components/Turret.h"

/// The turret file gives only names and ids: turrets are defined with their vehicles.
class TurretsReader final : public ComponentsReader
{
private:
    Pelma::RefPtr<VehicleComponent> CreateComponent() const override { return Pelma::MakeRef<Turret>(); }
};
