#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/RefPtr.h"

class HangarTank;
class VehicleDescr;

namespace Pelma
{
class UIControl;
}

/// Fills the plate with the selected vehicle's class, level and name.
class UIHangarTankInfoController final : public Pelma::BaseObject
{
public:
    explicit UIHangarTankInfoController(Pelma::UIControl* root);

    /// Null takes the plate away.
    void SelectTank(HangarTank* tank);
    void ApplyVehicleDescr(const VehicleDescr* descr);

private:
    Pelma::RefPtr<Pelma::UIControl> root;
    Pelma::RefPtr<Pelma::UIControl> plate;
};
