#include "Classes/Hangar/Shop/BuyPremiumTab.h"

#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Notifications/UIHangarNotificationSystem.h"
#include "Classes/Hangar/Shop/ShopItemCell.h"
#include "Classes/Hangar/Shop/ShopScreen.h"
#include "Classes/Hangar/Shop/ShopTabHelpers.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Commands/CommandResponse.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/NQ/Account/Stats/StatsRequester.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Labels/UIDiscountLabel.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/UI/Controls/UIList.h"
#include "Engine/UI/Controls/UIScrollBar.h"
#include "Engine/UI/Controls/UIStaticText.h"

#include <cmath>

using namespace Pelma;
using namespace ShopTabHelpers;

namespace
{
constexpr char kCellIdentifier[] = "PremiumCell";
constexpr float kErrorRefreshSeconds = 60;
constexpr float kDayMarginSeconds = 30;
constexpr float kSecondsPerDay = 86400;
const std::vector<ShopPrices::PremiumCost>* Packages()
{
    const AccountRepository* account = Account();
    return account ? &account->GetShopData()->premiumCosts : nullptr;
}
} // namespace

BuyPremiumTab::BuyPremiumTab(ShopScreen* screen, UIControl* content)
    : content(content)
    , screen(screen)
{
    const ControlBinder ui(content);
    premiumPriceText = ui.Get<UIStaticText>("premiumPriceText");
    normalColor = premiumPriceText->GetTextColor();
    buyButton = ui.Get<UIButton>("buyButton");
    buyButton->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &BuyPremiumTab::OnButtonPressed});
    buyButton->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_OK));

    if (AccountRepository* account = Account())
    {
        subscriptions.Add(account->GetShopData(), SHOP_EVENT_SYNCED, {this, &BuyPremiumTab::OnShopSynced});
        subscriptions.Add(account->GetStatsData(), STATS_EVENT_MONEY, {this, &BuyPremiumTab::OnMoneyUpdated});
    }

    const auto holder = MakeRef<UIControl>();
    cellPrototype = ControlBinder::Load(holder.Get(), "ShopItemCell.yaml").Get<ShopItemCell>("cell");

    packages = ui.Get<UIList>("packages");
    ui.Get<UIScrollBar>("scrollbar")->SetDelegate(packages.Get());
    packages->SetDelegate(this);

    SelectPremiumPackage(-1);
    packages->Refresh();
    SelectPremiumPackage(0);
    UpdateBuyButtonTextAndError();
}

BuyPremiumTab::~BuyPremiumTab()
{
    buyButton->RemoveAllEvents();
    packages->SetDelegate(nullptr);
    subscriptions.Clear();
    timer.Stop();
}

int BuyPremiumTab::DaysLeft(double expiryTime, double now)
{
    const auto left = static_cast<float>(expiryTime - now);
    return static_cast<int>(std::ceil((left - kDayMarginSeconds) / kSecondsPerDay));
}

void BuyPremiumTab::SelectPremiumPackage(int index)
{
    const auto* list = Packages();
    const int count = list ? static_cast<int>(list->size()) : 0;
    selectedPackage = index >= 0 && index < count ? index : -1;
    if (selectedPackage >= 0)
    {
        const ShopPrices::PremiumCost& package = (*list)[selectedPackage];
        const int gold = Account()->GetStatsData()->GetGold();
        premiumPriceText->SetText(ConversionUtils::CurrencyFormat(package.cost));
        premiumPriceText->SetTextColor(gold < package.cost ? kShortColor : normalColor);

        UIControl* footer = ControlBinder(content.Get()).Get("footerContainer");
        ControlBinder(footer)
            .Get<UIDiscountLabel>("discount")
            ->SetValue(Account()->GetShopData()->GetPremiumDiscount(package.days));
        AlignBesideDiscount(footer, "label");
    }
    buyButton->SetDisabled(selectedPackage < 0);
    for (UIListCell* cell : packages->GetVisibleCells())
    {
        ControlBinder(cell).Get<ShopItemCell>("cell")->SetIsSelected(cell->GetTag() == selectedPackage);
    }
}

int BuyPremiumTab::ElementsCount(UIList*)
{
    const auto* list = Packages();
    return list ? static_cast<int>(list->size()) : 0;
}

int BuyPremiumTab::CellWidth(UIList*, int)
{
    return static_cast<int>(cellPrototype->GetSize().x);
}

int BuyPremiumTab::CellHeight(UIList*, int)
{
    return static_cast<int>(cellPrototype->GetSize().y);
}

