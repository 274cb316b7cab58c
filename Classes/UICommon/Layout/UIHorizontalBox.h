/*
 * Names the cross alignments of a UIBox for a row.
 */
#pragma once

#include "Classes/UICommon/Layout/UIBox.h"

/// A row that is as wide as its children.
class UIHorizontalBox : public UIBox
{
public:
    // The values are passed on as numbers and count halves of the free height, so they must stay
    // 0, 1 and 2.
    enum eVerAlignment
    {
        ALIGNMENT_TOP = 0,
        ALIGNMENT_CENTER = 1,
        ALIGNMENT_BOTTOM = 2,
    };

    // With the default growth, a layout puts the pivot at the top left corner.
    explicit UIHorizontalBox(const Pelma::Rect& rect = {}, float gap = 0,
                             eHorGrowDirection horizontalGrowth = GROW_RIGHT,
                             eVerGrowDirection verticalGrowth = GROW_DOWN, eFillDirection fill = FILL_IN_ORDER,
                             eVerAlignment alignment = ALIGNMENT_CENTER, bool usePivotX = true, bool usePivotY = true);

    void SetVerAlignment(eVerAlignment alignment) { SetCrossAlignment(alignment); }
};
