/*
 * Turns drags, the right stick and the player's options into rotation, field of view and mode
 * changes of the battle camera, and decides whether the gun follows the sight, holds a target or
 * stays still. Input callbacks add to `dragDelta`, and `Update` hands the sum to the camera once a
 * frame, then runs delayed work such as the final angle adjustment. A free look is described by
 * `isFreeCameraRotating` and two return timers, which rest at -1. `InitCameraBeforeBattle` must
 * give the gun rotator to the camera before the gun can follow, because the rotator is looked up
 * through the camera.
 */
#include "Classes/Battle/Camera/CameraController.h"

#include "Classes/Battle/Camera/FollowAimController.h"
#include "Classes/Battle/Camera/SmartZoomController.h"
#include "Classes/Battle/Ground/AimingPointProvider.h"
#include "Classes/Battle/Ground/PlayerController.h"
#include "Classes/Battle/Ground/VehicleGunRotator.h"
#include "Classes/Battle/Logic/ArenaGuiType.h"
#include "Classes/Battle/Logic/BattleEvents.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Options/BattleControls/BattleControlsLayout.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Replay/ReplayController.h"
#include "Classes/Utils/Gameplay/GameCameraUtils.h"
#include "Engine/Application/Input/InputSystem.h"
#include "Engine/Render/RenderManager.h"

#include <cmath>

using Pelma::Vector2;
using Pelma::Vector3;

float CameraController::ARCADE_SENSE_BASE = 0.0f;
float CameraController::ARCADE_SENSE_MODIF = 0.0f;
float CameraController::ARCADE_SENSE_BASE_FREE_CAMERA = 0.0f;
float CameraController::ARCADE_SENSE_MODIF_FREE_CAMERA = 0.0f;

namespace
{
// Degrees in one radian: angles from `atan2` are multiplied by it, and degrees are divided by it
// before `sin`.
constexpr float kDegrees = 57.295776f;

float ReadFloat(const char* group, const char* key)
{
    return GameOptions::GetOptionValue<float>(group, key);
}

// These options are read as whole numbers and widened afterwards, unlike those that go through
// `ReadFloat`.
float ReadDegrees(const char* key)
{
    return static_cast<float>(GameOptions::GetOptionValue<std::int32_t>("Fish-eye camera", key));
}

bool ReadBool(const char* group, const char* key)
{
    return GameOptions::GetOptionValue<bool>(group, key);
}

// `fmod` keeps the sign of its argument, so a negative remainder needs one more turn: 725 gives 5,
// and -30 stays -30 and becomes 330.
float WrapDegrees(float degrees)
{
    degrees = std::fmod(degrees, 360.0f);
    return degrees < 0 ? degrees + 360 : degrees;
}

// Moves `target` by one full turn when that brings it nearer to `current`, so that their
// difference is the short way round. Target 10 against current 350 gives 370, a turn of 20 degrees
// instead of 340. It shifts by a single turn, so both angles should come from the same or
// neighbouring turns.
float UnwrappedAgainst(float target, float current)
{
    if (std::abs(target + 360 - current) < std::abs(target - current))
    {
        return target + 360;
    }
    if (std::abs(target - 360 - current) < std::abs(target - current))
    {
        return target - 360;
    }
    return target;
}

/// Below this the shot runs parallel to the target's plane.
constexpr float kParallelShot = 1e-7f;

// Dead zone for one stick axis. Values outside it pass unscaled, so the output starts at
// `kStickRest` and not at zero.
float AtRestIfNear(float value)
{
    return std::abs(value) < CameraController::kStickRest ? 0.0f : value;
}
} // namespace

// Until `InitZoomControls` reads the options, the three fields of view equal the camera's base
// value, or 0 when there is no camera yet.
CameraController::CameraController(GameScene* battleScene)
    : scene(battleScene)
    , particleTimer(this)
{
    const float base = GetCamera() ? GetCamera()->GetFovBase() : 0.0f;
    fovFreeCamera = fovByDrag = fovByMove = base;
    GameOptions::Instance()->GetPlayerOptions()->AddDelegate(this);
}

// Both the options and the timer hold a pointer to this object, so they must let go of it before
// it is destroyed.
CameraController::~CameraController()
{
    GameOptions::Instance()->GetPlayerOptions()->RemoveDelegate(this);
    particleTimer.Stop();
}

// Null without a scene. Some callers test for that; the others, `Update` among them, rely on a
// camera being there.
GameCamera* CameraController::GetCamera() const
{
    return scene ? scene->GetCamera() : nullptr;
}

