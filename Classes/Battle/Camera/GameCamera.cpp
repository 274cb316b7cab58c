/*
 * Turns the player's input into a view of the owner's vehicle, either from behind (arcade) or
 * along the gun (sniper). Input and aiming calls change the destination angles and offset kept for
 * each mode, and the per-frame update then moves the shown angles, offset and field of view
 * towards them. From the shown angles it derives the view direction and sets the lens behind a
 * pivot on the vehicle. Angles are in degrees, with yaw counted from +y towards +x and pitch
 * positive downwards, while the gun and turret are read in radians. A mode switch works out the
 * new mode's destinations before the mode changes, so the order of steps there matters.
 */
#include "Classes/Battle/Camera/GameCamera.h"

#include "Classes/Battle/BulletStaff/BulletManager.h"
#include "Classes/Battle/Camera/FollowAimController.h"
#include "Classes/Battle/Ground/AimingPointProvider.h"
#include "Classes/Battle/Ground/PlayerController.h"
#include "Classes/Battle/Ground/VehicleGunRotator.h"
#include "Classes/Battle/Logic/BattleEvents.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Logic/KVVehicleFilter2.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Battle/Scene/TankVisualAlive.h"
#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Utils/Diagnostics/DebugChartControl.h"
#include "Engine/Core/Animation/Interpolation.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"

#include <algorithm>
#include <cmath>

using Pelma::Vector2;
using Pelma::Vector3;

