#pragma once

#include "Classes/Common/Items/Price.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/UI/Controls/UIButton.h"

#include <vector>

class HangarContext;
class UIInventoryEquipmentInfo;

/// What every tab of the inventory shares: the content area it builds in, and the footer below it with the price
/// of the player's choice, the filling bar and the apply button. A request checks the money first, and the screen
/// covers itself while the request runs.
class UIInventoryControllerBase : public Pelma::BaseObject
{
public:
    static const Pelma::Color PAY_COLOR_GOLD;
    static const Pelma::Color PAY_COLOR_CREDITS;
    static const Pelma::Color GET_COLOR;

    UIInventoryControllerBase(Pelma::UIControl* content, Pelma::UIControl* footer, HangarContext* context);

    virtual void Refresh();
    virtual void RefreshPrices() { Refresh(); }
    virtual void RefreshContent();
    virtual void RefreshFooter();
    /// Refreshes, and then selects the row's slot and item again.
    virtual void RefreshPricesForEquipment(UIInventoryEquipmentInfo* info);
    /// Positive amounts are paid, negative ones paid back. With `setButtonFrame` the apply button tells which.
    virtual void SetFooterPriceValue(const Price& price, bool setButtonFrame);
    virtual void SetFooterDiscountValue(float discount);
    /// Shows what is missing when the account cannot pay the footer's price.
    virtual bool CheckCurrentPrice();
    virtual void SetFooterButtonDisabled(bool disabled);
    virtual void SetFooterButtonText(const std::wstring& text);
    virtual void SetFooterFilling(const std::wstring& text, const std::vector<Pelma::Color>& colours,
                                  const std::vector<float>& fractions);
    virtual void StartServerRequest();
    virtual void CompleteServerRequest();
    virtual void ShowNotEnoughMoneyDialog(const Price& price);

    const Price& GetCurrentPrice() const { return currentPrice; }

protected:
    ~UIInventoryControllerBase() override;

    Pelma::RefPtr<Pelma::UIControl> content;
    Pelma::RefPtr<Pelma::UIControl> footer;
    Pelma::RefPtr<Pelma::UIControl> pricePanel;
    Pelma::RefPtr<Pelma::UIControl> fillingPanel;
    Pelma::RefPtr<Pelma::UIButton> applyButton;
    Price currentPrice;
    Pelma::RefPtr<HangarContext> context;
};
