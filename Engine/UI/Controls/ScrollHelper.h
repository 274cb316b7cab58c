#pragma once

#include <deque>
#include <optional>

namespace Pelma
{
/// The motion of scrolled content along one axis: it follows the finger, coasts, and springs back from past the ends.
/// The position is 0 at the start and negative when scrolled on. It comes to rest exactly on an end.
class ScrollHelper
{
public:
    float GetViewSize() const { return viewSize; }
    void SetViewSize(float size) { viewSize = size; }
    void SetElementSize(float size) { elementSize = size; }
    /// The position that shows the end of the content.
    float GetEndPosition() const;

    float GetPosition() const { return position; }
    /// Also stops any motion.
    void SetPosition(float newPosition);
    void ScrollToPosition(float target, float seconds);
    /// Whether the content is still noticeably in motion after a flick.
    bool IsCoasting() const;

    /// Advances by one frame in which the finger moved by `dragDelta`, and returns the new position.
    float GetPosition(float dragDelta, float timeElapsed, bool fingerDown);

    /// The time in which coasting loses about two thirds of its speed.
    void SetSlowDownTime(float seconds) { slowDownTime = seconds; }
    /// The share of the finger's movement that the content follows past an end.
    void SetBorderMoveModifier(float share) { borderMoveShare = share; }

private:
    struct Move
    {
        float distance;
        float seconds;
    };

    struct Glide
    {
        float from;
        float to;
        float duration;
        float elapsed = 0;
    };

    float GetOvershoot() const;
    void FollowFinger(float dragDelta, float timeElapsed);
    void LetGo();
    void AdvanceGlide(float timeElapsed);
    void Coast(float timeElapsed);

    float viewSize = 0;
    float elementSize = 0;
    float position = 0;
    float speed = 0;
    float slowDownTime = 0.35f;
    float borderMoveShare = 0.5f;
    std::deque<Move> recentMoves; ///< Of the finger; they give the speed at which it lets go.
    std::optional<Glide> glide;
};
} // namespace Pelma