namespace
{
constexpr float kDegrees = 57.295776f;
constexpr float kRadians = 0.017453292f;

/// Sensitivities come in units that keep the options' numbers readable.
constexpr float kSenseUnit = 0.07f;
constexpr float kAccelerationUnit = 0.00028f;
// The same hand movement turns the view further sideways than up or down.
constexpr float kHorizontalInputScale = 0.7f;
constexpr float kVerticalInputScale = 0.55f;
/// One frame of input turns the camera by at most this much sideways.
constexpr float kMaxYawStep = 170.0f;

/// Within this many metres (squared) of the aim point the arcade camera may look further down.
constexpr float kCloseAimSquared = 64.0f;
// Half a degree for each square metre short of 64: an aim point 4 m away leaves 64 - 16 = 48,
// which lets the view go 24 degrees further down on a level vehicle.
constexpr float kCloseAimPitchPerSquareMetre = 25 * 0.02f;
/// The gun points from the arcade pivot to these distances at its limits.
constexpr float kNearGunReach = 11.0f;
constexpr float kFarGunReach = 700.0f;
// The arcade limits take over only this share of the turret's pitch: a turret 10 degrees nose down
// moves them by 7.
constexpr float kArcadePitchShare = 0.7f;
/// Without a gun rotator the turret's roll reads as this, in radians.
constexpr float kRollWithoutGun = 1.0f;
/// The camera never rests more than this below the line to the gun's aim.
constexpr float kBelowGunAim = 3.0f;
/// How far, in degrees, the view at rest may stand further below the gun's aim before it is pulled up to it.
constexpr float kRestSlack = 0.5f;
/// How far, in degrees, the gun's aim may lie to the side of the view for its pitch to tell where the gun rests.
constexpr float kTurretAlongView = 3.0f;
/// Radians from its lowest pitch within which the gun counts as held there.
constexpr float kGunAtLimit = 0.005f;

// Smoothing is the share of the remaining error removed in one frame. The lower bound keeps very
// short frames moving; the upper one keeps a long frame from overshooting its target.
constexpr float kSmoothingMin = 0.01f;
constexpr float kSmoothingMax = 0.9f;
// Removing a share of the error never quite reaches the target, so the last bit, in degrees here
// and in offset units below, is closed in one go.
constexpr float kAngleSnap = 0.1f;
constexpr float kOffsetSnap = 0.01f;
/// A vehicle faster than this, in metres a second, drives.
constexpr float kMovingSpeed = 0.1f;
/// The spring's return to the gun stops this close to its target once the vehicle drives.
constexpr float kSpringSnapDegrees = 2.0f;
/// A return to the gun in constant time takes as long as this many degrees would.
constexpr float kConstantTimeDegrees = 30.0f;

constexpr float kSpringFrequencyMin = 0.1f;
constexpr float kSpringFrequencyMax = 20.0f;

// Brings an angle into the turn that starts at 0. fmod keeps the sign of its input, hence the
// added turn: 390 becomes 30, and -30 becomes 330.
float WrapDegrees(float degrees)
{
    degrees = std::fmod(degrees, 360.0f);
    return degrees < 0 ? degrees + 360 : degrees;
}

/// The copy of `target` nearest `current`.
float Unwrapped(float target, float current)
{
    // Target 10 seen from 350 becomes 370, 20 degrees ahead instead of 340 back; target 350 seen
    // from 10 becomes -10. Only one turn either way is tried, so both angles must be at most about
    // a turn apart.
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

// The arguments are x first, then y, because yaw is zero along +y: a vector along +x gives 90, one
// along -x gives 270.
float YawTo(const Vector3& v)
{
    return WrapDegrees(std::atan2(v.x, v.y) * kDegrees);
}

// The minus makes looking down positive: a point 10 m ahead and 10 m below gives 45. Straight up
// or down also works, since atan2 accepts a zero horizontal distance.
float PitchTo(const Vector3& v)
{
    return -std::atan2(v.z, std::sqrt(v.x * v.x + v.y * v.y)) * kDegrees;
}

// Dereferenced without a check, so the options must exist for the whole life of a camera: the
// constructor and the destructor both come through here.
const GameOptions& Options()
{
    return *GameOptions::Instance();
}

float ReadFloat(const char* group, const char* name)
{
    return GameOptions::GetOptionValue<float>(group, name);
}

bool ReadBool(const char* group, const char* name)
{
    return GameOptions::GetOptionValue<bool>(group, name);
}
} // namespace

// The inverse of YawTo and PitchTo, as a unit vector: yaw 90 and pitch 0 give (1, 0, 0), yaw 0 and
// pitch 30 give about (0, 0.87, -0.5).
Vector3 GameCamera::DirectionOf(float xAngle, float yAngle)
{
    const float yaw = xAngle * kRadians;
    const float pitch = yAngle * kRadians;
    return {std::sin(yaw) * std::cos(pitch), std::cos(yaw) * std::cos(pitch), -std::sin(pitch)};
}

// The follow controller is created before the body runs because OnOptionsChanged, called near the
// end, already uses it.
GameCamera::GameCamera()
    : followAimController(std::make_unique<FollowAimController>(this))
{
    events = Pelma::MakeRef<Pelma::EventDispatcher>();
    const Pelma::Color chartColors[] = {{1.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 1.0f, 1.0f}};
    debugChart = Pelma::MakeRef<DebugChartControl>(3u, chartColors, Pelma::Rect());
    fovAnimator = Pelma::MakeRef<Pelma::AnimatedObject>();
    verticalOffsetAnimator = Pelma::MakeRef<Pelma::AnimatedObject>();

    fovFromOptions = Options().camera.defaultFov;
    fov = fovBase = fovFromOptions;
    // The aspect is height over width, so 1600 by 900 gives 0.5625.
    const Pelma::Size2i screen = Pelma::VirtualCoordinatesSystem::Instance()->GetVirtualScreenSize();
    SetUp({0, 0, 1});
    SetupPerspective(fovFromOptions, static_cast<float>(screen.dy) / static_cast<float>(screen.dx), kNearPlane,
                     kFarPlane);
    SetFOV(fov);
    direction = DirectionOf(xAngle, yAngle);

    // After the lens, so that the collision rays are those of the lens.
    OnOptionsChanged();
    xAngleSpring.SetFrequencyLimits(kSpringFrequencyMin, kSpringFrequencyMax);
    yAngleSpring.SetFrequencyLimits(kSpringFrequencyMin, kSpringFrequencyMax);
    Options().GetPlayerOptions()->AddDelegate(this);
}

// The options hold a pointer to this object as their delegate, and the animators hold the
// addresses of fov and verticalOffset. All of these must let go before the members disappear.
GameCamera::~GameCamera()
{
    Options().GetPlayerOptions()->RemoveDelegate(this);
    fovAnimator->StopAnimations();
    verticalOffsetAnimator->StopAnimations();
}

// The constructor calls this too, so it may only use what has been set up by that point.
void GameCamera::OnOptionsChanged()
{
    followSenseModifier = ReadFloat("Camera follow aim", "Follow sense modifier");
    vibrationFadeTime = ReadFloat("Camera vibrations", "Fade time, sec");
    vibrationAmplitude = ReadFloat("Camera vibrations", "Amplitude, deg");
    vibrationFrequencyX = ReadFloat("Camera vibrations", "Frequency X, Hz");
    vibrationFrequencyY = ReadFloat("Camera vibrations", "Frequency Y, Hz");
    returnToGunSpeed = ReadFloat("Free Camera", "Return camera to gun speed");
    returnToGunInConstTime = ReadBool("Free Camera", "Return camera to gun in const time");

    followAimController->OnDevOptionsChanged();
    ApplyFollowAimCheck();
    UpdateFollowAimOptions();
    CalculateCameraCollisionConstants();
}

void GameCamera::OnPlayerOptionsChanged()
{
    UpdateFollowAimOptions();
}

// Bit n of the mask allows following in the mode whose value is n; 3 sets the bits of values 0 and
// 1. The check at the end stops a follow that the new options no longer permit.
void GameCamera::UpdateFollowAimOptions()
{
    const PlayerOptions& player = *Options().GetPlayerOptions();
    switch (player.followAimMode)
    {
    case PlayerOptions::FOLLOW_AIM_MODE_ALWAYS:
        followAimModeMask = 3;
        break;
    case PlayerOptions::FOLLOW_AIM_MODE_ARCADE_ONLY:
        followAimModeMask = 1 << MODE_ARCADE;
        break;
    case PlayerOptions::FOLLOW_AIM_MODE_MANUAL:
        followAimModeMask =
            (player.followAimInArcade ? 1 << MODE_ARCADE : 0) | (player.followAimInSniper ? 1 << MODE_SNIPER : 0);
        break;
    default:
        followAimModeMask = 0;
        break;
    }
    ApplyFollowAimCheck();
}

// The first test outranks the override: a dead owner, a replay or a return to the gun forbids
// following even under FOLLOW_AIM_ALWAYS. An override that is neither of the two values named
// below forbids it as well.
bool GameCamera::IsFollowAimAllowed() const
{
    if (isChasingGun || !isOwnerAlive || !owner || isReplayCamera)
    {
        return false;
    }
    return followAimOverride == FOLLOW_AIM_ALWAYS ||
           (followAimOverride == FOLLOW_AIM_BY_OPTIONS && (followAimModeMask & (1 << mode)) != 0);
}

// This can only end a follow, never begin one. It has to run after a change to anything
// IsFollowAimAllowed looks at, or a follow already running would go on.
void GameCamera::ApplyFollowAimCheck()
{
    if (!IsFollowAimAllowed())
    {
        StopFollowAim();
    }
}

void GameCamera::StopFollowAim()
{
    followAimController->StopFollowMode();
}

// A replay camera also ignores the player's input, through the first test in ProcessInput.
void GameCamera::SetReplayCamera(bool replay)
{
    isReplayCamera = replay;
    ApplyFollowAimCheck();
}

// The player's sensitivity is multiplied in here, so ProcessInput works with the stored product
// until the next call. With sensitivity and base both 1 the sense is 0.07, and 100 units of
// smoothed sideways input turn the view by 100 * 0.07 * 0.7 = 4.9 degrees before acceleration.
void GameCamera::SetSenseArcade(float base, float accelerationModifier)
{
    arcadeSense = Options().GetPlayerOptions()->sensitivity * base * kSenseUnit;
    arcadeAccel = accelerationModifier * kAccelerationUnit;
}

void GameCamera::SetSenseSniper(float base, float accelerationModifier)
{
    sniperSense = Options().GetPlayerOptions()->sensitivity * base * kSenseUnit;
    sniperAccel = accelerationModifier * kAccelerationUnit;
}

// Both are degrees added to the pitch limits. Live input may go past them by green plus red,
// whereas aiming and the final adjustment allow green alone, so the red part is a margin from
// which the view is later drawn back.
void GameCamera::SetYAngleDeviation(float green, float red)
{
    deviationGreen = green;
    deviationRed = red;
}

// Only the destinations of the current mode move here; the shown angles follow in
// UpdateAfterTransform.
void GameCamera::ProcessInput(const Vector2& delta, float dt, bool ignoreFollowModifier)
{
    // A frame of no time has no rate; dividing by it would leave the angles undefined for good.
    if (isReplayCamera || !(dt > 0))
    {
        return;
    }
    // Averages the new rate with the previous result. Moving 10 units in 0.02 s is 500 a second,
    // which counts as 250 in the first frame and 375 in the second; with no further movement the
    // rest halves on each call.
    smoothedInput = (delta / dt + smoothedInput) * 0.5f;
    const float speed = smoothedInput.Length();

    float sense = arcadeSense;
    float accel = arcadeAccel;
    // With the options at 60 degrees and the sight at 15, sniper sense drops to a quarter. It uses
    // the field of view as animated at this moment, so the speed changes smoothly during a zoom.
    if (mode == MODE_SNIPER)
    {
        // The narrower the view, the slower it turns.
        sense = fovFromOptions > 0 ? sniperSense * fov / fovFromOptions : sniperSense;
        accel = sniperAccel;
    }
    // Fast movement turns further than slow movement over the same distance: at a modifier of 1
    // and 1000 units a second the gain is 1000 * 0.00028 + 1 = 1.28.
    float gain = speed * accel + 1;
    if (!ignoreFollowModifier && followAimController->IsFollowing())
    {
        // The modifier enters the product twice, through sense and through gain, so 0.5 leaves a
        // quarter of the turn.
        sense *= followSenseModifier;
        gain *= followSenseModifier;
    }

    ModeState& state = modeStates[mode];
    // A step from rest stays under half a turn so that Unwrapped still finds the direction the
    // player meant; 200 degrees would look like 160 the other way.
    const float dx = std::clamp(smoothedInput.x * dt * gain * sense * kHorizontalInputScale, -kMaxYawStep, kMaxYawStep);
    if (dx != 0)
    {
        state.xAngleDest -= dx;
    }
    // No step limit is needed for pitch, because ClampCamPitch bounds the result. Purely sideways
    // input skips that clamp and leaves the pitch destination as it was.
    const float dy = smoothedInput.y * dt * gain * sense * kVerticalInputScale;
    if (dy != 0)
    {
        state.yAngleDest = ClampCamPitch(state.yAngleDest - dy, true, deviationGreen + deviationRed, mode);
    }
    // Tests the raw movement, not the smoothed one: only fresh input takes the speed back from a
    // final adjustment, not the fading remainder of earlier input.
    if (delta.x != 0 || delta.y != 0)
    {
        angleSmoothing = kInputAngleSmoothing;
    }
}

// Returns without setting pitchLimitsReady while any part is still absent, and
// UpdatePositionDirection then tries again on its next call. After success it runs again only when
// SetOwner gives an owner to a camera that had none.
void GameCamera::InitPitchLimits()
{
    if (!owner || !gunRotator || !gunRotator->IsTickRunning() || !owner->GetDescriptor() ||
        !owner->GetDescriptor()->gun || !owner->GetTurretJoint() || !owner->GetGunJoint())
    {
        return;
    }
    pitchLimitsReady = true;
    const PitchLimits& limits = owner->GetDescriptor()->gun->pitchLimits;
    // A limit that is not set counts as level.
    const float lowestRadians = IsSet(limits.basicMin) ? limits.basicMin : 0.0f;
    const float highestRadians = IsSet(limits.basicMax) ? limits.basicMax : 0.0f;
    sniperPitchMin = lowestRadians * kDegrees;
    sniperPitchMax = highestRadians * kDegrees;

    // From the arcade pivot to a point along the gun, near at its highest pitch and far at its lowest.
    const Vector3 turret = owner->GetTurretJoint()->GetLocalTransform().GetTranslationVector();
    const float gunHeight = owner->GetGunJoint()->GetLocalTransform().GetTranslationVector().z;
    const float dy = -turret.y;
    // How far the pivot lies above the gun. Say it is 1 m, the turret sits at y = 0 and the
    // highest pitch is 0.1 rad: the point 11 m along the gun is 1 + 1.1 = 2.1 m below the pivot
    // and 10.9 m ahead, so the camera needs about 10.9 degrees where the gun has 5.7.
    const float dz = kArcadePivotHeight - (turret.z + gunHeight);
    arcadePitchMax =
        std::atan((dz + std::sin(highestRadians) * kNearGunReach) / (std::cos(highestRadians) * kNearGunReach - dy)) *
        kDegrees;
    // At 700 m the height of the pivot hardly counts, 1 m being under 0.1 degree, so this limit is
    // nearly the gun's own.
    arcadePitchMin =
        std::atan((dz + std::sin(lowestRadians) * kFarGunReach) / (std::cos(lowestRadians) * kFarGunReach - dy)) *
        kDegrees;
}

// Builds the limits around the turret's present pitch and cuts the given pitch to them. As
// positive is down, `lowest` is the furthest the view may look up and `highest` the furthest down.
// The roll share is the cosine of the roll without its sign: 1 when level, 0.5 at 60 degrees, 0 on
// the side. Without `useDeviation` the downward limit is just the options' maximum, but
// `deviation` still widens the upward one.
float GameCamera::ClampCamPitch(float pitch, bool useDeviation, float deviation, Mode forMode) const
{
    const Vector2 pitchRoll = TurretPitchRoll();
    const float gunPitch = pitchRoll.x * kDegrees;
    // The limits shrink as the vehicle rolls onto its side.
    const float rollShare = std::abs(std::sin(pitchRoll.y + static_cast<float>(M_PI) / 2));
    float lowest = 0;
    float highest = Options().camera.maxPitch;
    if (forMode == MODE_ARCADE)
    {
        const float base = kArcadePitchShare * gunPitch;
        lowest = base + rollShare * (arcadePitchMin - deviation);
        if (useDeviation)
        {
            const Pelma::Entity* turret = owner ? owner->GetTurretJoint() : nullptr;
            const Vector3 from = turret ? turret->GetWorldTransform().GetTranslationVector() : GetPosition();
            // The difference is cut off at 0 so that a distant aim point adds nothing, rather than
            // pulling the downward limit up.
            const float closeness = std::max(kCloseAimSquared - (aimPoint - from).SquareLength(), 0.0f);
            highest = base + rollShare * (closeness * kCloseAimPitchPerSquareMetre + arcadePitchMax + deviation);
        }
    }
    else
    {
        // With the gun's base at 5 degrees on a level turret, limits of -20 and 8 and a deviation
        // of 2, the view may range from 5 - 22 = -17 to 5 + 10 = 15.
        lowest = gunPitch + rollShare * (sniperPitchMin - deviation);
        if (useDeviation)
        {
            highest = gunPitch + rollShare * (sniperPitchMax + deviation);
        }
    }
    // The upper bound wins where the two cross.
    return std::min(std::max(pitch, lowest), highest);
}

// Neither this nor SetYAngle applies any limit; the caller answers for the value. Without
// `immediate` the shown angle eases there over the coming frames.
void GameCamera::SetXAngle(float degrees, bool immediate)
{
    modeStates[mode].xAngleDest = degrees;
    if (immediate)
    {
        xAngle = degrees;
    }
}

void GameCamera::SetYAngle(float degrees, bool immediate)
{
    modeStates[mode].yAngleDest = degrees;
    if (immediate)
    {
        yAngle = degrees;
    }
}

// `from` must be the pivot of the mode being aimed, which need not be the current one: SetMode
// prepares a mode before entering it. A target equal to `from` gives yaw and pitch 0.
void GameCamera::AimModeAt(Mode which, const Vector3& from, const Vector3& target, bool clamp)
{
    const Vector3 v = target - from;
    ModeState& state = modeStates[which];
    state.xAngleDest = YawTo(v);
    state.yAngleDest = PitchTo(v);
    if (clamp)
    {
        state.yAngleDest = ClampCamPitch(state.yAngleDest, true, deviationGreen, which);
    }
}

// Measures from the pivot as last updated. Without a gun rotator there is no turret pitch to build
// limits on, so the pitch is left unclamped.
void GameCamera::SetDirectionByWorldPoint(const Vector3& target)
{
    AimModeAt(mode, pivot, target, gunRotator != nullptr);
}

// Looks along the turret: its yaw is relative to the hull, so the two are added and wrapped, as in
// 300 + 90 = 390, which becomes 30.
void GameCamera::SetupInitialAngles(bool immediate)
{
    float yaw = 0;
    if (owner)
    {
        yaw = owner->GetDirection().z * kDegrees;
    }
    if (gunRotator)
    {
        yaw += gunRotator->GetTurretYaw() * kDegrees;
    }
    yaw = WrapDegrees(yaw);
    modeStates[mode].xAngleDest = yaw;
    modeStates[mode].yAngleDest = kInitialPitch;
    if (immediate)
    {
        xAngle = yaw;
        yAngle = kInitialPitch;
    }
    // Later field of view animations take their duration from this value.
    fovAnimationTime = Options().fishEye.fovAnimationTime;
}

// Drops any turn still under way by making the shown angles the destination. Returns true only in
// arcade mode, when the pitch thus frozen lies outside the limits at rest, which
// StartFinalAngleAdjustment can then correct.
bool GameCamera::FixateCurrentAngles()
{
    smoothedInput = {};
    modeStates[mode].xAngleDest = xAngle;
    modeStates[mode].yAngleDest = yAngle;
    return mode == MODE_ARCADE && ClampCamPitch(yAngle, true, deviationGreen, MODE_ARCADE) != yAngle;
}

// Brings the resting view inside the green limits and no more than 3 degrees below the line to the
// gun's aim. With the destination at 12, clamped to 10, and the gun's aim at 4, the result is
// min(10, 7) = 7. The smoothing changes only if there is something to correct.
void GameCamera::StartFinalAngleAdjustment()
{
    ModeState& state = modeStates[mode];
    const float clamped = ClampCamPitch(state.yAngleDest, true, deviationGreen, mode);
    const Vector3 toGunAim = gunMarkerPoint - pivot;
    const float belowGunAim = PitchTo(toGunAim) + kBelowGunAim;
    const float adjusted = std::min(clamped, belowGunAim);
    if (adjusted != state.yAngleDest)
    {
        state.yAngleDest = adjusted;
        angleSmoothing = Options().cameraAdjustments.deviationAngleModifier;
    }
}

// Asks whether a resting arcade view looks further down than the gun can follow. It changes
// nothing, so it can be asked at any time.
bool GameCamera::IsBelowGunAimAtRest() const
{
    if (mode != MODE_ARCADE || !owner || !gunRotator || !isOwnerAlive || isChasingGun || isReplayCamera ||
        gunRotator->IsRotatingNow() || (followAimController && followAimController->IsFollowing()))
    {
        return false;
    }
    const Vector3 toGunAim = gunMarkerPoint - pivot;
    const bool noMarker = gunMarkerPoint.x == 0 && gunMarkerPoint.y == 0 && gunMarkerPoint.z == 0;
    // A marker at the exact origin counts as none, and one less than a metre away horizontally
    // gives no dependable yaw.
    if (noMarker || toGunAim.x * toGunAim.x + toGunAim.y * toGunAim.y < 1.0f)
    {
        return false;
    }
    // Only a gun held at its lowest pitch cannot come down to the sight; one that is still turning or rising
    // to its aim says nothing yet of where it will rest.
    const float lowest = gunRotator->CalcPitchLimitsCurrent().second;
    if (!IsAimSet(lowest) || gunRotator->GetGunPitch() < lowest - kGunAtLimit)
    {
        return false;
    }
    const ModeState& state = modeStates[mode];
    // The half turn added and removed yields the shortest distance across 0: marker yaw 10 and
    // view 350 give -340 + 180 = -160, wrapped to 200, hence 20.
    const float yawApart = std::fabs(WrapDegrees(YawTo(toGunAim) - state.xAngleDest + 180.0f) - 180.0f);
    // The slack keeps a corrected view from counting as too low again: with the gun's aim at 4 the
    // adjustment stops at 7, while this needs more than 7.5.
    return yawApart < kTurretAlongView && PitchTo(toGunAim) + kBelowGunAim + kRestSlack < state.yAngleDest;
}

// Returns true only when the mode really changes. Until `mode` is assigned, `mode` and the shown
// angles still describe the mode being left, and the steps before that line depend on it.
bool GameCamera::SetMode(Mode newMode, bool keepAngles, bool useGunMarker)
{
    if (!owner)
    {
        return false;
    }
    // Refreshed even when the mode turns out to be the same. Without a provider the point from the
    // last frame stays.
    ReadAimPoint(aimPoint);
    if (newMode == mode)
    {
        return false;
    }
    if (useGunMarker)
    {
        ReadGunMarkerPoint(aimPoint);
    }
    // While the aim assistant follows a visible vehicle of a living owner, the new mode aims at its followed spot.
    if (followAimController->IsFollowing() && owner->IsAlive() && gameLogic)
    {
        const VehicleGameLogic* followed =
            gameLogic->GetVehiclesInBattle()->GetVisibleVehiclesById(followAimController->GetFollowedVehicleId());
        if (const TankModel* model = followed ? followed->GetTankModel() : nullptr)
        {
            aimPoint = model->GetCenter() + followAimController->GetAimOffset();
        }
    }

    // The origin stands for no aim; the new mode then keeps the destinations it had.
    const bool haveAim = aimPoint != Vector3();
    if (newMode == MODE_ARCADE)
    {
        owner->SetSniperMode(false);
        if (haveAim)
        {
            AimModeAt(MODE_ARCADE, OwnerEntityPosition() + Vector3(0, 0, kArcadePivotHeight), aimPoint,
                      gunRotator != nullptr);
        }
    }
    else
    {
        // Stops the arcade view where it is shown, so that an unfinished turn neither carries over
        // into the sight nor resumes on return.
        modeStates[mode].xAngleDest = xAngle;
        modeStates[mode].yAngleDest = yAngle;
        smoothedInput = {};
        angleSmoothing = kInputAngleSmoothing;
        owner->SetSniperMode(true);
        // With the option off, the sight opens along the arcade view's own direction; otherwise it
        // turns from the sniper pivot to the aim point.
        if (!Options().freeCamera.lookAtGunpointInSniper && useGunMarker)
        {
            ModeState& sniper = modeStates[MODE_SNIPER];
            sniper.xAngleDest = modeStates[mode].xAngleDest;
            sniper.yAngleDest = ClampCamPitch(modeStates[mode].yAngleDest, true, deviationGreen, MODE_SNIPER);
        }
        else if (haveAim)
        {
            AimModeAt(MODE_SNIPER, GetPivotForSniperMode(), aimPoint, gunRotator != nullptr);
        }
        // Has to come before the mode changes: it writes the shown angles into the current mode's
        // destinations, and afterwards that would overwrite the sniper ones just computed.
        if (isChasingGun)
        {
            StopFreeCameraChasesGun(false);
        }
    }

    mode = newMode;
    // The options allow following per mode, so the check needs the new mode.
    ApplyFollowAimCheck();
    fovExtension = 0;
    // In sniper mode the offset acts as zoom: half the offset gives half the field of view.
    SetFov(mode == MODE_ARCADE ? fovFromOptions
                               : fovFromOptions * modeStates[MODE_SNIPER].offsetDest / kSniperZoomDivisor,
           false);
    // During the battle the view jumps to the new mode's angles; in other periods, or with
    // `keepAngles`, it eases there from the old ones.
    if (!keepAngles && IsBattlePeriod())
    {
        xAngle = modeStates[mode].xAngleDest;
        yAngle = modeStates[mode].yAngleDest;
        UpdatePositionDirection();
    }
    events->PerformEvent(mode == MODE_SNIPER ? EVENT_SNIPER_MODE : EVENT_ARCADE_MODE);
    return true;
}

// Sets the resting value only; fovExtension comes on top when the change is animated. The animator
// writes `fov` over time, and UpdateAfterTransform passes it to the lens while it differs from the
// target.
void GameCamera::SetFov(float degrees, bool immediate)
{
    fovBase = degrees;
    fovAnimator->StopAnimations(kFieldOfViewTrack);
    if (immediate || fovImmediate)
    {
        fov = degrees;
        SetFOV(fov);
        return;
    }
    AnimateFov();
}

void GameCamera::AnimateFov()
{
    // The previous animation must end first, or two would write the same variable.
    fovAnimator->StopAnimations(kFieldOfViewTrack);
    fovAnimator->Animate(&fov, fovBase + fovExtension, fovAnimationTime, Pelma::Interpolation::EasyInEasyOut,
                         kFieldOfViewTrack);
}

void GameCamera::ExtendFov(float degrees)
{
    // Repeating the same extension must not restart an animation that is already running.
    if (degrees == fovExtension)
    {
        return;
    }
    fovExtension = degrees;
    AnimateFov();
}

void GameCamera::ReloadFovFromOptions()
{
    fovFromOptions = Options().camera.defaultFov;
    fovExtension = 0;
    SetFov(mode == MODE_SNIPER ? fovFromOptions * modeStates[MODE_SNIPER].offsetDest / kSniperZoomDivisor
                               : fovFromOptions,
           false);
}

// Does nothing if this offset is already the destination, even with `immediate`. A new offset
// cancels any extension of the field of view.
void GameCamera::SetCameraOffsetForCurrentMode(float offset, bool immediate)
{
    ModeState& state = modeStates[mode];
    if (state.offsetDest == offset)
    {
        return;
    }
    state.offsetDest = offset;
    if (immediate)
    {
        state.offset = offset;
    }
    fovExtension = 0;
    SetFov(mode == MODE_SNIPER ? fovFromOptions * modeStates[MODE_SNIPER].offsetDest / kSniperZoomDivisor
                               : fovFromOptions,
           false);
}

// For the mode not in use both values are set at once, since StepOffset eases only the current
// mode.
void GameCamera::SetCameraOffsetForMode(Mode which, float offset, bool immediate)
{
    if (which == mode)
    {
        SetCameraOffsetForCurrentMode(offset, immediate);
        return;
    }
    modeStates[which].offset = offset;
    modeStates[which].offsetDest = offset;
}

// The collision rays depend on the shape of the view, so they are computed anew.
void GameCamera::SetAspect(const float& heightOverWidth)
{
    FlexFOVCamera::SetAspect(heightOverWidth);
    CalculateCameraCollisionConstants();
}

void GameCamera::CalculateCameraCollisionConstants()
{
    collision.Calculate(Pelma::Camera::GetFOV(), GetAspect(), GetZNear(), Options().cameraFixed.arcade);
}

// The old model is told first, while `owner` still holds it. Setting the same model again returns
// early, and a camera left without an owner ends any follow.
void GameCamera::SetOwner(TankModel* model)
{
    if (model == owner.Get())
    {
        return;
    }
    // The player hears his own versions of the sounds of the vehicle that the camera follows.
    if (auto* alive = owner ? dynamic_cast<TankVisualAlive*>(owner->GetVisual()) : nullptr)
    {
        alive->SetIsPlayerCharacterSounds(false);
    }
    if (auto* alive = model ? dynamic_cast<TankVisualAlive*>(model->GetVisual()) : nullptr)
    {
        alive->SetIsPlayerCharacterSounds(true);
    }
    const bool hadOwner = owner != nullptr;
    owner = Pelma::RefPtr<TankModel>(model);
    if (owner && !hadOwner)
    {
        InitPitchLimits();
    }
    if (!owner)
    {
        StopFollowAim();
    }
}

// A second hit during a vibration starts the fade from full strength again.
void GameCamera::OnHit()
{
    vibrationElapsed = 0;
    isVibrating = true;
}

void GameCamera::OnRicochet()
{
    OnHit();
}

// The flag comes first: from here on IsFollowAimAllowed refuses, whatever the options say.
void GameCamera::OnPlayerDeath()
{
    isOwnerAlive = false;
    StopFollowAim();
}

// The per-frame half.

float GameCamera::AverageFrameTime(float dt)
{
    // A ring of the latest frame times evens out jitter. Until it is full only the frames seen
    // count, so 0.01 and 0.03 average to 0.02 instead of being diluted by empty entries.
    frameTimes[frameCount % kFrameTimeCount] = dt;
    ++frameCount;
    const std::uint32_t seen = std::min<std::uint32_t>(frameCount, kFrameTimeCount);
    float sum = 0;
    for (std::uint32_t i = 0; i < seen; ++i)
    {
        sum += frameTimes[i];
    }
    return sum / static_cast<float>(seen);
}

void GameCamera::UpdatePivot()
{
    pivot = mode == MODE_ARCADE ? OwnerEntityPosition() + Vector3(0, 0, kArcadePivotHeight + verticalOffset)
                                : GetPivotForSniperMode();
}

// Moves the shown yaw one step towards its destination in the way the smoothing mode asks. While
// the camera returns to the gun, the destination itself is renewed first, as vehicle and gun keep
// moving.
void GameCamera::StepXAngle(float smoothing, float averageDt)
{
    ModeState& state = modeStates[mode];
    if (isChasingGun && gunRotator &&
        gunRotator->GetAimingPointProvider() != gunRotator->GetFixedWorldDirectionProvider())
    {
        // The gun may still be turning: chase the marker once it lies beyond the aim and the gun has stopped.
        Vector3 aim;
        ReadAimPoint(aim);
        Vector3 marker;
        ReadGunMarkerPoint(marker);
        const bool markerBeyond = (marker - pivot).SquareLength() > (aim - pivot).SquareLength();
        SetDirectionByWorldPoint(markerBeyond && !gunRotator->IsRotatingNow() ? marker : aim);
    }
    switch (rotationSmoothingMode)
    {
    case ROTATION_SMOOTHING_SPRING:
    {
        const float target = Unwrapped(state.xAngleDest, xAngle);
        xAngleSpring.SetEndValue(target);
        // The loops at the end may have shifted the shown yaw by a whole turn since the last
        // frame, so the spring is given the present value before it moves.
        xAngleSpring.SetCurrentValue(xAngle);
        if (xAngleSpring.Update(averageDt))
        {
            xAngle = xAngleSpring.current;
            // Once the vehicle drives, the last degrees of a return to the gun are not waited for.
            if (IsPlayerVehicleMoving() && std::abs(target - xAngle) < kSpringSnapDegrees)
            {
                xAngle = target;
                StopFreeCameraChasesGun(false);
            }
        }
        else if (isChasingGun)
        {
            StopFreeCameraChasesGun(false);
        }
        break;
    }
    case ROTATION_SMOOTHING_STEP:
    {
        const float target = Unwrapped(state.xAngleDest, xAngle);
        // At most a fixed number of degrees per call, regardless of frame time: with a step of 5,
        // going from 350 to 10 passes 355 and then 0.
        xAngle = std::abs(target - xAngle) <= maxXAngleStep ? target
                                                            : xAngle + std::copysign(maxXAngleStep, target - xAngle);
        break;
    }
    case ROTATION_SMOOTHING_EXPONENTIAL:
    {
        // Not unwrapped: a target across 0 is reached the long way.
        const float error = xAngle - state.xAngleDest;
        // An error of 10 with smoothing 0.2 shrinks to 8, then 6.4, until it is within the snap
        // distance.
        xAngle = std::abs(error) <= kAngleSnap ? state.xAngleDest : xAngle - smoothing * error;
        break;
    }
    }
    // The shown yaw and its destination shift together so that the distance between them survives:
    // 365 heading for 380 becomes 5 heading for 20. Shifting one alone would add a full turn to
    // the way.
    while (xAngle >= 360)
    {
        xAngle -= 360;
        state.xAngleDest -= 360;
    }
    while (xAngle < 0)
    {
        xAngle += 360;
        state.xAngleDest += 360;
    }
}

// Pitch does not run in a circle, so nothing is unwrapped here. The step mode has no branch of its
// own and eases pitch exponentially.
void GameCamera::StepYAngle(float smoothing, float averageDt)
{
    const float target = modeStates[mode].yAngleDest;
    if (rotationSmoothingMode == ROTATION_SMOOTHING_SPRING)
    {
        yAngleSpring.SetEndValue(target);
        yAngleSpring.Update(averageDt);
        yAngle = yAngleSpring.current;
        return;
    }
    const float error = yAngle - target;
    yAngle = std::abs(error) <= kAngleSnap ? target : yAngle - smoothing * error;
}

// Returns true also in the frame that reaches the destination, so that frame still counts as
// movement.
bool GameCamera::StepOffset(float averageDt)
{
    ModeState& state = modeStates[mode];
    if (state.offset == state.offsetDest)
    {
        return false;
    }
    const float smoothing = std::clamp(averageDt * offsetSmoothing, kSmoothingMin, kSmoothingMax);
    const float error = state.offset - state.offsetDest;
    state.offset = std::abs(error) <= kOffsetSnap ? state.offsetDest : state.offset - smoothing * error;
    return true;
}

// The pivot comes first because the follow controller aims from it; then the angles, offset and
// vibration advance, and the lens is placed last from the results.
void GameCamera::UpdateAfterTransform(float dt)
{
    const float averageDt = AverageFrameTime(dt);
    UpdatePivot();
    const bool controlsHidden = AreControlsHidden();
    if (!controlsHidden)
    {
        Vector2 angles;
        if (followAimController->PremoveFollowCamera(pivot, angles))
        {
            ModeState& state = modeStates[mode];
            // The turn still outstanding is added to the angle the controller gives, and shown at
            // once: shown 30, destination 32 and given 40 set both to 42, leaving nothing to ease
            // this frame.
            state.xAngleDest = xAngle = state.xAngleDest + angles.x - xAngle;
            state.yAngleDest = yAngle = state.yAngleDest + angles.y - yAngle;
        }
    }

    // At a frame of 0.016 s and a rate of 10 the share is 0.16. A frame of 0.2 s would give 2 and
    // throw the view past its target, so it is cut to 0.9.
    const float smoothing = std::clamp(averageDt * angleSmoothing, kSmoothingMin, kSmoothingMax);
    bool moved = false;
    if (xAngle != modeStates[mode].xAngleDest)
    {
        StepXAngle(smoothing, averageDt);
        moved = true;
    }
    if (yAngle != modeStates[mode].yAngleDest)
    {
        StepYAngle(smoothing, averageDt);
        moved = true;
    }
    // StepOffset stands first so that it runs even if the angles have already moved; the other way
    // round, || would skip it.
    moved = StepOffset(averageDt) || moved;
    if (fovBase + fovExtension != fov)
    {
        SetFOV(fov);
    }
    if (isVibrating)
    {
        vibrationElapsed += averageDt;
        isVibrating = vibrationElapsed <= vibrationFadeTime;
    }
    // Once everything has settled, the speed set by a final adjustment gives way to the normal
    // one.
    if (!moved && !isVibrating)
    {
        angleSmoothing = kInputAngleSmoothing;
    }
    if (owner || controlsHidden)
    {
        UpdatePositionDirection(averageDt);
    }
}

// For changes between frames, such as a mode switch: the pivot is renewed because it differs by
// mode, and no time passes.
void GameCamera::UpdatePositionDirection()
{
    UpdatePivot();
    UpdatePositionDirection(0);
}

void GameCamera::UpdatePositionDirection(float dt)
{
    if (!pitchLimitsReady)
    {
        InitPitchLimits();
    }
    if (gunRotator)
    {
        ReadAimPoint(aimPoint);
        ReadGunMarkerPoint(gunMarkerPoint);
    }
    if (const OptionCatalogue::DebugCharts& charts = Options().debugCharts;
        charts.cameraFov || charts.cameraYaw || charts.cameraPitch)
    {
        // Each a fraction of a full turn, so that the three share the chart's height.
        debugChart->AddData({charts.cameraFov ? fov / 360.0f : 0.0f, charts.cameraYaw ? xAngle / 360.0f : 0.0f,
                             charts.cameraPitch ? (yAngle + 180.0f) / 360.0f : 0.0f});
    }

    // `direction` stays steady while only `lens` shakes, so that a vibration moves the picture but
    // not the camera's place or the follow controller's aim.
    direction = DirectionOf(xAngle, yAngle);
    Vector3 lens = direction;
    if (mode == MODE_ARCADE && isVibrating && vibrationFadeTime > 0)
    {
        // The shake fades in a straight line: 0.1 s into a fade of 0.5 s, an amplitude of 2
        // degrees is down to 1.6. The fade time is tested above because it divides here.
        const float amplitude = (vibrationFadeTime - vibrationElapsed) / vibrationFadeTime * vibrationAmplitude;
        const float phase = 2 * static_cast<float>(M_PI) * vibrationElapsed;
        lens = DirectionOf(xAngle + amplitude * std::cos(phase * vibrationFrequencyX),
                           yAngle + amplitude * std::cos(phase * vibrationFrequencyY));
    }

    Vector3 position;
    if (mode == MODE_SNIPER)
    {
        // The near plane passes through the pivot.
        position = pivot - direction * kNearPlane;
    }
    else
    {
        position = PlaceArcade(pivot - direction * modeStates[MODE_ARCADE].offset);
    }
    SetPosition(position);
    SetDirection(lens);

    if (!AreControlsHidden())
    {
        const float zoom = GetZoomFactor();
        // Following needs permission, but the smart zoom target is updated whenever the controls
        // are visible.
        if (IsFollowAimAllowed())
        {
            followAimController->UpdateFollowCamera(dt, direction, pivot, zoom, smoothedInput);
        }
        followAimController->UpdateSmartZoomTarget(dt, direction, pivot, zoom);
    }
}

// Gives the collision helper the wanted place, the view from there and a ray test against the
// battle's objects, and returns the place it settles on.
Vector3 GameCamera::PlaceArcade(const Vector3& wanted)
{
    // The collision world builds its objects only once the battle's map is loaded.
    if (!bulletManager || !bulletManager->AreObjectsBuilt())
    {
        return wanted;
    }
    const Pelma::Matrix4 view = Pelma::Matrix4::MakeLookAt(wanted, wanted + direction, GetUp());
    return collision.Place(wanted, view, [this](const Vector3& from, const Vector3& to, Vector3& hit, int& crossings) {
        return bulletManager->RayTest2(from, to, hit, crossings);
    });
}

// Turns the gun's offset by the camera's yaw and adds it to the turret's position: 2 m ahead at
// yaw 90 becomes 2 m along +x. Without a turret the result is the origin.
Vector3 GameCamera::GetPivotForSniperMode() const
{
    const Pelma::Entity* turret = owner ? owner->GetTurretJoint() : nullptr;
    if (!turret)
    {
        return {};
    }
    // The pivot follows the camera's yaw, not the turret's.
    const Vector3& gun = owner->GetGunPosition();
    const float yaw = xAngle * kRadians;
    const Vector3 turned(gun.x * std::cos(yaw) + gun.y * std::sin(yaw), -gun.x * std::sin(yaw) + gun.y * std::cos(yaw),
                         gun.z);
    return turret->GetWorldTransform().GetTranslationVector() + turned;
}

// The chasing flag is set before anything else, so following is already forbidden. StepXAngle then
// carries out the return and ends it.
void GameCamera::StartFreeCameraChasesGun()
{
    isChasingGun = true;
    StopFollowAim();
    // A spring already at work keeps its motion; one just switched on must start from the shown
    // angles, not from where it was last used.
    if (rotationSmoothingMode != ROTATION_SMOOTHING_SPRING)
    {
        rotationSmoothingMode = ROTATION_SMOOTHING_SPRING;
        xAngleSpring.Reset();
        yAngleSpring.Reset();
        xAngleSpring.SetCurrentValue(xAngle);
        yAngleSpring.SetCurrentValue(yAngle);
    }
    SetDirectionByWorldPoint(gunMarkerPoint);
    // Releases a gun that StopFreeCameraChasesGun was asked to keep still.
    if (gunRotator && !gunRotator->IsRotationEnabled())
    {
        gunRotator->SetIsRotationEnabled(true);
        gunRotator->FixateWorldOrientation();
    }
    // At a speed of 60 a return of 90 degrees takes 1.5 s, or 0.5 s for any angle in constant
    // time. Pitch shares the period found from yaw, so both axes run on the same timing.
    const float degrees = returnToGunInConstTime ? kConstantTimeDegrees
                                                 : std::abs(Unwrapped(modeStates[mode].xAngleDest, xAngle) - xAngle);
    const float period = returnToGunSpeed > 0 ? degrees / returnToGunSpeed : 0.0f;
    xAngleSpring.SetPeriod(period, 0);
    yAngleSpring.SetPeriod(period, 0);
}

// Does nothing unless a return is under way, so StepXAngle can call it without asking. The shown
// angles become the destination, which stops the view where it is.
void GameCamera::StopFreeCameraChasesGun(bool keepGunStill)
{
    if (!isChasingGun || !gunRotator)
    {
        return;
    }
    isChasingGun = false;
    rotationSmoothingMode = ROTATION_SMOOTHING_EXPONENTIAL;
    smoothedInput = {};
    modeStates[mode].xAngleDest = xAngle;
    modeStates[mode].yAngleDest = yAngle;
    if (keepGunStill)
    {
        gunRotator->SetIsRotationEnabled(false);
        return;
    }
    // The gun follows the camera's aim again, from where it points now.
    if (PlayerController* player = PlayerController::Instance())
    {
        // The point is taken from the outgoing provider and handed to the player's one before the
        // swap, so the gun keeps its aim instead of jumping. It stays in the server's axes
        // throughout.
        NQ::Vector3 held;
        if (AimingPointProvider* current = gunRotator->GetAimingPointProvider())
        {
            current->GetAimingPoint(held);
        }
        player->GetAimingPointProvider()->HoldPoint(held);
        gunRotator->SetAimingPointProvider(player->GetAimingPointProvider());
    }
}

// The springs are used only in their own mode and hold old values otherwise, so they are started
// afresh from the shown angles.
void GameCamera::SetRotationSmoothingMode(eRotationSmoothingMode newMode)
{
    if (newMode == rotationSmoothingMode)
    {
        return;
    }
    rotationSmoothingMode = newMode;
    if (newMode == ROTATION_SMOOTHING_SPRING)
    {
        xAngleSpring.Reset();
        yAngleSpring.Reset();
        xAngleSpring.SetCurrentValue(xAngle);
        yAngleSpring.SetCurrentValue(yAngle);
    }
}

void GameCamera::SetSpringSmoothingPeriod(float seconds)
{
    xAngleSpring.SetPeriod(seconds, 0);
    yAngleSpring.SetPeriod(seconds, 0);
}

// The duration follows from the distance left: from 0 to 2 m at 4 m/s takes 0.5 s. A new call
// starts from the present height, even midway through an earlier one, and a speed of 0 or less
// gives no duration.
void GameCamera::VerticalOffsetAnimation(float metres, float speed)
{
    verticalOffsetAnimator->StopAnimations(kVerticalOffsetTrack);
    const float seconds = speed > 0 ? std::abs(metres - verticalOffset) / speed : 0.0f;
    verticalOffsetAnimator->Animate(&verticalOffset, metres, seconds, Pelma::Interpolation::EasyInEasyOut,
                                    kVerticalOffsetTrack);
}

bool GameCamera::AreControlsHidden() const
{
    return gameLogic && gameLogic->battleEvents->AreControlsHidden();
}

bool GameCamera::IsBattlePeriod() const
{
    return gameLogic && gameLogic->GetClientArena() &&
           gameLogic->GetClientArena()->GetPeriodInfo()->period == ArenaPeriodInfo::PERIOD_BATTLE;
}

// Expects gameLogic to be set. OnGameLogicLeaves must name the same event and handler, or the
// registration would stay behind.
void GameCamera::OnGameLogicComes()
{
    gameLogic->battleEvents->AddEvent(BattleEvents::EVENT_PLAYER_DEATH, {this, &GameCamera::OnPlayerDeath});
}

void GameCamera::OnGameLogicLeaves()
{
    gameLogic->battleEvents->RemoveEvent(BattleEvents::EVENT_PLAYER_DEATH, {this, &GameCamera::OnPlayerDeath});
}

void GameCamera::OnGameLogicChange(GameLogicFacade* newFacade)
{
    followAimController->SetGameLogic(newFacade);
}

bool GameCamera::IsPlayerVehicleMoving() const
{
    const VehicleGameLogic* vehicle = gameLogic ? gameLogic->GetVehiclesInBattle()->GetPlayerVehicle() : nullptr;
    const KVVehicleFilterHelper* helper = vehicle ? vehicle->GetFilterHelper() : nullptr;
    return helper && helper->GetSmoothedSpeed() > kMovingSpeed;
}

// Without an owner this is the origin.
Vector3 GameCamera::OwnerEntityPosition() const
{
    return owner ? owner->GetVisual()->GetWorldTransform().GetTranslationVector() : Vector3();
}

Vector2 GameCamera::TurretPitchRoll() const
{
    if (!gunRotator || !owner)
    {
        // Level pitch with this roll gives ClampCamPitch a share of cos(1), about 0.54, so the
        // limits are roughly half as wide.
        return {0.0f, kRollWithoutGun};
    }
    // The turret's world orientation: its forward axis gives the pitch (positive nose down), its right axis the roll.
    const Pelma::Matrix4& turret = owner->GetTurretMatrix();
    // Rounding can leave a component of a unit vector slightly above 1, where asin is undefined;
    // hence the clamp before it.
    const Vector3 forward = turret.GetAxis(1).Normalized();
    const Vector3 right = turret.GetAxis(0).Normalized();
    return {-std::asin(std::clamp(forward.z, -1.0f, 1.0f)), std::asin(std::clamp(right.z, -1.0f, 1.0f))};
}

// On failure `point` is left untouched, and callers rely on that to keep the last known aim. The
// provider answers in the server's axes, so the result is converted to the camera's.
bool GameCamera::ReadAimPoint(Vector3& point) const
{
    AimingPointProvider* provider = gunRotator ? gunRotator->GetAimingPointProvider() : nullptr;
    if (!provider)
    {
        return false;
    }
    NQ::Vector3 server;
    provider->GetAimingPoint(server);
    point = FromServerFrame({server.x, server.y, server.z});
    return true;
}

// As with the aim point, `point` keeps its value when there is no gun rotator.
bool GameCamera::ReadGunMarkerPoint(Vector3& point) const
{
    if (!gunRotator)
    {
        return false;
    }
    const NQ::Vector3& marker = gunRotator->GetCurrentMarker().position;
    point = FromServerFrame({marker.x, marker.y, marker.z});
    return true;
}
