/*
 * Follows one touch at a time from its start inside the scroller to its end. Observe adds the
 * touch's drag to `movement`, which is collected with TakeMovement; until the touch counts as a
 * drag, the content keeps it, unless the scroller is coasting. DropLostTouch compares the followed
 * touch with the system's current inputs, for an end that Observe never got.
 */
#include "Engine/UI/Controls/ScrollGesture.h"

#include "Engine/UI/UIControlSystem.h"

#include <algorithm>
#include <cmath>

namespace Pelma
{
namespace
{
/// A finger that has moved less is still tapping.
constexpr float kDragThreshold = 12;
/// A diagonal drag, such as the mouse wheel makes, counts for both directions.
constexpr float kDiagonalSlack = 0.5f;

bool IsDrag(const Vector2& travel, const ScrollGesture::Freedom& freedom)
{
    // Along the main direction only, so that a row inside a column leaves the column its drags.
    const float sideways = std::abs(travel.x);
    const float upright = std::abs(travel.y);
    // A travel of (12, 12) counts for both directions; (12, 11) only for the horizontal one, as 11
    // + 0.5 is less than 12.
    return std::max(sideways, upright) >= kDragThreshold &&
           ((freedom.horizontal && sideways + kDiagonalSlack >= upright) ||
            (freedom.vertical && upright + kDiagonalSlack >= sideways));
}
} // namespace

void ScrollGesture::Observe(UIControl& scroller, UIEvent& event, bool consumed, const Freedom& freedom)
{
    const bool available = event.handledLevel != UIEvent::INPUT_HANDLED_HARD && scroller.Contains(event.locker);
    if (event.phase == UIEvent::PHASE_BEGAN)
    {
        if (consumed && available && !IsTouched() && scroller.GetInputEnabled() && !scroller.GetDisabled())
        {
            touchId = event.id;
            dragging = false;
            lastPoint = event.point;
            if (freedom.coasting)
            {
                TakeOver(scroller, event);
            }
        }
        return;
    }
    if (event.phase == UIEvent::PHASE_KEY || event.phase == UIEvent::PHASE_MOVE || event.id != touchId)
    {
        return;
    }

    const bool stillHeld = event.phase == UIEvent::PHASE_DRAG && available;
    const UIGeometricData geometry = scroller.GetGeometricData();
    // Both points go through the present geometry, so a scroller that has itself moved adds
    // nothing. Until the drag begins `lastPoint` stays where the touch began, so the first
    // movement includes the whole threshold.
    const Vector2 travel = geometry.ToLocal(event.point) - geometry.ToLocal(lastPoint);
    if (stillHeld && !dragging && IsDrag(travel, freedom))
    {
        TakeOver(scroller, event);
    }
    // The final event of a drag still counts its last stretch, though the touch is no longer held.
    if (dragging && (stillHeld || event.phase == UIEvent::PHASE_ENDED))
    {
        movement += travel;
        lastPoint = event.point;
        event.RaiseHandledLevel(UIEvent::INPUT_HANDLED_HARD);
    }
    // Whatever has been gathered stays in `movement` for the next `TakeMovement`.
    if (!stillHeld)
    {
        touchId = 0;
    }
}

void ScrollGesture::DropLostTouch(const UIControl& scroller)
{
    if (!IsTouched())
    {
        return;
    }

    const std::vector<UIEvent> inputs = UIControlSystem::Instance()->GetAllInputs();
    if (std::none_of(inputs.begin(), inputs.end(),
                     [&](const UIEvent& input) { return input.id == touchId && scroller.Contains(input.locker); }))
    {
        touchId = 0;
    }
}

Vector2 ScrollGesture::TakeMovement()
{
    return std::exchange(movement, {});
}

void ScrollGesture::TakeOver(UIControl& scroller, const UIEvent& event)
{
    dragging = true;
    UIControlSystem::Instance()->SwitchInputToControl(event.id, &scroller);
}
} // namespace Pelma
