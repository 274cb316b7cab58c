/*
 * Fits the field of view of the sniper camera to the enemy being aimed at, and widens it again
 * when that enemy is lost. Update picks a target, waits out a pause after a change of target, then
 * gives a spring the wanted angle and copies the spring's value to the camera. Drag events feed
 * the policies that can end the wait early once there is no target. The camera and the options
 * arrive in OnGameLogicComes, and until then Update does nothing.
 */
#include "Classes/Battle/Camera/SmartZoomController.h"

#include "Classes/Battle/BulletStaff/BulletObject/BulletTankModel.h"
#include "Classes/Battle/Camera/FollowAimController.h"
#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Ground/PlayerController.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Logic/KVVehicleFilter2.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Battle/Scene/TankVisual.h"
#include "Classes/Framework/Sound/IngameSoundNotifications.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"

#include <algorithm>
#include <cmath>

using Pelma::Vector2;
using Pelma::Vector3;

namespace
{
constexpr char SMART_ZOOM_GROUP[] = "Smart zoom";
// Its keys.
constexpr char SMART_ZOOM_CONSTANT_AVERAGE_VELOCITY[] = "1) Preserve average velocity";
constexpr char SMART_ZOOM_FIT_ENEMY_TO_SCREEN[] = "2) Always fit enemy tank to screen";
constexpr char SMART_ZOOM_BACK_WHEN_ENEMY_OUT_OF_SCREEN[] = "3) Zoom back if enemy out of screen";
constexpr char SMART_ZOOM_DAMPED[] = "6) Damped string";
constexpr char SMART_ZOOM_PAUSE_DURING_MOVEMENT[] = "7) Pause even during movement";
constexpr char SMART_ZOOM_MOVEMENT_FOV_OFFSET_DEGREES[] = "Movement FOV offset (deg)";
constexpr char SMART_ZOOM_MOVEMENT_FOV_MULTIPLIER[] = "Movement FOV multiplier";
constexpr char SMART_ZOOM_OBSTACLE_WIDTH_MULTIPLIER[] = "Obstacle width multiplier";
constexpr char SMART_OBSTACLE_ZOOM_BACK_PAUSE[] = "Obstacle zoom back pause";
constexpr char SMART_ZOOM_BACK_INTENSITY_CHECK_PERIOD[] = "Zoom back intensity check period";
constexpr char SMART_ZOOM_BACK_POLICY[] = "Zoom back policy";
constexpr char SMART_ZOOM_BACK_SLIDE_LENGTH[] = "Zoom back slide length";
constexpr char SMART_ZOOM_BACK_TIMEOUT_ENABLED[] = "Zoom back timeout enabled";
constexpr char SMART_ZOOM_BACK_ANGLE_COS[] = "Zoom back angle cos";
constexpr char SMART_ZOOM_BACK_PAUSE[] = "Zoom back pause";
constexpr char SMART_ZOOM_TARGET_PAUSE[] = "Zoom target pause";
constexpr char SMART_ZOOM_VIEWPORT_SCALE_FOR_OUT_OF_SCREEN[] = "Viewport for out of screen check";
constexpr char SMART_ZOOM_VIEWPORT_SCALE_FOR_FIT_ENEMY_TO_SCREEN[] = "Viewport for fit enemy to screen";
constexpr char SMART_ZOOM_VIEWPORT_SCALE_TO_FIT_CENTERED_ENEMY[] = "Viewport to fit centered enemy";
constexpr float kDegrees = 57.295776f;
/// In-battle sound rules of a narrower and a wider target view.
constexpr std::uint32_t kZoomInSound = 10;
constexpr std::uint32_t kZoomOutSound = 11;

float ReadFloat(const char* key)
{
    return GameOptions::GetOptionValue<float>(SMART_ZOOM_GROUP, key);
}

bool ReadBool(const char* key)
{
    return GameOptions::GetOptionValue<bool>(SMART_ZOOM_GROUP, key);
}

// Turns an option's speed into a period for the spring: 4 gives 0.25, and 0 gives an infinite
// period instead of a division by zero.
float Reciprocal(float value)
{
    return value != 0 ? 1 / value : std::numeric_limits<float>::infinity();
}

} // namespace

