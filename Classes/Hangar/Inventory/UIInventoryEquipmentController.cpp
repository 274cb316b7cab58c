/*
 * Lets the player buy or sell what goes into the three equipment slots or the three optional
 * device slots of the selected vehicle. The shared base holds one row control and acts as its
 * delegate: a chosen slot leads to a chosen item, and OnItemSelected turns that pair into an
 * offer, kept in offeredSlot and offeredItem and shown in the footer. An offeredItem equal to the
 * default descriptor means a sale. The apply button then acts on the offer: equipment is sent at
 * once, while devices ask for confirmation first.
 */
#include "Classes/Hangar/Inventory/UIInventoryEquipmentController.h"

#include "Classes/Common/Items/Equipment/Equipment.h"
#include "Classes/Common/Items/Equipment/OptionalDevice.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/Format/UITarvoFormat.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Commands/CommandResponse.h"
#include "Classes/NQ/Account/Inventory/InventoryRequester.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/NQ/Account/Shop/ShopRequester.h"
#include "Classes/ScreenId.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Dialogs/WarningDialog.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Screens/UIScreenManager.h"

#include <algorithm>

using namespace Pelma;

namespace
{
constexpr int kSlotCount = 3;
constexpr int kTutorialEquipment = 20;
constexpr int kTutorialDevice = 25;
constexpr char kInventoryDialogs[] = "~res:/UI/Screens/Hangar/Inventory/Dialogs.yaml";

RefPtr<UIInventoryEquipmentInfo> LoadRow(const Vector2& size)
{
    const auto holder = MakeRef<UIControl>();
    // The reference keeps the row alive when the temporary holder goes. The row is then taken out
    // of that holder so that it can be added to the content area.
    const RefPtr<UIInventoryEquipmentInfo> row(
        ControlBinder::Load(holder.Get(), "InventoryEquipmentInfo.yaml").Get<UIInventoryEquipmentInfo>("control"));
    row->RemoveFromParent();
    row->SetSize(size);
    return row;
}

UIControl* InventoryScreenControl()
{
    return UIScreenManager::Instance()->GetScreen(SCREEN_INVENTORY);
}

Rect ScreenRect()
{
    const UIControl* screen = InventoryScreenControl();
    // A control's position is that of its pivot point, so the pivot is subtracted to get the top
    // left corner. Without a screen the rectangle is a default one.
    return screen ? Rect(screen->GetPosition() - screen->GetPivotPoint(), screen->GetSize()) : Rect();
}
} // namespace

UIInventoryFittingController::UIInventoryFittingController(UIControl* content, UIControl* footer,
                                                           HangarContext* context)
    : UIInventoryControllerBase(content, footer, context)
    , row(LoadRow(content->GetSize()))
{
    row->SetSlotsCount(kSlotCount);
    row->delegate = this;
}

UIInventoryFittingController::~UIInventoryFittingController()
{
    // The content tree may still hold the row after this controller is gone, and the row must not
    // call back into it.
    row->delegate = nullptr;
}

void UIInventoryFittingController::RefreshPrices()
{
    // Goes through the variant that restores the selection, so new prices do not move the player's
    // slot and item.
    RefreshPricesForEquipment(row.Get());
}

void UIInventoryFittingController::RefreshFooter()
{
    UIInventoryControllerBase::RefreshFooter();
    // The button outlives a refresh. Without this, each refresh would add one more handler, and a
    // single press would apply several times.
    applyButton->RemoveAllEvents();
    applyButton->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &UIInventoryFittingController::OnApplyPressed});
    applyButton->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_OK));
    // Until an item is offered there is nothing to apply.
    offeredSlot = -1;
    offeredItem = ItemCompactDescr();
    SetFooterButtonDisabled(true);
    // Comes last because the selection it makes can lead to OnItemSelected, which sets an offer
    // and enables the button. The resets above would wipe that offer if they ran later.
    row->SelectFreeSlot(true);
}

