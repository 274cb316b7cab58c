/*
 * Sets up a box that stacks along axis 0, x, and aligns its children vertically.
 */
#include "Classes/UICommon/Layout/UIHorizontalBox.h"

#include "Engine/Core/Base/ObjectRegistrator.h"

PELMA_REGISTER_CLASS(UIHorizontalBox);

UIHorizontalBox::UIHorizontalBox(const Pelma::Rect& rect, float gap, eHorGrowDirection horizontalGrowth,
                                 eVerGrowDirection verticalGrowth, eFillDirection fill, eVerAlignment alignment,
                                 bool usePivotX, bool usePivotY)
    : UIBox(0, rect, gap, horizontalGrowth, verticalGrowth, usePivotX, usePivotY)
{
    // Both calls only store, so nothing moves until the box is next laid out.
    SetFillDirection(fill);
    SetVerAlignment(alignment);
}
