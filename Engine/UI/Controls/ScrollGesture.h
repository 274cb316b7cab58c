#pragma once

#include "Engine/Core/Math/Vector2.h"

namespace Pelma
{
class UIControl;
struct UIEvent;

/// Watches the touches that pass through a scrolling control and takes one over from the control's content
/// once it has clearly become a drag.
class ScrollGesture
{
public:
    /// What the scrolling control can do at the moment.
    struct Freedom
    {
        bool horizontal = false;
        bool vertical = false;
        bool coasting = false; ///< A touch then only stops the content; it presses nothing.
    };

    /// Call it after the content has had the event, which it `consumed` or not.
    void Observe(UIControl& scroller, UIEvent& event, bool consumed, const Freedom& freedom);
    /// Forgets a touch that ended out of the scroller's sight. Call it once a frame.
    void DropLostTouch(const UIControl& scroller);

    /// Whether a finger is down on the control, dragging or not.
    bool IsTouched() const { return touchId != 0; }
    /// The movement since the last call, in the scroller's own units.
    Vector2 TakeMovement();

private:
    void TakeOver(UIControl& scroller, const UIEvent& event);

    int touchId = 0;
    bool dragging = false;
    Vector2 lastPoint;
    Vector2 movement;
};
} // namespace Pelma