RefPtr<UIListCell> BuyPremiumTab::CellAtIndex(UIList* list, int index)
{
    RefPtr<UIListCell> cell = list->GetReusableCell(kCellIdentifier);
    if (!cell)
    {
        cell = MakeRef<UIListCell>(Rect({}, cellPrototype->GetSize()), kCellIdentifier);
        const RefPtr<UIControl> shown = cellPrototype->Clone();
        shown->SetInputEnabled(false);
        cell->AddControl(shown);
        cell->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_CHOOSE));
    }
    const auto* packageList = Packages();
    if (!packageList || index < 0 || index >= static_cast<int>(packageList->size()))
    {
        return cell;
    }
    const ShopPrices::PremiumCost& package = (*packageList)[index];
    cell->SetTag(index);
    auto* shown = ControlBinder(cell.Get()).Get<ShopItemCell>("cell");
    shown->SetDescription(LocalizedString(Format("SHOP_%i_DAYS", package.days)));
    shown->SetPrice(ConversionUtils::CurrencyFormat(package.cost));
    shown->SetIsSelected(index == selectedPackage);
    shown->SetDiscount(Account()->GetShopData()->GetPremiumDiscount(package.days));
    shown->SetExpireTime(false, 0);
    shown->SetSpecialOffer(false);
    cell->SetName(Format("PremiumCell_%d", package.days));
    const FilePath picture(Format("~res:/Gfx/UI/ShopScreen/ImagePremium%i.psd", package.days));
    if (Sprite::Exists(picture))
    {
        if (const RefPtr<Sprite> sprite = Sprite::Create(picture))
        {
            shown->SetImage(sprite.Get(), 0);
        }
    }
    return cell;
}

void BuyPremiumTab::OnCellSelected(UIList*, UIListCell* cell)
{
    SelectPremiumPackage(cell->GetTag());
}

void BuyPremiumTab::OnShopSynced()
{
    SelectPremiumPackage(selectedPackage);
    packages->Refresh();
}

void BuyPremiumTab::UpdateBuyButtonTextAndError()
{
    UpdateTooMuchPremiumError();
    const AccountRepository* account = Account();
    const bool premium = account && account->GetStatsData()->IsPremiumAccount();
    buyButton->SetStateText(UIControl::STATE_ALL, LocalizedString(premium ? "SHOP_PROLONG" : "SHOP_BUY"));
}

void BuyPremiumTab::UpdateTooMuchPremiumError()
{
    const AccountRepository* account = Account();
    const StatsData* stats = account ? account->GetStatsData() : nullptr;
    const int days =
        stats ? DaysLeft(stats->GetPremiumExpiryTime(), AccountSingleton::Instance()->GetServerUTCTime()) : 0;
    const ControlBinder ui(content.Get());
    if (stats && stats->IsPremiumAccount() && days > kMostDays)
    {
        SelectPremiumPackage(-1);
        ui.SetVisible("main", false);
        ui.SetVisible("tooMuchPremiumError", true);
        const auto inDays = [](int count) { return Format(LocalizedPlural("SHOP_DAYS", count), count); };
        ui.SetText("tooMuchPremiumError", Format(std::wstring_view(LocalizedString("SHOP_TOO_MUCH_PREMIUM")),
                                                 inDays(days), inDays(days - kMostDays)));
        timer.Start(kErrorRefreshSeconds, true);
    }
    else
    {
        ui.SetVisible("main", true);
        ui.SetVisible("tooMuchPremiumError", false);
        timer.Stop();
    }
}

void BuyPremiumTab::OnTimer(Timer*)
{
    UpdateTooMuchPremiumError();
}

void BuyPremiumTab::OnButtonPressed(BaseObject*)
{
    const auto* list = Packages();
    if (!list || selectedPackage < 0 || selectedPackage >= static_cast<int>(list->size()))
    {
        return;
    }
    const ShopPrices::PremiumCost package = (*list)[selectedPackage];
    if (package.cost > Account()->GetStatsData()->GetGold())
    {
        screen->ShowNotEnoughGoldDialog(0);
        return;
    }
    screen->StartProgress();
    Account()->GetStatsRequester()->UpgradeToPremium(package.days,
                                                     {this, &BuyPremiumTab::OnRequestCompleted, package.days});
}

void BuyPremiumTab::OnRequestCompleted(int days, const CommandResponse* response)
{
    screen->EndProgress();
    SelectPremiumPackage(-1);
    UpdateBuyButtonTextAndError();
    HangarContext* hangar = AccountSingleton::Instance()->GetHangarContext();
    if (response->result == AccountResults::RES_SUCCESS && hangar)
    {
        hangar->GetNotificationSystem()->PushPremiumAccountNotification(days);
    }
}