// `fitViewport` is centred on the origin, so a zone of 1000 by 600 runs from -500 to 500 and from
// -300 to 300. CalculateOptimalFOV relies on this when it takes the absolute value of a coordinate
// as the distance from the centre. A zone without height gets an aspect of 1.
SmartZoomController::SmartZoomController(const Pelma::Rect& zone)
    : probeCamera(Pelma::MakeRef<Pelma::Camera>())
    , fitViewport(-zone.dx / 2, -zone.dy / 2, zone.dx, zone.dy)
    , zoneSize(zone.dx, zone.dy)
    , zoneAspect(zone.dy != 0 ? zone.dx / zone.dy : 1.0f)
{
    spring.epsilonToStop = FOV_EPSILON_TO_IGNORE;
    spring.SetFrequencyLimits(FREQUENCY_MIN_VALUE, FREQUENCY_MAX_VALUE);
}

SmartZoomController::~SmartZoomController() = default;

void SmartZoomController::RefreshOptions()
{
    preserveAverageVelocity = ReadBool(SMART_ZOOM_CONSTANT_AVERAGE_VELOCITY);
    alwaysFitToScreen = ReadBool(SMART_ZOOM_FIT_ENEMY_TO_SCREEN);
    zoomBackWhenOutOfScreen = ReadBool(SMART_ZOOM_BACK_WHEN_ENEMY_OUT_OF_SCREEN);
    spring.damped = ReadBool(SMART_ZOOM_DAMPED);
    pauseDuringMovement = ReadBool(SMART_ZOOM_PAUSE_DURING_MOVEMENT);
    movementFovOffset = ReadFloat(SMART_ZOOM_MOVEMENT_FOV_OFFSET_DEGREES);
    movementFovMultiplier = ReadFloat(SMART_ZOOM_MOVEMENT_FOV_MULTIPLIER);
    obstacleWidthMultiplier = ReadFloat(SMART_ZOOM_OBSTACLE_WIDTH_MULTIPLIER);
    obstacleZoomBackPause = ReadFloat(SMART_OBSTACLE_ZOOM_BACK_PAUSE);
    intensityPeriod = ReadFloat(SMART_ZOOM_BACK_INTENSITY_CHECK_PERIOD);
    // The index of the choice is cast straight to the enum, so the choices of the option must keep
    // the order of eZoomBackPolicy.
    policy = static_cast<eZoomBackPolicy>(
        GameOptions::Instance()->GetSelectedComboIndex({SMART_ZOOM_BACK_POLICY, SMART_ZOOM_GROUP, true}));
    slideLength = ReadFloat(SMART_ZOOM_BACK_SLIDE_LENGTH);
    slideLengthSquared = slideLength * slideLength;
    zoomBackTimeoutEnabled = ReadBool(SMART_ZOOM_BACK_TIMEOUT_ENABLED);
    zoomBackAngleCos = ReadFloat(SMART_ZOOM_BACK_ANGLE_COS);
    zoomBackPause = ReadFloat(SMART_ZOOM_BACK_PAUSE);
    zoomTargetPause = ReadFloat(SMART_ZOOM_TARGET_PAUSE);
    outOfScreenViewportScale = ReadFloat(SMART_ZOOM_VIEWPORT_SCALE_FOR_OUT_OF_SCREEN);
    fitToScreenViewportScale = ReadFloat(SMART_ZOOM_VIEWPORT_SCALE_FOR_FIT_ENEMY_TO_SCREEN);
    centredViewportScale = ReadFloat(SMART_ZOOM_VIEWPORT_SCALE_TO_FIT_CENTERED_ENEMY);

    symmetricFitSize = zoneSize * fitToScreenViewportScale;
    centredFitSize = zoneSize * centredViewportScale;
    const Vector2 checkSize = zoneSize * outOfScreenViewportScale;
    checkRect = Pelma::Rect(-checkSize / 2, checkSize);

    const GameOptions& options = *GameOptions::Instance();
    const float baseFov = options.camera.defaultFov;
    widestFov = options.cameraFixed.sniper / GameCamera::kSniperZoomDivisor * baseFov;
    narrowestFov = baseFov / MAX_SNIPERA_CAMERA_ZOOM;
    periodAtEnable = Reciprocal(options.fishEye.sniperFovSpeed);
    periodWithoutTarget = Reciprocal(options.fishEye.sniperZoomOutSpeed);
    periodWithTarget = Reciprocal(options.fishEye.sniperOnTargetFovSpeed);
}

void SmartZoomController::OnGameLogicComes()
{
    gameCamera = gameLogic->GetCamera();
    if (gameCamera)
    {
        probeCamera->CopyMathOnly(*gameCamera);
    }
    RefreshOptions();
}

void SmartZoomController::OnGameLogicLeaves()
{
    gameCamera = nullptr;
}

