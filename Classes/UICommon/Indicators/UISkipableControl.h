#pragma once

#include "Classes/UICommon/ControlEvents.h"
#include "Engine/UI/UIControl.h"

/// An invisible layer that raises `EVENT_TAP_CAUGHT` at the first touch to reach it, and removes itself.
/// The touch goes on to the controls beneath.
class UISkipableControl : public Pelma::UIControl
{
public:
    explicit UISkipableControl(const Pelma::Rect& rect = {});

    bool SystemProcessInput(Pelma::UIEvent* event) override;
};
