/*
 * Shows the armour of the enemy vehicle under the camera's aim while the camera is in sniper mode.
 * Camera mode, aimed vehicle and current ammo each arrive as an event, and ShowArmor checks the
 * whole state again whichever of them changed. The subscriptions made when the game logic comes
 * are undone when it leaves.
 */
#include "Classes/Battle/Visuals/ArmorHighlightController.h"

#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"

ArmorHighlightController::~ArmorHighlightController() = default;

void ArmorHighlightController::OnGameLogicComes()
{
    // Kept in a field so that the events are later removed from the same camera they were added
    // to.
    camera = gameLogic->GetCamera();
    if (camera != nullptr)
    {
        camera->GetEvents()->AddEvent(GameCamera::EVENT_SNIPER_MODE, {this, &ArmorHighlightController::ShowArmor});
        camera->GetEvents()->AddEvent(GameCamera::EVENT_ARCADE_MODE, {this, &ArmorHighlightController::OnArcadeMode});
    }
    gameLogic->AddAmmoChangeListener(this);
    playerController = PlayerController::Instance();
    if (playerController != nullptr)
    {
        playerController->AddVehicleUnderCameraAimListener(this);
    }
}

void ArmorHighlightController::OnGameLogicLeaves()
{
    if (camera != nullptr)
    {
        camera->GetEvents()->RemoveEvent(GameCamera::EVENT_SNIPER_MODE, {this, &ArmorHighlightController::ShowArmor});
        camera->GetEvents()->RemoveEvent(GameCamera::EVENT_ARCADE_MODE,
                                         {this, &ArmorHighlightController::OnArcadeMode});
    }
    gameLogic->RemoveAmmoChangeListener(this);
    if (playerController != nullptr)
    {
        playerController->RemoveVehicleUnderCameraAimListener(this);
    }
    // Cleared only after unsubscribing, which needs both pointers; a null camera also makes
    // ShowArmor do nothing.
    camera = nullptr;
    playerController = nullptr;
    vehicleUnderAim = nullptr;
}

void ArmorHighlightController::OnVehicleUnderCameraAimChanged(VehicleGameLogic* vehicle)
{
    // Must come before the field changes, or the previous vehicle would keep its highlight.
    HideArmor();
    vehicleUnderAim = vehicle;
    ShowArmor();
}

void ArmorHighlightController::OnCurrentAmmoChanged(int, bool)
{
    ShowArmor();
}

void ArmorHighlightController::OnArcadeMode()
{
    // The aimed vehicle is remembered, so returning to sniper mode can show its armour without a
    // new aim event.
    HideArmor();
}

void ArmorHighlightController::HideArmor()
{
    if (TankModel* model = vehicleUnderAim ? vehicleUnderAim->GetTankModel() : nullptr)
    {
        model->HideArmor();
    }
}

void ArmorHighlightController::ShowArmor()
{
    // Vehicles of the player's own team are never highlighted.
    if (gameLogic == nullptr || vehicleUnderAim == nullptr || camera == nullptr ||
        camera->GetMode() != GameCamera::MODE_SNIPER || vehicleUnderAim->GetTeamId() == gameLogic->GetPlayerTeamId())
    {
        return;
    }
    TankModel* model = vehicleUnderAim->GetTankModel();
    const AvatarGameLogic* avatar = gameLogic->GetPlayerAvatar();
    const ClientArena* arena = gameLogic->GetClientArena();
    const VehicleDescr* descr = arena ? arena->GetPlayerVehicleDescr() : nullptr;
    if (model == nullptr || avatar == nullptr || descr == nullptr || descr->gun == nullptr || descr->gun->shots.empty())
    {
        return;
    }
    // The gun's first shot goes along with the current one, hence the check for an empty list
    // above.
    model->ShowArmor(avatar->GetCurrentShot(), &descr->gun->shots.front());
}