void SmartZoomController::SetEnabled(bool newEnabled)
{
    enabled = newEnabled;
    if (!gameCamera)
    {
        return;
    }
    if (enabled)
    {
        spring.Reset();
        // The spring starts from the angle the camera has now, so enabling causes no jump, and the
        // first sound is judged against that same angle.
        spring.SetCurrentValue(gameCamera->GetFovAnimated());
        lastTargetFov = gameCamera->GetFovAnimated();
        // A step of zero forces ChangeTarget even if the target is the same, which clears the
        // pause and picks the period for enabling. The elapsed time is still 0 and not above the
        // threshold, so unless the policy asks for it the new angle is set at the next update.
        Update(0);
    }
    else
    {
        target.Reset();
        gameCamera->SetFov(gameCamera->GetFovBase(), false);
    }
}

void SmartZoomController::OnDragStart(const Vector2& position)
{
    // Under ZOOM_BACK_BY_SLIDES the base survives from drag to drag; with one slide each drag
    // counts alone.
    if (policy == ZOOM_BACK_BY_ONE_SLIDE)
    {
        slideBase = 0;
    }
    slide = 0;
    dragStart = position;
}

void SmartZoomController::OnDrag(const Vector2& position, const Vector2& previousPosition, double /*timeDelta*/)
{
    // The straight distance from the start of the drag counts, not the path, so moving back
    // shrinks it. Squares are added: after a slide of 30, one of 40 gives 900 + 1600 = 2500, which
    // passes a slide length of 45 (2025) but not one of 60 (3600).
    slide = slideBase + (position - dragStart).SquareLength();
    sliceSum += position - previousPosition;
}

void SmartZoomController::OnDragEnd(const Vector2& position)
{
    if (policy == ZOOM_BACK_BY_SLIDES)
    {
        slideBase += (position - dragStart).SquareLength();
    }
    else if (policy == ZOOM_BACK_BY_ONE_SLIDE)
    {
        slide = 0;
        slideBase = 0;
    }
}

// Keeps the sum of recent drag movement in a ring of slices. When a slice is complete, the one it
// replaces is taken out of the sum and the new one is added, so the ring is not summed again. The
// slices are vectors, so movements in opposite directions cancel out.
void SmartZoomController::SampleIntensity(float dt)
{
    sliceTimer += dt;
    if (sliceTimer <= intensityPeriod / kIntensitySlices)
    {
        return;
    }
    intensitySum += sliceSum - intensity[intensityIndex];
    intensity[intensityIndex] = sliceSum;
    intensityIndex = (intensityIndex + 1) % kIntensitySlices;
    intensityFilled = std::min(intensityFilled + 1, kIntensitySlices);
    sliceTimer = 0;
    sliceSum = {};
}

// Tries the enemy under the aim first, then the target of the follow aim, and last the present
// target while it is still on screen. Needs `gameCamera`, which Update has checked. Null means
// that there is nothing to zoom to.
TankModel* SmartZoomController::FindCandidate()
{
    const PlayerController* player = PlayerController::Instance();
    const VehicleGameLogic* aimed = player ? player->GetObjectUnderCameraAim().vehicle : nullptr;
    if (aimed && gameLogic && aimed->GetTeamId() != gameLogic->GetPlayerTeamId())
    {
        // An enemy in plain sight restarts the obstacle pause, so a brief cover afterwards does
        // not widen the view at once.
        occlusionTimer = obstacleZoomBackPause;
        return aimed->GetTankModel();
    }
    const FollowAimController* followAim = gameCamera->GetFollowAimController();
    if (followAim->GetSmartZoomTarget() == nullptr)
    {
        occlusionTimer = 0;
    }
    else if (TankModel* model = followAim->GetSmartZoomTarget()->GetTankModel())
    {
        return model;
    }
    if (zoomBackWhenOutOfScreen && target && target->GetVehicle() && target->GetBulletTank())
    {
        Pelma::Camera* seen = gameCamera;
        // If an obstacle has widened the view, the target is tested against the narrower angle it
        // would have had without it. Otherwise the widening itself could keep a target on screen.
        if (unobstructedFov > 0 && unobstructedFov < gameCamera->GetFovAnimated())
        {
            // The game camera as it stands now, with the narrower lens.
            probeCamera->CopyMathOnly(*gameCamera);
            seen = probeCamera.Get();
            seen->SetFOV(unobstructedFov);
        }
        if (GameplayUtils::IsTankInViewport(target->GetBulletTank(), fitViewport, checkRect, seen, false))
        {
            return target.Get();
        }
    }
    return nullptr;
}

