/*
 * Turns presses, moves, releases and turns of the wheel into touches for `InputSystem`. The map
 * `touches` is the shared state: a finger is down exactly while it has an entry there. `Begin`
 * adds the entry, and `Release` or `Cancel` takes it out. `TurnWheel` only puts down two made-up
 * fingers and adds to the travel they owe; `Update`, called once a frame, does the moving and
 * lifts them after a rest.
 */
#include "Engine/Desktop/Input/PointerInput.h"

#include "Engine/Application/Input/InputSystem.h"
#include "Engine/Core/Time/SystemTimer.h"

#include <algorithm>

namespace Pelma
{
namespace
{
// These share the map with the mouse, which is -1, so each needs a number that no other finger
// has.
constexpr int64_t kPinnedFinger = -2;
constexpr int64_t kMovingPinchFinger = -3;
constexpr int64_t kRestingPinchFinger = -4;

constexpr double kDoubleTapSeconds = 0.35;
constexpr float kDoubleTapDistance = 24.0f;

// The fingers of the wheel lie on a diagonal, and the one under the pointer does all the moving. What knows no pinch
// follows just that one, so the wheel also scrolls lists, upright or sideways.
constexpr float kStartGap = 80.0f;
constexpr float kSmallestGap = 20.0f;
// One notch takes two frames: 24 units at no more than 12 a frame.
constexpr float kTravelPerNotch = 24.0f;
constexpr float kTravelPerFrame = 12.0f;
constexpr double kPinchRestSeconds = 0.25;

void Send(UIEvent::ePhase phase, int id, const Vector2& point, int tapCount)
{
    InputSystem::Instance()->SendTouch(phase, id, point, tapCount);
}
} // namespace

void PointerInput::Press(int64_t finger, const Vector2& point)
{
    // Does nothing without a pinch, as `Cancel` ignores a finger that is not down.
    EndPinch();
    const double now = SystemTimer::AbsoluteSeconds();
    // Each press is compared with the one before: three on one spot at 0.0, 0.3 and 0.6 seconds
    // count 1, 2 and 3. `tapping` is asked whether it holds a finger, not which.
    const bool repeats =
        tapping && now - lastTapTime < kDoubleTapSeconds && (point - lastTap.point).Length() < kDoubleTapDistance;
    lastTap = {0, point, repeats ? lastTap.tapCount + 1 : 1};
    lastTapTime = now;
    tapping = finger;
    Begin(finger, point, lastTap.tapCount);
}

void PointerInput::Move(int64_t finger, const Vector2& point)
{
    if (const auto found = touches.find(finger); found != touches.end() && found->second.point != point)
    {
        found->second.point = point;
        // Measured from the press, not from the last move, so a slow drag counts too.
        if (tapping == finger && (point - lastTap.point).Length() >= kDoubleTapDistance)
        {
            // A drag, however quick, is no tap: a tap that follows it is a first one.
            tapping.reset();
        }
        Send(UIEvent::PHASE_DRAG, found->second.id, point, found->second.tapCount);
    }
}

void PointerInput::Release(int64_t finger, const Vector2& point)
{
    if (const auto touch = touches.extract(finger))
    {
        Send(UIEvent::PHASE_ENDED, touch.mapped().id, point, touch.mapped().tapCount);
    }
}

void PointerInput::TogglePinnedFinger(const Vector2& point)
{
    if (const auto pinned = touches.find(kPinnedFinger); pinned != touches.end())
    {
        Release(kPinnedFinger, Vector2(pinned->second.point));
        return;
    }
    Begin(kPinnedFinger, point, 1);
}

void PointerInput::TurnWheel(float notches, const Vector2& point)
{
    if (!pinch.active)
    {
        // The wheel gets no grip while another finger is down. This is asked only at the start,
        // since later the map holds the pinch's own fingers.
        if (!touches.empty())
        {
            return;
        }
        pinch = {true, point - Vector2(kStartGap, kStartGap), kStartGap};
        Begin(kMovingPinchFinger, point, 1);
        Begin(kRestingPinchFinger, pinch.anchor, 1);
    }
    pinch.travelLeft += notches * kTravelPerNotch;
    pinch.lastMoveTime = SystemTimer::AbsoluteSeconds();
}

void PointerInput::Update()
{
    if (!pinch.active)
    {
        return;
    }
    // Exactly zero is reached: the last step is all that was left.
    if (pinch.travelLeft == 0)
    {
        if (SystemTimer::AbsoluteSeconds() - pinch.lastMoveTime > kPinchRestSeconds)
        {
            EndPinch();
        }
        return;
    }

    const float step = std::clamp(pinch.travelLeft, -kTravelPerFrame, kTravelPerFrame);
    // Three notches towards the player from a gap of 80 owe -72. Five steps of -12 bring the gap
    // to 20; the sixth would make it 8, so a new grip at 80 takes over the remaining -12.
    if (pinch.gap + step < kSmallestGap)
    {
        // The fingers have met; they take a new grip for the rest.
        const Pinch former = pinch;
        EndPinch();
        TurnWheel(former.travelLeft / kTravelPerNotch, former.anchor + Vector2(kStartGap, kStartGap));
        return;
    }
    pinch.travelLeft -= step;
    pinch.gap += step;
    pinch.lastMoveTime = SystemTimer::AbsoluteSeconds();
    Move(kMovingPinchFinger, pinch.anchor + Vector2(pinch.gap, pinch.gap));
}

int PointerInput::GetTouchId(int64_t finger) const
{
    const auto found = touches.find(finger);
    return found == touches.end() ? 0 : found->second.id;
}

void PointerInput::CancelAll()
{
    pinch = {};
    while (!touches.empty())
    {
        Cancel(touches.begin()->first);
    }
}

void PointerInput::Begin(int64_t finger, const Vector2& point, int tapCount)
{
    Cancel(finger);
    // Ids start at 1, which leaves 0 to mean that a finger is up.
    touches[finger] = {++lastTouchId, point, tapCount};
    Send(UIEvent::PHASE_BEGAN, lastTouchId, point, tapCount);
}

void PointerInput::Cancel(int64_t finger)
{
    if (const auto touch = touches.extract(finger))
    {
        Send(UIEvent::PHASE_CANCELLED, touch.mapped().id, touch.mapped().point, touch.mapped().tapCount);
    }
}

void PointerInput::EndPinch()
{
    // Cancelled, not lifted: a wheel turned over a button must not press it.
    pinch = {};
    Cancel(kRestingPinchFinger);
    Cancel(kMovingPinchFinger);
}
} // namespace Pelma