// Registers this object with three input sources. `UnloadResources` has to be called with the same
// `input` while this object still lives, since the destructor does not undo these registrations.
void CameraController::LoadResources(InputController* input, const Pelma::Rect& zoomZone)
{
    smartZoom = std::make_unique<SmartZoomController>(zoomZone);
    input->dragPinchCapture->AddDragListener(this);
    input->joypadController->AddListener(this);
    input->smartZoomListeners.insert(this);
}

void CameraController::UnloadResources(InputController* input)
{
    input->dragPinchCapture->RemoveDragListener(this);
    input->joypadController->RemoveListener(this);
    input->smartZoomListeners.erase(this);
    // From here on the null checks on `smartZoom` in the other methods make them work without the
    // zoom controller.
    smartZoom.reset();
}

// Visits sniper mode first and arcade last, so the camera is left in arcade mode with the smart
// zoom off, which matches `isSmartZoomEngaged` being false.
void CameraController::SetupCameraModes()
{
    GameCamera* camera = GetCamera();
    const GameOptions::CameraFixed& fixed = GameOptions::Instance()->cameraFixed;
    // Each offset into its own mode's record: a switch needs an owner, which the camera may not have yet, and a replay
    // switches modes without the zoom command that would set it.
    camera->SetMode(GameCamera::MODE_SNIPER, true, false);
    camera->SetCameraOffsetForMode(GameCamera::MODE_SNIPER, fixed.sniper, false);
    camera->SetMode(GameCamera::MODE_ARCADE, true, false);
    camera->SetCameraOffsetForMode(GameCamera::MODE_ARCADE, fixed.arcade, false);
    isSmartZoomEngaged = false;
    if (smartZoom)
    {
        smartZoom->SetEnabled(false);
    }
}

// Reads the tuning options into this object and the camera. It takes the zoom state from the
// camera's present mode, so the mode should be set before this call.
void CameraController::InitZoomControls(bool /*unused*/)
{
    isFishEyeEnabled = ReadBool("Fish-eye camera", "1) Enabled?");
    fovFreeCamera = ReadDegrees("6) FOV free camera");
    fovByDrag = ReadDegrees("5) FOV by drag");
    fovByMove = ReadDegrees("4) FOV by move");
    sniperFovDeltaFreeCamera = ReadDegrees("9) FOV delat free camera @sniper");
    sniperFovDeltaByDrag = ReadDegrees("8) FOV delta by drag @sniper");
    sniperFovDeltaByMove = ReadDegrees("7) FOV delta by move @sniper");

    GameCamera* camera = GetCamera();
    if (smartZoom)
    {
        smartZoom->RefreshOptions();
    }
    camera->ReloadFovFromOptions();
    // With the controls hidden the zoom state stays as it was and is not taken from the camera's
    // mode.
    if (!AreControlsHidden())
    {
        isSmartZoomEngaged = camera->GetMode() == GameCamera::MODE_SNIPER;
        if (smartZoom)
        {
            smartZoom->SetEnabled(isSmartZoomEngaged);
        }
    }

    // The arcade values are only stored here. `OnDragStart` passes one of the two pairs to the
    // camera, depending on whether the drag starts a free look.
    ARCADE_SENSE_BASE = ReadFloat("Sensitivity", "1) Sensitivity base");
    ARCADE_SENSE_MODIF = ReadFloat("Sensitivity", "2) Sensitivity accel mod");
    ARCADE_SENSE_BASE_FREE_CAMERA = ReadFloat("Sensitivity", "5) Sensitivity base (free cam)");
    ARCADE_SENSE_MODIF_FREE_CAMERA = ReadFloat("Sensitivity", "6) Sensitivity accel mod (free cam)");
    camera->SetSenseSniper(ReadFloat("Sensitivity", "3) Sensitivity base (sniper)"),
                           ReadFloat("Sensitivity", "4) Sensitivity accel mod (sniper)"));
    camera->SetYAngleDeviation(ReadFloat("Camera", "5) Angle deviation green (degr)"),
                               ReadFloat("Camera", "6) Angle deviation red (degr)"));
    returnGunToCamera = ReadBool("Free Camera", "Return gun to camera");
    returnCameraToGun = ReadBool("Free Camera", "Return camera to gun");
    returnAfter = ReadFloat("Free Camera", "Return after");
}

// Comes through the delegate registered in the constructor, so it can arrive while there is no
// scene and hence no camera.
void CameraController::OnPlayerOptionsChanged()
{
    GameCamera* camera = GetCamera();
    if (!camera)
    {
        return;
    }
    camera->SetSenseSniper(ReadFloat("Sensitivity", "3) Sensitivity base (sniper)"),
                           ReadFloat("Sensitivity", "4) Sensitivity accel mod (sniper)"));
    camera->SetSenseArcade(ReadFloat("Sensitivity", "1) Sensitivity base"),
                           ReadFloat("Sensitivity", "2) Sensitivity accel mod"));
}

