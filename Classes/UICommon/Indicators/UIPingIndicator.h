#pragma once

#include "Engine/UI/UIControl.h"

/// Tints its background by how good a ping is.
class UIPingIndicator : public Pelma::UIControl
{
public:
    using UIControl::UIControl;

    /// A negative time means no answer.
    void SetPing(float seconds);
    void SetColor(const Pelma::Color& color) { GetBackground()->SetColor(color); }
};
