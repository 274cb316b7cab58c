/*
 * Sells hangar slots in packs, showing a button for each pack the shop offers, keeping one
 * selected and buying it after a confirmation. The selection is held as an index, and the pack is
 * looked up in the shop data at each step, so prices come from the data as it stands then. Loading
 * wires the buttons, and each appearance fills in the prices and selects the first pack. The
 * purchase button opens a dialog, its confirmation checks the money and sends the request, and a
 * successful reply logs the purchase and leaves the screen.
 */
#include "Classes/Hangar/SlotPurchase/SlotPurchaseScreen.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Shop/ShopTabHelpers.h"
#include "Classes/Hangar/UINotEnoughMoneyDialog.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Commands/CommandResponse.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/NQ/Account/Stats/StatsRequester.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Labels/UIDiscountLabel.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;

namespace
{
/// By pack index, which is also each button's tag.
constexpr const char* kPackButtons[SlotPurchaseScreen::PACK_COUNT] = {"buy1slotButton", "buy5slotsButton",
                                                                      "buy10slotsButton"};
// Must keep the order of kPackButtons, since UpdatePrices uses one index for both. Each container
// holds a child named "price".
constexpr const char* kPriceContainers[SlotPurchaseScreen::PACK_COUNT] = {"priceFor1slot", "priceFor5slot",
                                                                          "priceFor10slot"};
} // namespace

SlotPurchaseScreen::SlotPurchaseScreen() = default;

SlotPurchaseScreen::~SlotPurchaseScreen() = default;

UIControl* SlotPurchaseScreen::LoadUIAndFindHeader()
{
    return ControlBinder::Load(this, "SlotPurchase.yaml").Get("header");
}

void SlotPurchaseScreen::LoadResources()
{
    LobbyBaseScreen::LoadResources();
    const ControlBinder ui(this);
    subscriptions.Add(GetHangarContext()->GetAccountRepository()->GetShopData(), SHOP_EVENT_SYNCED,
                      {this, &SlotPurchaseScreen::OnShopDataChanged});
    for (const char* name : kPackButtons)
    {
        ui.Get(name)->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &SlotPurchaseScreen::OnBuySlotButtonPressed});
    }
    UIControl* purchase = ui.Get("purchaseButton");
    purchase->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &SlotPurchaseScreen::OnPurchaseButtonPressed});
    purchase->AddEvent(EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_OK));
    priceAmount = ui.Get<UIStaticText>("priceAmount");
    RefreshHeader();
}

void SlotPurchaseScreen::UnloadResources()
{
    // The screen's own subscription and control reference are dropped before the base class
    // unloads.
    subscriptions.Clear();
    priceAmount.Reset();
    LobbyBaseScreen::UnloadResources();
}

void SlotPurchaseScreen::WillAppear()
{
    LobbyBaseScreen::WillAppear();
    UpdatePrices();
    // With no sender the handler falls back to pack 0. The index passed here is not read.
    OnBuySlotButtonPressed(nullptr, ToMessageData(0), nullptr);
}

// Null for an index the shop has no pack for: with two packs on sale, 0 and 1 give a pack, while
// -1 and 2 give null. The result points into the shop's vector, so look it up again rather than
// keep it.
const ShopPrices::SlotBatch* SlotPurchaseScreen::Pack(int index) const
{
    const HangarContext* context = GetHangarContext();
    const std::vector<ShopPrices::SlotBatch>& packs = context->GetAccountRepository()->GetShopData()->slotsPrices;
    return index >= 0 && static_cast<size_t>(index) < packs.size() ? &packs[index] : nullptr;
}

void SlotPurchaseScreen::UpdatePrices()
{
    const ControlBinder ui(this);
    const ShopData& shop = *GetHangarContext()->GetAccountRepository()->GetShopData();
    for (int i = 0; i < PACK_COUNT; ++i)
    {
        const ShopPrices::SlotBatch* pack = Pack(i);
        // A shop with fewer packs than buttons hides the surplus ones.
        ui.Get(kPackButtons[i])->SetVisible(pack != nullptr);
        if (pack)
        {
            ui.SetText(Format("%s/price", kPriceContainers[i]), ConversionUtils::CurrencyFormat(pack->price));
            // The search starts at the button because the footer has a "discount" label too. The
            // discount goes by the number of slots, not by the index.
            ControlBinder(ui.Get(kPackButtons[i]))
                .Get<UIDiscountLabel>("discount")
                ->SetValue(shop.GetSlotPackDiscount(pack->slots));
        }
    }
}

