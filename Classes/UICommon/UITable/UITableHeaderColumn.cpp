/*
 * Keeps a column head's sort order and active state.
 */
#include "Classes/UICommon/UITable/UITableHeaderColumn.h"

#include "Engine/Core/Base/ObjectRegistrator.h"

PELMA_REGISTER_CLASS(UITableHeaderColumn);

void UITableHeaderColumn::ToggleOrder()
{
    // Goes through the virtual setter, so a subclass can update what it shows.
    SetOrder(GetOrder() == ORDER_ASCENDING ? ORDER_DESCENDING : ORDER_ASCENDING);
}

void UITableHeaderColumn::CopyDataFrom(UIControl* source)
{
    UIControl::CopyDataFrom(source);
    if (const auto* other = dynamic_cast<UITableHeaderColumn*>(source))
    {
        order = other->order;
    }
}
