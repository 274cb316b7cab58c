/*
 * Loads a popup and puts it into the control system's popup container, and on hiding removes and
 * unloads it.
 */
#include "Engine/UI/Screens/UIPopup.h"

#include "Engine/UI/UIControlSystem.h"

namespace Pelma
{
UIPopup::UIPopup(const Rect& rect)
    : UIControl(rect == Rect() ? UIControlSystem::GetVirtualScreenRect() : rect)
{
}

void UIPopup::Show()
{
    if (!std::exchange(loaded, true))
    {
        LoadResources();
    }
    if (!IsShown())
    {
        UIControlSystem::Instance()->GetPopupContainer()->AddControl(this);
    }
}

void UIPopup::Hide()
{
    // Removal may drop the last other reference, yet members are used afterwards.
    const RefPtr<UIPopup> self(this);
    RemoveFromParent();
    if (std::exchange(loaded, false))
    {
        UnloadResources();
    }
}
} // namespace Pelma
