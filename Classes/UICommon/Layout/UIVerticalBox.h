#pragma once

#include "Classes/UICommon/Layout/UIBox.h"

/// A column that is as high as its children. By default its position is the middle of its top edge.
class UIVerticalBox : public UIBox
{
public:
    enum eHorAlignment
    {
        ALIGNMENT_LEFT = 0,
        ALIGNMENT_CENTER = 1,
        ALIGNMENT_RIGHT = 2,
    };

    explicit UIVerticalBox(const Pelma::Rect& rect = {}, float gap = 0,
                           eHorGrowDirection horizontalGrowth = GROW_HCENTER,
                           eVerGrowDirection verticalGrowth = GROW_DOWN, eFillDirection fill = FILL_IN_ORDER,
                           eHorAlignment alignment = ALIGNMENT_CENTER, bool usePivotX = true, bool usePivotY = true);

    void SetHorAlignment(eHorAlignment alignment) { SetCrossAlignment(alignment); }
};
