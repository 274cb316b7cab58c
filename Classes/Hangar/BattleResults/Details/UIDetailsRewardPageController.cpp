/*
 * Lays out a reward table and its premium banner for the pages derived from it. Init finds the
 * list, lets the concrete page fill it through InitContent, notes the row heights and fits the
 * table to the panel. Two premium states are kept apart: the columns follow the account type in
 * the battle, the banner follows the account as it is now. When the account changes, the banner is
 * set up again and the table fitted again, while the amounts stay.
 */
#include "Classes/Hangar/BattleResults/Details/UIDetailsRewardPageController.h"

#include "Classes/Hangar/BattleResults/UIBattleResultsHelpers.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/UICommon/Layout/UIBox.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/UI/Controls/UIScrollBar.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControlBackground.h"

#include <algorithm>
#include <cmath>

using namespace Pelma;

namespace
{
const Color kNegativeColor(1.0f, 0.0f, 0.0f, 1.0f);
const Color kAmountColor(1.0f, 1.0f, 1.0f, 1.0f);
/// Below this a group's height counts as none: all of its rows are hidden.
constexpr float kEmptyGroupHeight = 1e-7f;

// Looks at direct children only and passes null on, so that lookups can be chained without a test
// at each step.
UIControl* Child(UIControl* parent, const char* name)
{
    return parent ? parent->FindByName(name, false) : nullptr;
}

void SetBackgroundAlpha(UIControl* control, float alpha)
{
    if (control && control->GetBackground())
    {
        // The colour is read back first, so that only its alpha changes and the layout's tint
        // stays.
        Color color = control->GetBackground()->GetColor();
        color.a = alpha;
        control->GetBackground()->SetColor(color);
    }
}

void SetAmount(UIControl* column, int amount)
{
    if (auto* value = column ? column->FindByName<UIStaticText>("Value", false) : nullptr)
    {
        value->SetText(StringFormat(L"%(value)", "value:C", amount));
        value->SetTextColor(amount < 0 ? kNegativeColor : kAmountColor);
    }
}

StatsData* Stats(HangarContext* context)
{
    AccountRepository* repository = context ? context->GetAccountRepository() : nullptr;
    return repository ? repository->GetStatsData() : nullptr;
}
} // namespace

UIDetailsRewardPageController::UIDetailsRewardPageController(UIControl* control, HangarContext* context)
    : UIDetailsPageController(control, context)
{
}

UIDetailsRewardPageController::~UIDetailsRewardPageController()
{
    // Unsubscribed before the list goes, so that no account event asks for a fitting in between.
    subscriptions.Clear();
    list.Reset();
}

bool UIDetailsRewardPageController::IsPremiumBattle() const
{
    return battleResultData && battleResultData->personal.isPremium;
}

void UIDetailsRewardPageController::Init()
{
    UIControl* content = Child(control.Get(), "Content");
    auto* scroll = dynamic_cast<UIScrollView*>(Child(content, "UIScrollView"));
    UIControl* container = scroll ? scroll->GetContainer() : nullptr;
    list = RefPtr(dynamic_cast<UIBox*>(Child(container, "List")));
    if (!list)
    {
        // A layout without the list still counts as initialised; it gets no rows, no banner and no
        // subscription.
        isInitialized = true;
        return;
    }
    // Hidden rows take no room, so the rows below them move up.
    list->SetLayoutVisibleOnly(true);
    if (auto* bar = dynamic_cast<UIScrollBar*>(Child(content, "VerticalScrollbar")))
    {
        bar->SetDelegate(scroll);
    }
    UIControl* header = Child(list.Get(), "Header");
    const bool premium = IsPremiumBattle();
    SetBackgroundAlpha(Child(header, "WithoutPrem"), premium ? kOtherAccountTypeAlpha : 1.0f);
    SetBackgroundAlpha(Child(header, "WithPrem"), premium ? 1.0f : kOtherAccountTypeAlpha);

    // Before the fitting, which needs the room that the banner takes.
    InitPremiumBanner();
    InitContent();

    // The rows as they were drawn, which each fitting starts from.
    rows.clear();
    for (const RefPtr<UIControl>& child : list->GetChildren())
    {
        // A group hands in the rows inside its box, any other child of the list stands for itself.
        // The group's own height is not noted, as it follows from its rows.
        auto* box = dynamic_cast<UIBox*>(Child(child.Get(), "VerticalBox"));
        for (const RefPtr<UIControl>& row : box ? box->GetChildren() : UIControl::Children{child})
        {
            // Noted once, before the first fitting changes the heights. If a later fitting started
            // from the grown rows, growth would add up: 40 would become 60 and then 90.
            rows.push_back({row.Get(), row->GetSize().y});
        }
    }
    FitToPanel();

    if (StatsData* stats = Stats(hangarContext.Get()))
    {
        subscriptions.Add(stats, STATS_EVENT_ACCOUNT_ATTRS,
                          Message(this, &UIDetailsRewardPageController::OnAccountTypeUpdated));
    }
    isInitialized = true;
}

