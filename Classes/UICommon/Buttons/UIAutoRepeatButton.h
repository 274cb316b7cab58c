#pragma once

#include "Classes/UICommon/ControlEvents.h"
#include "Engine/UI/Controls/UIButton.h"

/// Raises `EVENT_AUTO_REPEAT` when it is pressed, and five times a second for as long as it is held.
class UIAutoRepeatButton : public Pelma::UIButton
{
public:
    using UIButton::UIButton;

    void Update(float timeElapsed) override;

private:
    float elapsed = 0;
    bool repeating = false;
};
