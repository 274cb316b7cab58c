/*
 * Turns gestures, coasting and idle animations into the pose of one camera. They write mainly to
 * `target`; Update eases `current` after it, and UpdateCamera works out position and direction
 * from `current`, `offset` and `frameShift`. `mode` tells what holds the target at the moment: a
 * grab stops whatever was running, a released drag coasts, and StartIdle takes over afterwards to
 * return the view or sway it. While a pinch springs back from beyond its limit, gestures are
 * ignored.
 */
#include "Classes/Hangar/View3D/HangarOrbitCamera.h"

#include "Engine/Core/Math/MathConstants.h"
#include "Engine/Scene/Camera.h"

#include <algorithm>

using namespace Pelma;

namespace
{
constexpr float kFullTurn = 360.0f;
constexpr float kHalfTurn = 180.0f;
constexpr float kFollowRate = 10.0f;       // of the remaining way, per second
constexpr float kArrivalDistance = 0.1f;   // nearer than this, a value jumps to its target
constexpr double kReleaseSpeedSpan = 0.1;  // the last seconds of a drag, which give the speed to coast with
constexpr float kElasticMargin = 4.0f;     // degrees beyond a zoom limit from which a pinch meets resistance
constexpr float kNarrowestFovShare = 0.5f; // of the lower limit
constexpr float kWidestFovShare = 1.5f;    // of the upper one
constexpr float kZoomReturnSeconds = 0.4f;
constexpr float kAtDefaultTolerance = 1.0f; // degrees

enum Track
{
    kMainTrack,
    kPitchTrack,
    kRadiusTrack,
    kFovTrack,
    kOffsetTrack,
    kCompletionTrack = 10,
};

/// The limits come from options, so they may be the wrong way round.
float Limit(float value, float low, float high)
{
    // With low above high the upper limit wins, so Limit(50, 90, 10) is 10; std::clamp would be
    // undefined there.
    return std::min(std::max(value, low), high);
}

void Follow(float& value, float target, float timeElapsed)
{
    // At 60 frames a second each step covers a sixth of the remaining way. From 0.1 s on, the cap
    // makes it land on the target instead of shooting past.
    value = Lerp(value, target, std::min(timeElapsed * kFollowRate, 1.0f));
    if (std::abs(value - target) < kArrivalDistance)
    {
        value = target;
    }
}

float SlowDown(float velocity, float loss)
{
    // Stops at exactly 0, which Coast tests for: a speed of 5 or -5 with a loss of 8 gives 0, not
    // a turn the other way.
    return velocity > 0.0f ? std::max(velocity - loss, 0.0f) : std::min(velocity + loss, 0.0f);
}
} // namespace

HangarOrbitCamera::HangarOrbitCamera(RefPtr<Camera> camera, Function<bool()> hasSubject)
    : camera(std::move(camera))
    , hasSubject(std::move(hasSubject))
{
}

void HangarOrbitCamera::Reset(const HangarCameraTuning& newTuning)
{
    tuning = newTuning;
    // Setting both makes the view jump. As they are then equal, Update would not place the camera,
    // so that is done here.
    current = target = {tuning.defaultYaw, tuning.defaultPitch, tuning.defaultFov, tuning.defaultRadius};
    offset = tuning.defaultOffset;
    UpdateCamera();
    StartIdle();
}

void HangarOrbitCamera::Update(float timeElapsed)
{
    clock += timeElapsed;
    // This runs even while the finger rests, so a drag held still before its release has no
    // samples left and gives no speed.
    while (!dragSamples.empty() && clock - dragSamples.front().time > kReleaseSpeedSpan)
    {
        dragSamples.pop_front();
    }
    if (mode == Mode::Coasting)
    {
        Coast(timeElapsed);
    }
    if (current != target)
    {
        for (const auto value : {&View::yaw, &View::pitch, &View::fov, &View::radius})
        {
            Follow(current.*value, target.*value, timeElapsed);
        }
        UpdateCamera();
    }
}

// A yaw speed of 100 with a deceleration of 100 coasts for about 1 s and 50 degrees. A pitch that
// has met its limit still has to lose its speed before idling starts.
void HangarOrbitCamera::Coast(float timeElapsed)
{
    pitchVelocity = SlowDown(pitchVelocity, tuning.deceleration * timeElapsed);
    yawVelocity = SlowDown(yawVelocity, tuning.deceleration * timeElapsed);
    target.pitch = Limit(target.pitch + pitchVelocity * timeElapsed, tuning.minPitch, tuning.maxPitch);
    target.yaw += yawVelocity * timeElapsed;
    if (pitchVelocity == 0.0f && yawVelocity == 0.0f)
    {
        StartIdle();
    }
}

float HangarOrbitCamera::Distance() const
{
    // Somewhat farther where a panel leaves less room, so that the vehicle still fits.
    return current.radius * (1.0f + std::abs(frameShift));
}

void HangarOrbitCamera::SetFrameShift(float share)
{
    frameShift = share;
    UpdateCamera();
}

