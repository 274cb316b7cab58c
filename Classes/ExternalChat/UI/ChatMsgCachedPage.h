#pragma once

#include "Engine/Core/Base/RefPtr.h"

#include <utility>
#include <vector>

namespace Pelma
{
class UIControl;
}

/// The message controls of a ChatMsgListControl: those placed in view, and those taken out of it, kept for reuse.
class ChatMsgCachedPage
{
public:
    /// Items placed above the top edge of the view; one fewer is placed below the bottom edge.
    static constexpr int kMargin = 3;

    ~ChatMsgCachedPage() { ReleaseControls(); }

    void AddControl(Pelma::UIControl* control, int index);
    /// Takes every placed control out of the tree and keeps it, in order, for reuse.
    void RemoveControlsFromParent();
    /// The detached control that last showed `index`, else the last detached one; null when none is left.
    Pelma::RefPtr<Pelma::UIControl> GetDetachedControl(int index);
    /// Whether the height differs from the one measured before; it is then remembered.
    bool UpdateVisibleHeight(float height, float minItemHeight);
    float GetVisibleHeight() const { return visibleHeight; }
    void ReleaseControls();

    const std::vector<std::pair<int, Pelma::RefPtr<Pelma::UIControl>>>& GetShown() const { return shown; }
    size_t GetDetachedCount() const { return detached.size(); }

private:
    std::vector<std::pair<int, Pelma::RefPtr<Pelma::UIControl>>> shown;
    std::vector<std::pair<int, Pelma::RefPtr<Pelma::UIControl>>> detached;
    float visibleHeight = 0;
};
