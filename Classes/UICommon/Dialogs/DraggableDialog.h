#pragma once

#include "Engine/UI/UIControl.h"

/// A panel that the player can move about in its parent. It is back in its place the next time it is shown.
class DraggableDialog : public Pelma::UIControl
{
public:
    using UIControl::UIControl;

    void DidAppear() override;
    void DidDisappear() override;
    void Input(Pelma::UIEvent* event) override;

private:
    Pelma::Vector2 KeptWithinReach(Pelma::Vector2 wanted) const;

    Pelma::Vector2 savedPosition;
    Pelma::Vector2 lastTouchPoint;
};
