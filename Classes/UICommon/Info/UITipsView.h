#pragma once

#include "Engine/UI/UIControl.h"

/// The tip on the battle's loading screen, in the children "hintText" and "hintIcon".
class UITipsView : public Pelma::UIControl
{
public:
    using UIControl::UIControl;

    /// Picks a tip for a player with this many battles; 0 stands for the count last given.
    void ShowNextTip(std::uint32_t battleCount);
};
