#include "Classes/UICommon/Layout/UILayoutControl.h"

#include "Engine/Core/Base/ObjectRegistrator.h"

PELMA_REGISTER_CLASS(UILayoutControl);

void UILayoutControl::UpdateLayout()
{
    UIControl::UpdateLayout();
    if (layout)
    {
        layout->UpdateLayout(this);
        // The layout may have changed the size that the anchors work from.
        UIControl::UpdateLayout();
    }
}

void UILayoutControl::CopyDataFrom(UIControl* source)
{
    UIControl::CopyDataFrom(source);
    const auto* other = dynamic_cast<UILayoutControl*>(source);
    layout = other && other->layout ? other->layout->Clone() : nullptr;
}
