#include "Classes/Battle/Camera/PostMortemAnimationController.h"

#include "Classes/Battle/Camera/CameraController.h"
#include "Classes/Battle/Ground/PlayerController.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Battle/Scene/TankVisual.h"
#include "Classes/Options/GameOptions.h"

using Pelma::Vector3;

PostMortemAnimationController::PostMortemAnimationController(GameScene* scene, CameraController* cameraController)
    : scene(scene)
    , cameraController(cameraController)
{
}

PostMortemAnimationController::~PostMortemAnimationController()
{
    // TODO(TracerNode): delete the updatable object of each death tracer's entity and release the entity.
}

DeathTracerPath::AlphaProfile PostMortemAnimationController::AlphaFromOptions()
{
    const GameOptions::Postmortem& options = GameOptions::Instance()->postmortem;
    return {options.tracerStartAlpha, options.tracerMedianAlpha, options.tracerEndAlpha, options.tracerMedian};
}

VehicleGameLogic* PostMortemAnimationController::PlayerVehicle() const
{
    return gameLogic ? gameLogic->GetVehiclesInBattle()->GetPlayerVehicle() : nullptr;
}

void PostMortemAnimationController::OnGameLogicComes()
{
    gameLogic->GetClientArena()->AddDelegate(this);
    damageSource = PlayerVehicle();
    if (damageSource)
    {
        damageSource->vehicleDamageListeners.insert(this);
    }
    // TODO(TracerManagerListener): the facade's tracer-manager listeners.
    gameLogic->GetVehiclesInBattle()->AddVehiclePresenceDelegate(this);
}

void PostMortemAnimationController::OnGameLogicLeaves()
{
    gameLogic->GetClientArena()->RemoveDelegate(this);
    if (damageSource && damageSource == PlayerVehicle())
    {
        damageSource->vehicleDamageListeners.erase(this);
    }
    damageSource = nullptr;
    gameLogic->GetVehiclesInBattle()->RemoveVehiclePresenceDelegate(this);
}

void PostMortemAnimationController::OnShowDamageFromShot(const Vector3& direction, const Vector3& point, bool damaged,
                                                         int /*attackerId*/)
{
    if (damaged)
    {
        lastShotDirection = -direction;
        lastShotPoint = point;
    }
}

bool PostMortemAnimationController::DirectionToKiller(const ArenaVehicleInfo* killer, Vector3& direction) const
{
    const VehicleGameLogic* seen = gameLogic->GetVehiclesInBattle()->GetVisibleVehiclesById(killer->vehicleId);
    if (seen)
    {
        const GameCamera* camera = cameraController->GetCamera();
        const float rise = GameOptions::Instance()->postmortem.verticalCameraOffset;
        direction = (seen->GetPosition() - (camera->GetPivot() + Vector3(0, 0, rise))).Normalized();
        if (TankModel* model = scene ? scene->GetTankModel(killer->vehicleId) : nullptr)
        {
            model->GetVisual()->SetSilhouetteVisible(true);
        }
        return direction != Vector3();
    }
    // Unseen: back along the last shot that hurt.
    if (lastShotDirection == Vector3())
    {
        return false;
    }
    direction = lastShotDirection.Normalized();
    return true;
}

void PostMortemAnimationController::ShowKillerTracer(const ArenaVehicleInfo* killer, const Vector3& direction)
{
    if (!GameOptions::Instance()->postmortem.showKillerTracer)
    {
        return;
    }
    // TODO(TracerManager): the newest of up to kTracersLookedAt live tracers of the killer becomes a death tracer
    // (DeathTracerPath::FromFlight); only when there is none does the rest below apply.
    const bool seen = gameLogic->GetVehiclesInBattle()->GetVisibleVehiclesById(killer->vehicleId) != nullptr;
    if (seen || lastShotDirection == Vector3())
    {
        // Wait for the killer's next tracer.
        killerId = killer->vehicleId;
        killTime = static_cast<std::int64_t>(gameLogic->GetServerTime());
        return;
    }
    const DeathTracerPath::AlphaProfile alpha = AlphaFromOptions();
    const auto points = DeathTracerPath::MadeUp(lastShotPoint, direction,
                                                GameOptions::Instance()->postmortem.invisibleEnemyTracerLength, alpha);
    // TODO(TracerNode): a scene entity with the tracer's render component and a TracerGeometryBuilder of half width
    // 0.25, the tracer colour and a point life of 6 s, fed these points (the first restarting the ribbon).
    (void)points;
}

void PostMortemAnimationController::OnVehicleKilled(const ArenaVehicleInfo* victim, const ArenaVehicleInfo* killer,
                                                    std::uint8_t /*reason*/, bool live)
{
    const ClientArena* arena = gameLogic ? gameLogic->GetClientArena() : nullptr;
    if (!arena || !victim || victim->vehicleId != arena->GetPlayerVehicleId())
    {
        return;
    }
    if (scene)
    {
        scene->HideAllSilhouettes();
    }
    if (PlayerController* player = PlayerController::Instance())
    {
        player->SetSilhouetteAutoDetectionEnabled(false);
    }

    Vector3 direction;
    if (!killer || killer == victim || !live || !DirectionToKiller(killer, direction))
    {
        // No one to turn to: the view only leaves the sniper mode.
        cameraController->SetCameraMode(GameCamera::MODE_ARCADE);
        cameraController->UpdateSmartZoomControllerMode(GameCamera::MODE_ARCADE);
        return;
    }
    ShowKillerTracer(killer, direction);
    cameraController->StartPostmortemAnimation(direction);
}

void PostMortemAnimationController::OnPostMortem(bool on)
{
    PlayerController* player = PlayerController::Instance();
    if (!on && player)
    {
        player->SetSilhouetteAutoDetectionEnabled(true);
    }
}

void PostMortemAnimationController::OnChoosenInPostMortem(int /*chosenVehicleId*/, int /*previousVehicleId*/)
{
    if (scene)
    {
        scene->HideAllSilhouettes();
    }
}

void PostMortemAnimationController::OnVehicleLeaveWorld(VehicleGameLogic* vehicle)
{
    if (TankModel* model = scene ? scene->GetTankModel(vehicle->GetEntityId()) : nullptr)
    {
        model->GetVisual()->SetSilhouetteVisible(false);
    }
}
