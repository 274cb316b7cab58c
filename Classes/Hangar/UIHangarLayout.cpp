/*
 * Looks up the garage's 3D scene once, on construction, and keeps a counted reference to it.
 */
#include "Classes/Hangar/UIHangarLayout.h"

#include "Classes/Hangar/View3D/UIHangar3DView.h"
#include "Classes/UICommon/ControlBinder.h"

UIHangarLayout::UIHangarLayout(Pelma::UIControl* screen)
    : hangarScene(ControlBinder(screen).Get<UIHangar3DView>("hangarScene"))
{
}

UIHangarLayout::~UIHangarLayout() = default;
