/*
 * Keeps the last position and time of up to two touches and derives gestures from how they change.
 * Input routes each event by its phase, while Update runs two delays: one before a lone tap is
 * reported, one before two fingers become a pinch. Both therefore need Update to be called
 * regularly. Dragging and pinching can be on together; the pinch then takes the movement, and the
 * drag goes on with the finger that is left.
 */
#include "Classes/UICommon/Input/DragPinchCapture.h"

#include "Classes/Options/GameOptions.h"
#include "Engine/Core/Time/SystemTimer.h"

#include <algorithm>

using namespace Pelma;

namespace
{
constexpr std::size_t kMaxTouches = 2;
/// A finger that lifts this far from where it went down has not tapped.
constexpr float kTapRadius = 12;
} // namespace

DragPinchCapture::DragPinchCapture(float tapWindow)
    : tapWindow(tapWindow)
{
}

void DragPinchCapture::RemoveDragListener(DragListener* listener)
{
    if (const auto found = std::ranges::find(dragListeners, listener); found != dragListeners.end())
    {
        dragListeners.erase(found);
    }
}

void DragPinchCapture::Clear()
{
    dragListeners.clear();
    pinchListeners.clear();
    tapListeners.clear();
}

void DragPinchCapture::OnDevOptionsChange(const GameOptions* options)
{
    dragPauseAfterPinchMs = options->Get<std::int32_t>({PINCH_DRAG_PAUSE, PINCH_GROUP});
}

void DragPinchCapture::Input(UIEvent* event)
{
    currentEvent = event;
    // A drag from an unknown touch counts as its beginning, so a third finger that was ignored can
    // step in once a place is free.
    if (event->phase == UIEvent::PHASE_DRAG && touches.contains(event->id))
    {
        OnPhaseDrag(*event);
    }
    else if (event->phase == UIEvent::PHASE_BEGAN || event->phase == UIEvent::PHASE_DRAG)
    {
        OnPhaseBegin(*event);
    }
    else if (event->phase == UIEvent::PHASE_ENDED)
    {
        OnPhaseEnd(*event);
    }
    currentEvent = nullptr;
}

void DragPinchCapture::InputCancelled(UIEvent* event)
{
    currentEvent = event;
    // Runs the ordinary end first, so that listeners can get their end calls; a tap that this
    // leaves waiting is dropped below.
    OnPhaseEnd(*event);
    currentEvent = nullptr;

    touches.clear();
    dragging = false;
    pinching = false;
    pendingPinch.reset();
    pinchTimer = 0;
    tapPending = false;
    tapTimer = 0;
}

void DragPinchCapture::Update(float timeElapsed)
{
    if (tapPending && (tapTimer += timeElapsed) >= tapWindow)
    {
        tapPending = false;
        tapTimer = 0;
        for (TouchTapListener* listener : tapListeners)
        {
            // Gets the event of the touch going down, not of the lift, as that is the one kept.
            listener->OnClick(&lastBeganEvent);
        }
    }

    if (pendingPinch && (pinchTimer += timeElapsed) >= tapWindow)
    {
        // Emptied before anything else, so that each armed pinch is tried once.
        const UIEvent event = *std::exchange(pendingPinch, std::nullopt);
        pinchTimer = 0;
        // Either finger may have been lifted meanwhile.
        if (touches.size() == kMaxTouches && touches.contains(event.id))
        {
            StartPinch(event);
        }
    }
}

void DragPinchCapture::OnPhaseBegin(const UIEvent& event)
{
    // Keeps the map at two entries, on which the search for the other finger relies.
    if (IsSurplusTouch(event.id))
    {
        return;
    }

    touchDown = true;
    lastBeganEvent = event;
    touches[event.id] = {event.point, event.timestamp};
    // A new touch restores the budget, unless a drag is already under way.
    if (!dragging)
    {
        dragBudget = kDragBudget;
    }
    if (!pinching && !pendingPinch && touches.size() == kMaxTouches)
    {
        pendingPinch = event;
    }
    for (TouchTapListener* listener : tapListeners)
    {
        listener->OnTouchDown(&event);
    }
}

void DragPinchCapture::OnPhaseDrag(const UIEvent& event)
{
    if (!dragging)
    {
        SpendDragBudget(event);
    }
    else if (pinching)
    {
        ContinuePinch(event);
    }
    else if (!pendingPinch && event.id == touches.begin()->first)
    {
        // Only the touch with the lowest id drags, and not while a pinch is waiting to start.
        ContinueDrag(event);
    }
    else if (!pendingPinch)
    {
        pendingPinch = event;
    }

    // A listener may have had the touch cancelled.
    if (const auto touch = touches.find(event.id); touch != touches.end())
    {
        // Stored after the listeners have run, because ContinueDrag reads the previous position
        // and time from here.
        touch->second = {event.point, event.timestamp};
    }
}