void HangarOrbitCamera::UpdateCamera()
{
    const float yaw = DegToRad(current.yaw);
    const float pitch = DegToRad(current.pitch);
    const Vector3 orbit = Vector3(std::cos(pitch) * std::cos(yaw), -std::cos(pitch) * std::sin(yaw),
                                  tuning.verticalRadiusScale * std::sin(pitch)) *
                          Distance();
    const Vector3 direction = -orbit.Normalized();
    const Vector3 side = CrossProduct(camera->GetUp(), direction).Normalized();

    camera->SetFOV(current.fov);
    // At the subject's distance the view is 2 tan(fov / 2) times that distance wide; the field of view is horizontal.
    const float halfWidth = Distance() * std::tan(DegToRad(camera->Pelma::Camera::GetFOV()) / 2.0f);
    // With a radius of 8, a share of 0.25 and a field of view of 90, the distance is 10, the view
    // 20 wide and the share's part of the shift 5, a quarter of that.
    const float shift = offset.x - 2.0f * frameShift * halfWidth;
    camera->SetPosition(orbit + side * shift + direction * offset.y + camera->GetUp() * offset.z);
    // Straight down has no heading of its own, so the camera is first turned the way it came.
    camera->SetDirection({-std::cos(yaw), std::sin(yaw), 0.0f});
    camera->SetDirection(direction);
}

// Gestures

void HangarOrbitCamera::Halt(Mode newMode)
{
    yawVelocity = pitchVelocity = 0.0f;
    StopAnimations();
    mode = newMode;
}

void HangarOrbitCamera::Grab()
{
    if (mode != Mode::ZoomReturning)
    {
        Halt(Mode::Touched);
    }
}

// Moving both alike keeps the way still to follow. Callers pass whole turns, which do not show in
// the picture.
void HangarOrbitCamera::ShiftYaw(float degrees)
{
    target.yaw += degrees;
    current.yaw += degrees;
}

void HangarOrbitCamera::OnTouchDown(const UIEvent* /*event*/)
{
    Grab();
}

void HangarOrbitCamera::OnDragStart(const Vector2& /*position*/)
{
    Grab();
}

void HangarOrbitCamera::OnDrag(const Vector2& position, const Vector2& previous, double /*timeDelta*/)
{
    if (mode == Mode::ZoomReturning)
    {
        return;
    }
    dragSamples.push_back({position, clock});

    const Vector2 step = position - previous;
    target.yaw += Limit(step.x * tuning.pixelsToYaw, -kHalfTurn, kHalfTurn);
    // Keeps the target from 0 up to 360: 370 becomes 10, and -10 becomes 350.
    ShiftYaw(-kFullTurn * std::floor(target.yaw / kFullTurn));
    target.pitch = Limit(target.pitch + step.y * tuning.pixelsToPitch, tuning.minPitch, tuning.maxPitch);
}

void HangarOrbitCamera::OnDragEnd(const Vector2& /*position*/)
{
    if (mode == Mode::ZoomReturning)
    {
        return;
    }
    // Samples that all came within one frame tell no speed, and the camera does not coast.
    yawVelocity = pitchVelocity = 0.0f;
    if (!dragSamples.empty() && dragSamples.back().time > dragSamples.front().time)
    {
        const auto seconds = static_cast<float>(dragSamples.back().time - dragSamples.front().time);
        const Vector2 speed = (dragSamples.back().position - dragSamples.front().position) / seconds;
        // 40 points in 0.08 s are 500 a second; at 0.5 degrees each that is 250, which a limit of
        // 200 cuts.
        yawVelocity = Limit(speed.x * tuning.pixelsToYaw, -tuning.maxYawVelocity, tuning.maxYawVelocity);
        pitchVelocity = Limit(speed.y * tuning.pixelsToPitch, -tuning.maxPitchVelocity, tuning.maxPitchVelocity);
    }
    dragSamples.clear();
    // This holds without speed too: the next Update finds both at 0 and starts idling.
    mode = Mode::Coasting;
}

void HangarOrbitCamera::OnPinchStart(const Vector2& first, const Vector2& second, const Vector2& /*centre*/)
{
    pinchDistance = (first - second).Length();
    Grab();
}

void HangarOrbitCamera::OnPinch(const Vector2& first, const Vector2& second, const Vector2& /*centre*/)
{
    const float distance = (first - second).Length();
    // The distance is kept up to date even while the zoom springs back, so a pinch that outlasts
    // the return does not go on with a jump.
    float step = std::exchange(pinchDistance, distance) - distance;
    if (mode == Mode::ZoomReturning)
    {
        return;
    }

    // Resistance grows with the way beyond the limit: with a lower limit of 20, a target of 15
    // leaves a tenth of the step. The margin keeps the divisor above 8 here and above 4 for the
    // upper limit, so it never nears 0. Steps back towards the limits are not slowed.
    if (step < 0.0f && target.fov < tuning.minFov - kElasticMargin)
    {
        step /= 2.0f * (tuning.minFov - target.fov);
    }
    else if (step > 0.0f && target.fov > tuning.maxFov + kElasticMargin)
    {
        step /= target.fov - tuning.maxFov;
    }
    target.fov = Limit(target.fov + step * tuning.pinchToFov, tuning.minFov * kNarrowestFovShare,
                       tuning.maxFov * kWidestFovShare);
}

