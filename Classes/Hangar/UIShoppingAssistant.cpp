/*
 * Carries out research, purchase and sale of vehicles, and research and mounting of modules. A
 * vehicle request checks its conditions, sends one account command and keeps the caller's message
 * in a field for its kind, which is called on success only. A module request becomes a numbered
 * transaction that may pass through the research dialog, the research and the mounting, and ends
 * in CompleteTransaction with a success flag. Every command raises the busy overlay, and its
 * answer handler lowers it first. The research dialog sends no command: it shows the figures and
 * reports the choice through two messages.
 */
#include "Classes/Hangar/UIShoppingAssistant.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Common/AccountProtocol/LockReason.h"
#include "Classes/Common/Items/Equipment/OptionalDevice.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/SlotPurchase/SlotPurchaseScreen.h"
#include "Classes/Hangar/TechTree/ItemsInfo.h"
#include "Classes/Hangar/TechTree/ModuleMounting.h"
#include "Classes/Hangar/TechTree/ModulesGameLogic.h"
#include "Classes/Hangar/TechTree/ModulesTreeInfoCache.h"
#include "Classes/Hangar/TechTree/VoduvGameLogic.h"
#include "Classes/Hangar/TechTree/VoduvTreeInfoCache.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Commands/CommandResponse.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/NQ/Account/Inventory/InventoryRequester.h"
#include "Classes/NQ/Account/Inventory/VehicleProperties.h"
#include "Classes/NQ/Account/Shop/ShopRequester.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/NQ/Account/Stats/StatsRequester.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Dialogs/ErrorDialog.h"
#include "Classes/UICommon/Dialogs/WarningDialog.h"
#include "Classes/UICommon/Layout/UIBox.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Layout/UIYamlLoader.h"
#include "Engine/UI/Screens/UIScreenManager.h"

#include <cstdint>
#include <cstdlib>

using namespace Pelma;

namespace
{
/// New vehicles resupply shells and equipment by themselves.
constexpr int kNewVehicleSettings = 0x2 | 0x4 | 0x8;
/// Between the research dialog's last row of figures and what follows it.
constexpr float kRowGap = 12;

/// The busy overlay covers the screen while a command runs, where there is a screen flow to show it.
void Fade(bool on)
{
    if (ScreensFlow* flow = ScreensFlow::Instance())
    {
        on ? flow->StartFading({}) : flow->StopFading();
    }
}

Rect RectOf(const UIControl* control)
{
    // A control's position is where its pivot lies, so the pivot's offset is taken off to get the
    // corner: position (100, 50) with pivot point (20, 10) gives (80, 40).
    return Rect(control->GetPosition() - control->GetPivotPoint(), control->GetSize());
}

/// A module researched for an owned vehicle is bought and mounted at once: what that costs, unless it is owned already.
std::optional<ModuleMounting> MountingAfterResearch(const ModulesGameLogic& rules, ItemCompactDescr module)
{
    return ItemsInfo::InInventory(rules.GetVehicle()) && !ItemsInfo::InInventory(module)
               ? ModuleMounting::OnOwned(module, rules.GetVehicle())
               : std::nullopt;
}
} // namespace

UIShoppingAssistant::UIShoppingAssistant(HangarContext* context)
    : logic(MakeRef<VoduvGameLogic>(context))
    , context(context)
{
}

// Pending transactions go without their callbacks; answers that come later find no assistant to call.
UIShoppingAssistant::~UIShoppingAssistant() = default;

// Both the title and the text are localization keys, not finished text. The dialog is shown in the
// control passed in.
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
    // The comparison is strict, as the new vehicle needs a slot of its own: 5 slots with 4
    // vehicles leave room, 5 with 5 do not.
    return account.GetStatsData()->GetSlots() > account.GetInventoryData()->GetVehicles().size();
}

// The reason is a localization key for the caller to show; it is emptied on success, so an old
// reason does not linger.
bool UIShoppingAssistant::CanResearchVehicle(ItemCompactDescr vehicle, std::string& reason) const
{
    if (logic->IsNextToUnlock(vehicle))
    {
        reason.clear();
        return true;
    }
    reason = "#hangar_showcase:NeedUnlockPrevModule";
    return false;
}

