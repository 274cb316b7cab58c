#pragma once

namespace Pelma
{
class UIControl;
}

/// One tab of the settings dialog: it edits one part of the store, on its own page.
class UIOptionsTabController
{
public:
    virtual ~UIOptionsTabController() = default;

    /// Shows the values that the store holds.
    virtual void ReloadOptions() = 0;
    /// Commits the tab's edits into the store, in memory.
    virtual void SaveOptions() = 0;
    /// Sets the tab's settings to their defaults, in memory.
    virtual void ResetOptions() = 0;
    /// The page has just been shown.
    virtual void WillEnter() {}
    /// The page has just been hidden.
    virtual void WillLeave() {}
    virtual Pelma::UIControl* GetView() const = 0;
};
