#pragma once

#include "Classes/Utils/ScopedSubscriptions.h"
#include "Classes/Utils/Timers/Timer.h"
#include "Classes/Utils/Timers/TimerListener.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/UI/Controls/UIListDelegate.h"

class ShopItemCell;
class ShopScreen;
struct CommandResponse;

namespace Pelma
{
class UIList;
class UIStaticText;
} // namespace Pelma

/// The shop's tab that sells days of premium time, in the packages of the shop's list. With a year's worth left, it
/// says how long until more can be bought instead.
class BuyPremiumTab final : public Pelma::BaseObject, public Pelma::UIListDelegate, public TimerListener
{
public:
    /// More than this many days left, and no more can be bought.
    static constexpr int kMostDays = 359;

    BuyPremiumTab(ShopScreen* screen, Pelma::UIControl* content);
    ~BuyPremiumTab() override;

    /// -1, or an index past the list, selects none.
    void SelectPremiumPackage(int index);
    int GetSelectedPackage() const { return selectedPackage; }
    void UpdateBuyButtonTextAndError();
    void UpdateTooMuchPremiumError();
    /// The whole days left, a margin of half a minute taken off first.
    static int DaysLeft(double expiryTime, double now);

    int ElementsCount(Pelma::UIList* list) override;
    Pelma::RefPtr<Pelma::UIListCell> CellAtIndex(Pelma::UIList* list, int index) override;
    int CellWidth(Pelma::UIList* list, int index) override;
    int CellHeight(Pelma::UIList* list, int index) override;
    void OnCellSelected(Pelma::UIList* list, Pelma::UIListCell* cell) override;

    void OnTimer(Timer* timer) override;

private:
    void OnButtonPressed(Pelma::BaseObject* sender);
    void OnShopSynced();
    void OnMoneyUpdated() { SelectPremiumPackage(selectedPackage); }
    void OnRequestCompleted(int days, const CommandResponse* response);

    int selectedPackage = -1;
    Pelma::RefPtr<Pelma::UIStaticText> premiumPriceText;
    Pelma::RefPtr<Pelma::UIButton> buyButton;
    Pelma::RefPtr<ShopItemCell> cellPrototype;
    Pelma::RefPtr<Pelma::UIList> packages;
    Pelma::Color normalColor = Pelma::Color::White;
    Pelma::RefPtr<Pelma::UIControl> content;
    ShopScreen* screen;
    Timer timer{this};
    ScopedSubscriptions subscriptions;
};