void UIShoppingAssistant::ResearchVehicle(ItemCompactDescr vehicle, UIControl* where, const Message& done)
{
    // There is one field for this message, so a second request replaces the message of one still
    // under way. A refused request keeps it too, but does not call it.
    researchMessage = done;
    // The parent is looked up only for a vehicle that is next to unlock. Both a vehicle out of
    // turn and a failed lookup leave null here and get the same error.
    const TreeTankInfo::RequiredTank* parent =
        logic->IsNextToUnlock(vehicle)
            ? context->GetVoduvTreeInfoCache()->GetSuitableRequiredItem(vehicle, ItemCompactDescr::INVALID_VALUE)
            : nullptr;
    if (!parent)
    {
        ShowError(where, "#hangar_showcase:ResearchFailTitle", "#hangar_showcase:NeedUnlockPrevModule");
        return;
    }
    Fade(true);
    // The command names the vehicle that leads to the wanted one and the index of the unlock
    // there, not the wanted vehicle itself.
    context->GetAccountRepository()->GetStatsRequester()->Unlock(
        parent->parent, static_cast<int32_t>(parent->unlockIndex), {this, &UIShoppingAssistant::OnResearchResponse});
}

void UIShoppingAssistant::OnResearchResponse(const CommandResponse* response)
{
    Fade(false);
    // Results below RES_SUCCESS are failures. The overlay is already gone by then, and the
    // caller's message stays uncalled.
    if (response->result < AccountResults::RES_SUCCESS)
    {
        return;
    }
    if (HangarTutorial* tutorial = context->GetHangarTutorial())
    {
        tutorial->HandleAction(ACTION_RESEARCH_DONE);
    }
    researchMessage(this);
}

