#pragma once

/// Hears the news tab open an item.
class NewsTabDelegate
{
public:
    /// `hidesList` when the tab has a list pane, which the page now covers.
    virtual void OnNewsItemOpened(bool hidesList) = 0;

protected:
    ~NewsTabDelegate() = default;
};
