#pragma once

#include "Classes/Battle/Ground/PlayerController.h"
#include "Classes/Battle/Logic/AmmoType.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Engine/Core/Base/BaseObject.h"

class GameCamera;
class VehicleGameLogic;

/// In the sniper view, overlays the enemy under the sight with its armour as the loaded shell finds it. It shows the
/// overlay when the sight finds an enemy, when the sniper view opens and when the shell changes, and hides it when the
/// sight leaves the vehicle or the arcade view returns. Main thread only.
class ArmorHighlightController final : public Pelma::BaseObject,
                                       public GameLogicAware,
                                       public VehicleUnderCameraAimListener,
                                       public AmmoChangeListener
{
public:
    ArmorHighlightController() = default;

    void OnVehicleUnderCameraAimChanged(VehicleGameLogic* vehicle) override;
    void OnAmmoQuantityChanged(const AmmoType&) override {}
    void OnAmmoAdded(const AmmoType&) override {}
    void OnCurrentAmmoChanged(int index, bool hasShells) override;

    /// Over the vehicle under the aim, when it is an enemy and the camera is in the sniper view.
    void ShowArmor();
    VehicleGameLogic* GetVehicleUnderAim() const { return vehicleUnderAim; }

protected:
    ~ArmorHighlightController() override;

    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;

private:
    void OnArcadeMode();
    void HideArmor();

    GameCamera* camera = nullptr;
    PlayerController* playerController = nullptr;
    VehicleGameLogic* vehicleUnderAim = nullptr;
};
