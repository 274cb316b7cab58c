/*
 * Runs the footer that the inventory tabs share and passes their requests on to the inventory
 * screen as events. A refresh empties the content and takes the price and filling panels out of
 * the footer; the setters put a panel back once it has something to show. The last price given to
 * SetFooterPriceValue is kept in currentPrice, and CheckCurrentPrice judges that one before a
 * request. Positive amounts are what the player pays, negative ones what the player gets.
 */
#include "Classes/Hangar/Inventory/UIInventoryControllerBase.h"

#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Inventory/InventoryScreenEvents.h"
#include "Classes/Hangar/Inventory/UIInventoryEquipmentInfo.h"
#include "Classes/ScreenId.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Labels/UIDiscountLabel.h"
#include "Classes/UICommon/UIFormatter/ArabicLayout.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Screens/UIScreen.h"
#include "Engine/UI/Screens/UIScreenManager.h"

#include <cstdlib>

using namespace Pelma;

const Color UIInventoryControllerBase::PAY_COLOR_GOLD(1.0f, 0.82f, 0.0f, 1.0f);
const Color UIInventoryControllerBase::PAY_COLOR_CREDITS(1.0f, 1.0f, 1.0f, 1.0f);
const Color UIInventoryControllerBase::GET_COLOR(0.7f, 1.0f, 0.7f, 1.0f);

namespace
{
constexpr int kFramePay = 2;
constexpr int kFrameGet = 1;
constexpr float kSecondRowY = 34;
// Leaves the disabled state out, so changing between the pay and get frames does not touch the
// look of a disabled button.
constexpr int kEnabledStates = UIControl::STATE_ALL & ~UIControl::STATE_DISABLED;

bool IsAmount(int32_t amount)
{
    // A zero amount and an unset one both count as no amount.
    return amount != 0 && IsSet(amount);
}

UIControl* InventoryScreenControl()
{
    return UIScreenManager::Instance()->GetScreen(SCREEN_INVENTORY);
}

/// Shows one row of the price panel; false when the currency has nothing to say.
bool ShowRow(UIControl* row, int32_t amount, const Color& payColour)
{
    if (!IsAmount(amount))
    {
        row->SetVisible(false);
        return false;
    }
    row->SetVisible(true);
    // The sign shown is the player's side of the deal: an amount of 500 reads "-500" in the pay
    // colour, and -500 reads "+500" in GET_COLOR.
    const bool pay = amount > 0;
    auto* text = ControlBinder(row).Get<UIStaticText>("text");
    text->SetTextColor(pay ? payColour : UIInventoryControllerBase::GET_COLOR);
    text->SetText((pay ? L"-" : L"+") + ConversionUtils::CurrencyFormat(std::abs(amount)));
    return true;
}
} // namespace

UIInventoryControllerBase::UIInventoryControllerBase(UIControl* content, UIControl* footer, HangarContext* context)
    : content(content)
    , footer(footer)
    , context(context)
{
    const ControlBinder ui(footer);
    pricePanel = ui.Get("price");
    fillingPanel = ui.Get("filling");
    applyButton = ui.Get<UIButton>("applyBtn");
    const ControlBinder price(pricePanel.Get());
    ReverseControlChildrenForArabic(price.Get("gold"));
    ReverseControlChildrenForArabic(price.Get("credits"));
    ReverseControlChildrenForArabic(price.Get("credits/note"));
}

UIInventoryControllerBase::~UIInventoryControllerBase() = default;

void UIInventoryControllerBase::Refresh()
{
    // The content goes first because a derived footer refresh may select a slot in it, as the
    // fitting controllers do.
    RefreshContent();
    RefreshFooter();
}

void UIInventoryControllerBase::RefreshContent()
{
    content->RemoveAllControls();
}

void UIInventoryControllerBase::RefreshFooter()
{
    // Only the parent lets go of the panels here; the members still hold them, so the setters can
    // add the same controls again. Overrides call this before they set up their own footer, or the
    // reset would wipe their price.
    currentPrice = Price::None;
    pricePanel->RemoveFromParent();
    fillingPanel->RemoveFromParent();
}

void UIInventoryControllerBase::RefreshPricesForEquipment(UIInventoryEquipmentInfo* info)
{
    // Both indices are read before Refresh, which may move the selection. The slot is selected
    // first and the item after it, since choosing a slot can choose an item of its own.
    const int slot = info->selectedSlotIndex;
    const int item = info->selectedPurchaseIndex;
    Refresh();
    info->SelectSlotAtIndex(slot, true);
    info->SelectPurchaseAtIndex(item, true);
}