void UIDetailsRewardPageController::FitToPanel()
{
    UIControl* content = Child(control.Get(), "Content");
    auto* scroll = dynamic_cast<UIScrollView*>(Child(content, "UIScrollView"));
    if (!list || !scroll)
    {
        return;
    }
    const auto layOut = [this, scroll](float growth) {
        const float width = std::floor(scroll->GetSize().x);
        for (const auto& [row, height] : rows)
        {
            // Rounded down to whole units, so the grown rows together never exceed the height
            // aimed at: 41 grown by 1.2 gives 49.
            row->SetSize(Vector2(width, std::floor(height * growth)));
        }
        for (const RefPtr<UIControl>& child : list->GetChildren())
        {
            if (auto* box = dynamic_cast<UIBox*>(Child(child.Get(), "VerticalBox")))
            {
                // Inner boxes come before the list: each group takes the new height of its box,
                // and the list then stacks the groups by those heights.
                box->Invalidate();
                box->SetPosition(box->GetPivotPoint());
                child->SetSize(Vector2(width, box->GetSize().y));
            }
        }
        list->SetSize(Vector2(width, 0));
        list->Invalidate();
        list->SetPosition(list->GetPivotPoint());
    };
    // The whole panel first, as the banner leaves it.
    content->SetAnchorDistance(UIControl::Anchor::Bottom, bannerRoom);
    // Measured only after the bottom anchor is reset. An earlier fitting may have raised it by the
    // spare height, and the panel would then seem smaller than it can be.
    const float room = scroll->GetSize().y;
    layOut(1.0f);
    const float drawn = list->GetSize().y;
    if (drawn > 0 && drawn < room)
    {
        // With room for 600, a table of 500 grows by 1.2 and fills the panel. One of 300 would
        // need 2, is held to 1.5 and ends at 450. The test above keeps an empty table from being
        // divided by.
        layOut(std::min(room / drawn, kMostRowGrowth));
    }
    // A table that is still shorter than its panel has the panel end below it.
    const float spare = std::max(room - list->GetSize().y, 0.0f);
    // In the second case 150 are left over and are added to the banner's room, so the panel's
    // lower edge moves up to the table. A table taller than the room has a spare of 0.
    content->SetAnchorDistance(UIControl::Anchor::Bottom, bannerRoom + std::floor(spare));
    // The scroll view has to learn the new height of the list before it goes back to the top.
    scroll->RecalculateContentSize();
    scroll->ScrollToTop();
}

void UIDetailsRewardPageController::InitPremiumBanner()
{
    const StatsData* stats = Stats(hangarContext.Get());
    if (!stats)
    {
        return;
    }
    UIControl* content = Child(control.Get(), "Content");
    UIControl* banner = Child(control.Get(), "Banner");
    if (!content || !banner)
    {
        return;
    }
    const bool premium = stats->IsPremiumAccount();
    const HangarTutorial* tutorial = hangarContext->GetHangarTutorial();
    // Asks for the account's present state, not for that of the battle: a player who bought
    // premium since then sees no banner.
    banner->SetVisible(!premium && !(tutorial && tutorial->IsTutorialActive()));
    // The list ends above the banner's place whenever the account has no premium, also while the tutorial hides it.
    bannerRoom = premium ? 0.0f : banner->GetSize().y;
    content->SetAnchorDistance(UIControl::Anchor::Bottom, bannerRoom);
    if (UIControl* button = banner->FindByName("BuyPremiumButton", false))
    {
        // This runs again on each account change; without the removal a single tap would open the
        // shop several times.
        button->RemoveAllEvents();
        button->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE,
                         Message(this, &UIDetailsRewardPageController::OnBuyPremiumPressed));
    }
}

UIControl* UIDetailsRewardPageController::Row(const char* name) const
{
    return Child(list.Get(), name);
}

bool UIDetailsRewardPageController::FillGroup(const char* group, const std::function<void(UIControl* box)>& fill) const
{
    UIControl* found = Row(group);
    auto* box = dynamic_cast<UIBox*>(Child(found, "VerticalBox"));
    if (!box)
    {
        return false;
    }
    // Must be set before the box is laid out below, or rows hidden by the fill would still add to
    // its height.
    box->SetLayoutVisibleOnly(true);
    fill(box);
    box->Invalidate();
    box->SetPosition(box->GetPivotPoint());
    // The group takes the size of its box, so the height tested next is that of the visible rows
    // alone.
    found->SetSize(box->GetSize());
    return std::fabs(found->GetSize().y) >= kEmptyGroupHeight;
}

void UIDetailsRewardPageController::SetValue(UIControl* row, int withoutPremium, int withPremium,
                                             bool hideWhenZero) const
{
    if (!row)
    {
        return;
    }
    // One amount other than 0 is enough to keep the row, so 0 and 150 are both shown.
    if (hideWhenZero && withoutPremium == 0 && withPremium == 0)
    {
        row->SetVisible(false);
        return;
    }
    // Brings back a row that the layout or an earlier call had hidden.
    row->SetVisible(true);
    UIControl* without = row->FindByName("WithoutPrem");
    UIControl* with = row->FindByName("WithPrem");
    SetAmount(without, withoutPremium);
    SetAmount(with, withPremium);
    const bool premium = IsPremiumBattle();
    SetBackgroundAlpha(without, premium ? kOtherAccountTypeAlpha : 1.0f);
    SetBackgroundAlpha(with, premium ? 1.0f : kOtherAccountTypeAlpha);
}

void UIDetailsRewardPageController::SetValue(UIControl* row, int value, bool hideWhenZero) const
{
    SetValue(row, value, value, hideWhenZero);
}

void UIDetailsRewardPageController::OnBuyPremiumPressed(BaseObject*, void*, void*)
{
    UIBattleResultsHelpers::OpenPremiumShop(hangarContext.Get());
}

void UIDetailsRewardPageController::OnAccountTypeUpdated(BaseObject*, void*, void*)
{
    // The banner comes first, because it sets the room that the fitting subtracts from the panel.
    InitPremiumBanner();
    FitToPanel();
}
