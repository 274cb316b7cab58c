/*
 * Sets up a box that stacks along axis 1, y, so that its cross alignment is horizontal.
 */
#include "Classes/UICommon/Layout/UIVerticalBox.h"

#include "Engine/Core/Base/ObjectRegistrator.h"

PELMA_REGISTER_CLASS(UIVerticalBox);

UIVerticalBox::UIVerticalBox(const Pelma::Rect& rect, float gap, eHorGrowDirection horizontalGrowth,
                             eVerGrowDirection verticalGrowth, eFillDirection fill, eHorAlignment alignment,
                             bool usePivotX, bool usePivotY)
    : UIBox(1, rect, gap, horizontalGrowth, verticalGrowth, usePivotX, usePivotY)
{
    // Stored in the settings once the base is built, for the first layout to use.
    SetFillDirection(fill);
    SetHorAlignment(alignment);
}