void SmartZoomController::ChangeTarget(TankModel* candidate, float dt)
{
    // Has to be read before `target` is replaced, as it concerns the old one.
    const bool destroyed = target && !target->IsAlive();
    target = Pelma::RefPtr<TankModel>(candidate);
    if (dt <= 0)
    {
        pauseThreshold = 0;
    }
    else
    {
        // A destroyed target, or a zoom still under way when pauses during movement are off, needs
        // no wait. Otherwise a new target waits `zoomTargetPause` and a lost one `zoomBackPause`.
        // With the timeout off the threshold is the largest float, which leaves zooming back to
        // the policy.
        if (destroyed)
        {
            pauseThreshold = 0;
        }
        else if (!pauseDuringMovement &&
                 std::abs(spring.end - gameCamera->GetFovAnimated()) > FOV_EPSILON_FOR_MOVEMENT_IN_PROGRESS_CHECK)
        {
            pauseThreshold = 0;
        }
        else if (target)
        {
            pauseThreshold = zoomTargetPause;
        }
        else
        {
            pauseThreshold = zoomBackTimeoutEnabled ? zoomBackPause : std::numeric_limits<float>::max();
        }
        // The policies measure the turn and the slides from the moment the target changed, so
        // earlier movement must not count.
        referenceDirection = cameraDirection;
        slide = 0;
        slideBase = 0;
    }
    const float period = target ? periodWithTarget : dt != 0 ? periodWithoutTarget : periodAtEnable;
    spring.SetPeriod(period, preserveAverageVelocity ? FOV_AMPLITUDE_FOR_PERIOD : 0.0f);
    timeSinceTargetChange = 0;
}

bool SmartZoomController::PolicyZoomsBack() const
{
    if (target)
    {
        return false;
    }
    switch (policy)
    {
    case ZOOM_BACK_BY_ANGLE:
        // For unit directions a cosine of 0.9 means a turn of more than about 26 degrees.
        return std::abs(referenceDirection.DotProduct(cameraDirection)) < zoomBackAngleCos;
    case ZOOM_BACK_BY_SLIDES:
    case ZOOM_BACK_BY_ONE_SLIDE:
        return slide > slideLengthSquared;
    case ZOOM_BACK_BY_INTENSITY:
        return intensitySum.Length() > slideLength;
    case ZOOM_BACK_BY_PAUSE:
        // This policy adds no condition of its own: the pause in Update decides.
        break;
    }
    return false;
}

void SmartZoomController::SetTargetFov(float dt)
{
    // The upper limit is applied here because driving and obstacles can push the angle past it.
    const float end = std::min(CalculateOptimalFOV(target.Get(), dt), widestFov);
    spring.SetEndValue(end);
    // Compares with the last wanted angle, not with the one on screen, so a zoom in progress does
    // not repeat the sound.
    if (std::abs(end - lastTargetFov) >= FOV_DIFFERENCE_FOR_SOUND)
    {
        if (IngameSoundNotifications* sounds = IngameSoundNotifications::Instance())
        {
            sounds->Play(end > lastTargetFov ? kZoomOutSound : kZoomInSound);
        }
    }
    lastTargetFov = end;
}

void SmartZoomController::Update(float dt)
{
    if (!enabled || !gameCamera)
    {
        return;
    }
    SampleIntensity(dt);
    cameraDirection = gameCamera->GetDirection();

    TankModel* candidate = FindCandidate();
    if (candidate == target.Get() && dt != 0)
    {
        timeSinceTargetChange += dt;
    }
    else
    {
        ChangeTarget(candidate, dt);
    }

    // The comparison is strict and ChangeTarget has just set the time to 0, so even without a
    // pause a new target takes effect one update later, unless the policy zooms back.
    if (PolicyZoomsBack() || timeSinceTargetChange > pauseThreshold)
    {
        SetTargetFov(dt);
    }
    if (spring.Update(dt))
    {
        // The wanted angle already respects the lower limit, but the values the spring passes
        // through are limited here.
        gameCamera->SetFov(std::max(spring.current, narrowestFov), true);
    }
}