Price UIInventoryFittingController::SellPrice(ItemCompactDescr item) const
{
    // Turns the shop price into an amount to get, hence the minus. With a modifier of 0.5, a price
    // of 1001 credits becomes -500.5 and is cut toward zero to -500.
    Price price = GameplayUtils::GetServerPrice(item);
    const float modifier = SellPriceModifier();
    for (int32_t* amount : {&price.credits, &price.gold})
    {
        // An unset currency is left alone; scaling its marker would make it look like a real
        // amount.
        if (IsSet(*amount))
        {
            *amount = static_cast<int32_t>(static_cast<float>(-*amount) * modifier);
        }
    }
    return price;
}

void UIInventoryFittingController::OnItemSelected(UIInventoryEquipmentInfo* info,
                                                  const InventorySlotBase::SlotItemInfo& item)
{
    const std::vector<RefPtr<InventorySlotBase>>& slots = info->GetSlots();
    const int selected = info->selectedSlotIndex;
    const InventorySlotBase* slot =
        selected >= 0 && selected < static_cast<int>(slots.size()) ? slots[selected].Get() : nullptr;
    // A missing slot counts as empty here, but both offers below also ask for a slot, so it ends
    // in the last branch.
    const bool slotEmpty = !slot || slot->IsEmpty();

    const char* key = "Purchase";
    Price price = Price::None;
    // Purchase: the selected slot is empty and the item can be had, so the offer names both. The
    // footer gets the full server price.
    if (slot && slotEmpty && item.isAvailable)
    {
        price = GameplayUtils::GetServerPrice(item.compactDescr);
        offeredSlot = selected;
        offeredItem = item.compactDescr;
        SetFooterButtonDisabled(false);
        OnOffered(item, false);
    }
    else if (slot && !slotEmpty && slot->GetCurrentItemInfo().compactDescr == item.compactDescr)
    {
        // Sale: the item is the very one in the selected slot. The empty descriptor in offeredItem
        // marks the sale for the apply step, which needs just the slot.
        key = "Sell";
        price = SellPrice(item.compactDescr);
        offeredSlot = selected;
        offeredItem = ItemCompactDescr();
        SetFooterButtonDisabled(false);
        OnOffered(item, true);
    }
    else
    {
        // The item does not go with the selected slot, so another slot is looked for: the one that
        // holds the item if it is installed, otherwise the first empty one. With slot 0 filled and
        // selected and slots 1 and 2 empty, pressing an item that is not installed moves the
        // selection to slot 1.
        const auto holds = [&](const RefPtr<InventorySlotBase>& each) {
            return each && !each->IsEmpty() && each->GetCurrentItemInfo().compactDescr == item.compactDescr;
        };
        const auto isEmpty = [](const RefPtr<InventorySlotBase>& each) { return each && each->IsEmpty(); };
        const auto target =
            item.isInstalled ? std::ranges::find_if(slots, holds) : std::ranges::find_if(slots, isEmpty);
        if (target != slots.end())
        {
            // The slot's own choice follows, and the footer keeps the offer that it shows.
            info->SelectSlotAtIndex((*target)->GetSlotIndex(), true);
            return;
        }
        // No slot suits the item, for instance because all are filled. The offer is withdrawn and
        // the button disabled, and the price stays None, which takes the price panel away.
        key = item.isAvailable ? "Purchase" : "Sell";
        offeredSlot = -1;
        offeredItem = ItemCompactDescr();
        SetFooterButtonDisabled(true);
    }
    SetFooterButtonText(LocalizedString(key));
    SetFooterPriceValue(price, true);
    const AccountRepository* account = context->GetAccountRepository();
    SetFooterDiscountValue(account ? account->GetShopData()->GetItemPriceDiscount(item.compactDescr) : 0.0f);
}

// Equipment

UIInventoryEquipmentController::UIInventoryEquipmentController(UIControl* content, UIControl* footer,
                                                               HangarContext* context)
    : UIInventoryFittingController(content, footer, context)
{
    std::vector<InventorySlotBase::SlotItemInfo> items;
    // This first list belongs to the vehicle selected at construction; RefreshContent fills it
    // again for the vehicle of that moment.
    InventoryEquipmentSlot::FillCompatibleItems(context->GetHangarTank(), items);
    row->SetPurchasableItems(items, true);
}

float UIInventoryEquipmentController::SellPriceModifier() const
{
    const AccountRepository* account = context->GetAccountRepository();
    // Without an account the modifier is 1, which leaves the sale at the full server price.
    return account ? account->GetShopData()->sellPriceModifs.equipment : 1.0f;
}