// The rotator goes to the camera first, because `FollowCameraWithGun` at the end gets it back
// through `GunRotator`. Without game logic the rotator is null and the gun is left alone.
void CameraController::InitCameraBeforeBattle()
{
    GameCamera* camera = GetCamera();
    VehicleGunRotator* rotator = gameLogic ? gameLogic->GetVehicleGunRotator() : nullptr;
    camera->SetGunRotator(rotator);
    camera->InitPitchLimits();
    camera->SetupInitialAngles(true);
    camera->UpdatePositionDirection();
    if (ReplayController* replay = ReplayController::s_pInstance;
        replay != nullptr && rotator != nullptr && replay->GetMode() == ReplayController::MODE_PLAYBACK)
    {
        // The recorded aim drives the gun, not this camera.
        rotator->SetIsRotationEnabled(true);
        rotator->SetAimingPointProvider(replay);
    }
    else
    {
        FollowCameraWithGun();
    }
}

bool CameraController::AreControlsHidden() const
{
    return gameLogic && gameLogic->battleEvents->AreControlsHidden();
}

bool CameraController::IsPlaybackRunning() const
{
    const ReplayController* replay = ReplayController::s_pInstance;
    return replay != nullptr && replay->GetMode() == ReplayController::MODE_PLAYBACK;
}

bool CameraController::IsVehicleMoving() const
{
    return gameLogic && gameLogic->IsPlayerVehicleMoving();
}

// Switches the mode together with what depends on it: particle detail, free look, fog and the
// replay. During playback the call does nothing unless the camera is a replay camera. It does not
// touch the smart zoom's state; callers that need that call `UpdateSmartZoomControllerMode` or set
// it themselves.
void CameraController::SetCameraMode(GameCamera::Mode mode)
{
    GameCamera* camera = GetCamera();
    if (IsPlaybackRunning() && !camera->IsReplayCamera())
    {
        return;
    }
    camera->SetMode(mode, false, isFreeCameraRotating);
    if (mode == GameCamera::MODE_SNIPER)
    {
        // The zoom brings far effects close at once; they may thin out until the timer fires.
        if (scene)
        {
            scene->GetParticleEffectSystem().SetAllowLodDegrade(true);
        }
        particleTimer.Start(kParticleDetailSeconds, false);
    }
    // Free look ends when arcade mode is left, which also gives the gun back to the sight. The
    // camera has already received the old flag in `SetMode` above.
    if (mode != GameCamera::MODE_ARCADE && isFreeCameraRotating)
    {
        EndFreeLook();
    }
    // Fog is switched back on if it was off, except on entering sniper mode with the controls
    // hidden.
    if (!(AreControlsHidden() && mode == GameCamera::MODE_SNIPER) &&
        !Pelma::RenderManager::IsOptionEnabled(Pelma::RenderOptions::FOG_ENABLE))
    {
        Pelma::RenderManager::Instance()->GetOptions()->SetOption(Pelma::RenderOptions::FOG_ENABLE, true);
    }
    if (ReplayController* replay = ReplayController::s_pInstance)
    {
        replay->controlMode(mode);
    }
}

// Ends the reduced particle detail that `SetCameraMode` allowed on entering sniper mode.
void CameraController::OnTimer(Timer* /*timer*/)
{
    if (scene)
    {
        scene->GetParticleEffectSystem().SetAllowLodDegrade(false);
    }
}

// Brings the flag and the zoom controller into line with a mode that was set by other means. They
// have to agree, because `OnSmartZoom` flips the flag and does nothing if the controller already
// has the flipped state.
void CameraController::UpdateSmartZoomControllerMode(GameCamera::Mode mode)
{
    isSmartZoomEngaged = mode == GameCamera::MODE_SNIPER;
    if (smartZoom)
    {
        smartZoom->SetEnabled(isSmartZoomEngaged);
    }
}

void CameraController::OnSmartZoom()
{
    if (IsPlaybackRunning())
    {
        return;
    }
    isSmartZoomEngaged = !isSmartZoomEngaged;
    if (AreControlsHidden() || !smartZoom || smartZoom->IsEnabled() == isSmartZoomEngaged)
    {
        return;
    }
    const GameOptions::CameraFixed& fixed = GameOptions::Instance()->cameraFixed;
    // The mode must change before the offset is set, since the offset is written for whichever
    // mode is current.
    SetCameraMode(isSmartZoomEngaged ? GameCamera::MODE_SNIPER : GameCamera::MODE_ARCADE);
    GetCamera()->SetCameraOffsetForCurrentMode(isSmartZoomEngaged ? fixed.sniper : fixed.arcade, false);
    smartZoom->SetEnabled(isSmartZoomEngaged);
}