void HangarOrbitCamera::OnPinchEnd(const Vector2& /*position*/)
{
    if (mode == Mode::ZoomReturning)
    {
        return;
    }
    const float allowed = Limit(target.fov, tuning.minFov, tuning.maxFov);
    if (allowed == target.fov)
    {
        StartIdle();
        return;
    }
    Halt(Mode::ZoomReturning);
    // A pinch let go at 130 with an upper limit of 100 eases back to 100, and the end of that
    // animation leads out of this mode.
    IdleAfter(Animate(&target.fov, allowed, kZoomReturnSeconds, Interpolation::EasyOut, kMainTrack));
}

void HangarOrbitCamera::OnTouchUp()
{
    // A tap ends neither a drag nor a pinch, and would hold the camera for good.
    if (mode == Mode::Touched)
    {
        StartIdle();
    }
}

void HangarOrbitCamera::OnInputCancelled()
{
    if (mode != Mode::ZoomReturning)
    {
        StartIdle();
    }
}

// Left alone

void HangarOrbitCamera::Freeze()
{
    target = current;
    StopAnimations();
}

void HangarOrbitCamera::RestartIdleIfLeftAlone()
{
    if (mode == Mode::Free || mode == Mode::Returning)
    {
        StartIdle();
    }
}

void HangarOrbitCamera::StartIdle(bool waitFirst)
{
    Halt(Mode::Free);
    if (!hasSubject())
    {
        return;
    }
    // Zoom does not count, so near the default angles the player's zoom is kept. A yaw of 405
    // against a default of 45 does count, and the return then takes out the whole turn.
    const bool isElsewhere = std::abs(target.yaw - tuning.defaultYaw) > kAtDefaultTolerance ||
                             std::abs(target.pitch - tuning.defaultPitch) > kAtDefaultTolerance;
    if (tuning.idleBackAnimation && isElsewhere)
    {
        mode = Mode::Returning;
        ReturnToModeDefault(tuning.idleBackWaitTime, tuning.idleBackAnimationTime, Interpolation::EasyInEasyOut);
    }
    else
    {
        Sway(waitFirst);
    }
}

void HangarOrbitCamera::Sway(bool waitFirst)
{
    // The resting yaw is copied once, so that the turns are measured from it and not from the
    // moving target: with 45 and an angle of 10, the yaw goes to 35, 45, 55 and 45.
    const auto turnBy = [this, rest = target.yaw](float degrees, Interpolation::FuncType curve) {
        return Animate(&target.yaw, rest + degrees, tuning.idleAnimationTime, curve, kMainTrack);
    };
    if (waitFirst)
    {
        WaitAnimation(tuning.idleWaitTime, kMainTrack);
    }
    // Without the wait this carries on the last turn of the previous sway, which passes the middle
    // at speed, so it must not start slowly.
    turnBy(-tuning.idleAnimationAngle, waitFirst ? Interpolation::EasyInEasyOut : Interpolation::EasyOut);
    WaitAnimation(tuning.idleWaitTime, kMainTrack);
    turnBy(0.0f, Interpolation::EasyIn);
    turnBy(tuning.idleAnimationAngle, Interpolation::EasyOut);
    WaitAnimation(tuning.idleWaitTime, kMainTrack);
    IdleAfter(turnBy(0.0f, Interpolation::EasyIn));
}

// The target first comes within half a turn of the default: 300 against 45 becomes -60, which is
// 105 degrees away instead of 255. The values then glide side by side, and the completion track
// only waits as long as they take, so that one event marks the end of them all.
void HangarOrbitCamera::ReturnToModeDefault(float wait, float seconds, Interpolation::FuncType curve)
{
    // The short way round, however far it has coasted.
    ShiftYaw(-kFullTurn * std::round((target.yaw - tuning.defaultYaw) / kFullTurn));

    const auto glide = [&](auto* value, const auto& to, Track track) {
        if (wait != 0.0f)
        {
            WaitAnimation(wait, track);
        }
        Animate(value, to, seconds, curve, track);
    };
    glide(&target.yaw, tuning.defaultYaw, kMainTrack);
    glide(&target.pitch, tuning.defaultPitch, kPitchTrack);
    glide(&target.radius, tuning.defaultRadius, kRadiusTrack);
    glide(&target.fov, tuning.defaultFov, kFovTrack);
    glide(&offset, tuning.defaultOffset, kOffsetTrack);
    IdleAfter(WaitAnimation(wait + seconds, kCompletionTrack));
}

// Has to be given the animation that ends last, because StartIdle halts those still running.
void HangarOrbitCamera::IdleAfter(Animation* animation)
{
    animation->AddEvent(Animation::EVENT_ANIMATION_END, Message(this, &HangarOrbitCamera::OnAnimationFinished));
}

// Free means that a sway has ended; after a return of the view or the zoom, the camera waits
// first.
void HangarOrbitCamera::OnAnimationFinished()
{
    // One sway flows into the next without a pause.
    StartIdle(mode != Mode::Free);
}
