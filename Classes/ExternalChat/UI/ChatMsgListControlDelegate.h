#pragma once

#include "Engine/Core/Base/RefPtr.h"

namespace Pelma
{
class UIControl;
}

/// Counts, measures and draws the items of a ChatMsgListControl. Index 0 is the oldest item.
class ChatMsgListControlDelegate
{
public:
    virtual ~ChatMsgListControlDelegate() = default;

    virtual int GetItemsCount() = 0;
    /// 0 for a negative index.
    virtual float GetItemHeightForIndex(int index) = 0;
    /// `reused`, refilled for the item, when one is given; otherwise a new control.
    virtual Pelma::RefPtr<Pelma::UIControl> GetItemControlForIndex(int index, Pelma::UIControl* reused) = 0;
    virtual float GetMinimumItemControlHeight() = 0;
    virtual float GetTotalItemsHeight() = 0;
};
