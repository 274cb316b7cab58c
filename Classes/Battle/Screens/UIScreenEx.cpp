/*
 * Hands a cancelled touch to the registered delegates before the base screen deals with it.
 */
#include "Classes/Battle/Screens/UIScreenEx.h"

#include <algorithm>

void UIScreenEx::RemoveDelegate(UIScreenDelegate* delegate)
{
    const auto found = std::ranges::find(delegates, delegate);
    if (found != delegates.end())
    {
        delegates.erase(found);
    }
}

void UIScreenEx::SystemInputCancelled(Pelma::UIEvent* event)
{
    // The loop walks a copy, so a delegate may remove itself while being called.
    for (UIScreenDelegate* delegate : std::vector(delegates))
    {
        delegate->OnCancelInput(event);
    }
    NavigatedScreen::SystemInputCancelled(event);
}
