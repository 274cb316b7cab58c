/*
 * Keeps a nation button's checked state, nation and value through cloning, and makes its selection
 * mark agree with that state.
 */
#include "Classes/Hangar/VoduvTechTree/UINationCheckboxControl.h"

#include "Engine/Core/Base/ObjectRegistrator.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UINationCheckboxControl);

UINationCheckboxControl::UINationCheckboxControl(const Rect& rect)
    : UIButton(rect)
{
}

UINationCheckboxControl::~UINationCheckboxControl() = default;

RefPtr<UIControl> UINationCheckboxControl::CreateBlank() const
{
    return MakeRef<UINationCheckboxControl>();
}

void UINationCheckboxControl::CopyDataFrom(UIControl* source)
{
    UIButton::CopyDataFrom(source);
    if (const auto* other = dynamic_cast<const UINationCheckboxControl*>(source))
    {
        checked = other->checked;
        nation = other->nation;
        value = other->value;
    }
    // Comes last so that it follows the copied state; a source of another type leaves the button's
    // own state in force.
    if (UIControl* selection = FindByName("Selection", false))
    {
        selection->SetVisible(checked);
    }
}