void UIInventoryControllerBase::SetFooterPriceValue(const Price& price, bool setButtonFrame)
{
    // Stored before the early return below, so that a price with nothing to show still replaces
    // the previous one for CheckCurrentPrice.
    currentPrice = price;
    applyButton->SetStateFrame(kEnabledStates, kFramePay);
    if (!IsAmount(price.gold) && !IsAmount(price.credits))
    {
        pricePanel->RemoveFromParent();
        return;
    }
    const ControlBinder panel(pricePanel.Get());
    UIControl* goldRow = panel.Get("gold");
    UIControl* creditsRow = panel.Get("credits");
    const bool goldShown = ShowRow(goldRow, price.gold, PAY_COLOR_GOLD);
    if (goldShown)
    {
        ControlBinder(goldRow).SetText("note",
                                       LocalizedString(price.gold > 0 ? "INVENTORY_TO_PAY" : "INVENTORY_TO_GET"));
    }
    const bool creditsShown = ShowRow(creditsRow, price.credits, PAY_COLOR_CREDITS);
    if (creditsShown)
    {
        // One note serves both rows when they go the same way.
        const bool sameWay = goldShown && (price.gold > 0) == (price.credits > 0);
        // With 10 gold and 500 credits to pay, the gold row's note speaks for both and this one is
        // emptied. With 10 gold to pay and 500 credits to get, each row has its own note.
        ControlBinder(creditsRow)
            .SetText("note/label", sameWay
                                       ? std::wstring()
                                       : LocalizedString(price.credits > 0 ? "INVENTORY_TO_PAY" : "INVENTORY_TO_GET"));
    }
    // A lone row moves to the top, whichever currency it is. Both positions are set again on each
    // call because an earlier price may have moved the rows.
    if (goldShown && creditsShown)
    {
        goldRow->SetPosition({0, 0});
        creditsRow->SetPosition({0, kSecondRowY});
    }
    else
    {
        (goldShown ? goldRow : creditsRow)->SetPosition({0, 0});
    }
    if (setButtonFrame)
    {
        // Paying wins in a mixed price: 10 gold to pay and 500 credits to get still give the pay
        // frame.
        const bool pays = (goldShown && price.gold > 0) || (creditsShown && price.credits > 0);
        applyButton->SetStateFrame(kEnabledStates, pays ? kFramePay : kFrameGet);
    }
    // The panel may still be in the footer from the last price, and is then not added a second
    // time.
    if (!pricePanel->GetParent())
    {
        footer->AddControl(pricePanel.Get());
    }
}

void UIInventoryControllerBase::SetFooterDiscountValue(float discount)
{
    ControlBinder(pricePanel.Get()).Get<UIDiscountLabel>("discount")->SetValue(discount);
}

bool UIInventoryControllerBase::CheckCurrentPrice()
{
    // Tests the price last set in the footer, so the footer must be up to date before a request
    // relies on the answer.
    if (GameplayUtils::MayAffordPrice(currentPrice))
    {
        return true;
    }
    ShowNotEnoughMoneyDialog(currentPrice);
    return false;
}

void UIInventoryControllerBase::SetFooterButtonDisabled(bool disabled)
{
    applyButton->SetDisabled(disabled, true);
}

void UIInventoryControllerBase::SetFooterButtonText(const std::wstring& text)
{
    applyButton->SetStateText(UIControl::STATE_ALL, text);
}

void UIInventoryControllerBase::SetFooterFilling(const std::wstring& text, const std::vector<Color>& colours,
                                                 const std::vector<float>& fractions)
{
    const ControlBinder panel(fillingPanel.Get());
    panel.SetText("label", text);
    panel.Get<UIInventoryFillingPanel>("bar")->SetColors(colours, fractions);
    if (!fillingPanel->GetParent())
    {
        footer->AddControl(fillingPanel.Get());
    }
}

void UIInventoryControllerBase::StartServerRequest()
{
    // Without an inventory screen the event is dropped. Each start needs its
    // CompleteServerRequest, which sends the matching event.
    if (UIControl* screen = InventoryScreenControl())
    {
        screen->PerformEvent(SERVER_REQUEST_STARTED);
    }
}

void UIInventoryControllerBase::CompleteServerRequest()
{
    if (UIControl* screen = InventoryScreenControl())
    {
        screen->PerformEvent(SERVER_REQUEST_COMPLETED);
    }
}

void UIInventoryControllerBase::ShowNotEnoughMoneyDialog(const Price& price)
{
    if (UIControl* screen = InventoryScreenControl())
    {
        // The event carries a pointer to this local copy, so a handler must not keep it beyond the
        // call.
        Price shown = price;
        screen->PerformEventWithData(NOT_ENOUGH_MONEY, &shown);
    }
}
