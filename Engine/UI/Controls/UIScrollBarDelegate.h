#pragma once

namespace Pelma
{
class UIScrollBar;

/// What a UIScrollBar shows and moves. All measures run along the bar.
class UIScrollBarDelegate
{
public:
    virtual ~UIScrollBarDelegate() = default;

    virtual float VisibleAreaSize(UIScrollBar* bar) = 0;
    virtual float TotalAreaSize(UIScrollBar* bar) = 0;
    /// The offset of the content: 0 at the start, negative when scrolled on.
    virtual float ViewPosition(UIScrollBar* bar) = 0;
    /// The bar was dragged; `distance` is the positive distance from the start.
    virtual void OnViewPositionChanged(UIScrollBar* bar, float distance) = 0;
};
} // namespace Pelma
