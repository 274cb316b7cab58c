/*
 * Fixes the order of a layout's steps and decides by default which children take part: no null
 * one, and hidden ones only if allowed.
 */
#include "Classes/UICommon/Layout/AbstractLayout.h"

#include "Engine/UI/UIControl.h"

void AbstractLayout::UpdateLayout(Pelma::UIControl* container)
{
    BeforeLayout(container);
    Layout(container);
    AfterLayout(container);
}

bool AbstractLayout::NeedLayoutControl(Pelma::UIControl* child) const
{
    return child && (!layoutVisibleOnly || child->GetVisible());
}
