#include "Classes/Hangar/Shop/ShopTabHelpers.h"

#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Labels/UIDiscountLabel.h"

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

int ShopTabHelpers::Saturate(std::int64_t number)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}

void ShopTabHelpers::AlignBesideDiscount(UIControl* footer, const char* labelName)
{
    const ControlBinder ui(footer);
    auto* discount = ui.Get<UIDiscountLabel>("discount");
    ui.Get(labelName)->SetAnchor(UIControl::Anchor::Right, discount->GetAnchorDistance(UIControl::Anchor::Right) +
                                                               (discount->GetVisible() ? discount->GetSize().x : 0.0f));
    footer->ApplyAlignSettingsForChildren();
}

void ShopTabHelpers::SlideAboveKeyboard(UIControl* screen, const UIControl* field, const Rect& keyboard)
{
    Rect rect = field->GetRect(true);
    rect.y -= screen->GetPosition().y;
    const bool overlaps = rect.y + rect.dy >= keyboard.y && rect.y <= keyboard.y + keyboard.dy &&
                          rect.x < keyboard.x + keyboard.dx && keyboard.x < rect.x + rect.dx;
    if (overlaps)
    {
        screen->StopAnimations();
        screen->PositionAnimation({0, -(rect.y + rect.dy - keyboard.y)}, kSlideSeconds);
    }
}

void ShopTabHelpers::SlideBack(UIControl* screen)
{
    screen->StopAnimations();
    screen->PositionAnimation({0, 0}, kSlideSeconds);
}
