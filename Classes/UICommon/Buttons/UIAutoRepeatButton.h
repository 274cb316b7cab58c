#pragma once

#include "Classes/UICommon/ControlEvents.h"
#include "Engine/UI/Controls/UIButton.h"

/// Raises `EVENT_AUTO_REPEAT` when it is pressed, and five times a second for as long as it is held.
///
/// A frame that finds it held raises the event. A click that is over before any frame has seen it, as a mouse's
/// quick click is on the desktop, raises it once, when it is let go over the button.
class UIAutoRepeatButton : public Pelma::UIButton
{
public:
    using UIButton::UIButton;

    void Update(float timeElapsed) override;
    void Input(Pelma::UIEvent* event) override;

private:
    float elapsed = 0;
    bool repeating = false;
    /// Pressed, and no frame has found it held since.
    bool pressUnseen = false;
};
