#include "Classes/UICommon/Buttons/UIAutoRepeatButton.h"

#include "Engine/Core/Base/ObjectRegistrator.h"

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
        return;
    }

    if (!std::exchange(repeating, true))
    {
        PerformEvent(EVENT_AUTO_REPEAT);
    }
    if ((elapsed += timeElapsed) > kRepeatSeconds)
    {
        elapsed = 0;
        PerformEvent(EVENT_AUTO_REPEAT);
    }
}
