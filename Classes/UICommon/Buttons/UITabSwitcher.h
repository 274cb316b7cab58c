#pragma once

#include "Classes/UICommon/Buttons/UITabSwitcherDelegate.h"
#include "Engine/UI/UIControl.h"

#include <set>

/// A bar whose children are tabs of equal width, which take no input themselves. A tab holds the looks "selected" and
/// "unselected", and may hold "disabled" and "invisible" too.
class UITabSwitcher : public Pelma::UIControl
{
public:
    using UIControl::UIControl;

    void SetDelegate(UITabSwitcherDelegate* newDelegate) { delegate = newDelegate; }

    /// A disabled or hidden tab cannot be selected.
    void SelectTab(Pelma::UIControl* tab, bool notify);
    void SelectTabByTag(int tag, bool notify);
    Pelma::UIControl* GetSelectedTab() const { return selectedTab; }

    // Both are remembered by name, even for a tab that comes later.
    void SetTabEnabled(const std::string& name, bool enabled);
    /// A hidden tab keeps its place.
    void SetTabVisible(const std::string& name, bool visible);

    void SetSize(const Pelma::Vector2& newSize) override;
    void RemoveControl(Pelma::UIControl* control) override;
    void Input(Pelma::UIEvent* event) override;
    void LoadFromYamlNodeCompleted() override;

private:
    bool CanSelect(const Pelma::UIControl* tab) const;
    /// Shows the one look that fits the state of the tab, which may be null.
    void RefreshLook(Pelma::UIControl* tab) const;
    void LayOutTabs();

    Pelma::UIControl* selectedTab = nullptr;
    UITabSwitcherDelegate* delegate = nullptr;
    std::set<std::string> disabledTabs;
    std::set<std::string> hiddenTabs;
};
