#pragma once

#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/UICommon/Input/DragPinchCapture.h"
#include "Classes/Utils/Gameplay/ContinuousSpringAnimator.h"
#include "Engine/Core/Math/Rect.h"
#include "Engine/Scene/Camera.h"

#include <array>
#include <limits>

class GameCamera;
class TankModel;

/// Narrows the sniper view on its own to frame an enemy: the one under the aim, the follow aim's choice, or the last
/// one while it stays on screen. The camera's field of view glides there on a spring. Without a target it widens back
/// to the sniper view's widest, after a pause or as soon as the player's drags show that the aim moved on. It also
/// widens while the target hides and while the vehicle drives. The camera controller owns it and feeds it the drags.
class SmartZoomController final : public DragPinchCapture::DragListener, public GameLogicAware
{
public:
    static constexpr float FOV_EPSILON_FOR_MOVEMENT_IN_PROGRESS_CHECK = 0.1f;
    static constexpr float FOV_EPSILON_TO_IGNORE = 0.01f;
    static constexpr float FREQUENCY_MIN_VALUE = 0.5f;
    static constexpr float FREQUENCY_MAX_VALUE = 10.0f;
    static constexpr float TANK_SPEED_TO_IGNORE = 0.01f;
    /// The narrowest view is the base one over this.
    static constexpr float MAX_SNIPERA_CAMERA_ZOOM = 8.0f;
    static constexpr float FOV_AMPLITUDE_FOR_PERIOD = 30.0f;
    static constexpr float FOV_DIFFERENCE_FOR_SOUND = 1.0f;

    /// How the view widens again once the target is gone.
    enum eZoomBackPolicy : std::int32_t
    {
        ZOOM_BACK_BY_PAUSE = 0,
        ZOOM_BACK_BY_ANGLE = 1,
        ZOOM_BACK_BY_SLIDES = 2,
        ZOOM_BACK_BY_ONE_SLIDE = 3,
        ZOOM_BACK_BY_INTENSITY = 4,
    };

    /// `zone` is the screen rectangle that the target is fitted into.
    explicit SmartZoomController(const Pelma::Rect& zone);
    ~SmartZoomController();

    void RefreshOptions();
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled; }
    void Update(float dt);
    /// The field of view that frames the target; also counts the time it stays hidden.
    float CalculateOptimalFOV(TankModel* candidate, float dt);
    /// The player vehicle's forward speed limit, against which its speed widens the view.
    void SetForwardSpeedLimit(float limit) { forwardSpeedLimit = limit; }

    void OnDragStart(const Pelma::Vector2& position) override;
    void OnDrag(const Pelma::Vector2& position, const Pelma::Vector2& previousPosition, double timeDelta) override;
    void OnDragEnd(const Pelma::Vector2& position) override;

    TankModel* GetTarget() const { return target.Get(); }
    float GetWidestFov() const { return widestFov; }
    float GetNarrowestFov() const { return narrowestFov; }
    float GetSpringEnd() const { return spring.end; }

protected:
    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;

private:
    static constexpr int kIntensitySlices = 10;

    TankModel* FindCandidate();
    void ChangeTarget(TankModel* candidate, float dt);
    bool PolicyZoomsBack() const;
    void SetTargetFov(float dt);
    void SampleIntensity(float dt);

    GameCamera* gameCamera = nullptr;
    Pelma::RefPtr<Pelma::Camera> probeCamera;
    Pelma::Rect fitViewport;
    Pelma::Rect checkRect;
    Pelma::Vector2 zoneSize;
    Pelma::Vector2 symmetricFitSize;
    Pelma::Vector2 centredFitSize;
    float zoneAspect = 1.0f;
    Pelma::RefPtr<TankModel> target;
    bool enabled = false;

    bool preserveAverageVelocity = false;
    bool alwaysFitToScreen = false;
    bool zoomBackWhenOutOfScreen = false;
    bool pauseDuringMovement = false;
    float movementFovOffset = 0.0f;
    float movementFovMultiplier = 0.0f;
    float obstacleWidthMultiplier = 0.0f;
    float obstacleZoomBackPause = 0.0f;
    float intensityPeriod = 0.5f;
    eZoomBackPolicy policy = ZOOM_BACK_BY_PAUSE;
    float slideLengthSquared = 10.0f;
    float slideLength = 30.0f;
    bool zoomBackTimeoutEnabled = false;
    float zoomBackAngleCos = 0.0f;
    float zoomBackPause = 0.0f;
    float zoomTargetPause = 0.0f;
    float outOfScreenViewportScale = 0.0f;
    float fitToScreenViewportScale = 0.0f;
    float centredViewportScale = 0.0f;
    float widestFov = 0.0f;
    float narrowestFov = 0.0f;
    float periodAtEnable = 0.0f;
    float periodWithoutTarget = 0.0f;
    float periodWithTarget = 0.0f;

    Pelma::Vector3 cameraDirection;
    float unobstructedFov = 0.0f;
    float forwardSpeedLimit = 0.0f;
    ContinuousSpringAnimator spring;
    float occlusionTimer = 0.0f;
    Pelma::Vector2 dragStart;
    Pelma::Vector3 referenceDirection;
    float slide = 0.0f;
    float slideBase = 0.0f;
    std::array<Pelma::Vector2, kIntensitySlices> intensity{};
    int intensityIndex = 0;
    int intensityFilled = 0;
    Pelma::Vector2 intensitySum;
    float sliceTimer = 0.0f;
    Pelma::Vector2 sliceSum;
    float lastTargetFov = 0.0f;
    float timeSinceTargetChange = 0.0f;
    float pauseThreshold = 0.0f;
};
