/*
 * Reports a touch once and leaves the tree, without claiming the touch.
 */
#include "Classes/UICommon/Indicators/UISkipableControl.h"

using namespace Pelma;

UISkipableControl::UISkipableControl(const Rect& rect)
    : UIControl(rect)
{
    SetName("UISkipableControl");
}

bool UISkipableControl::SystemProcessInput(UIEvent* event)
{
    if (GetVisible() && !GetDisabled() && event->phase == UIEvent::PHASE_BEGAN)
    {
        // Keeps the control alive while handlers run and it leaves its parent.
        const RefPtr<UIControl> self(this);
        PerformEventWithData(EVENT_TAP_CAUGHT, event);
        RemoveFromParent();
    }
    return false;
}