void UIInventoryEquipmentController::RefreshContent()
{
    // Clearing the content takes the row out too. The controller's own reference keeps it alive
    // until it is added again at the end.
    UIInventoryControllerBase::RefreshContent();
    const HangarTank* tank = context->GetHangarTank();
    std::vector<InventorySlotBase::SlotItemInfo> items;
    InventoryEquipmentSlot::FillCompatibleItems(tank, items);
    row->SetPurchasableItems(items, false);
    const std::vector<const Equipment*> onBoard = tank ? tank->GetEquipments() : std::vector<const Equipment*>();
    for (int i = 0; i < kSlotCount; ++i)
    {
        // Three fresh slots are made on each refresh, even without a vehicle. A position beyond
        // the end of the list, or one with no item, gives an empty slot.
        const auto slot = MakeRef<InventoryEquipmentSlot>();
        slot->SetSlotIndex(i);
        const Equipment* item = i < static_cast<int>(onBoard.size()) ? onBoard[i] : nullptr;
        slot->SetCurrentItem(const_cast<Equipment*>(item));
        row->ApplySlotData(slot.Get());
    }
    content->AddControl(row.Get());
}

void UIInventoryEquipmentController::OnSlotSelected(UIInventoryEquipmentInfo* info, const InventorySlotBase* slot)
{
    const HangarTank* tank = context->GetHangarTank();
    // The suggestion comes from the layout, a different list from the equipment on board that
    // RefreshContent puts in the slots. An empty slot can therefore propose the item that the
    // layout names for it.
    const std::vector<const Equipment*> layout = tank ? tank->GetEquipmentsLayout() : std::vector<const Equipment*>();
    const int index = slot ? slot->GetSlotIndex() : -1;
    const Equipment* wanted = index >= 0 && index < static_cast<int>(layout.size()) ? layout[index] : nullptr;
    const std::vector<InventorySlotBase::SlotItemInfo>& items = info->GetPurchasableItems();
    // Without a wanted item nothing matches, and the first available purchase is selected instead.
    const auto found = std::ranges::find_if(items, [&](const InventorySlotBase::SlotItemInfo& item) {
        return wanted && item.compactDescr == wanted->compactDescr;
    });
    if (found != items.end())
    {
        info->SelectPurchaseAtIndex(static_cast<int>(found - items.begin()), true);
    }
    else
    {
        info->SelectFirstAvailablePurchase(true);
    }
}

void UIInventoryEquipmentController::OnOffered(const InventorySlotBase::SlotItemInfo& item, bool forSale)
{
    HangarTutorial* tutorial = context->GetHangarTutorial();
    if (!tutorial)
    {
        return;
    }
    // Any sale offer is reported to the tutorial, but a purchase offer only for the one item it
    // waits for.
    if (forSale)
    {
        tutorial->HandleAction(ACTION_INSTALLED_EQUIPMENT_SELECTED);
    }
    else if (item.itemId == kTutorialEquipment)
    {
        tutorial->HandleAction(ACTION_TUTORIAL_EQUIPMENT_SELECTED);
    }
}

void UIInventoryEquipmentController::OnApplyPressed()
{
    const HangarTank* tank = context->GetHangarTank();
    // The money comes last, because that check can open a dialog, which would be out of place
    // without an offer or a vehicle.
    if (!HasOffer() || !tank || !CheckCurrentPrice())
    {
        return;
    }
    StartServerRequest();
    // The item is copied and handed to the callback, since a refresh may change offeredItem before
    // the answer arrives. The same request serves both cases: a sale sends the empty descriptor
    // for the slot.
    const ItemCompactDescr item = offeredItem;
    context->GetAccountRepository()->GetInventoryRequester()->SetEquipmentToSlot(
        static_cast<int32_t>(tank->GetVehicleInventoryID()), offeredSlot, item, true,
        {this, &UIInventoryEquipmentController::OnServerRequestCompleted, item});
}

