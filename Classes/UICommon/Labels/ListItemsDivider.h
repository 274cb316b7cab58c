#pragma once

#include "Engine/UI/UIControl.h"

/// Draws its background in its left half, and the mirror image of that in its right half.
class ListItemsDivider : public Pelma::UIControl
{
public:
    using UIControl::UIControl;

    void Draw(const Pelma::UIGeometricData& geometry) override;
};
