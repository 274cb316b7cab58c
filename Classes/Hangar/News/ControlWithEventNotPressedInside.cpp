/*
 * Turns the loss of the pressed-inside state into an event, by comparing that state before and
 * after the base class has handled the input.
 */
#include "Classes/Hangar/News/ControlWithEventNotPressedInside.h"

using namespace Pelma;

bool ControlWithEventNotPressedInside::SystemProcessInput(UIEvent* event)
{
    const bool wasPressedInside = (GetState() & STATE_PRESSED_INSIDE) != 0;
    const bool consumed = UIControl::SystemProcessInput(event);
    if (wasPressedInside && (GetState() & STATE_PRESSED_INSIDE) == 0)
    {
        PerformEvent(EVENT_NOT_PRESSED_INSIDE);
    }
    return consumed;
}

void ControlWithEventNotPressedInside::InputCancelled(UIEvent*)
{
    // Sent without looking at the state.
    PerformEvent(EVENT_NOT_PRESSED_INSIDE);
}