void UIInventoryEquipmentController::OnServerRequestCompleted(ItemCompactDescr item, const CommandResponse*)
{
    // An empty descriptor means that the request was a sale, which the tutorial is not told about.
    if (item != ItemCompactDescr() && context->GetHangarTutorial())
    {
        context->GetHangarTutorial()->HandleAction(ACTION_EQUIPMENT_REQUEST_DONE);
    }
    CompleteServerRequest();
}

// Optional devices

UIInventoryDevicesController::UIInventoryDevicesController(UIControl* content, UIControl* footer,
                                                           HangarContext* context)
    : UIInventoryFittingController(content, footer, context)
{
    std::vector<InventorySlotBase::SlotItemInfo> items;
    InventoryOptionalDeviceSlot::FillCompatibleItems(context->GetHangarTank(), items);
    row->SetPurchasableItems(items, true);
}

float UIInventoryDevicesController::SellPriceModifier() const
{
    const AccountRepository* account = context->GetAccountRepository();
    return account ? account->GetShopData()->sellPriceModifs.optionalDevice : 1.0f;
}

void UIInventoryDevicesController::RefreshContent()
{
    UIInventoryControllerBase::RefreshContent();
    const HangarTank* tank = context->GetHangarTank();
    std::vector<InventorySlotBase::SlotItemInfo> items;
    InventoryOptionalDeviceSlot::FillCompatibleItems(tank, items);
    row->SetPurchasableItems(items, false);
    const VehicleDescr* descriptor = tank ? tank->GetDescriptor() : nullptr;
    for (int i = 0; i < kSlotCount; ++i)
    {
        const auto slot = MakeRef<InventoryOptionalDeviceSlot>();
        slot->SetSlotIndex(i);
        // The descriptor's list may be shorter than the row; the positions it lacks become empty
        // slots.
        const OptionalDevice* device = descriptor && i < static_cast<int>(descriptor->optionalDevices.size())
                                           ? descriptor->optionalDevices[i]
                                           : nullptr;
        slot->SetCurrentItem(const_cast<OptionalDevice*>(device));
        row->ApplySlotData(slot.Get());
    }
    content->AddControl(row.Get());
}

void UIInventoryDevicesController::OnSlotSelected(UIInventoryEquipmentInfo* info, const InventorySlotBase* slot)
{
    // An empty slot proposes something to buy. A filled one selects its own device in the list,
    // which OnItemSelected then takes as a sale offer.
    if (!slot || slot->IsEmpty())
    {
        info->SelectFirstAvailablePurchase(true);
        return;
    }
    const std::vector<InventorySlotBase::SlotItemInfo>& items = info->GetPurchasableItems();
    const auto found = std::ranges::find(items, slot->GetCurrentItemInfo().compactDescr,
                                         &InventorySlotBase::SlotItemInfo::compactDescr);
    if (found != items.end())
    {
        info->SelectPurchaseAtIndex(static_cast<int>(found - items.begin()), true);
    }
}