// Null until `InitCameraBeforeBattle` has given the camera a rotator, and null without a camera.
VehicleGunRotator* CameraController::GunRotator() const
{
    return GetCamera() ? GetCamera()->GetGunRotator() : nullptr;
}

// Compares the source of the gun's aiming point with the player's own. It is false while the gun
// holds a followed target or is driven by a replay, and it says nothing about whether gun rotation
// is enabled.
bool CameraController::GunFollowsCamera() const
{
    const VehicleGunRotator* rotator = GunRotator();
    PlayerController* player = PlayerController::Instance();
    return rotator && player && rotator->GetAimingPointProvider() == player->GetAimingPointProvider();
}

// Rotation is enabled again as well, because a free look without a target switches it off. Nothing
// happens if the rotator or the player controller is missing.
void CameraController::FollowCameraWithGun()
{
    VehicleGunRotator* rotator = GunRotator();
    PlayerController* player = PlayerController::Instance();
    if (rotator && player)
    {
        rotator->SetIsRotationEnabled(true);
        rotator->SetAimingPointProvider(player->GetAimingPointProvider());
    }
}

// The common way out of a free look: the gun follows the sight again, both return timers go back
// to -1 and the widened field of view is dropped.
void CameraController::EndFreeLook()
{
    FollowCameraWithGun();
    cameraReturnTimer = -1;
    gunReturnTimer = -1;
    isFreeCameraRotating = false;
    if (isFishEyeEnabled)
    {
        GetCamera()->ExtendFov(0);
    }
}

// The gun is taken from the sight only if it was following it, so another aiming source, such as a
// replay, stays in charge. That test comes first also because it proves the rotator exists, which
// `LockGunOnFollowedTarget` uses without a full check of its own.
void CameraController::StartFreeCameraRotation()
{
    GameCamera* camera = GetCamera();
    if (GunFollowsCamera() && !LockGunOnFollowedTarget())
    {
        // Without a target the gun keeps its direction.
        GunRotator()->SetIsRotationEnabled(false);
    }
    isFreeCameraRotating = true;
    if (isFishEyeEnabled)
    {
        // `ExtendFov` takes an amount on top of the options' field of view. The sniper option is
        // already such a difference, while the arcade one is absolute: 80 for the free camera over
        // 70 from the options gives 10.
        camera->ExtendFov(camera->GetMode() == GameCamera::MODE_SNIPER ? sniperFovDeltaFreeCamera
                                                                       : fovFreeCamera - camera->GetFovFromOptions());
    }
}

// Makes the gun keep the spot it is aiming at relative to the followed vehicle, not simply the
// vehicle's centre. The spot is stored as an offset across and up from the centre, so it can move
// with the target. On false the rotator is left unchanged and the caller stops the gun.
bool CameraController::LockGunOnFollowedTarget()
{
    GameCamera* camera = GetCamera();
    VehicleGunRotator* rotator = GunRotator();
    const int followed = camera->GetFollowAimController()->GetFollowedVehicleId();
    VehiclesInBattle* vehicles = gameLogic ? gameLogic->GetVehiclesInBattle() : nullptr;
    // Ids below 1 mean that no vehicle is followed.
    VehicleGameLogic* target = vehicles && followed >= 1 ? vehicles->GetVisibleVehiclesById(followed) : nullptr;
    VehicleGameLogic* player = vehicles ? vehicles->GetPlayerVehicle() : nullptr;
    if (!target || !player || !target->GetTankModel() || !player->GetTankModel() || !rotator->GetAimingPointProvider())
    {
        return false;
    }
    // Where the shot would cross the plane through the target square to the line of sight.
    const NQ::Vector3 muzzle = rotator->GetCurShotPosition().position;
    NQ::Vector3 aimed;
    rotator->GetAimingPointProvider()->GetAimingPoint(aimed);
    // `NQ` vectors keep height in `y` and `Pelma` vectors in `z`, hence the swapped components
    // here and in the next step.
    const Vector3 from(muzzle.x, muzzle.z, muzzle.y);
    const Vector3 shot = (Vector3(aimed.x, aimed.z, aimed.y) - from).Normalized();
    const Vector3 centre = target->GetTankModel()->GetCenter();
    const Vector3 sight = (centre - player->GetTankModel()->GetCenter()).Normalized();
    const float along = shot.DotProduct(sight);
    Vector3 spot = centre;
    // A shot parallel to that plane keeps the target's centre.
    if (std::abs(along) >= kParallelShot)
    {
        // The distance along the shot to the plane is the gap along the sight line divided by
        // `along`. With the muzzle at the origin, the centre at (0, 100, 0), sight (0, 1, 0) and
        // shot (0.6, 0.8, 0), it is 100 / 0.8 = 125, and the spot is (75, 100, 0).
        spot = from + shot * ((sight.DotProduct(centre) - sight.DotProduct(from)) / along);
    }
    // Two unit axes in the target's plane: `side` is horizontal and `rise` points upwards. For
    // sight (0, 1, 0) they are (-1, 0, 0) and (0, 0, 1), so the spot 75 to the right of the centre
    // is stored as -75 across and 0 up.
    const Vector3 side = Vector3(0, 0, 1).CrossProduct(sight).Normalized();
    const Vector3 rise = sight.CrossProduct(side).Normalized();
    followAimingPointProvider.player = player;
    followAimingPointProvider.target = target;
    followAimingPointProvider.across = (spot - centre).DotProduct(side);
    followAimingPointProvider.up = (spot - centre).DotProduct(rise);
    // The rotator now refers to a member of this controller, which was filled in beforehand so
    // that it never aims through stale values.
    rotator->SetAimingPointProvider(&followAimingPointProvider);
    return true;
}

