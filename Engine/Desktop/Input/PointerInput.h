#pragma once

#include "Engine/Core/Math/Vector2.h"

#include <cstdint>
#include <map>
#include <optional>

namespace Pelma
{
/// Makes touches of the mouse and of real fingers. All points are in virtual coordinates.
class PointerInput
{
public:
    /// The finger that the left mouse button stands for.
    static constexpr int64_t kMouse = -1;

    void Press(int64_t finger, const Vector2& point);
    /// Does nothing for a finger that is not down, so that a hovering mouse is not heard of.
    void Move(int64_t finger, const Vector2& point);
    void Release(int64_t finger, const Vector2& point);

    /// Puts down a finger that stays until the next call, so that one mouse can hold two buttons.
    void TogglePinnedFinger(const Vector2& point);
    /// Spreads two fingers for a turn away from the player, and closes them for one towards.
    void TurnWheel(float notches, const Vector2& point);
    bool IsPinching() const { return pinch.active; }
    /// The id of the touch that the finger makes; 0 while it is up.
    int GetTouchId(int64_t finger) const;
    /// Once a frame: moves the fingers of the wheel.
    void Update();
    void CancelAll();

private:
    struct Touch
    {
        int id;
        Vector2 point;
        int tapCount;
    };

    struct Pinch
    {
        bool active = false;
        Vector2 anchor;
        float gap = 0.0f;
        float travelLeft = 0.0f;
        double lastMoveTime = 0.0;
    };

    void Begin(int64_t finger, const Vector2& point, int tapCount);
    void Cancel(int64_t finger);
    void EndPinch();

    std::map<int64_t, Touch> touches;
    int lastTouchId = 0;
    Touch lastTap{};
    double lastTapTime = 0.0;
    /// The finger of the last press, for as long as that has not become a drag.
    std::optional<int64_t> tapping;
    Pinch pinch;
};
} // namespace Pelma
