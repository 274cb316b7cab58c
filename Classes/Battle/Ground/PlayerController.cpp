/*
 * Tracks what the camera aims at during a battle and passes it to the listeners, the silhouettes,
 * the aiming point and the damaged module markers. OnGameLogicComes creates the ray tester, each
 * UpdateTargetUnderAim hands it the camera's ray and takes whatever result is ready, and
 * OnGameLogicLeaves stops it and clears the targets. The module markers follow the smart zoom
 * target and the followed vehicle, subject to the player's display option.
 */
#include "Classes/Battle/Ground/PlayerController.h"

#include "Classes/Battle/Camera/FollowAimController.h"
#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Ground/RayTester.h"
#include "Classes/Battle/HUD/BattleUILayer.h"
#include "Classes/Battle/HUD/VehicleUIObject.h"
#include "Classes/Battle/Logic/Battle.h"
#include "Classes/Battle/Logic/BattleEvents.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Battle/Scene/TankVisual.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Player/PlayerOptions.h"
#include "Engine/Core/Base/Logger.h"

#include <algorithm>

PlayerController::PlayerController() = default;

PlayerController::~PlayerController()
{
    StopRayTester();
}

void PlayerController::RemoveVehicleUnderCameraAimListener(VehicleUnderCameraAimListener* listener)
{
    // Removes one occurrence; an unknown listener is ignored.
    if (const auto found = std::ranges::find(listeners, listener); found != listeners.end())
    {
        listeners.erase(found);
    }
}

void PlayerController::OnGameLogicComes()
{
    BulletManager* world = gameLogic->GetBulletManager();
    // The scene's bullet manager stands in when the logic has none. With neither there is no ray
    // tester, and UpdateTargetUnderAim returns at once.
    if (world == nullptr && gameScene != nullptr)
    {
        world = gameScene->GetBulletManager();
    }
    if (world != nullptr)
    {
        rayTester = new RayTester(world);
    }
    if (VehiclesInBattle* vehicles = gameLogic->GetVehiclesInBattle())
    {
        vehicles->AddVehiclePresenceDelegate(&presenceDelegate);
    }
}

// Needs gameLogic still set, since the presence delegate is removed through it. The model and
// vehicle pointers are dropped so that none is carried into the next battle.
void PlayerController::OnGameLogicLeaves()
{
    Pelma::Logger::Debug("%s", "OnGameLogicLeaves");
    smartZoomTargetModel = nullptr;
    silhouetteModel = nullptr;
    silhouetteAutoDetection = true;
    gunMarkerTargetKind = TARGET_NONE;
    gunMarkerTargetModel = nullptr;
    vehicleUnderAim = nullptr;
    pointUnderAim = {};
    // The collision world outlives the thread: the tester is waited for.
    StopRayTester();
    if (VehiclesInBattle* vehicles = gameLogic->GetVehiclesInBattle())
    {
        vehicles->RemoveVehiclePresenceDelegate(&presenceDelegate);
    }
}

void PlayerController::StopRayTester()
{
    // The pointer is cleared before the stop, so a second call, as from the destructor after a
    // battle has ended, does nothing.
    if (RayTester* tester = std::exchange(rayTester, nullptr))
    {
        tester->Stop();
    }
}

