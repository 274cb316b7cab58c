#pragma once

#include "Engine/UI/UIControl.h"

/// Shares its width between the children "LeftValue", the filled part, and the optional "RightValue".
class UIProgressBar : public Pelma::UIControl
{
public:
    using UIControl::UIControl;

    /// Held between 0 and 1.
    void SetProgress(float progress);
};