void SlotPurchaseScreen::OnBuySlotButtonPressed(BaseObject* sender, void* /*index*/, void* event)
{
    // The tag is the index, so that the layout decides which button is which pack.
    const auto* button = dynamic_cast<UIControl*>(sender);
    selectedPack = button ? button->GetTag() : 0;
    const ShopPrices::SlotBatch* pack = Pack(selectedPack);
    if (!pack)
    {
        return;
    }
    priceAmount->SetText(ConversionUtils::CurrencyFormat(pack->price));

    UIControl* footer = ControlBinder(this).Get("footer");
    ControlBinder(footer)
        .Get<UIDiscountLabel>("discount")
        ->SetValue(GetHangarContext()->GetAccountRepository()->GetShopData()->GetSlotPackDiscount(pack->slots));
    ShopTabHelpers::AlignBesideDiscount(footer, "label");

    SelectButtonWithIndex(selectedPack);
    UISounds::TriggerUserSound(SOUND_BUTTON_CHOOSE, static_cast<const UIEvent*>(event), true);
}

void SlotPurchaseScreen::SelectButtonWithIndex(int index)
{
    const ControlBinder ui(this);
    for (int i = 0; i < PACK_COUNT; ++i)
    {
        // One pass both marks the chosen button and clears the others.
        ControlBinder(ui.Get(kPackButtons[i])).SetVisible("selection", i == index);
    }
}

// Only asks; nothing is spent until OnPurchaseConfirmed runs.
void SlotPurchaseScreen::OnPurchaseButtonPressed()
{
    const ShopPrices::SlotBatch* pack = Pack(selectedPack);
    if (!pack)
    {
        return;
    }
    const auto dialog = MakeRef<PurchaseConfirmationDialog>(GetRect(), true);
    dialog->confirmationMessage = {this, &SlotPurchaseScreen::OnPurchaseConfirmed};
    dialog->SetConfirmationText(
        StringFormat(LocalizedString("SLOT_PURCHASE_CONFIRMATION"), "slots:C", pack->slots, "gold:C", pack->price));
    dialog->Show(this);
}

void SlotPurchaseScreen::OnPurchaseConfirmed()
{
    const ShopPrices::SlotBatch* pack = Pack(selectedPack);
    if (!pack)
    {
        return;
    }
    // Packs are priced in gold alone, so the first amount stays unset.
    const Price price(Unset::INT, pack->price);
    // When the money falls short, the dialog is shown with the price and no request is sent.
    if (!GameplayUtils::MayAffordPrice(price))
    {
        const auto dialog = MakeRef<UINotEnoughMoneyDialog>(GetRect());
        dialog->SetItemPrice(price);
        dialog->Show(this);
        return;
    }
    // The fade starts before the request, so that the stop in PurchaseSucceeded comes after it
    // however soon the reply arrives.
    ScreensFlow::Instance()->StartFading({});
    // The index travels with the callback, so the reply is matched to the pack that was ordered.
    GetHangarContext()->GetAccountRepository()->GetStatsRequester()->BuySlots(
        pack->slots, {this, &SlotPurchaseScreen::PurchaseSucceeded, selectedPack});
}

void SlotPurchaseScreen::PurchaseSucceeded(int pack, const CommandResponse* response)
{
    // Runs for refusals as well, so the fade is lifted before the result is examined.
    ScreensFlow::Instance()->StopFading();
    // A refusal leaves the player here, to try again or go back.
    const ShopPrices::SlotBatch* bought = Pack(pack);
    if (response->result < AccountResults::RES_SUCCESS || !bought)
    {
        return;
    }
    // The name carries the slot count, not the index: a pack of 5 is logged as "slot_5".
    AnalyticsBridge::Instance()->LogMonetization("slots", Format("slot_%d", bought->slots), bought->price, 0);
    SwitchToPreviousScreen();
}