void PlayerController::UpdateTargetUnderAim(float /*timeElapsed*/)
{
    GameCamera* camera = gameScene != nullptr ? gameScene->GetCamera() : nullptr;
    if (gameLogic == nullptr || camera == nullptr || rayTester == nullptr)
    {
        return;
    }
    const Pelma::Camera::Pose& pose = camera->GetPose();
    rayTester->Setup(pose.position, pose.forward, camera->GetZNear());

    if (!gameLogic->battleEvents || !gameLogic->battleEvents->AreControlsHidden())
    {
        const FollowAimController* followAim = camera->GetFollowAimController();
        const VehicleGameLogic* zoomed = followAim != nullptr ? followAim->GetSmartZoomTarget() : nullptr;
        TankModel* target = zoomed != nullptr ? gameScene->GetTankModel(zoomed->GetEntityId()) : nullptr;
        if (target != smartZoomTargetModel)
        {
            // The member must change before the two calls, which compare against it: the old model
            // no longer counts as targeted and is hidden, the new one does and is shown.
            TankModel* old = std::exchange(smartZoomTargetModel, target);
            ShowDamagedModulesIfAllRequirementsAreMet(old, false);
            ShowDamagedModulesIfAllRequirementsAreMet(target, true);
        }
    }

    const RayTester::Result result = rayTester->GetResultAndClear();
    // Without a new result the silhouette, the vehicle and the aiming point stay as they were.
    if (result.valid == 0)
    {
        return;
    }
    // The previous silhouette goes off first; if the same model is hit again it is switched back
    // on below. With auto detection off, the silhouette is left alone.
    if (silhouetteModel != nullptr && silhouetteAutoDetection)
    {
        if (TankVisual* visual = silhouetteModel->GetVisual())
        {
            visual->SetSilhouetteVisible(false);
        }
        silhouetteModel = nullptr;
    }

    TankModel* hit = result.model;
    // A dead tank counts as no vehicle, but the hit point is still used.
    VehicleGameLogic* vehicle = hit != nullptr && hit->IsAlive() ? hit->GetVehicle() : nullptr;
    const VehicleGameLogic* own =
        gameLogic->GetVehiclesInBattle() ? gameLogic->GetVehiclesInBattle()->GetPlayerVehicle() : nullptr;
    if (vehicle != nullptr && silhouetteAutoDetection && own != nullptr)
    {
        silhouetteModel = hit;
        const float squared = (vehicle->GetPosition() - own->GetPosition()).SquareLength();
        // The distance is compared squared, so the limit is 10 units. In sniper mode a vehicle 6
        // units away (36) gets no silhouette, though it is still remembered as silhouetteModel.
        if (squared >= 100.0f || camera->GetMode() != GameCamera::MODE_SNIPER)
        {
            if (TankVisual* visual = hit->GetVisual())
            {
                visual->SetSilhouetteVisible(true);
            }
        }
    }
    if (vehicle != vehicleUnderAim)
    {
        // Iterates over a copy, so a listener may remove itself during the call. vehicleUnderAim
        // still holds the previous vehicle at that time; the argument is null when the aim leaves
        // a vehicle.
        for (VehicleUnderCameraAimListener* listener : std::vector(listeners))
        {
            listener->OnVehicleUnderCameraAimChanged(vehicle);
        }
    }
    vehicleUnderAim = vehicle;
    pointUnderAim = result.point;
    // A hold skips one valid result, then lapses by itself.
    if (aimingPointProvider.hold)
    {
        aimingPointProvider.hold = false;
    }
    else
    {
        // Y and z change places: a hit at (1, 2, 3) is stored as (1, 3, 2).
        aimingPointProvider.point = {result.point.x, result.point.z, result.point.y};
    }
}

// Acts for living vehicles of other teams, and when the current targeting agrees with the request.
// A hide is therefore dropped while the vehicle is still targeted in another way.
void PlayerController::ShowDamagedModulesIfAllRequirementsAreMet(TankModel* model, bool show)
{
    if (gameLogic == nullptr || model == nullptr || GameOptions::Instance() == nullptr)
    {
        return;
    }
    const auto display = GameOptions::Instance()->GetPlayerOptions()->damagedModulesDisplay;
    VehicleGameLogic* vehicle = model->GetVehicle();
    if (display == PlayerOptions::DAMAGED_MODULES_NEVER || display == PlayerOptions::DAMAGED_MODULES_ALWAYS ||
        vehicle == nullptr || !vehicle->IsAlive() || vehicle->GetTeamId() == gameLogic->GetPlayerTeamId())
    {
        return;
    }
    bool targeted = smartZoomTargetModel != nullptr && smartZoomTargetModel->GetVehicle() == vehicle;
    if (display == PlayerOptions::DAMAGED_MODULES_AUTOAIM && gameScene != nullptr && gameScene->GetCamera() != nullptr)
    {
        const FollowAimController* followAim = gameScene->GetCamera()->GetFollowAimController();
        // In this mode a followed vehicle counts as targeted too, so leaving its smart zoom does
        // not hide its modules.
        targeted = targeted || (followAim != nullptr && followAim->GetFollowedVehicleId() == vehicle->GetEntityId());
    }
    if (targeted == show)
    {
        ShowDamagedModules(vehicle->GetEntityId(), show);
    }
}