void CameraController::StopFreeCameraRotation()
{
    EndFreeLook();
}

// With the look-back option on, the place where an arcade drag starts decides its kind: inside the
// free camera's control area it begins or continues a free look, anywhere else it ends one. In
// sniper mode the drag just turns the view.
void CameraController::OnDragStart(const Vector2& position)
{
    isDragging = true;
    GameCamera* camera = GetCamera();
    const PlayerOptions& player = *GameOptions::Instance()->GetPlayerOptions();
    if (player.lookBack && camera->GetMode() == GameCamera::MODE_ARCADE)
    {
        const bool training = gameLogic && gameLogic->GetClientArena() &&
                              gameLogic->GetClientArena()->GetGuiType() == ARENA_GUI_TYPE::TRAINING;
        const Pelma::Rect area = GameOptions::Instance()->GetBattleControlsLayout()->GetControlRect(
            BattleControlsLayout::CONTROL_FREE_CAMERA);
        const bool inArea = position.x >= area.x && position.x < area.x + area.dx && position.y >= area.y &&
                            position.y < area.y + area.dy;
        // Free look is refused outside a running battle, in training and with hidden controls,
        // even if the finger lands in the area.
        const bool inZone = isBattleStarted && !training && !AreControlsHidden() && inArea;
        // Kept before the flag is overwritten, so that only a change starts or ends the free look.
        // A second drag in the area therefore does not lock the gun anew.
        const bool wasRotating = isFreeCameraRotating;
        isFreeCameraRotating = inZone;
        camera->StopFreeCameraChasesGun(inZone);
        if (inZone)
        {
            camera->SetSenseArcade(ARCADE_SENSE_BASE_FREE_CAMERA, ARCADE_SENSE_MODIF_FREE_CAMERA);
            if (!wasRotating)
            {
                StartFreeCameraRotation();
            }
        }
        else
        {
            camera->SetSenseArcade(ARCADE_SENSE_BASE, ARCADE_SENSE_MODIF);
            if (wasRotating)
            {
                EndFreeLook();
            }
        }
    }
    if (smartZoom)
    {
        smartZoom->OnDragStart(position);
    }
}

// Only gathers movement; several events within a frame add up until `Update` uses them. A move
// from x = 100 to x = 110 adds -10.
void CameraController::OnDrag(const Vector2& position, const Vector2& previousPosition, double timeDelta)
{
    // The engine's order is (position, previous): a drag to the right turns the view to the right, as the stick does.
    dragDelta += previousPosition - position;
    if (smartZoom)
    {
        smartZoom->OnDrag(position, previousPosition, timeDelta);
    }
}

// Shared by the end of a finger drag and the release of the gamepad stick. Movement that has not
// reached the camera yet is discarded.
void CameraController::FinishDrag()
{
    isDragging = false;
    dragDelta = {};
    if (isPostMortemAnimation)
    {
        return;
    }
    GameCamera* camera = GetCamera();
    if (camera->FixateCurrentAngles())
    {
        // After a free look the view is not adjusted, since it was turned away from the gun on
        // purpose.
        finalAdjustPending = !isFreeCameraRotating;
        finalAdjustDelay = GameOptions::Instance()->cameraAdjustments.deviationDelay;
    }
    // For a moving vehicle the extension is left as it is here; `Update` then chooses the value
    // for movement.
    if (!gameLogic || !IsVehicleMoving())
    {
        camera->ExtendFov(0);
    }
}

