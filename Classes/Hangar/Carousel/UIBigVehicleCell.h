#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Engine/UI/UIControl.h"

/// A large card of any vehicle, owned or not. "UI/Lobby/VehicleCards.yaml" has its prototype.
class UIBigVehicleCell final : public Pelma::UIControl
{
public:
    using UIControl::UIControl;

    void ApplyVehicle(ItemCompactDescr vehicle, float xpFactor);
};
