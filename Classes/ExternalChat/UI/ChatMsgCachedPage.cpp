/*
 * Holds a message list's controls in two groups, placed and detached, so that a rebuild can reuse
 * them. The rebuild detaches the placed ones, asks for them back one at a time and adds again
 * those it places; the rest stay detached for a later rebuild.
 */
#include "Classes/ExternalChat/UI/ChatMsgCachedPage.h"

#include "Engine/UI/UIControl.h"

#include <algorithm>

using namespace Pelma;

void ChatMsgCachedPage::AddControl(UIControl* control, int index)
{
    shown.emplace_back(index, RefPtr<UIControl>(control));
}

void ChatMsgCachedPage::RemoveControlsFromParent()
{
    for (auto& entry : shown)
    {
        entry.second->RemoveFromParent();
        // The reference moves with the entry, so the control outlives its removal from the tree.
        detached.push_back(std::move(entry));
    }
    shown.clear();
}

RefPtr<UIControl> ChatMsgCachedPage::GetDetachedControl(int index)
{
    if (detached.empty())
    {
        return {};
    }
    // The control that showed this item before needs no refill; any other is refilled by the delegate.
    auto found =
        std::find_if(detached.begin(), detached.end(), [index](const auto& entry) { return entry.first == index; });
    if (found == detached.end())
    {
        found = std::prev(detached.end());
    }
    RefPtr<UIControl> control = std::move(found->second);
    detached.erase(found);
    return control;
}

bool ChatMsgCachedPage::UpdateVisibleHeight(float height, float /*minItemHeight*/)
{
    // `visibleHeight` starts at 0, so the first nonzero height counts as a change.
    if (height == visibleHeight)
    {
        return false;
    }
    visibleHeight = height;
    return true;
}

void ChatMsgCachedPage::ReleaseControls()
{
    shown.clear();
    detached.clear();
}