// Starts at most one return timer; `ProcessAngleAdjustments` counts it up. The gun's return comes
// before the camera's, and a followed target forces it whatever the option says. If neither
// applies, the free look simply goes on.
void CameraController::OnDragEnd(const Vector2& position)
{
    FinishDrag();
    if (isFreeCameraRotating)
    {
        const bool followsTarget = GetCamera()->GetFollowAimController()->GetFollowedVehicleId() >= 1;
        if (returnGunToCamera || followsTarget)
        {
            gunReturnTimer = 0;
        }
        else if (returnCameraToGun)
        {
            cameraReturnTimer = 0;
        }
    }
    if (smartZoom)
    {
        smartZoom->OnDragEnd(position);
    }
}

// The change flags add up until the end of the next `Update`, which clears them. `isJoypadIdle`
// persists, and there it decides whether the field of view is widened for driving.
void CameraController::OnJoypadStateChange(const JoypadAnalogState& previous, const JoypadAnalogState& current)
{
    isJoypadIdle = current.dirX == 0 && current.dirY == 0;
    joypadChanged = previous.dirX != current.dirX || previous.dirY != current.dirY;
    if (joypadChanged)
    {
        if (previous.dirX == 0 && previous.dirY == 0)
        {
            joypadStarted = true;
        }
        else
        {
            joypadStopped = isJoypadIdle;
        }
    }
}

void CameraController::ReadGamepad()
{
    const Pelma::GamepadDevice& gamepad = Pelma::InputSystem::Instance()->GetGamepadDevice();
    if (!gamepad.IsConnected() || gamepad.GetProfile() == Pelma::GamepadDevice::PROFILE_SIMPLE)
    {
        // The rate is cleared but `isGamepadLooking` stays set, so that `Update` sees a released
        // stick and finishes the look when the gamepad is lost in mid-turn.
        if (isGamepadLooking)
        {
            gamepadRate = {};
        }
        return;
    }
    const float sensitivity = ReadFloat("Gamepad", "RThumbstick sensitivity");
    const Vector2 stick = gamepad.GetRightStick();
    // The x axis is negated to agree with `OnDrag`, where a movement to the right gives a negative
    // delta.
    gamepadRate = {-sensitivity * AtRestIfNear(stick.x), sensitivity * AtRestIfNear(stick.y)};
    if (gamepadRate.x != 0 || gamepadRate.y != 0)
    {
        isGamepadLooking = true;
    }
}

// Hands the camera back to the player. Setting both angles to their present values replaces the
// destination of the animation, so the view stops where it is and does not go on towards the
// killer; the pivot returns to zero offset.
void CameraController::GiveUpPostMortemAnimation()
{
    GameCamera* camera = GetCamera();
    postMortemInputDelay = -1;
    isPostMortemAnimation = false;
    camera->SetRotationSmoothingMode(GameCamera::ROTATION_SMOOTHING_EXPONENTIAL);
    camera->SetXAngle(camera->GetXAngle(), true);
    camera->SetYAngle(camera->GetYAngle(), true);
    camera->VerticalOffsetAnimation(0, kPivotLoweringSpeed);
}

// The stick is read before its rate is added to `dragDelta`, so stick and finger go to the camera
// as one movement. While the post-mortem animation runs, that movement can only end the animation.
void CameraController::Update(float dt)
{
    GameCamera* camera = GetCamera();
    if (smartZoom)
    {
        smartZoom->Update(dt);
    }
    ReadGamepad();
    if (gamepadRate.x == 0 && gamepadRate.y == 0 && isGamepadLooking)
    {
        // The stick was let go: like the end of a drag, without the free camera's timers.
        FinishDrag();
        isGamepadLooking = false;
    }
    // The stick's rate is points a sixtieth of a second: a frame's worth at sixty frames a second, and as much a
    // second at any other rate, so that a key held as long turns the view as far.
    dragDelta += gamepadRate * (dt * kStickRateFramesASecond);

    if (isPostMortemAnimation)
    {
        postMortemInputDelay -= dt;
        if (postMortemInputDelay >= 0)
        {
            // Input during the wait is dropped, not kept to end the animation once the wait is over.
            dragDelta = {};
        }
        else if (dragDelta.x != 0 || dragDelta.y != 0)
        {
            // The input collected now turns the camera from the next frame.
            GiveUpPostMortemAnimation();
        }
    }
    else
    {
        camera->ProcessInput(dragDelta, dt, isFreeCameraRotating);
        // The arcade options for dragging and moving are absolute, so the options' field of view
        // is subtracted to get the extension.
        const float base = camera->GetFovFromOptions();
        const bool sniper = camera->GetMode() == GameCamera::MODE_SNIPER;
        if (dragDelta.x != 0 || dragDelta.y != 0)
        {
            camera->ExtendFov(sniper ? sniperFovDeltaByDrag : fovByDrag - base);
            dragDelta = {};
        }
        else
        {
            // Runs only in frames without movement, so the final adjustment and the return timers
            // stand still while the view is being turned.
            ProcessAngleAdjustments(dt);
            // A finger resting on the screen keeps the drag's extension; it is replaced after the
            // finger is lifted.
            if (!isDragging)
            {
                const float moving = sniper ? sniperFovDeltaByMove : fovByMove - base;
                camera->ExtendFov(isJoypadIdle ? 0.0f : moving);
            }
        }
    }
    // The change flags describe what happened since the last frame and must not reach the next
    // one.
    joypadChanged = joypadStarted = joypadStopped = false;
}

