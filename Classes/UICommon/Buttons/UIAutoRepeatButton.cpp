/*
 * Raises repeat events from Update while the button is held, and from Input for a click that falls
 * between two updates. The two share pressUnseen: a press sets it and an update clears it, so the
 * release does not report a press again.
 */
#include "Classes/UICommon/Buttons/UIAutoRepeatButton.h"

#include "Engine/Core/Base/ObjectRegistrator.h"

#include <utility>

PELMA_REGISTER_CLASS(UIAutoRepeatButton);

namespace
{
constexpr float kRepeatSeconds = 0.2f;
} // namespace

void UIAutoRepeatButton::Update(float timeElapsed)
{
    UIButton::Update(timeElapsed);
    if ((GetState() & STATE_PRESSED_INSIDE) == 0 || GetDisabled())
    {
        repeating = false;
        elapsed = 0;
        pressUnseen = false;
        return;
    }

    pressUnseen = false;
    if (!std::exchange(repeating, true))
    {
        PerformEvent(EVENT_AUTO_REPEAT);
    }
    if ((elapsed += timeElapsed) > kRepeatSeconds)
    {
        // The excess is dropped, so a 0.5 s frame gives one repeat, not two.
        elapsed = 0;
        PerformEvent(EVENT_AUTO_REPEAT);
    }
}

void UIAutoRepeatButton::Input(Pelma::UIEvent* event)
{
    UIButton::Input(event);
    if (event->phase == Pelma::UIEvent::PHASE_BEGAN)
    {
        pressUnseen = true;
    }
    else if (event->phase == Pelma::UIEvent::PHASE_ENDED && std::exchange(pressUnseen, false) && !GetDisabled() &&
             IsPointInside(event->point, true))
    {
        PerformEvent(EVENT_AUTO_REPEAT);
    }
}
