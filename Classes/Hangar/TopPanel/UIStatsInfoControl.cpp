/*
 * Shows gold, credits and free experience in a row that fits itself to its visible parts. While on
 * screen it listens to the account's statistics and rewrites the three figures at each money or
 * experience event; off screen it holds no subscriptions. Its parts are looked up by name at each
 * use, and its own changes of visibility end in Arrange, which lays out the rows anew.
 */
#include "Classes/Hangar/TopPanel/UIStatsInfoControl.h"

#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Layout/LinearLayout.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Engine/Core/Base/ObjectRegistrator.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UIStatsInfoControl);

namespace
{
constexpr float kGapBeforeShopButton = 5;
constexpr char kStatContainer[] = "statContainer";

std::unique_ptr<LinearLayout> MakeRow(float spacing)
{
    auto row = std::make_unique<LinearLayout>(LinearLayout::DIRECTION_HORIZONTAL, LinearLayout::RESIZE_SELF,
                                              LinearLayout::RESIZE_NOTHING, LinearLayout::ALIGN_END,
                                              LinearLayout::ALIGN_CENTER);
    row->spacing = spacing;
    return row;
}

/// Null without a session.
StatsData* FindStats()
{
    const AccountSingleton* hub = AccountSingleton::Instance();
    return hub && hub->GetAccountRepository() ? hub->GetAccountRepository()->GetStatsData() : nullptr;
}
} // namespace

UIStatsInfoControl::UIStatsInfoControl(const Rect& rect)
    : UILayoutControl(rect)
{
    SetLayout(MakeRow(kGapBeforeShopButton));
}

void UIStatsInfoControl::LoadFromYamlNodeCompleted()
{
    // The outer row could be set in the constructor, but this one belongs to a child that exists
    // only after loading.
    ControlBinder(this).Get<UILayoutControl>(kStatContainer)->SetLayout(MakeRow(0));
    Arrange();
}

void UIStatsInfoControl::CopyDataFrom(UIControl* source)
{
    UILayoutControl::CopyDataFrom(source);
    // Subscriptions are not copied; the copy makes its own in DidAppear.
    if (const auto* other = dynamic_cast<UIStatsInfoControl*>(source))
    {
        shortNumbers = other->shortNumbers;
    }
}

void UIStatsInfoControl::DidAppear()
{
    // Keeps a repeated appearance from subscribing twice.
    subscriptions.Clear();
    if (StatsData* stats = FindStats())
    {
        subscriptions.Add(stats, STATS_EVENT_FREE_XP, {this, &UIStatsInfoControl::RefreshStats});
        subscriptions.Add(stats, STATS_EVENT_MONEY, {this, &UIStatsInfoControl::RefreshStats});
        // Catches up with changes made while nothing was subscribed.
        RefreshStats();
    }
}

void UIStatsInfoControl::RefreshStats()
{
    if (const StatsData* stats = FindStats())
    {
        SetStat("gold", stats->GetGold());
        SetStat("credits", stats->GetCredits());
        SetStat("experience", stats->GetFreeXP());
    }
}

void UIStatsInfoControl::SetStat(std::string_view name, int value)
{
    ControlBinder(GetPart(name))
        .SetText("value",
                 shortNumbers ? ConversionUtils::CurrencyShortFormat(value) : ConversionUtils::CurrencyFormat(value));
}

void UIStatsInfoControl::SetNumberTransformEnabled(bool enabled)
{
    // The exchange returns the old setting, so only a real change refreshes. Off screen the
    // figures keep their old form until DidAppear or an explicit RefreshStats.
    if (std::exchange(shortNumbers, enabled) != enabled && IsOnScreen())
    {
        RefreshStats();
    }
}

void UIStatsInfoControl::ShowShopButton(bool show)
{
    GetShopButton()->SetVisible(show);
    Arrange();
}

void UIStatsInfoControl::ConfigureStats(bool showGold, bool showExperience)
{
    GetGoldContainer()->SetVisible(showGold);
    GetExperienceContainer()->SetVisible(showExperience);
    Arrange();
}

UIControl* UIStatsInfoControl::GetPart(std::string_view name)
{
    return ControlBinder(this).Get(name);
}

void UIStatsInfoControl::Arrange()
{
    // The container goes first, as its width depends on which figures are visible; the outer row
    // then places it and the shop button by that width.
    GetPart(kStatContainer)->UpdateLayout();
    UpdateLayout();
}