void CameraController::ProcessAngleAdjustments(float dt)
{
    GameCamera* camera = GetCamera();
    if (finalAdjustPending)
    {
        // The adjustment starts in the frame after the delay has run out. A delay of 0.05 with
        // steps of 0.02 is reduced in three frames, and the fourth starts it.
        if (finalAdjustDelay > 0)
        {
            finalAdjustDelay -= dt;
        }
        else
        {
            camera->StartFinalAngleAdjustment();
            finalAdjustPending = false;
        }
    }
    else if (!isDragging && !isFreeCameraRotating && camera->IsBelowGunAimAtRest())
    {
        // The vehicle came onto ground where its gun cannot reach the point under the sight: the view is brought
        // up to the gun's aim, as after a drag, so that the gun marker stands by the sight and not far above it.
        finalAdjustPending = true;
        finalAdjustDelay = GameOptions::Instance()->cameraAdjustments.deviationDelay;
    }
    // Both return timers belong to the arcade free look and do not advance in other modes.
    if (camera->GetMode() != GameCamera::MODE_ARCADE)
    {
        return;
    }
    // A negative timer is idle, and one at 0 or more is running. The gun's timer takes precedence
    // if both should run.
    if (gunReturnTimer >= 0)
    {
        gunReturnTimer += dt;
        if (gunReturnTimer > returnAfter)
        {
            EndFreeLook();
        }
    }
    else if (cameraReturnTimer >= 0)
    {
        cameraReturnTimer += dt;
        if (cameraReturnTimer > returnAfter)
        {
            // `EndFreeLook` is not used here because it would make the gun follow the sight at
            // once, while in this case the camera has to travel back to the gun.
            cameraReturnTimer = -1;
            gunReturnTimer = -1;
            isFreeCameraRotating = false;
            if (isFishEyeEnabled)
            {
                camera->ExtendFov(0);
            }
            camera->StartFreeCameraChasesGun();
        }
    }
}

// The rotator may be aiming through `followAimingPointProvider`, which was given both the target
// and the player's vehicle, so the departure of either one returns the gun to the sight.
void CameraController::OnVehicleLeaveWorld(VehicleGameLogic* vehicle)
{
    // The gun no longer has the vehicle to hold on to.
    if (vehicle == followAimingPointProvider.target ||
        (gameLogic && vehicle == gameLogic->GetVehiclesInBattle()->GetPlayerVehicle()))
    {
        FollowCameraWithGun();
    }
}

// Turns the view towards `direction` after the player's death, in arcade mode. The earlier mode is
// remembered before the switch, because it decides between an animated turn and a jump.
void CameraController::StartPostmortemAnimation(const Vector3& direction)
{
    GameCamera* camera = GetCamera();
    isPostMortemAnimation = true;
    if (isFreeCameraRotating)
    {
        EndFreeLook();
    }
    const GameCamera::Mode previous = camera->GetMode();
    camera->GetFollowAimController()->StopFollowMode();

    // Yaw is measured from +y towards +x, so (1, 0, 0) gives 90. Pitch is negative for upward
    // directions: (0, 1, 1) gives -45.
    const float yaw = WrapDegrees(std::atan2(direction.x, direction.y) * kDegrees);
    const float pitch =
        -std::atan2(direction.z, std::sqrt(direction.x * direction.x + direction.y * direction.y)) * kDegrees;
    SetCameraMode(GameCamera::MODE_ARCADE);
    UpdateSmartZoomControllerMode(GameCamera::MODE_ARCADE);

    const GameOptions::Postmortem& postmortem = GameOptions::Instance()->postmortem;
    if (previous == GameCamera::MODE_ARCADE || postmortem.animateFromSniper)
    {
        camera->SetRotationSmoothingMode(GameCamera::ROTATION_SMOOTHING_SPRING);
        const float speed = postmortem.cameraSpeed;
        // In constant time a nominal 30 degrees stands in for the real turn, so the period depends
        // on speed alone. Otherwise a turn from 350 to 10 counts as 20 degrees, which at speed 60
        // gives a period of a third. A speed of zero gives a period of zero.
        const float degrees = postmortem.cameraInConstantTime
                                  ? 30.0f
                                  : std::abs(UnwrappedAgainst(yaw, camera->GetXAngle()) - camera->GetXAngle());
        camera->SetSpringSmoothingPeriod(speed > 0 ? degrees / speed : 0.0f);
        // The camera stops the threshold short of the killer, on its own side.
        const float threshold = postmortem.cameraAngleThreshold;
        if (!GameCameraUtils::CheckAngleInRange(camera->GetXAngleDest(), threshold, yaw))
        {
            // The sine shows which side of `yaw` the camera is on without regard to wrapping. With
            // yaw 0 and threshold 20, a camera at 90 stops at 20, and one at 270 stops at 340.
            const float side = std::sin((camera->GetXAngle() - yaw) / kDegrees);
            camera->SetXAngle(WrapDegrees(side > 0 ? yaw + threshold : yaw - threshold), false);
        }
        camera->SetYAngle(pitch, false);
    }
    else
    {
        camera->SetXAngle(yaw, true);
        camera->SetYAngle(pitch, true);
    }
    camera->VerticalOffsetAnimation(postmortem.verticalCameraOffset, kPivotLoweringSpeed);
    postMortemInputDelay = postmortem.ignoreInputTime;
}

