#include "Classes/Hangar/UIShoppingAssistant.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Common/Items/Equipment/OptionalDevice.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/SlotPurchase/SlotPurchaseScreen.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Commands/CommandResponse.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/NQ/Account/Inventory/InventoryRequester.h"
#include "Classes/NQ/Account/Inventory/VehicleProperties.h"
#include "Classes/NQ/Account/Shop/ShopRequester.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Dialogs/ErrorDialog.h"
#include "Classes/UICommon/Dialogs/WarningDialog.h"
#include "Classes/UICommon/Layout/UIBox.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Layout/UIYamlLoader.h"
#include "Engine/UI/Screens/UIScreenManager.h"

#include <cstdint>

using namespace Pelma;

namespace
{
/// New vehicles resupply shells and equipment by themselves.
constexpr int kNewVehicleSettings = 0x2 | 0x4 | 0x8;

Rect RectOf(const UIControl* control)
{
    return Rect(control->GetPosition() - control->GetPivotPoint(), control->GetSize());
}
} // namespace

UIShoppingAssistant::UIShoppingAssistant(HangarContext* context)
    : context(context)
{
}

UIShoppingAssistant::~UIShoppingAssistant() = default;

void UIShoppingAssistant::ShowError(UIControl* where, const char* title, const std::string& text)
{
    const auto dialog = MakeRef<ErrorDialog>(RectOf(where));
    dialog->SetTitleText(LocalizedString(title));
    dialog->SetDialogText(LocalizedString(text));
    dialog->SetOkText(LocalizedString("OK"));
    dialog->Show(where);
}

bool UIShoppingAssistant::HasFreeSlot() const
{
    const AccountRepository& account = *context->GetAccountRepository();
    return account.GetStatsData()->GetSlots() > account.GetInventoryData()->GetVehicles().size();
}

void UIShoppingAssistant::PurchaseVehicle(const VehicleDescr* vehicle, UIControl* where, const Message& done)
{
    purchaseMessage = done;
    if (!HasFreeSlot())
    {
        const auto dialog = MakeRef<WarningDialog>(RectOf(where));
        dialog->SetTitleText(L"");
        dialog->SetDialogText(LocalizedString("#hangar_showcase:NoSlots"));
        dialog->SetOkText(LocalizedString("#hangar_showcase:PurchaseOkButton"));
        dialog->SetOkMessage({this, &UIShoppingAssistant::OnBuySlotsPressed});
        dialog->SetCancelText(LocalizedString("Cancel"));
        dialog->Show(where);
        return;
    }
    const StatsData& stats = *context->GetAccountRepository()->GetStatsData();
    const Tank& tank = *vehicle->type->tank;
    const Price ammo = GameplayUtils::GetDefaultAmmoPrice(vehicle->gun);
    const Price price = GameplayUtils::GetServerPrice(tank.compactDescr);
    const char* reason = nullptr;
    if (tank.IsPremium())
    {
        if (price.HasGold() && price.gold > stats.GetGold())
        {
            reason = "#hangar_showcase:NoGold";
        }
        else if (ammo.HasCredits() && ammo.credits > stats.GetCredits())
        {
            reason = "#hangar_showcase:NoCredits";
        }
    }
    else if (const Price total = price + ammo; total.HasCredits() && total.credits > stats.GetCredits())
    {
        reason = "#hangar_showcase:NoCredits";
    }
    if (reason)
    {
        ShowError(where, "#hangar_showcase:PurchaseFailTitle", reason);
        return;
    }
    OnPurchaseConfirmed(tank.compactDescr);
}

void UIShoppingAssistant::OnPurchaseConfirmed(ItemCompactDescr vehicle)
{
    if (!HasFreeSlot())
    {
        return;
    }
    ScreensFlow::Instance()->StartFading({});
    context->GetAccountRepository()->GetShopRequester()->BuyVehicle(
        vehicle, true, true, TmanCostType::ForGold,
        Message(this, &UIShoppingAssistant::OnPurchaseResponse, vehicle.AsVoidPointer()));
}

void UIShoppingAssistant::OnPurchaseResponse(BaseObject*, void* vehicle, void* result)
{
    ScreensFlow::Instance()->StopFading();
    if (FromMessageData<AccountResults::Enum>(result) < AccountResults::RES_SUCCESS)
    {
        return;
    }
    const ItemCompactDescr bought(vehicle);
    AccountRepository& account = *context->GetAccountRepository();
    // A record that is missing changes nothing that is not there.
    if (const VehicleProperties* properties = account.GetInventoryData()->GetVehiclePropertyByCompDescr(bought))
    {
        account.GetInventoryRequester()->ChangeVehicleSetting(properties->invId, kNewVehicleSettings, true, {});
    }
    if (HangarTutorial* tutorial = context->GetHangarTutorial())
    {
        tutorial->HandleAction(ACTION_VEHICLE_BOUGHT);
    }
    const Price price = GameplayUtils::GetServerPrice(bought);
    if (const VehicleType* type = VehicleCache::Instance()->GetVehicle(bought); type && price.HasGold())
    {
        AnalyticsBridge::Instance()->LogMonetization("voduv", type->tank->name, price.gold, type->tank->level);
    }
    purchaseMessage(this, bought.AsVoidPointer());
}