void DragPinchCapture::OnPhaseEnd(const UIEvent& event)
{
    touchDown = false;
    if (!pinching)
    {
        // With two fingers down, lifting one does not end the drag; the last one does.
        if (dragging && touches.size() == 1)
        {
            dragging = false;
            pinchEndTimeMs.reset();
            for (DragListener* listener : dragListeners)
            {
                listener->OnDragEnd(event.point);
            }
        }
        CountTap(event);
    }
    else if (!IsSurplusTouch(event.id))
    {
        // Either finger ends the pinch. The drag flag is left alone, and the time stamp lets
        // ContinueDrag judge the finger that remains.
        pinching = false;
        pinchEndTimeMs = SystemTimer::stampTime;
        for (PinchListener* listener : pinchListeners)
        {
            listener->OnPinchEnd(event.point);
        }
    }
    // Comes last, because the checks above count this touch as still down.
    touches.erase(event.id);
}

bool DragPinchCapture::IsSurplusTouch(int id) const
{
    return touches.size() == kMaxTouches && !touches.contains(id);
}

// Falls back to the touch itself if it is the only one. The map must not be empty.
Vector2 DragPinchCapture::GetOtherTouchPosition(int id) const
{
    const auto other = std::ranges::find_if(touches, [id](const auto& touch) { return touch.first != id; });
    return (other != touches.end() ? other : touches.begin())->second.position;
}

void DragPinchCapture::SpendDragBudget(const UIEvent& event)
{
    // Squared steps are added up, so quick movement counts for more: one step of 5 costs 25 and
    // starts a drag at once, while steps of 1 use up the 16 and start it at the seventeenth.
    const float squaredStep = (event.point - touches.begin()->second.position).SquareLength();
    if (squaredStep <= dragBudget)
    {
        dragBudget -= squaredStep;
        return;
    }

    dragging = true;
    for (DragListener* listener : dragListeners)
    {
        listener->OnDragStart(event.point);
    }
}

// With a pause of 200 ms, a finger that moves 150 ms after the pinch goes on dragging. At 250 ms
// it is ignored, and stays so until the end of the drag clears the stamp.
void DragPinchCapture::ContinueDrag(const UIEvent& event)
{
    // A finger that rested after a pinch is only holding on, and drags no more until it is lifted.
    if (pinchEndTimeMs && static_cast<std::int64_t>(SystemTimer::stampTime - *pinchEndTimeMs) >= dragPauseAfterPinchMs)
    {
        return;
    }

    // Once the drag has resumed, later steps are not measured against the pause.
    pinchEndTimeMs.reset();
    const InputEvent previous = touches.at(event.id);
    for (DragListener* listener : dragListeners)
    {
        listener->OnDrag(event.point, previous.position, event.timestamp - previous.timestamp);
    }
}

void DragPinchCapture::StartPinch(const UIEvent& event)
{
    const Vector2 other = GetOtherTouchPosition(event.id);
    pinching = true;
    pinchCentre = (event.point + other) / 2;

    // Update calls this outside Input, so the event has to be set here for the listeners.
    currentEvent = &event;
    for (PinchListener* listener : pinchListeners)
    {
        listener->OnPinchStart(event.point, other, pinchCentre);
    }
    currentEvent = nullptr;
}

void DragPinchCapture::ContinuePinch(const UIEvent& event)
{
    const Vector2 other = GetOtherTouchPosition(event.id);
    const Vector2 centre = (event.point + other) / 2;
    // Measured from the last centre reported, so small moves add up. With the default of 9 and one
    // finger still, the other must move more than 6, as the centre moves half as far.
    if ((centre - pinchCentre).SquareLength() <= pinchStep)
    {
        return;
    }

    pinchCentre = centre;
    for (PinchListener* listener : pinchListeners)
    {
        listener->OnPinch(event.point, other, centre);
    }
}

void DragPinchCapture::CountTap(const UIEvent& event)
{
    // Compared with the latest touch to go down; a distance of exactly 12 is already too far.
    if ((event.point - lastBeganEvent.point).SquareLength() >= kTapRadius * kTapRadius)
    {
        return;
    }

    // The first tap sets the flag and lets Update time it. A second one within the window clears
    // it, so Update reports no single tap.
    tapPending = !tapPending;
    if (!tapPending)
    {
        tapTimer = 0;
        for (TouchTapListener* listener : tapListeners)
        {
            listener->OnDoubleClick(&event);
        }
    }
}
