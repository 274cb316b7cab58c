#pragma once

#include "Classes/Battle/Camera/FollowAimingPointProvider.h"
#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Controls/JoypadController.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/Battle/Logic/InputController.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Classes/Options/Player/PlayerOptions.h"
#include "Classes/UICommon/Input/DragPinchCapture.h"
#include "Classes/Utils/Timers/Timer.h"

#include <memory>

class GameScene;
class SmartZoomController;
class VehicleGunRotator;

/// Drives the battle camera from the player: drags on the input layer and the right stick turn it, the zoom command
/// switches between arcade and sniper, the free camera looks about in arcade mode while the gun keeps its aim and then
/// swings back, the view widens while dragging or driving, the pitch is pulled back after a drag, and the camera turns
/// to the killer at the player's death. The battle screen makes it over the scene and updates it every frame, before
/// the joypad controller.
class CameraController : public DragPinchCapture::DragListener,
                         public GameLogicAware,
                         public InputController::OnSmartZoomListener,
                         public JoypadController::OnStateChangeListener,
                         public PlayerOptionsDelegate,
                         public VehiclePresenceDelegate,
                         public TimerListener
{
public:
    /// Sensitivities of the arcade camera, from the developer options (`InitZoomControls`).
    static float ARCADE_SENSE_BASE;
    static float ARCADE_SENSE_MODIF;
    static float ARCADE_SENSE_BASE_FREE_CAMERA;
    static float ARCADE_SENSE_MODIF_FREE_CAMERA;

    /// Stick deflections below this count as at rest.
    static constexpr float kStickRest = 0.01f;
    /// The stick's sensitivity is points of turn in a sixtieth of a second.
    static constexpr float kStickRateFramesASecond = 60.0f;
    /// Seconds that particles may lose detail after the sniper view is entered.
    static constexpr float kParticleDetailSeconds = 1.0f;
    /// Metres a second at which the post-mortem pivot goes down again.
    static constexpr float kPivotLoweringSpeed = 3.0f;

    explicit CameraController(GameScene* scene);
    ~CameraController() override;

    /// `zoomZone` is the smart zoom's screen rectangle.
    void LoadResources(InputController* input, const Pelma::Rect& zoomZone);
    void UnloadResources(InputController* input);
    /// Both modes' offsets, arcade mode last.
    void SetupCameraModes();
    /// Rereads the developer options.
    void InitZoomControls(bool unused = false);
    /// Once, on the second frame with the player's avatar.
    void InitCameraBeforeBattle();
    void Update(float dt);

    void SetCameraMode(GameCamera::Mode mode);
    void UpdateSmartZoomControllerMode(GameCamera::Mode mode);
    void StartFreeCameraRotation();
    void StopFreeCameraRotation();
    /// `direction` is the unit direction to the killer.
    void StartPostmortemAnimation(const Pelma::Vector3& direction);

    void OnDragStart(const Pelma::Vector2& position) override;
    void OnDrag(const Pelma::Vector2& position, const Pelma::Vector2& previousPosition, double timeDelta) override;
    void OnDragEnd(const Pelma::Vector2& position) override;
    void OnSmartZoom() override;
    void OnJoypadStateChange(const JoypadAnalogState& previous, const JoypadAnalogState& current) override;
    void OnVehicleLeaveWorld(VehicleGameLogic* vehicle) override;
    void OnPlayerOptionsChanged() override;
    void OnTimer(Timer* timer) override;

    GameCamera* GetCamera() const;
    SmartZoomController* GetSmartZoom() const { return smartZoom.get(); }
    bool IsFreeCameraRotating() const { return isFreeCameraRotating; }
    bool IsSmartZoomEngaged() const { return isSmartZoomEngaged; }
    bool IsPostMortemAnimation() const { return isPostMortemAnimation; }
    bool IsBattleStarted() const { return isBattleStarted; }

protected:
    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;
    void OnGameLogicChange(GameLogicFacade* facade) override;

private:
    void OnBattleStart();
    void OnBattleFinished();
    void OnHidePlayerControls();
    bool AreControlsHidden() const;
    bool IsPlaybackRunning() const;
    /// The player's vehicle moves.
    bool IsVehicleMoving() const;
    /// The first two steps of a drag's end.
    void FinishDrag();
    void EndFreeLook();
    void ProcessAngleAdjustments(float dt);
    void ReadGamepad();
    void GiveUpPostMortemAnimation();
    VehicleGunRotator* GunRotator() const;
    /// The gun tracks the point under the camera's aim.
    bool GunFollowsCamera() const;
    void FollowCameraWithGun();
    /// While the gun follows the camera: onto the visible follow-aim target's spot; false without one.
    bool LockGunOnFollowedTarget();

    GameScene* scene;
    bool isDragging = false;
    Pelma::Vector2 gamepadRate;
    bool isGamepadLooking = false;
    Pelma::Vector2 dragDelta;
    bool finalAdjustPending = false;
    float finalAdjustDelay = 0.0f;
    bool isFishEyeEnabled = true;
    float fovFreeCamera = 0.0f;
    float fovByDrag = 0.0f;
    float fovByMove = 0.0f;
    float sniperFovDeltaFreeCamera = 0.0f;
    float sniperFovDeltaByDrag = 0.0f;
    float sniperFovDeltaByMove = 0.0f;
    bool isJoypadIdle = true;
    bool joypadChanged = false;
    bool joypadStarted = false;
    bool joypadStopped = false;
    bool isSmartZoomEngaged = false;
    std::unique_ptr<SmartZoomController> smartZoom;
    bool isFreeCameraRotating = false;
    bool returnCameraToGun = false;
    bool returnGunToCamera = false;
    float returnAfter = 0.0f;
    float cameraReturnTimer = -1.0f;
    float gunReturnTimer = -1.0f;
    bool isBattleStarted = false;
    float postMortemInputDelay = -1.0f;
    bool isPostMortemAnimation = false;
    Timer particleTimer;
    FollowAimingPointProvider followAimingPointProvider;
};