// Returns the angle in degrees at which the target fills the chosen part of the zone, widened for
// obstacles and driving. Without a living target it gives the widest view, which is how zooming
// back gets its value.
float SmartZoomController::CalculateOptimalFOV(TankModel* candidate, float dt)
{
    const VehiclesInBattle* vehicles = gameLogic ? gameLogic->GetVehiclesInBattle() : nullptr;
    if (!vehicles || !vehicles->GetPlayerVehicle() || !candidate || !candidate->IsAlive() ||
        !candidate->GetBulletTank() || !gameCamera)
    {
        unobstructedFov = 0;
        return widestFov;
    }
    // A target behind something nearer widens the view, once it has stayed hidden for the obstacle pause.
    float occlusion = 0;
    const PlayerController* player = PlayerController::Instance();
    if (player && player->GetObjectUnderCameraAim().vehicle != candidate->GetVehicle())
    {
        const Vector3 eye = gameCamera->GetPosition();
        const Vector3 at = candidate->GetVisual()->GetWorldTransform().GetTranslationVector();
        // Both distances are squared: a target at 200 with the aimed point at 100 gives a ratio of
        // 4 and an occlusion of 2. Below 1 the aim reaches past the target, so nearer cover is
        // ruled out and the pause starts again.
        const float aimed = (eye - player->GetObjectUnderCameraAim().point).SquareLength();
        const float ratio = aimed > 0 ? (eye - at).SquareLength() / aimed : 0.0f;
        if (ratio < 1)
        {
            occlusionTimer = obstacleZoomBackPause;
        }
        if (occlusionTimer >= 0)
        {
            occlusionTimer -= dt;
        }
        else if (ratio >= 1)
        {
            occlusion = std::sqrt(ratio);
        }
    }

    Vector3 corners[8];
    candidate->GetBulletTank()->GetSelectBBox(corners);
    const Vector3 eye = gameCamera->GetPosition();
    float minX = 1000000;
    float minY = 1000000;
    float maxX = -1000000;
    float maxY = -1000000;
    float largest = 0;
    bool horizontal = true;
    for (const Vector3& corner : corners)
    {
        Vector2 point;
        // Corners behind the eye have no usable place on screen and would spoil the bounds.
        if ((corner - eye).DotProduct(cameraDirection) <= 0 ||
            !gameCamera->GetOnScreenPosition(corner, fitViewport, point))
        {
            continue;
        }
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
        minY = std::min(minY, point.y);
        maxY = std::max(maxY, point.y);
        largest = std::max(largest, std::abs(point.x));
        horizontal = horizontal && std::abs(point.y) <= largest;
        largest = std::max(largest, std::abs(point.y));
    }

    const float zoom = gameCamera->GetZoomFactor();
    float angle = 0;
    float share = 0;
    // Fits the target without moving the aim: a corner 150 from the centre needs a width of 300,
    // even if the tank lies wholly to one side.
    const float symmetric =
        2 * largest / (horizontal ? std::max(symmetricFitSize.x, 1.0f) : std::max(symmetricFitSize.y, 1.0f));
    if (alwaysFitToScreen)
    {
        share = symmetric;
    }
    else
    {
        const float width = std::max(maxX - minX, 0.0f);
        const float height = std::max(maxY - minY, 0.0f);
        // The side that fills more of the zone decides. With a zone aspect of 1.6, a target of 200
        // by 100 has 2.0 and is fitted by its width.
        share = height > 0 && width / height > zoneAspect ? width / std::max(centredFitSize.x, 1.0f)
                                                          : height / std::max(centredFitSize.y, 1.0f);
        // `zoom` serves as the tangent of half the present angle. At 0.2, or about 22.6 degrees, a
        // share of 0.5 gives 2 * atan(0.1), about 11.4 degrees.
        angle = 2 * std::atan(zoom * share) * kDegrees;
        if (share == 0)
        {
            share = symmetric;
        }
    }
    if (occlusion > 0)
    {
        // The angle before widening is kept for the on-screen test in FindCandidate. The share is
        // then multiplied, so an occlusion of 2 with a width multiplier of 1 doubles the tangent,
        // not the angle.
        unobstructedFov = 2 * std::atan(zoom * share) * kDegrees;
        share *= occlusion * obstacleWidthMultiplier;
        angle = 2 * std::atan(zoom * share) * kDegrees;
    }
    else
    {
        unobstructedFov = 0;
        // Still 0 if the target is always fitted to the screen, or if the centred share was 0 and
        // the symmetric one took its place.
        if (angle == 0)
        {
            angle = 2 * std::atan(zoom * share) * kDegrees;
        }
    }

    // Driving widens the view with the share of the top speed.
    const KVVehicleFilterHelper* helper = vehicles->GetPlayerVehicle()->GetFilterHelper();
    const float speedShare =
        helper && forwardSpeedLimit > 0 ? std::abs(helper->GetSmoothedSpeed() / forwardSpeedLimit) : 0.0f;
    if (speedShare > TANK_SPEED_TO_IGNORE)
    {
        // At half the top speed, a multiplier of 1.1 and an offset of 4 turn 20 degrees into 22 +
        // 2 = 24.
        angle = angle * movementFovMultiplier + speedShare * movementFovOffset;
    }
    return std::max(angle, narrowestFov);
}