void UIInventoryDevicesController::OnApplyPressed()
{
    UIControl* screen = InventoryScreenControl();
    // The price is checked before the dialog opens, so the player is not asked to confirm
    // something that cannot be paid. No request is sent from here; that is left to OnPurchase and
    // OnSell.
    if (!HasOffer() || !screen || !CheckCurrentPrice())
    {
        return;
    }
    RefPtr<WarningDialog> dialog;
    // The empty descriptor stands for a sale, so this test picks the dialog, its text and the
    // handler behind its OK button.
    if (offeredItem != ItemCompactDescr())
    {
        dialog = MakeRef<WarningDialog>(ScreenRect(), false, "OptionalDevicePurchaseDialog", kInventoryDialogs);
        const Price price = GameplayUtils::GetServerPrice(offeredItem);
        const RefPtr<UIControl> message = UITarvoFormat(LocalizedString("INVENTORY_OPTIONAL_DEVICE_PURCHASE_CONFIRM"),
                                                        "value:Credits", price.HasCredits() ? price.credits : 0);
        UIControl* bottom = ControlBinder(dialog.Get()).Get("DialogTextBottom");
        // Centres the message by putting its own middle on the middle of the control: a message of
        // 200 by 40 in a control of 400 by 60 gets the pivot (100, 20) at the position (200, 30).
        message->SetPivotPoint(message->GetSize() / 2.0f);
        message->SetPosition(bottom->GetSize() / 2.0f);
        bottom->AddControl(message.Get());
        dialog->SetOkText(LocalizedString("Purchase"));
        dialog->SetOkMessage({this, &UIInventoryDevicesController::OnPurchase});
    }
    else
    {
        dialog = MakeRef<WarningDialog>(ScreenRect());
        // OnItemSelected took offeredSlot from an index that it had checked against this same
        // list. The device is read from the slot because offeredItem is empty for a sale.
        const InventorySlotBase* slot = row->GetSlots()[static_cast<size_t>(offeredSlot)].Get();
        const Price sale = SellPrice(slot->GetCurrentItemInfo().compactDescr);
        // SellPrice gives negative amounts, so the sign is turned for the text: -500 is shown as
        // 500.
        const RefPtr<UIControl> message = UITarvoFormat(LocalizedString("INVENTORY_OPTIONAL_DEVICE_SELL_CONFIRM"),
                                                        "value:Credits", sale.HasCredits() ? -sale.credits : 0);
        UIControl* text = ControlBinder(dialog.Get()).Get("DialogText");
        message->SetAnchor(UIControl::Anchor::HCenter, 0, false);
        message->SetAnchor(UIControl::Anchor::VCenter, 0, false);
        text->AddControl(message.Get());
        // The anchors set above take effect through this call, so it has to follow AddControl.
        text->ApplyAlignSettingsForChildren();
        if (auto* ok = ControlBinder(dialog.Get()).Find<UIButton>("OkButton"))
        {
            ok->SetStateFrame(UIControl::STATE_ALL, 1);
        }
        dialog->SetOkText(LocalizedString("Sell"));
        dialog->SetOkMessage({this, &UIInventoryDevicesController::OnSell});
    }
    dialog->Show(screen);
}

void UIInventoryDevicesController::OnPurchase()
{
    const HangarTank* tank = context->GetHangarTank();
    // Tested again because time passes while the dialog is open, and the offer or the vehicle may
    // have gone meanwhile.
    if (!HasOffer() || !tank)
    {
        return;
    }
    StartServerRequest();
    // The callback captures this copy rather than reading offeredItem, which a refresh may have
    // reset by the time the answer comes.
    const ItemCompactDescr device = offeredItem;
    context->GetAccountRepository()->GetShopRequester()->BuyAndEquipItem(
        static_cast<int32_t>(tank->GetVehicleInventoryID()), device, offeredSlot, true, ItemCompactDescr(0),
        {this, [this, device] { OnBuyServerRequestCompleted(device); }});
}

void UIInventoryDevicesController::OnBuyServerRequestCompleted(ItemCompactDescr device)
{
    // Done before the tests below, so that their early return cannot leave the screen waiting.
    CompleteServerRequest();
    // The type is checked before the lookup because the id is looked up among optional devices,
    // where the id of another kind of item would be meaningless.
    if (device.GetItemType() != ItemType::OptionalDevice || !context->GetHangarTutorial())
    {
        return;
    }
    const auto& devices = VehicleCache::Instance()->GetOptionalDevices();
    const auto found = devices.find(device.GetItemId());
    // The tutorial step is matched by the tarvoId of the device found, not by the id it was looked
    // up with.
    if (found != devices.end() && found->second->tarvoId == kTutorialDevice)
    {
        context->GetHangarTutorial()->HandleAction(ACTION_TUTORIAL_DEVICE_BOUGHT);
    }
}

void UIInventoryDevicesController::OnSell()
{
    const HangarTank* tank = context->GetHangarTank();
    // The same repeated test as in OnPurchase, for the same reason.
    if (!HasOffer() || !tank)
    {
        return;
    }
    StartServerRequest();
    // The slot alone tells what is sold, so the request carries no item.
    context->GetAccountRepository()->GetInventoryRequester()->UnequipOptionalDeviceAndSell(
        static_cast<int32_t>(tank->GetVehicleInventoryID()), offeredSlot, true,
        {this, &UIInventoryDevicesController::OnSellServerRequestCompleted});
}

void UIInventoryDevicesController::OnSellServerRequestCompleted()
{
    // A sale has no tutorial step, so ending the request is all that remains.
    CompleteServerRequest();
}
