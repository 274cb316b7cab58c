/*
 * Hears of a selection after the switcher has updated its looks.
 */
#pragma once

namespace Pelma
{
class UIControl;
}

class UITabSwitcherDelegate
{
public:
    virtual ~UITabSwitcherDelegate() = default;

    virtual void TabSwitcherSelectTab(Pelma::UIControl* tab) = 0;
};
