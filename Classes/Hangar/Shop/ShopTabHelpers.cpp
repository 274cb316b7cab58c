/*
 * Shared arithmetic, label layout and keyboard sliding for panels that trade gold, together with
 * the guard that stops a spinner at the balance. The free functions keep no state of their own:
 * they read the current account or work on the controls passed in. BalanceGuard remembers one flag
 * across a gesture, so Start has to run before the first Hold or MayPass of that gesture.
 */
#include "Classes/Hangar/Shop/ShopTabHelpers.h"

#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Labels/UIDiscountLabel.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Engine/UI/Controls/UIStaticText.h"

#include <algorithm>
#include <limits>

using namespace Pelma;

namespace
{
constexpr float kSlideSeconds = 0.3f;
} // namespace

AccountRepository* ShopTabHelpers::Account()
{
    return AccountSingleton::Instance()->GetAccountRepository();
}

int ShopTabHelpers::GoldBalance()
{
    const AccountRepository* account = Account();
    return account ? account->GetStatsData()->GetGold() : 0;
}

// Callers compute in 64 bits and narrow here: 3,000,000,000 becomes 2,147,483,647 instead of
// wrapping to a negative amount.
int ShopTabHelpers::Saturate(std::int64_t number)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}

void ShopTabHelpers::AlignBesideDiscount(UIControl* footer, const char* labelName)
{
    const ControlBinder ui(footer);
    auto* discount = ui.Get<UIDiscountLabel>("discount");
    // With the discount 10 from the right edge and 60 wide, the label's right anchor is 70; with
    // the discount hidden it is 10.
    ui.Get(labelName)->SetAnchor(UIControl::Anchor::Right, discount->GetAnchorDistance(UIControl::Anchor::Right) +
                                                               (discount->GetVisible() ? discount->GetSize().x : 0.0f));
    footer->ApplyAlignSettingsForChildren();
}

void ShopTabHelpers::ShowExchangeBonus(UIControl* main, UIControl* footer, float bonus)
{
    for (UIControl* holder : {main, footer})
    {
        auto* discount = ControlBinder(holder).Get<UIDiscountLabel>("discount");
        discount->SetDisplayStyle(UIDiscountLabel::STYLE_PLUS);
        discount->SetValue(bonus);
    }
    // Comes last because the position depends on the discount's visibility and size once its value
    // is set.
    AlignBesideDiscount(footer, "willAchieveLabel");
}

void ShopTabHelpers::ShowGoldAfter(UIStaticText* text, int goldAfter, const Color& normalColor)
{
    text->SetText(ConversionUtils::CurrencyFormat(std::max(goldAfter, 0)));
    text->SetTextColor(goldAfter < 0 ? kShortColor : normalColor);
}

void ShopTabHelpers::SlideAboveKeyboard(UIControl* screen, const UIControl* field, const Rect& keyboard)
{
    Rect rect = field->GetRect(true);
    // Takes out the slide already in effect, so a repeated call finds the same target. A field at
    // 500 on a screen slid to -140 is seen at 360, and 360 + 140 gives 500 again.
    rect.y -= screen->GetPosition().y;
    const bool overlaps = rect.y + rect.dy >= keyboard.y && rect.y <= keyboard.y + keyboard.dy &&
                          rect.x < keyboard.x + keyboard.dx && keyboard.x < rect.x + rect.dx;
    if (overlaps)
    {
        screen->StopAnimations();
        // The target is a position, not a step: a field from 500 to 540 over a keyboard that
        // starts at 400 sends the screen to -140.
        screen->PositionAnimation({0, -(rect.y + rect.dy - keyboard.y)}, kSlideSeconds);
    }
}

void ShopTabHelpers::SlideBack(UIControl* screen)
{
    screen->StopAnimations();
    screen->PositionAnimation({0, 0}, kSlideSeconds);
}

// Asking also changes the guard: a cost below the balance shuts it for the rest of the gesture,
// while a cost equal to the balance leaves it as it was.
bool ShopTabHelpers::BalanceGuard::MayPass(int cost, int balance)
{
    if (cost < balance)
    {
        open = false;
    }
    return open;
}

int ShopTabHelpers::BalanceGuard::Hold(int candidate, int balance, bool typed)
{
    // Typed input skips MayPass and so never shuts the guard. For a spinner with a balance of 100
    // that started at 150, 120 passes, 90 shuts the guard, and a later 110 is held at 100.
    if (typed || MayPass(candidate, balance))
    {
        return std::max(candidate, 0);
    }
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    return std::clamp(candidate, 0, std::max(balance, 0));
}