void PlayerController::ShowDamagedModules(int vehicleId, bool show)
{
    // With "Never" no marker shows them, and with "Always" every enemy's marker keeps them: the aim has no say.
    const GameOptions* options = GameOptions::Instance();
    // Without options the display by aim is assumed, and the call goes through.
    const auto display =
        options != nullptr ? options->GetPlayerOptions()->damagedModulesDisplay : PlayerOptions::DAMAGED_MODULES_BY_AIM;
    if (display == PlayerOptions::DAMAGED_MODULES_NEVER || display == PlayerOptions::DAMAGED_MODULES_ALWAYS)
    {
        return;
    }
    if (const BattleUILayer* layer = Battle::GetUILayer())
    {
        if (VehicleUIObject* object = layer->FindVehicleUIObject(vehicleId))
        {
            object->ShowDamagedModules(show);
        }
    }
}

// The previous vehicle is hidden before the new one is shown, so when both ids are equal the
// modules end up visible. An id of 0 or less means there was no previous one, and vehicles not
// currently visible are passed over.
void PlayerController::OnFollowAim(int vehicleId, int previousVehicleId)
{
    if (gameLogic == nullptr || gameLogic->GetVehiclesInBattle() == nullptr)
    {
        return;
    }
    if (previousVehicleId > 0 && gameLogic->GetVehiclesInBattle()->GetVisibleVehiclesById(previousVehicleId))
    {
        ShowDamagedModules(previousVehicleId, false);
    }
    if (gameLogic->GetVehiclesInBattle()->GetVisibleVehiclesById(vehicleId))
    {
        ShowDamagedModules(vehicleId, true);
    }
}

void PlayerController::OnFollowAimCancelled(int vehicleId)
{
    if (gameLogic != nullptr && gameLogic->GetVehiclesInBattle() != nullptr && vehicleId > 0 &&
        gameLogic->GetVehiclesInBattle()->GetVisibleVehiclesById(vehicleId))
    {
        ShowDamagedModules(vehicleId, false);
    }
}

void PlayerController::PCVehiclePresenceDelegate::OnVehicleLeaveWorld(VehicleGameLogic* vehicle)
{
    // The delegate keeps no link to its owner and reaches it through the singleton, which may
    // already be gone.
    PlayerController* controller = Instance();
    if (controller == nullptr)
    {
        return;
    }
    // Listeners hear of the loss here, without waiting for the next ray result, and the pointer is
    // dropped before the vehicle can go stale.
    if (vehicle != nullptr && vehicle == controller->vehicleUnderAim)
    {
        for (VehicleUnderCameraAimListener* listener : std::vector(controller->listeners))
        {
            listener->OnVehicleUnderCameraAimChanged(nullptr);
        }
        controller->vehicleUnderAim = nullptr;
    }
    if (controller->smartZoomTargetModel != nullptr && controller->smartZoomTargetModel->GetVehicle() == vehicle)
    {
        TankModel* old = std::exchange(controller->smartZoomTargetModel, nullptr);
        // Calls the unconditional form, because the checked one would ignore a vehicle that is
        // already dead and leave its modules shown.
        controller->ShowDamagedModules(vehicle->GetEntityId(), false);
        (void)old;
    }
}
