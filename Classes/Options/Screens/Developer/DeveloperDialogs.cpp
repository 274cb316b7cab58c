/*
 * Gives developer dialogs a full-screen rectangle and swaps a layout's named placeholder for a
 * property list of the same name and place.
 */
#include "Classes/Options/Screens/Developer/DeveloperDialogs.h"

#include "Classes/Options/Screens/PropertyList/PropertyList.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"

using namespace Pelma;

Rect WholeVirtualScreen()
{
    const Size2i size = VirtualCoordinatesSystem::Instance()->GetVirtualScreenSize();
    return {0, 0, static_cast<float>(size.dx), static_cast<float>(size.dy)};
}

PropertyList* ReplaceWithPropertyList(UIControl* root, const std::string& placeholderName)
{
    UIControl* placeholder = root->FindByName(placeholderName);
    UIControl* parent = placeholder ? placeholder->GetParent() : nullptr;
    if (!parent)
    {
        return nullptr;
    }
    // Position less pivot point is the top left corner that the rectangle needs.
    const auto list =
        MakeRef<PropertyList>(Rect(placeholder->GetPosition() - placeholder->GetPivotPoint(), placeholder->GetSize()));
    list->SetName(placeholder->GetName());
    // Inserted before the removal, since the placeholder marks the place among its siblings.
    parent->InsertChildAbove(list.Get(), placeholder);
    parent->RemoveControl(placeholder);
    return list.Get();
}