void UIShoppingAssistant::OnBuySlotsPressed()
{
    auto* slots = Screens::Get<SlotPurchaseScreen>(SlotPurchaseScreen::SCREEN_ID);
    UIScreen* current = UIScreenManager::Instance()->GetScreen();
    if (slots && current)
    {
        slots->AddToGroup(current->GetGroupId());
        slots->SetPrevScreenId(Screens::GetCurrentId());
    }
    ScreensFlow::Instance()->RequestToShowScreen(SlotPurchaseScreen::SCREEN_ID);
}

void UIShoppingAssistant::SellVehicle(const VehicleDescr* vehicle, UIControl* where, const Message& done)
{
    saleMessage = done;
    const VehicleProperties* properties =
        context->GetAccountRepository()->GetInventoryData()->GetVehiclePropertyByCompDescr(
            vehicle->type->tank->compactDescr);
    if (!properties || properties->repairCost != 0)
    {
        ShowError(where, "#hangar_showcase:SellFailTitle", "#hangar_showcase:CantSellVehicleIsBroken");
        return;
    }
    OnSellConfirmed(vehicle);
}

void UIShoppingAssistant::OnSellConfirmed(const VehicleDescr* vehicle)
{
    const ItemCompactDescr type = vehicle->type->tank->compactDescr;
    AccountRepository& account = *context->GetAccountRepository();
    const VehicleProperties* properties = account.GetInventoryData()->GetVehiclePropertyByCompDescr(type);
    if (type.GetItemType() != ItemType::Vehicle || !properties)
    {
        return;
    }
    std::vector<ItemCompactDescr> items;
    for (const ShellInfo& shells : properties->shells)
    {
        if (shells.count >= 1)
        {
            items.push_back(shells.shell);
        }
    }
    for (const ItemCompactDescr equipment : properties->eqs)
    {
        if (equipment != ItemCompactDescr::INVALID_VALUE)
        {
            items.push_back(equipment);
        }
    }
    for (const OptionalDevice* device : vehicle->optionalDevices)
    {
        if (device)
        {
            items.push_back(device->compactDescr);
        }
    }
    ScreensFlow::Instance()->StartFading({});
    account.GetInventoryRequester()->SellVehicle(properties->invId, true, true, true, true, true, true, items,
                                                 {this, &UIShoppingAssistant::OnSellResponse});
}

void UIShoppingAssistant::OnSellResponse(const CommandResponse* response)
{
    ScreensFlow::Instance()->StopFading();
    if (response->result >= AccountResults::RES_SUCCESS)
    {
        saleMessage(this);
    }
}

// The research dialog

ResearchDialog::ResearchDialog(const Rect& rect, const Message& research, const Message& cancel, int cost,
                               int vehicleXp, HangarContext* context)
    : UIControl(rect)
    , researchMessage(research)
    , cancelMessage(cancel)
    , context(context)
{
    UIYamlLoader::Load(this, GetPathToUIYaml("ResearchDialog.yaml"));
    const ControlBinder ui(this);
    UIControl* researchButton = ui.Get("researchButton");
    researchButton->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &ResearchDialog::OnResearchPressed});
    researchButton->AddEvent(EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_OK));
    UIControl* cancelButton = ui.Get("cancelButton");
    cancelButton->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &ResearchDialog::OnCancelPressed});
    cancelButton->AddEvent(EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_CANCEL));

    auto* buttons = ui.Find<UIBox>("bg/DialogControl/Middle/buttons");
    if (buttons)
    {
        buttons->SetHorGrowDirection(UIBox::GROW_HCENTER);
        buttons->SetLayoutVisibleOnly(true);
    }

    const AccountRepository* account = context->GetAccountRepository();
    const int freeXp = account ? account->GetStatsData()->GetFreeXP() : 0;
    ui.SetText("researchPriceText", ConversionUtils::CurrencyFormat(cost));
    ui.SetText("tankExperienceText", ConversionUtils::CurrencyFormat(vehicleXp));
    ui.SetText("freeExperienceText", ConversionUtils::CurrencyFormat(freeXp));
    const std::int64_t available = std::int64_t{vehicleXp} + freeXp;
    if (available < cost)
    {
        ui.SetText("youNeedText", ConversionUtils::CurrencyFormat(static_cast<int>(cost - available)));
        ui.SetVisible("researchButton", false);
        ui.SetVisible("spacer", false);
        if (buttons)
        {
            buttons->Invalidate();
        }
        ApplyAlignSettingsForChildren();
    }
    else
    {
        UIControl* missing = ui.Get("notEnoughContainer");
        missing->SetVisible(false);
        UIControl* dialog = ui.Get("DialogControl");
        dialog->SetSize({dialog->GetSize().x, dialog->GetSize().y - missing->GetSize().y});
    }
    SetCustomSystemInput({this, &ResearchDialog::OnSystemInput});
}

void ResearchDialog::OnResearchPressed()
{
    const RefPtr<ResearchDialog> self(this);
    researchMessage(this);
    RemoveFromParent();
}

void ResearchDialog::OnCancelPressed()
{
    const RefPtr<ResearchDialog> self(this);
    cancelMessage(this);
    RemoveFromParent();
}

bool ResearchDialog::OnSystemInput(UIControl*, UIEvent* event)
{
    if (!IsBackKeyEvent(event))
    {
        return false;
    }
    UISounds::TriggerSoundWithMessageData(SOUND_BUTTON_CANCEL, nullptr, nullptr);
    OnCancelPressed();
    return true;
}
