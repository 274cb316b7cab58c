#pragma once

#include "Classes/Battle/Camera/CameraCollision.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Options/Player/PlayerOptions.h"
#include "Classes/Utils/Gameplay/ContinuousSpringAnimator.h"
#include "Classes/Utils/Rendering/FlexFOVCamera.h"
#include "Engine/Core/Animation/AnimatedObject.h"
#include "Engine/Core/Base/EventDispatcher.h"
#include "Engine/Scene/Components/UpdatableComponent.h"

#include <array>
#include <cstdint>
#include <memory>

class BulletManager;
class FollowAimController;
class DebugChartControl;
class VehicleGunRotator;

/// The one 3D camera of a battle. In arcade mode it stands behind and above the vehicle it follows, its owner; in
/// sniper mode it sits at the gun with a narrow view. It keeps per mode the angles it turns to and an offset (the
/// arcade distance or the sniper zoom), turns drags into angles, keeps the pitch inside the gun's reach, shakes when
/// the vehicle is hit, and tells listeners on `GetEvents` when the mode changes.
///
/// World positions have z up. Angles are degrees: the X angle (yaw) from +y towards +x in [0, 360), the Y angle
/// (pitch) positive looking down. Points of the gun's aiming logic have their second axis up, and are swapped on the
/// way in and out (`FromServerFrame`).
class GameCamera : public FlexFOVCamera,
                   public Pelma::IUpdatableAfterTransform,
                   public HitRicochetListener,
                   public GameLogicAware,
                   public PlayerOptionsDelegate
{
public:
    enum Mode : std::int32_t
    {
        MODE_SNIPER = 0,
        MODE_ARCADE = 1,
    };

    /// Raised on `GetEvents` by `SetMode` alone.
    enum eModeEvent : std::int32_t
    {
        EVENT_ARCADE_MODE = 0,
        EVENT_SNIPER_MODE = 1,
    };

    /// How the X angle follows its target.
    enum eRotationSmoothingMode : std::int32_t
    {
        ROTATION_SMOOTHING_EXPONENTIAL = 0,
        ROTATION_SMOOTHING_STEP = 1,
        ROTATION_SMOOTHING_SPRING = 2,
    };

    /// Values of `followAimOverride`, which the battle tutorial writes.
    enum eFollowAimOverride : std::int32_t
    {
        FOLLOW_AIM_BY_OPTIONS = 0,
        FOLLOW_AIM_NEVER = 1,
        FOLLOW_AIM_ALWAYS = 2,
    };

    struct ModeState
    {
        float xAngleDest = 0.0f;
        float yAngleDest = 15.0f;
        /// Arcade: metres behind the pivot. Sniper: the field of view is the base one times this over 40.
        float offset = 5.0f;
        float offsetDest = 5.0f;
    };

    /// The arcade pivot stands this high above the origin of the owner's entity, in metres.
    static constexpr float kArcadePivotHeight = 4.8f;
    /// The sniper field of view is the base one times the zoom offset over this.
    static constexpr float kSniperZoomDivisor = 40.0f;
    static constexpr float kNearPlane = 2.0f;
    static constexpr float kFarPlane = 1100.0f;
    static constexpr float kInitialPitch = 15.0f;
    /// The smoothing rate of the angles, per second, that a drag and the end of every motion restore.
    static constexpr float kInputAngleSmoothing = 9.0f;

    /// (a, b, c) of the gun's aiming logic is (a, c, b) here, and back.
    static Pelma::Vector3 FromServerFrame(const Pelma::Vector3& point) { return {point.x, point.z, point.y}; }
    /// The unit view direction of these angles.
    static Pelma::Vector3 DirectionOf(float xAngle, float yAngle);

    GameCamera();
    ~GameCamera() override;

    /// The scene gives its collision world right after making the camera.
    void SetBulletManager(BulletManager* manager) { bulletManager = manager; }
    /// The vehicle followed; null for none.
    void SetOwner(TankModel* model);
    TankModel* GetOwner() const { return owner.Get(); }
    /// The player's gun rotator; null until the battle is about to start.
    void SetGunRotator(VehicleGunRotator* rotator) { gunRotator = rotator; }
    VehicleGunRotator* GetGunRotator() const { return gunRotator; }

    /// False without an owner or when nothing changed. Raises the mode's event.
    bool SetMode(Mode newMode, bool keepAngles, bool useGunMarker);
    Mode GetMode() const { return mode; }
    Pelma::EventDispatcher* GetEvents() const { return events.Get(); }
    /// The developer's chart of field of view, yaw and pitch; the battle screen shows it when one of the "Debug charts"
    /// switches of the camera is on.
    DebugChartControl* GetDebugChart() const { return debugChart.Get(); }

    // The current mode's target angles; `immediate` also sets the current angles.
    void SetXAngle(float degrees, bool immediate);
    void SetYAngle(float degrees, bool immediate);
    float GetXAngleDest() const { return modeStates[mode].xAngleDest; }
    float GetYAngleDest() const { return modeStates[mode].yAngleDest; }
    float GetXAngle() const { return xAngle; }
    float GetYAngle() const { return yAngle; }
    const ModeState& GetModeState(Mode which) const { return modeStates[which]; }

    /// Aims the current mode's targets at a world point from the pivot.
    void SetDirectionByWorldPoint(const Pelma::Vector3& target);
    /// Behind the turret, at the initial pitch. Needs the gun rotator.
    void SetupInitialAngles(bool immediate);
    /// Freezes the targets at the current angles. True in arcade mode when the pitch lies outside the limits.
    bool FixateCurrentAngles();
    /// Pulls the pitch target back inside the limits, and never more than 3 degrees below the line to the gun's aim.
    void StartFinalAngleAdjustment();
    /// True while the arcade view, left alone, stands more than 3 degrees below the line to where the gun's shot
    /// lands, with the turret come round to the view: the gun cannot reach down to the point under the sight, as on
    /// the side of a hill with the turret turned up it, and the final adjustment is due although no drag ended.
    bool IsBelowGunAimAtRest() const;
    /// `delta` is the drag or stick movement in screen points since the last call.
    void ProcessInput(const Pelma::Vector2& delta, float dt, bool ignoreFollowModifier);
    void SetSenseArcade(float base, float accelerationModifier);
    void SetSenseSniper(float base, float accelerationModifier);
    void SetYAngleDeviation(float green, float red);
    void InitPitchLimits();
    /// The pitch kept within the limits of a mode; `useDeviation` also applies the upper limit, widened by it.
    float ClampCamPitch(float pitch, bool useDeviation, float deviation, Mode forMode) const;

    void SetFov(float degrees, bool immediate);
    void ExtendFov(float degrees);
    void ReloadFovFromOptions();
    float GetFovAnimated() const { return fov; }
    float GetFovBase() const { return fovBase; }
    float GetFovExtension() const { return fovExtension; }
    float GetFovFromOptions() const { return fovFromOptions; }
    /// Field-of-view changes apply at once while the battle loads; the battle screen clears this then.
    void SetFovImmediate(bool immediate) { fovImmediate = immediate; }
    void SetCameraOffsetForCurrentMode(float offset, bool immediate);
    /// The same for the current mode; another mode's record takes the offset as it is, for when it is entered.
    void SetCameraOffsetForMode(Mode which, float offset, bool immediate);

    void UpdateFollowAimOptions();
    bool IsFollowAimAllowed() const;
    FollowAimController* GetFollowAimController() const { return followAimController.get(); }
    void SetFollowAimOverride(std::int32_t value) { followAimOverride = value; }
    std::int32_t GetFollowAimOverride() const { return followAimOverride; }
    /// Set from the replay's playback state, and by the HUD's replay-camera button. Input does nothing then.
    void SetReplayCamera(bool replay);
    bool IsReplayCamera() const { return isReplayCamera; }

    /// The unit view direction, without the shake.
    Pelma::Vector3 GetDirection() const override { return direction; }
    const Pelma::Vector3& GetPivot() const { return pivot; }
    void SetAspect(const float& heightOverWidth) override;

    /// The player's vehicle was hit, or a shell bounced off it.
    void OnHit() override;
    void OnRicochet() override;
    /// Battle event 2.
    void OnPlayerDeath();
    bool IsOwnerAlive() const { return isOwnerAlive; }

    /// Rereads the developer options; the battle screen calls it when they change.
    void OnOptionsChanged();
    void OnPlayerOptionsChanged() override;

    // The per-frame half.

    /// Once a frame, after the transforms: the scene binds the camera to an entity of its own.
    void UpdateAfterTransform(float dt) override;
    /// Places the camera at the current angles and offset.
    void UpdatePositionDirection(float dt);
    /// Refreshes the pivot, then places the camera at once.
    void UpdatePositionDirection();
    void CalculateCameraCollisionConstants();
    Pelma::Vector3 GetPivotForSniperMode() const;
    /// The free camera swings back to where the gun points.
    void StartFreeCameraChasesGun();
    /// `keepGunStill` switches the gun's rotation off; otherwise the gun follows the camera's aim again.
    void StopFreeCameraChasesGun(bool keepGunStill);
    bool IsChasingGun() const { return isChasingGun; }
    void SetRotationSmoothingMode(eRotationSmoothingMode newMode);
    eRotationSmoothingMode GetRotationSmoothingMode() const { return rotationSmoothingMode; }
    void SetSpringSmoothingPeriod(float seconds);
    /// Raises the arcade pivot by `metres`, at `speed` metres a second.
    void VerticalOffsetAnimation(float metres, float speed);
    float GetVerticalOffset() const { return verticalOffset; }
    const Pelma::Vector2& GetSmoothedInput() const { return smoothedInput; }
    const CameraCollision& GetCollision() const { return collision; }

protected:
    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;
    void OnGameLogicChange(GameLogicFacade* newFacade) override;

private:
    static constexpr int kFrameTimeCount = 7;
    static constexpr int kFieldOfViewTrack = 0;
    static constexpr int kVerticalOffsetTrack = 0;

    void ApplyFollowAimCheck();
    void StopFollowAim();
    float AverageFrameTime(float dt);
    void UpdatePivot();
    void StepXAngle(float smoothing, float averageDt);
    void StepYAngle(float smoothing, float averageDt);
    bool StepOffset(float averageDt);
    Pelma::Vector3 PlaceArcade(const Pelma::Vector3& wanted);
    void AimModeAt(Mode which, const Pelma::Vector3& from, const Pelma::Vector3& target, bool clamp);
    void AnimateFov();
    /// True when the player's controls are hidden: the vehicle is destroyed or the battle is over.
    bool AreControlsHidden() const;
    bool IsBattlePeriod() const;
    /// The player's vehicle drives.
    bool IsPlayerVehicleMoving() const;

    // What the camera reads of the owner and the gun. Zero while there is none.
    Pelma::Vector3 OwnerEntityPosition() const;
    /// The turret's pitch and roll in the world, radians.
    Pelma::Vector2 TurretPitchRoll() const;
    bool ReadAimPoint(Pelma::Vector3& point) const;
    bool ReadGunMarkerPoint(Pelma::Vector3& point) const;

    std::int32_t followAimOverride = FOLLOW_AIM_BY_OPTIONS;
    ContinuousSpringAnimator xAngleSpring;
    ContinuousSpringAnimator yAngleSpring;
    float returnToGunSpeed = 0.0f;
    bool isChasingGun = false;
    bool returnToGunInConstTime = false;
    Pelma::RefPtr<TankModel> owner;
    VehicleGunRotator* gunRotator = nullptr;
    Mode mode = MODE_ARCADE;
    float xAngle = 0.0f;
    float yAngle = kInitialPitch;
    float fov = 0.0f;
    float fovBase = 0.0f;
    float fovExtension = 0.0f;
    float fovFromOptions = 0.0f;
    bool isVibrating = false;
    float vibrationElapsed = 0.0f;
    std::int32_t followAimModeMask = 0;
    float followSenseModifier = 0.7f;
    float angleSmoothing = 7.0f;
    float offsetSmoothing = 9.0f;
    float fovAnimationTime = 3.0f;
    std::array<ModeState, 2> modeStates{};
    float arcadeSense = 1.0f;
    float arcadeAccel = 0.0f;
    float sniperSense = 1.0f;
    float sniperAccel = 0.0f;
    Pelma::Vector2 smoothedInput;
    Pelma::Vector3 aimPoint;
    Pelma::Vector3 gunMarkerPoint;
    Pelma::Vector3 pivot;
    float deviationGreen = 5.0f;
    float deviationRed = 7.0f;
    eRotationSmoothingMode rotationSmoothingMode = ROTATION_SMOOTHING_EXPONENTIAL;
    float maxXAngleStep = 2.0f;
    Pelma::Vector3 direction;
    float vibrationFadeTime = 0.0f;
    float vibrationAmplitude = 0.0f;
    float vibrationFrequencyX = 0.0f;
    float vibrationFrequencyY = 0.0f;
    Pelma::RefPtr<Pelma::AnimatedObject> fovAnimator;
    float sniperPitchMin = 0.0f;
    float sniperPitchMax = 0.0f;
    float arcadePitchMin = 0.0f;
    float arcadePitchMax = 0.0f;
    bool pitchLimitsReady = false;
    std::unique_ptr<FollowAimController> followAimController;
    bool isOwnerAlive = true;
    bool isReplayCamera = false;
    Pelma::RefPtr<Pelma::AnimatedObject> verticalOffsetAnimator;
    float verticalOffset = 0.0f;
    CameraCollision collision;
    BulletManager* bulletManager = nullptr;
    bool fovImmediate = true;
    std::array<float, kFrameTimeCount> frameTimes{};
    std::uint32_t frameCount = 0;
    Pelma::RefPtr<Pelma::EventDispatcher> events;
    Pelma::RefPtr<DebugChartControl> debugChart;
};
