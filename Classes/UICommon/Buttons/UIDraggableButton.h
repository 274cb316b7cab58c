#pragma once

#include "Engine/UI/Controls/UIButton.h"

/// A button that leaves the finger's movements to others, and looks pressed wherever it goes.
class UIDraggableButton : public Pelma::UIButton
{
public:
    using UIButton::UIButton;

    bool SystemInput(Pelma::UIEvent* event) override;
};