void UIShoppingAssistant::PurchaseVehicle(const VehicleDescr* vehicle, UIControl* where, const Message& done)
{
    // Stored before the checks. The slot is checked before the money, so with neither the player
    // is told of the slot and offered the slot purchase.
    purchaseMessage = done;
    if (!HasFreeSlot())
    {
        const auto dialog = MakeRef<WarningDialog>(RectOf(where));
        dialog->SetTitleText(L"");
        dialog->SetDialogText(LocalizedString("#hangar_showcase:NoSlots"));
        dialog->SetOkText(LocalizedString("#hangar_showcase:PurchaseOkButton"));
        // Leads to the slot screen only; the vehicle purchase is not resumed from here and has to
        // be requested again.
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
    // A premium vehicle can cost gold while its ammunition costs credits, so the two are compared
    // with separate balances, gold first. With both short, only the gold is named.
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
    // Checked again before the overlay goes up, so leaving here does not leave the screen covered.
    if (!HasFreeSlot())
    {
        return;
    }
    Fade(true);
    // The vehicle's descriptor travels inside the message's user data pointer, and
    // OnPurchaseResponse turns it back. It is a value in a pointer's shape and must not be
    // dereferenced.
    context->GetAccountRepository()->GetShopRequester()->BuyVehicle(
        vehicle, true, true, TmanCostType::ForGold,
        Message(this, &UIShoppingAssistant::OnPurchaseResponse, vehicle.AsVoidPointer()));
}

void UIShoppingAssistant::OnPurchaseResponse(BaseObject*, void* vehicle, void* result)
{
    Fade(false);
    // The result code also arrives packed in a pointer and has to be unpacked before it is
    // compared.
    if (FromMessageData<AccountResults::Enum>(result) < AccountResults::RES_SUCCESS)
    {
        return;
    }
    const ItemCompactDescr bought(vehicle);
    AccountRepository& account = *context->GetAccountRepository();
    // A record that is missing changes nothing that is not there.
    if (const VehicleProperties* properties = account.GetInventoryData()->GetVehiclePropertyByCompDescr(bought))
    {
        // The settings command takes the inventory id, which differs from the descriptor, hence
        // the lookup. Its callback is empty: nothing here waits for the answer, and the purchase
        // counts as done either way.
        account.GetInventoryRequester()->ChangeVehicleSetting(properties->invId, kNewVehicleSettings, true, {});
    }
    if (HangarTutorial* tutorial = context->GetHangarTutorial())
    {
        tutorial->HandleAction(ACTION_VEHICLE_BOUGHT);
    }
    const Price price = GameplayUtils::GetServerPrice(bought);
    // Only purchases with a gold price are logged, with the vehicle's own price; the ammunition
    // bought along with it is not included.
    if (const VehicleType* type = VehicleCache::Instance()->GetVehicle(bought); type && price.HasGold())
    {
        AnalyticsBridge::Instance()->LogMonetization("voduv", type->tank->name, price.gold, type->tank->level);
    }
    // The caller gets the bought vehicle in the message's data, packed as a pointer like above.
    purchaseMessage(this, bought.AsVoidPointer());
}

void UIShoppingAssistant::OnBuySlotsPressed()
{
    auto* slots = Screens::Get<SlotPurchaseScreen>(SlotPurchaseScreen::SCREEN_ID);
    UIScreen* current = UIScreenManager::Instance()->GetScreen();
    // The slot screen joins the current screen's group and is told which screen came before it.
    // That is set before the request to show it; if either screen is absent, the request goes out
    // without it.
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
    // Refuses a vehicle with a repair cost outstanding, and likewise one that has no inventory
    // record.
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
    // Looked up anew, since this method takes only the vehicle's description while the sale needs
    // the inventory id and the shells and equipment recorded there.
    const VehicleProperties* properties = account.GetInventoryData()->GetVehiclePropertyByCompDescr(type);
    if (type.GetItemType() != ItemType::Vehicle || !properties)
    {
        return;
    }
    // Lists what is sold along with the vehicle. Shell and equipment come from the inventory
    // record, optional devices from the description. Empty places are left out, each in its own
    // form: a count below 1, INVALID_VALUE or null. Shell counts of 20, 0 and 5 thus add two
    // entries, one for each kind and not for each shell.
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
    Fade(true);
    account.GetInventoryRequester()->SellVehicle(properties->invId, true, true, true, true, true, true, items,
                                                 {this, &UIShoppingAssistant::OnSellResponse});
}

void UIShoppingAssistant::OnSellResponse(const CommandResponse* response)
{
    Fade(false);
    if (response->result >= AccountResults::RES_SUCCESS)
    {
        saleMessage(this);
    }
}

// Modules

int UIShoppingAssistant::StartTransaction(ModulesGameLogic* rules, ItemCompactDescr module, UIControl* where,
                                          const Message& done)
{
    // Each transaction takes the next number, so an answer that arrives after its transaction has
    // ended finds no entry instead of someone else's. The entry holds references to the rules and
    // the control, which keeps both alive until the answer comes.
    const int id = nextId++;
    transactions[id] = std::make_unique<TransactionData>(TransactionData{module, RefPtr(rules), RefPtr(where), done});
    return id;
}

void UIShoppingAssistant::ResearchModule(ModulesGameLogic* rules, ItemCompactDescr module, UIControl* where,
                                         const Message& done)
{
    const int id = StartTransaction(rules, module, where, done);
    // A module that is already unlocked skips the dialog and goes straight to buying and mounting.
    if (ItemsInfo::IsUnlocked(module))
    {
        BuyAndInstallModule(id);
    }
    else
    {
        ResearchModule(id);
    }
}

void UIShoppingAssistant::PurchaseModule(ModulesGameLogic* rules, ItemCompactDescr module, UIControl* where,
                                         const Message& done)
{
    const int id = StartTransaction(rules, module, where, done);
    // Ownership of the vehicle is checked before the unlock, because a module is bought here only
    // to be mounted. Unlike ResearchModule this never spends experience: a module still locked
    // ends the transaction with false.
    if (!ItemsInfo::InInventory(rules->GetVehicle()))
    {
        ShowError(where, "#modules_tech_tree:CantInstallDescription",
                  "#modules_tech_tree:CantInstallTankNotInInventory");
        CompleteTransaction(id, false);
    }
    else if (ItemsInfo::IsUnlocked(module))
    {
        BuyAndInstallModule(id);
    }
    else
    {
        CompleteTransaction(id, false);
    }
}

void UIShoppingAssistant::ResearchModule(int id)
{
    // The id must belong to a live transaction, as at() throws for an unknown one. Only callers
    // that have just created or found the entry come here.
    const TransactionData& transaction = *transactions.at(id);
    const ModuleTreeInfo* entry = transaction.rules->GetTreeData()->GetModuleTreeInfoByCompDescr(transaction.module);
    if (!entry || !entry->unlock || !transaction.rules->IsReqItemsUnlocked(transaction.module))
    {
        // A stock module comes with its vehicle, so only the vehicle's research is missing.
        ShowError(transaction.where.Get(), "#hangar_showcase:ResearchFailTitle",
                  entry && entry->unlock ? "#hangar_showcase:NeedUnlockPrevModule" : "#hangar_showcase:NeedUnlockTank");
        // This destroys the transaction that the reference above points to, so nothing may read it
        // afterwards.
        CompleteTransaction(id, false);
        return;
    }
    // Experience is kept for each vehicle, and the one that counts is the vehicle that owns this
    // tree entry.
    const int vehicleXp = context->GetAccountRepository()->GetStatsData()->GetVehicleXP(entry->owner);
    // On an owned vehicle the research goes on to the mounting: the dialog offers that only where the mounting's own
    // checks pass, and otherwise says why the module will stay unmounted.
    const char* refusal = ItemsInfo::InInventory(transaction.rules->GetVehicle())
                              ? MountRefusal(*transaction.rules, transaction.module)
                              : nullptr;
    std::optional<ModuleMounting> mounting =
        refusal ? std::nullopt : MountingAfterResearch(*transaction.rules, transaction.module);
    if (mounting && !MayPay(*mounting))
    {
        // The research takes experience only, so the money held now is what the purchase would find.
        refusal = "#modules_tech_tree:CantInstallNoMoney";
        // Dropped so that the dialog does not show a purchase next to the reason why there will be
        // none.
        mounting.reset();
    }
    // Decides how far the answer handler goes. The flag stays false for a vehicle that is not
    // owned, as there is no refusal to show; the handler then stops because of the vehicle itself.
    transactions.at(id)->researchOnly = refusal != nullptr;
    const auto dialog =
        MakeRef<ResearchDialog>(RectOf(transaction.where.Get()),
                                Message(this, &UIShoppingAssistant::OnModuleResearchConfirmed, ToMessageData(id)),
                                Message(this, &UIShoppingAssistant::OnModuleResearchCanceled, ToMessageData(id)),
                                entry->unlock->xpCost, vehicleXp, context.Get(), mounting, refusal);
    transaction.where->AddControl(dialog.Get());
    if (HangarTutorial* tutorial = context->GetHangarTutorial())
    {
        tutorial->HandleAction(ACTION_RESEARCH_DIALOG_SHOWN);
    }
}

void UIShoppingAssistant::OnModuleResearchConfirmed(BaseObject*, void* id, void*)
{
    // Searched rather than taken with at(), since the message can come when the transaction is
    // gone.
    const auto found = transactions.find(FromMessageData<int>(id));
    if (found == transactions.end())
    {
        return;
    }
    const TransactionData& transaction = *found->second;
    // The entry and its unlock are used unchecked because ResearchModule opens the dialog only
    // after finding both.
    const ModuleTreeInfo* entry = transaction.rules->GetTreeData()->GetModuleTreeInfoByCompDescr(transaction.module);
    Fade(true);
    // The callback captures the id and not the transaction, which may have ended by the time the
    // answer comes.
    context->GetAccountRepository()->GetStatsRequester()->Unlock(
        entry->owner, static_cast<int32_t>(entry->unlock->unlockIndex),
        {this, [this, transactionId = found->first](const CommandResponse* response) {
             OnModuleResearchResponse(response, transactionId);
         }});
}

void UIShoppingAssistant::OnModuleResearchCanceled(BaseObject*, void* id, void*)
{
    CompleteTransaction(FromMessageData<int>(id), false);
}

void UIShoppingAssistant::OnModuleResearchResponse(const CommandResponse* response, int id)
{
    Fade(false);
    const auto found = transactions.find(id);
    if (found == transactions.end())
    {
        return;
    }
    // Four outcomes: failed research ends with false; research confirmed without mounting ends
    // with true; on an owned vehicle the transaction stays open and goes on to the mounting; on
    // any other the research was the whole task and ends with true.
    if (response->result < AccountResults::RES_SUCCESS)
    {
        CompleteTransaction(id, false);
    }
    else if (found->second->researchOnly)
    {
        // The dialog has said why the module is not mounted: the research alone was confirmed, and it is done.
        CompleteTransaction(id, true);
    }
    else if (ItemsInfo::InInventory(found->second->rules->GetVehicle()))
    {
        BuyAndInstallModule(id);
    }
    else
    {
        CompleteTransaction(id, true);
    }
}

// Gives the localization key of the first obstacle found, or null when the module may be mounted.
// Money is not among the checks; MayPay covers that. It is asked before the research dialog and
// again just before mounting, as the vehicle's state can change in between.
const char* UIShoppingAssistant::MountRefusal(const ModulesGameLogic& rules, ItemCompactDescr module) const
{
    const VehicleProperties* owned =
        context->GetAccountRepository()->GetInventoryData()->GetVehiclePropertyByCompDescr(rules.GetVehicle());
    if (!owned)
    {
        return "#modules_tech_tree:CantInstallTankNotInInventory";
    }
    if (!rules.CanInstallModule(module))
    {
        return "#modules_tech_tree:CantInstallConfigErrDescription";
    }
    // A gun or turret that passes the general check still has to pass one of its own, which gives
    // a more exact message.
    if (module.GetItemType() == ItemType::Gun && !rules.CanInstallGun(module))
    {
        return "#modules_tech_tree:CantInstallGunConfigErrDescription";
    }
    if (module.GetItemType() == ItemType::Turret && !rules.CanInstallTurret(module))
    {
        return "#modules_tech_tree:CantInstallTurretConfigErrDescription";
    }
    // A vehicle in one of these three states may not be changed. Other lock values count as no
    // obstacle.
    switch (owned->lock)
    {
    case LOCK_REASON::PREBATTLE:
        return "#modules_tech_tree:CantInstallLockPrebattle";
    case LOCK_REASON::IN_QUEUE:
        return "#modules_tech_tree:CantInstallLockInQueue";
    case LOCK_REASON::ON_ARENA:
        return "#modules_tech_tree:CantInstallLockOnArena";
    default:
        return nullptr;
    }
}

bool UIShoppingAssistant::MayPay(const ModuleMounting& mounting) const
{
    // The purchase is paid once the module taken off and its shells are sold, so what it takes is the total.
    const StatsData& stats = *context->GetAccountRepository()->GetStatsData();
    const Price& price = mounting.price;
    if (price.HasGold() && price.gold > 0 && stats.GetGold() < price.gold)
    {
        return false;
    }
    // A module at 50000 credits with sales of 20000 takes 30000, so 30000 held is enough. When the
    // sales exceed the price the total is negative, and the check passes even with an empty
    // balance.
    return mounting.Credits() <= stats.GetCredits();
}

void UIShoppingAssistant::BuyAndInstallModule(int id)
{
    const TransactionData& transaction = *transactions.at(id);
    const ModulesGameLogic& rules = *transaction.rules;
    const ItemCompactDescr module = transaction.module;
    const VehicleProperties* owned =
        context->GetAccountRepository()->GetInventoryData()->GetVehiclePropertyByCompDescr(rules.GetVehicle());
    // This also guards the use of the record below: a vehicle without one gets a refusal, so past
    // this block it is not null. The error is shown before the transaction ends, because ending it
    // releases the control.
    if (const char* reason = MountRefusal(rules, module))
    {
        ShowError(transaction.where.Get(), "#modules_tech_tree:CantInstallDescription", reason);
        CompleteTransaction(id, false);
        return;
    }
    Fade(true);
    context->GetAccountRepository()->GetShopRequester()->BuyAndEquipItem(
        owned->invId, module, 0, false, ItemCompactDescr(0),
        Message(this, &UIShoppingAssistant::OnResponseAfrerInstall, ToMessageData(id)));
}

void UIShoppingAssistant::OnResponseAfrerInstall(BaseObject*, void* id, void* result)
{
    Fade(false);
    // The transaction ends on failure as well, so the caller learns of it through the flag.
    CompleteTransaction(FromMessageData<int>(id),
                        FromMessageData<AccountResults::Enum>(result) >= AccountResults::RES_SUCCESS);
}

void UIShoppingAssistant::CompleteTransaction(int id, bool success)
{
    const auto found = transactions.find(id);
    if (found == transactions.end())
    {
        return;
    }
    // The entry is moved out and erased before the caller hears of it. Its message may thus start
    // a new transaction at once, and a second completion with the same id finds nothing, so the
    // message is called once at most. The local pointer keeps the data alive during the call.
    const std::unique_ptr<TransactionData> transaction = std::move(found->second);
    transactions.erase(found);
    transaction->done(this, ToMessageData(success));
}

// The research dialog

ResearchDialog::ResearchDialog(const Rect& rect, const Message& research, const Message& cancel, int cost,
                               int vehicleXp, HangarContext* context, const std::optional<ModuleMounting>& offered,
                               const char* offeredNotMounted)
    : UIControl(rect)
    , researchMessage(research)
    , cancelMessage(cancel)
    , context(context)
{
    // The layout has to be loaded first, since the lookups below search the controls that it
    // creates.
    UIYamlLoader::Load(this, GetPathToUIYaml("ResearchDialog.yaml"));
    const ControlBinder ui(this);
    UIControl* researchButton = ui.Get("researchButton");
    researchButton->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &ResearchDialog::OnResearchPressed});
    researchButton->AddEvent(EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_OK));
    UIControl* cancelButton = ui.Get("cancelButton");
    cancelButton->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &ResearchDialog::OnCancelPressed});
    cancelButton->AddEvent(EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_CANCEL));

    // The button box is optional, hence Find and the null checks here and further down.
    auto* buttons = ui.Find<UIBox>("bg/DialogControl/Middle/buttons");
    if (buttons)
    {
        buttons->SetHorGrowDirection(UIBox::GROW_HCENTER);
        // Hidden buttons take no room, so a lone cancel button is centered.
        buttons->SetLayoutVisibleOnly(true);
    }

    const AccountRepository* account = context->GetAccountRepository();
    const int freeXp = account ? account->GetStatsData()->GetFreeXP() : 0;
    ui.SetText("researchPriceText", ConversionUtils::CurrencyFormat(cost));
    ui.SetText("tankExperienceText", ConversionUtils::CurrencyFormat(vehicleXp));
    ui.SetText("freeExperienceText", ConversionUtils::CurrencyFormat(freeXp));
    // Short of experience the dialog can only be cancelled, so it tells nothing of what would follow the research.
    const bool researchable = std::int64_t{vehicleXp} + freeXp >= cost;
    const std::optional<ModuleMounting> mounting = researchable ? offered : std::nullopt;
    const char* notMounted = researchable ? offeredNotMounted : nullptr;
    UIControl* dialog = ui.Get("DialogControl");
    const Price purchase = mounting ? mounting->price : Price::None;
    const bool gold = purchase.HasGold() && purchase.gold > 0;
    const bool sells = mounting && mounting->takenOff != ItemCompactDescr::INVALID_VALUE;
    // The purchase row also appears when the module costs nothing but another one is sold, so that
    // the total below has its first figure.
    if (gold || (purchase.HasCredits() && purchase.credits > 0) || sells)
    {
        constexpr int kGoldFrame = 0;
        // The row has room for one figure: gold if any is asked, otherwise credits, otherwise 0.
        ui.SetText("purchasePriceText", ConversionUtils::CurrencyFormat(gold                    ? purchase.gold
                                                                        : purchase.HasCredits() ? purchase.credits
                                                                                                : 0));
        if (gold)
        {
            // Set for gold only; in other cases the icon stays as the layout has it.
            ui.Get("purchase/currency")->SetSpriteFrame(kGoldFrame);
        }
    }
    else
    {
        ui.SetVisible("purchase", false);
    }
    if (notMounted)
    {
        ui.SetText("notMountedText",
                   Format(LocalizedString("RESEARCH_DIALOG_NOT_MOUNTED"), LocalizedString(notMounted)));
    }
    else
    {
        ui.SetVisible("notMounted", false);
    }
    if (sells)
    {
        // The module taken off is sold, and with another gun the shells that it cannot take.
        const auto sales = ConversionUtils::CurrencyFormat(static_cast<int32_t>(mounting->Sales()));
        ui.SetText("saleText", mounting->shellsSold > 0
                                   ? Format(LocalizedPlural("RESEARCH_DIALOG_SALE_WITH_SHELLS", mounting->shellsSold),
                                            mounting->TakenOffName(), mounting->shellsSold, sales)
                                   : Format(LocalizedString("RESEARCH_DIALOG_SALE"), mounting->TakenOffName(), sales));
        const int64_t total = mounting->Credits();
        // The label tells the direction and the figure is shown without a sign. A price of 10000
        // with sales of 25000 gives a total of -15000, shown as 15000 under the label for
        // receiving.
        ui.SetText("total/label", LocalizedString(total >= 0 ? "techTree/modules/youPay" : "techTree/modules/youGet"));
        ui.SetText("totalPriceText", ConversionUtils::CurrencyFormat(static_cast<int32_t>(std::llabs(total))));
    }
    else
    {
        ui.SetVisible("sale", false);
        ui.SetVisible("total", false);
    }
    // The rows below move up into the place of those that are hidden.
    float bottom = ui.Get("free")->GetPosition().y + ui.Get("free")->GetSize().y;
    // The rows are listed from top to bottom, so the last visible one sets the lower edge. If all
    // are hidden, the free experience row keeps it.
    for (const char* row : {"purchase", "notMounted", "sale", "total"})
    {
        if (ui.Get(row)->GetVisible())
        {
            bottom = ui.Get(row)->GetPosition().y + ui.Get(row)->GetSize().y;
        }
    }
    UIControl* missing = ui.Get("notEnoughContainer");
    // With the lower edge at 200 and this row at 260, the shift is 260 - 212 = 48: the row moves
    // up and the dialog shrinks by 48. A negative shift moves the row down and makes the dialog
    // taller.
    const float shift = missing->GetPosition().y - (bottom + kRowGap);
    // Through its anchor, as the layout puts the row back wherever that says.
    missing->SetAnchorDistance(Anchor::Top, missing->GetAnchorDistance(Anchor::Top) - shift);
    dialog->SetSize({dialog->GetSize().x, dialog->GetSize().y - shift});
    if (!researchable)
    {
        const std::int64_t available = std::int64_t{vehicleXp} + freeXp;
        // A cost of 5000 against 3000 and 1500 shows 500. The sum is taken in 64 bits, as two
        // large experience values could overflow an int; the difference is above zero in this
        // branch.
        ui.SetText("youNeedText", ConversionUtils::CurrencyFormat(static_cast<int>(cost - available)));
        ui.SetVisible("researchButton", false);
        ui.SetVisible("spacer", false);
        if (buttons)
        {
            // The box has to arrange itself again now that the research button and the spacer are
            // hidden.
            buttons->Invalidate();
        }
        ApplyAlignSettingsForChildren();
    }
    else
    {
        // The gap above the row goes with it, so that the buttons keep the same distance from the figures.
        missing->SetVisible(false);
        // If the hidden row is 40 high, the dialog loses 52 with the gap. This comes on top of the
        // shift already applied.
        dialog->SetSize({dialog->GetSize().x, dialog->GetSize().y - missing->GetSize().y - kRowGap});
    }
    SetCustomSystemInput({this, &ResearchDialog::OnSystemInput});
}

void ResearchDialog::OnResearchPressed()
{
    const RefPtr<ResearchDialog> self(this);
    // The message runs before the dialog leaves its parent, and its handler may release controls.
    // The reference above keeps the dialog alive until the handler and the removal are done.
    researchMessage(this);
    RemoveFromParent();
}

void ResearchDialog::OnCancelPressed()
{
    const RefPtr<ResearchDialog> self(this);
    // Cancelling ends the transaction with false and calls the requester while this dialog is
    // still in its parent.
    cancelMessage(this);
    RemoveFromParent();
}

bool ResearchDialog::OnSystemInput(UIControl*, UIEvent* event)
{
    if (!IsBackKeyEvent(event))
    {
        return false;
    }
    // The buttons get their sound from a touch event, which the back key does not raise, so it is
    // played here.
    UISounds::TriggerSoundWithMessageData(SOUND_BUTTON_CANCEL, nullptr, nullptr);
    OnCancelPressed();
    return true;
}