// Needs `gameLogic` to be set already. What is registered here is taken back in
// `OnGameLogicLeaves`.
void CameraController::OnGameLogicComes()
{
    gameLogic->GetVehiclesInBattle()->AddVehiclePresenceDelegate(this);
    const ClientArena* arena = gameLogic->GetClientArena();
    const ArenaVehicleInfo* player = arena ? arena->GetVehicleInfo(arena->GetPlayerVehicleId()) : nullptr;
    if (smartZoom && player && player->vehicleDescr)
    {
        smartZoom->SetForwardSpeedLimit(player->vehicleDescr->forwardSpeedLimit);
    }
    gameLogic->battleEvents->AddEvent(BattleEvents::EVENT_BATTLE_STARTED, {this, &CameraController::OnBattleStart});
    gameLogic->battleEvents->AddEvent(BattleEvents::EVENT_BATTLE_FINISHED, {this, &CameraController::OnBattleFinished});
    gameLogic->battleEvents->AddEvent(BattleEvents::EVENT_HIDE_PLAYER_CONTROLS,
                                      {this, &CameraController::OnHidePlayerControls});
}

// Must run while `gameLogic` is still valid. The object and method pairs repeat those of
// `OnGameLogicComes`, so that the same handlers are removed.
void CameraController::OnGameLogicLeaves()
{
    gameLogic->GetVehiclesInBattle()->RemoveVehiclePresenceDelegate(this);
    gameLogic->battleEvents->RemoveEvent(BattleEvents::EVENT_BATTLE_STARTED, {this, &CameraController::OnBattleStart});
    gameLogic->battleEvents->RemoveEvent(BattleEvents::EVENT_BATTLE_FINISHED,
                                         {this, &CameraController::OnBattleFinished});
    gameLogic->battleEvents->RemoveEvent(BattleEvents::EVENT_HIDE_PLAYER_CONTROLS,
                                         {this, &CameraController::OnHidePlayerControls});
    // The free look is dropped without giving the gun back to the sight, unlike in `EndFreeLook`.
    // The camera is checked because the scene may have none by now.
    cameraReturnTimer = -1;
    gunReturnTimer = -1;
    isFreeCameraRotating = false;
    if (isFishEyeEnabled && GetCamera())
    {
        GetCamera()->ExtendFov(0);
    }
}

void CameraController::OnGameLogicChange(GameLogicFacade* facade)
{
    if (smartZoom)
    {
        smartZoom->SetGameLogic(facade);
    }
}

// Opens the free camera's area for drags; `OnDragStart` refuses it until then.
void CameraController::OnBattleStart()
{
    isBattleStarted = true;
}

// Closes the free camera's area to new drags and brings a zoomed camera back to arcade, first the
// mode and then the smart zoom's state to match.
void CameraController::OnBattleFinished()
{
    isBattleStarted = false;
    if (GetCamera()->GetMode() == GameCamera::MODE_SNIPER)
    {
        SetCameraMode(GameCamera::MODE_ARCADE);
        UpdateSmartZoomControllerMode(GameCamera::MODE_ARCADE);
    }
}

// Later drags can no longer start a free look; the camera's mode stays as it is.
void CameraController::OnHidePlayerControls()
{
    isBattleStarted = false;
}
