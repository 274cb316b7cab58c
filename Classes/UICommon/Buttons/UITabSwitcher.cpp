/*
 * Keeps one selected tab among the children and shows each tab's state by toggling its named look
 * controls. Touches and calls by tag both lead to SelectTab, which refuses disabled or hidden
 * tabs, swaps the looks and then tells the delegate. Disabled and hidden states are sets of names,
 * which RefreshLook combines with the selection. Resizing, loading and removing a child lay the
 * tabs out again.
 */
#include "Classes/UICommon/Buttons/UITabSwitcher.h"

#include "Classes/Framework/Sound/UISounds.h"
#include "Engine/Core/Base/ObjectRegistrator.h"

#include <algorithm>
#include <cmath>

using namespace Pelma;

PELMA_REGISTER_CLASS(UITabSwitcher);

namespace
{
constexpr float kTabGap = 2;

/// False when the tab has no such look.
bool ShowLook(UIControl* tab, std::string_view name, bool shown)
{
    UIControl* look = tab->FindByName(name);
    if (look)
    {
        look->SetVisible(shown);
    }
    return look != nullptr;
}

void SetMembership(std::set<std::string>& names, const std::string& name, bool member)
{
    if (member)
    {
        names.insert(name);
    }
    else
    {
        names.erase(name);
    }
}
} // namespace

void UITabSwitcher::SelectTab(UIControl* tab, bool notify)
{
    if (!tab || !CanSelect(tab))
    {
        return;
    }

    // The selection changes before the looks, because RefreshLook compares against it. Selecting
    // the same tab again ends with its selected look restored, and notifies again if asked to.
    UIControl* former = std::exchange(selectedTab, tab);
    if (former && !hiddenTabs.contains(former->GetName()))
    {
        // One disabled while it was selected keeps its disabled look too.
        ShowLook(former, "selected", false);
        ShowLook(former, "unselected", true);
    }
    else
    {
        // Also reached with no former tab, which RefreshLook ignores.
        RefreshLook(former);
    }
    RefreshLook(tab);
    if (notify && delegate)
    {
        delegate->TabSwitcherSelectTab(tab);
    }
}

void UITabSwitcher::SelectTabByTag(int tag, bool notify)
{
    // Searches direct children and takes the first with this tag; an unknown tag changes nothing.
    const auto found = std::ranges::find(GetChildren(), tag, &UIControl::GetTag);
    if (found != GetChildren().end())
    {
        SelectTab(found->Get(), notify);
    }
}

void UITabSwitcher::SetTabEnabled(const std::string& name, bool enabled)
{
    SetMembership(disabledTabs, name, !enabled);
    // Disabling the selected tab does not deselect it: it loses the selected look, which returns
    // once it is enabled.
    RefreshLook(FindByName(name));
}

void UITabSwitcher::SetTabVisible(const std::string& name, bool visible)
{
    SetMembership(hiddenTabs, name, !visible);
    UIControl* tab = FindByName(name);
    // A tab with an "invisible" look stays visible itself and shows that look; one without it is
    // hidden as a whole.
    if (tab && !ShowLook(tab, "invisible", !visible))
    {
        tab->SetVisible(visible);
    }
    RefreshLook(tab);
}

void UITabSwitcher::SetSize(const Vector2& newSize)
{
    UIControl::SetSize(newSize);
    LayOutTabs();
}

void UITabSwitcher::RemoveControl(UIControl* control)
{
    if (control == selectedTab)
    {
        // Cleared first, because the plain pointer would dangle if the removal released the tab.
        selectedTab = nullptr;
    }
    UIControl::RemoveControl(control);
    LayOutTabs();
}

void UITabSwitcher::Input(UIEvent* event)
{
    if (event->phase != UIEvent::PHASE_BEGAN)
    {
        return;
    }

    const auto touched = std::ranges::find_if(GetChildren(), [&](const RefPtr<UIControl>& tab) {
        return tab != selectedTab && tab->IsPointInside(event->point);
    });
    if (touched != GetChildren().end() && CanSelect(touched->Get()))
    {
        // Holds a reference, because the delegate may remove the tab while the sound below still
        // needs it.
        const RefPtr<UIControl> tab = *touched;
        SelectTab(tab.Get(), true);
        UISounds::TriggerSoundWithMessageData(SOUND_BUTTON_CHOOSE, tab.Get(), event);
    }
}

void UITabSwitcher::LoadFromYamlNodeCompleted()
{
    for (const RefPtr<UIControl>& tab : GetChildren())
    {
        RefreshLook(tab.Get());
        tab->GetBackground()->SetDrawType(UIControlBackground::DRAW_SCALE_TO_RECT);
    }
    LayOutTabs();
}

bool UITabSwitcher::CanSelect(const UIControl* tab) const
{
    return !disabledTabs.contains(tab->GetName()) && !hiddenTabs.contains(tab->GetName());
}

void UITabSwitcher::RefreshLook(UIControl* tab) const
{
    if (!tab)
    {
        return;
    }

    const bool hidden = hiddenTabs.contains(tab->GetName());
    const bool disabled = !hidden && disabledTabs.contains(tab->GetName());
    const bool looksSelected = tab == selectedTab && CanSelect(tab);
    // Counts only if the tab has a "disabled" look; otherwise a disabled tab falls back to
    // "unselected".
    const bool looksDisabled = ShowLook(tab, "disabled", disabled) && disabled;
    ShowLook(tab, "selected", looksSelected);
    ShowLook(tab, "unselected", !hidden && !looksSelected && !looksDisabled);
}

void UITabSwitcher::LayOutTabs()
{
    const Children& tabs = GetChildren();
    if (tabs.empty())
    {
        return;
    }

    // For three tabs in a width of 101, 103 / 3 - 2 rounds up to 33; the last starts at 70 and
    // gets 31.
    const float width = std::ceil((GetSize().x + kTabGap) / static_cast<float>(tabs.size()) - kTabGap);
    float x = 0;
    for (const RefPtr<UIControl>& tab : tabs)
    {
        // The last one takes up the rounding.
        tab->SetRect(Rect(x, 0, tab == tabs.back() ? GetSize().x - x : width, GetSize().y));
        x += width + kTabGap;
    }
}
