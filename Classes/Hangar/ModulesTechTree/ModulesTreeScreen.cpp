/*
 * Shows one vehicle's module tree with an information panel, and passes research, installing,
 * repair and sale on to other helpers. Show picks the vehicle and the screen to return to;
 * LoadResources then builds the helpers and the tree, while an already loaded screen swaps its
 * tree in place. Selections and double presses arrive as messages from the content controller,
 * button presses from the panel. Account listeners mark parts of the tree as outdated and set a
 * flag, and Update refreshes the panel once in the next frame, however many of them fired.
 */
#include "Classes/Hangar/ModulesTechTree/ModulesTreeScreen.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Analytics/ScreenTimer.h"
#include "Classes/Common/Items/ItemType.h"
#include "Classes/Common/Items/Vehicles/VehicleCompactDescr.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/ModulesTechTree/ModulesScreenNodeManager.h"
#include "Classes/Hangar/ModulesTechTree/UIModuleInfoController.h"
#include "Classes/Hangar/ModulesTechTree/UIModulesContentController.h"
#include "Classes/Hangar/Showcase/ShowcaseScreen.h"
#include "Classes/Hangar/TechTree/ItemsInfo.h"
#include "Classes/Hangar/TechTree/ModulesGameLogic.h"
#include "Classes/Hangar/TechTree/ModulesTreeInfoCache.h"
#include "Classes/Hangar/TechTree/UIVoduvTreeContent.h"
#include "Classes/Hangar/TechTree/VoduvGameLogic.h"
#include "Classes/Hangar/TopPanel/UIHangarTopPanelController.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/Hangar/UIShoppingAssistant.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Classes/Lobby/Hangar/RepairVehicleWorkflow.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/NQ/Account/Inventory/VehicleProperties.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Dialogs/WarningDialog.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIScrollView.h"

using namespace Pelma;

// Parsing is skipped when the same bytes come again, so a repeated update keeps the existing
// descriptor object. The first call always builds one, as there is nothing to reuse yet.
void ModulesTreeScreen::SmartVehicleDescr::UpdateDescr(const std::string& compactDescr)
{
    if (descr && compactDescr == bytes)
    {
        return;
    }
    descr = VehicleDescr::Create(compactDescr);
    bytes = compactDescr;
}

ModulesTreeScreen::ModulesTreeScreen()
    : screenTimer(MakeRef<ScreenTimer>())
{
}

ModulesTreeScreen::~ModulesTreeScreen() = default;

void ModulesTreeScreen::ShowModulesForVehicle(ItemCompactDescr vehicle, ScreenId returnTo, HangarContext* context)
{
    if (auto* screen = Screens::Get<ModulesTreeScreen>(SCREEN_MODULES_TREE))
    {
        // The context is handed over only before loading, since LoadResources builds its helpers
        // around it.
        if (!screen->IsLoaded())
        {
            screen->SetHangarContext(context);
        }
        screen->Show(vehicle, returnTo);
    }
}

// Works on a loaded and on an unloaded screen. Unloaded, it only stores the vehicle and the return
// screen, and LoadResources picks them up later. Without an account repository it leaves before
// changing anything.
void ModulesTreeScreen::Show(ItemCompactDescr vehicle, ScreenId returnTo)
{
    AccountRepository* repository = AccountSingleton::Instance()->GetAccountRepository();
    if (!repository)
    {
        return;
    }
    // The account's copy as it is fitted, or what the shop would hand over with what is researched.
    std::string bytes;
    if (const VehicleProperties* owned = repository->GetInventoryData()->GetVehiclePropertyByCompDescr(vehicle))
    {
        bytes = owned->compDescr;
    }
    else
    {
        // The unlocks are passed in because the configuration for a vehicle that is not owned
        // depends on what the player has researched.
        bytes = VehicleDescr::CreateServerBoughtConfigDescr(vehicle, repository->GetStatsData()->GetUnlocks())
                    .GetVehicleStringDescr();
    }
    if (!vehicleDescr)
    {
        vehicleDescr = MakeRef<SmartVehicleDescr>();
    }
    vehicleDescr->UpdateDescr(bytes);

    returnScreen = returnTo;
    SetPrevScreenId(returnTo);
    if (UIScreen* from = Screens::Get(returnTo))
    {
        // Joins the group of the screen it returns to. OnItemDoublePress leaves that group again
        // before it goes to the garage.
        AddToGroup(from->GetGroupId());
    }
    if (IsLoaded())
    {
        // A loaded screen, shown or kept with its group, changes its tree in place.
        contentController.Reset();
        moduleRules.Reset();
        LoadVehicleModulesTree();
        ResetMenuIconFrame();
    }
    // When this screen is already the current one, the tree has just been changed in place and no
    // transition is needed.
    if (Screens::GetCurrentId() != SCREEN_MODULES_TREE)
    {
        ScreensFlow::Instance()->RequestToShowScreen(SCREEN_MODULES_TREE);
    }
}

// The vehicle is read from the descriptor rather than stored apart, so the two cannot disagree.
// Before the first Show and after unloading it is INVALID_VALUE.
ItemCompactDescr ModulesTreeScreen::GetVehicle() const
{
    const VehicleDescr* descr = vehicleDescr ? vehicleDescr->Get() : nullptr;
    return descr ? descr->type->tank->compactDescr : ItemCompactDescr::INVALID_VALUE;
}

UIControl* ModulesTreeScreen::LoadUIAndFindHeader()
{
    return ControlBinder::Load(this, "ModulesTechTree.yaml").Get("Header");
}

// The icon tells where the way back leads: garage and tech tree have their own, any other screen
// gets the plain back icon.
int ModulesTreeScreen::GetDefaultMenuIcon()
{
    switch (returnScreen)
    {
    case SCREEN_GARAGE:
        return UIHangarHelpers::ICONS_SMALL_FRAME_HANGAR;
    case SCREEN_VODUV_TREE:
        return UIHangarHelpers::ICONS_SMALL_FRAME_TECH_TREE;
    default:
        return UIHangarHelpers::ICONS_SMALL_FRAME_BACK;
    }
}

void ModulesTreeScreen::LoadResources()
{
    LobbyBaseScreen::LoadResources();
    SetPrevScreenId(returnScreen);
    ResetMenuIconFrame();
    HangarContext* context = GetHangarContext();
    shoppingAssistant = MakeRef<UIShoppingAssistant>(context);
    nodePool = std::make_unique<ModulesScreenNodeManager>();
    GetTopPanel()->HidePlayerNameAndAccountButton();

    AccountRepository& repository = *context->GetAccountRepository();
    // Both listeners registered here are removed by hand in UnloadResources; the events in
    // subscriptions go with its Clear.
    repository.GetInventoryData()->AddListener(this);
    subscriptions.Add(repository.GetStatsData(), STATS_EVENT_MONEY, {this, &ModulesTreeScreen::OnMoneyUpdate});
    subscriptions.Add(repository.GetStatsData(), STATS_EVENT_FREE_XP, {this, &ModulesTreeScreen::OnFreeXPUpdate});
    repository.GetStatsData()->AddListener(this);
    subscriptions.Add(repository.GetShopData(), SHOP_EVENT_SYNCED, {this, &ModulesTreeScreen::OnShopSynced});

    // Made before the panel and the tree, which both receive it as a bare pointer.
    vehicleRules = MakeRef<VoduvGameLogic>(context);
    infoController =
        MakeRef<UIModuleInfoController>(ControlBinder(this).Get("ModuleInfo"), vehicleRules.Get(), context);
    infoController->SetVehicleModulesMessage({this, &ModulesTreeScreen::OnVehicleModules});
    infoController->SetResearchVehicleMessage({this, &ModulesTreeScreen::OnResearchVehicle});
    infoController->SetPurchaseVehicleMessage({this, &ModulesTreeScreen::OnPurchaseVehicle});
    infoController->SetSellVehicleMessage({this, &ModulesTreeScreen::OnSellVehicle});
    infoController->SetRepairVehicleMessage({this, &ModulesTreeScreen::OnRepairVehicle});
    infoController->SetUnlockModuleMessage({this, &ModulesTreeScreen::OnUnlockModule});
    infoController->SetInstallModuleMessage({this, &ModulesTreeScreen::OnInstallModule});
    infoController->SetShoppingAssistant(shoppingAssistant.Get());

    // Needs the panel, the vehicle rules and the node pool, so it comes after all three are made.
    LoadVehicleModulesTree();
    // The tree and panel were just built from current data, so changes noted before this need no
    // second pass.
    refreshInfo = false;
    if (UIControl* dump =
            ControlBinder(this).Find<UIControl>("TreeInfo/" + std::string(UIModulesContentController::DUMP_CONTROL)))
    {
        dump->RemoveFromParent();
    }
    repairWorkflow = MakeRef<RepairVehicleWorkflow>(this, context);
}

// Builds rules and content for the stored vehicle, on first load and again whenever Show changes
// the tree of a loaded screen. It does nothing while no vehicle is set. The panel and the node
// pool are kept from tree to tree.
void ModulesTreeScreen::LoadVehicleModulesTree()
{
    const VehicleDescr* descr = vehicleDescr ? vehicleDescr->Get() : nullptr;
    if (!descr)
    {
        return;
    }
    const ItemCompactDescr vehicle = GetVehicle();
    HangarContext* context = GetHangarContext();
    const ControlBinder info(ControlBinder(this).Get("TreeInfo/VehicleNode"));
    info.SetText("TankName", LocalizedString(descr->type->tank->userString));
    info.SetText("TankXP", ConversionUtils::CurrencyFormat(VoduvGameLogic::GetVehicleXP(vehicle, context)));

    moduleRules = MakeRef<ModulesGameLogic>(descr->type, context);
    // The panel outlives each set of rules, so it must be pointed at the new one every time.
    infoController->SetModulesGameLogic(moduleRules.Get());
    contentController = MakeRef<UIModulesContentController>(
        ControlBinder(this).Get<UIVoduvTreeContent>("TreeContent"), moduleRules.Get(), vehicleRules.Get(),
        ControlBinder(this).Get("TreeInfo"), nodePool.get(), context);
    contentController->LoadContent();
    // Both messages are set before SelectRoot, so that the first selection can already reach
    // OnSelectionUpdate.
    contentController->SetSelectionMessage({this, &ModulesTreeScreen::OnSelectionUpdate});
    contentController->SetDoublePressMessage({this, &ModulesTreeScreen::OnItemDoublePress});
    contentController->SelectRoot();
}

void ModulesTreeScreen::UnloadResources()
{
    shoppingAssistant.Reset();
    // The content controller is released before the rules and the node pool, since it works with
    // bare pointers to both.
    contentController.Reset();
    moduleRules.Reset();
    nodePool.reset();
    infoController.Reset();
    vehicleDescr.Reset();
    if (HangarContext* context = GetHangarContext())
    {
        context->GetAccountRepository()->GetInventoryData()->RemoveListener(this);
        context->GetAccountRepository()->GetStatsData()->RemoveListener(this);
    }
    subscriptions.Clear();
    // Kept until the panel and the tree are gone, as both were given a pointer to it.
    vehicleRules.Reset();
    repairWorkflow.Reset();
    // A vehicle double-pressed in the last frame would otherwise be opened by the first Update
    // after the next load.
    pendingVehicle = ItemCompactDescr::INVALID_VALUE;
    LobbyBaseScreen::UnloadResources();
}

void ModulesTreeScreen::DidAppear()
{
    LobbyBaseScreen::DidAppear();
    if (HangarTutorial* tutorial = GetHangarContext() ? GetHangarContext()->GetHangarTutorial() : nullptr)
    {
        // The layer is attached before the action is sent, so a step that the action starts can
        // already draw on this screen.
        tutorial->AttachLayerTo(this);
    }
    TellTutorial(ACTION_MODULES_TREE_SHOWN);
    screenTimer->Start(0);
}

void ModulesTreeScreen::WillDisappear()
{
    LobbyBaseScreen::WillDisappear();
    if (HangarTutorial* tutorial = GetHangarContext() ? GetHangarContext()->GetHangarTutorial() : nullptr)
    {
        tutorial->DetachLayerFrom(this);
    }
    TellTutorial(ACTION_MODULES_TREE_HIDDEN);
    // The time is read before the timer is stopped. It covers one showing, from DidAppear to here,
    // in whole seconds.
    AnalyticsBridge::Instance()->LogScreen("screen_progression", static_cast<int>(screenTimer->GetSeconds()));
    screenTimer->Stop();
}

// Carries out what the message handlers put off. A waiting vehicle comes before a panel refresh,
// because its new tree makes a refresh for the old selection pointless.
void ModulesTreeScreen::Update(float timeElapsed)
{
    LobbyBaseScreen::Update(timeElapsed);
    if (pendingVehicle != ItemCompactDescr::INVALID_VALUE)
    {
        // The pending vehicle is cleared before the call, so that one double press opens one tree.
        ShowModulesForVehicle(std::exchange(pendingVehicle, ItemCompactDescr::INVALID_VALUE), returnScreen,
                              GetHangarContext());
    }
    else if (refreshInfo)
    {
        SelectItem(selectedItem);
    }
    refreshInfo = false;

    // The edge fades only while some of the tree lies beyond it, so that the last column is whole at the end.
    const ControlBinder ui(this);
    auto* view = ui.Find<UIScrollView>("TreeScrollView");
    if (UIControl* fade = ui.Find<UIControl>("RightFade"); fade && view)
    {
        const UIControl* container = view->GetContainer();
        // The container's right edge is compared with the view's width. For 1500 of tree in a view
        // of 1200, an x of -200 puts the edge at 1300 and the fade shows; at -300 it is 1200 and
        // the fade goes. The half unit keeps rounding from making it flicker at the end.
        fade->SetVisible(container->GetPosition().x + container->GetSize().x > view->GetSize().x + 0.5f);
    }
}

void ModulesTreeScreen::TellTutorial(int action) const
{
    if (HangarTutorial* tutorial = GetHangarContext() ? GetHangarContext()->GetHangarTutorial() : nullptr)
    {
        tutorial->HandleAction(static_cast<HangarAction>(action));
    }
}

void ModulesTreeScreen::OnSelectionUpdate(BaseObject* /*caller*/, void* /*userData*/, void* item)
{
    // Remembered beyond this call, because Update selects it again when account data has changed.
    selectedItem = ItemCompactDescr(item);
    SelectItem(selectedItem);
}

// Fills the panel for a module, the shown vehicle or another vehicle in the tree. Update calls it
// again with an unchanged item, so it must bear repeating. It returns early while there is no tree
// or panel to work with.
void ModulesTreeScreen::SelectItem(ItemCompactDescr item)
{
    const VehicleDescr* current = vehicleDescr ? vehicleDescr->Get() : nullptr;
    if (!moduleRules || !current || !infoController)
    {
        return;
    }
    moduleRules->SetSelectedItem(item);
    const VehicleType& type = *current->type;
    if (item.GetItemType() != ItemType::Vehicle)
    {
        const VehicleComponent* component = nullptr;
        if (item.GetItemType() == ItemType::Gun)
        {
            // A gun is first looked up together with the turret now fitted; only when that finds
            // nothing does the general lookup below decide.
            component = type.GetGunComponent(item, current->turret->compactDescr);
        }
        if (!component)
        {
            component = type.GetComponent(item);
        }
        infoController->UpdateModuleInfo(current, component);
    }
    else if (item == GetVehicle())
    {
        // The shown vehicle is compared with itself, so no differences come up.
        infoController->UpdateTankParams(current, current);
    }
    else
    {
        const AccountRepository& repository = *GetHangarContext()->GetAccountRepository();
        // Another vehicle is measured against the current one as the shop would deliver it, with
        // the player's unlocks taken into account.
        const RefPtr<VehicleDescr> bought =
            VehicleDescr::CreateServerBoughtConfig(item, repository.GetStatsData()->GetUnlocks());
        infoController->UpdateTankParams(current, bought.Get());
    }
}

// Takes the next sensible step for the item: a module is researched, or installed if already
// researched, and nothing happens once it is fitted. Another vehicle opens its own tree. The shown
// vehicle leads to the garage if owned, and to the showcase if it is still to be researched or is
// on sale; researched but neither owned nor on sale, it does nothing.
void ModulesTreeScreen::OnItemDoublePress(BaseObject* /*caller*/, void* /*userData*/, void* data)
{
    const ItemCompactDescr item(data);
    if (item.GetItemType() != ItemType::Vehicle)
    {
        if (!ItemsInfo::IsUnlocked(item))
        {
            UnlockModule(item);
        }
        else if (!moduleRules->IsInstalled(item))
        {
            InstallModule(item);
        }
        return;
    }
    if (item != GetVehicle())
    {
        // Opening it here would destroy the content controller while it is still sending this very
        // message.
        pendingVehicle = item; // its tree replaces this one at the next frame
        return;
    }
    if (ItemsInfo::IsUnlocked(item) && ItemsInfo::InInventory(item))
    {
        RemoveFromGroup();
        GetHangarContext()->GetAccountRepository()->GetHangarVoduvList()->SelectTankByCompDescr(item);
        ScreensFlow::Instance()->RequestToShowScreen(SCREEN_GARAGE);
        return;
    }
    if (!ItemsInfo::IsUnlocked(item))
    {
        TellTutorial(ACTION_VEHICLE_SHOWCASE_OPENED);
        StartShowcase(item);
    }
    else if (const VehicleType* type = moduleRules->GetVehicleType(); type && type->tank->inShop)
    {
        StartShowcase(item);
    }
}

void ModulesTreeScreen::StartShowcase(ItemCompactDescr vehicle)
{
    // Researched, bought or sold there, and back here after.
    ShowcaseScreen::Open(vehicle, SCREEN_MODULES_TREE, GetHangarContext());
}

void ModulesTreeScreen::UnlockModule(ItemCompactDescr module)
{
    // Keeps the panel from changing while the research is under way. OnModuleResearched must
    // switch it on again, whatever the outcome.
    infoController->EnableContentUpdate(false);
    shoppingAssistant->ResearchModule(moduleRules.Get(), module, this, {this, &ModulesTreeScreen::OnModuleResearched});

    // The tutorial explains free experience when the vehicle's own is short of the cost.
    const ModuleTreeInfo* entry = moduleRules->GetTreeData()->GetModuleTreeInfoByCompDescr(module);
    if (entry && entry->unlock && moduleRules->IsReqItemsUnlocked(module))
    {
        const StatsData& stats = *GetHangarContext()->GetAccountRepository()->GetStatsData();
        const int32_t own = stats.GetVehicleXP(GetVehicle());
        // With a cost of 1000, own experience of 600 and 500 free, 600 is too little but 1100 is
        // enough, so the tutorial is told. With 300 free the sum is 900 and it is not, nor when
        // the vehicle's own covers the cost alone.
        if (own < entry->unlock->xpCost && own + stats.GetFreeXP() >= entry->unlock->xpCost)
        {
            TellTutorial(ACTION_RESEARCH_NEEDS_FREE_XP);
        }
    }
}

void ModulesTreeScreen::OnModuleResearched(BaseObject* /*caller*/, void* /*userData*/, void* success)
{
    // The answer may come after the screen was unloaded, when the panel is gone.
    if (infoController)
    {
        infoController->EnableContentUpdate(true);
    }
    // The panel follows the selection again, also when nothing was researched.
    refreshInfo = true;
    if (FromMessageData<int>(success) == 0)
    {
        TellTutorial(ACTION_MODULE_RESEARCH_FAILED);
        return;
    }
    TellTutorial(ACTION_MODULE_RESEARCHED);
    UISounds::Instance()->PlayModuleInstall();
}

// A damaged vehicle must be repaired first. The module is not remembered, so after the repair the
// player has to ask for it again. A vehicle missing from the garage's list has no repair cost to
// check and goes straight to the purchase.
void ModulesTreeScreen::InstallModule(ItemCompactDescr module)
{
    const HangarVoduvList* list = GetHangarContext()->GetAccountRepository()->GetHangarVoduvList();
    const HangarTank* tank = list ? list->GetTankByCompDescr(GetVehicle()) : nullptr;
    if (tank && tank->GetRepairCost() > 0)
    {
        const auto dialog = MakeRef<WarningDialog>(GetRect());
        dialog->SetDialogText(StringFormat(LocalizedPlural("repair dialog message", tank->GetRepairCost()),
                                           "cost:Currency", tank->GetRepairCost()));
        dialog->SetCancelText(LocalizedString("No"));
        dialog->SetOkText(LocalizedString("Yes"));
        dialog->SetOkMessage({this, &ModulesTreeScreen::OnConfirmRepairDialog});
        dialog->Show(this);
        return;
    }
    shoppingAssistant->PurchaseModule(moduleRules.Get(), module, this, {this, &ModulesTreeScreen::OnModuleInstalled});
}

// Serves the dialog and the panel's repair button. The tank is looked up afresh, because the list
// may have changed while the dialog was open.
void ModulesTreeScreen::OnConfirmRepairDialog()
{
    const HangarVoduvList* list = GetHangarContext()->GetAccountRepository()->GetHangarVoduvList();
    if (const HangarTank* tank = list ? list->GetTankByCompDescr(GetVehicle()) : nullptr)
    {
        repairWorkflow->RepairVehicle(tank, {});
    }
}

// A result of zero means nothing was installed, and then there is neither a sound nor word to the
// tutorial.
void ModulesTreeScreen::OnModuleInstalled(BaseObject* /*caller*/, void* /*userData*/, void* success)
{
    if (FromMessageData<int>(success) != 0)
    {
        UISounds::Instance()->PlayModuleInstall();
        TellTutorial(ACTION_MODULE_INSTALLED);
    }
}

// Only research is reported to the tutorial; buying and selling below open the same showcase
// without it.
void ModulesTreeScreen::OnResearchVehicle(BaseObject* /*caller*/, void* /*userData*/, void* item)
{
    TellTutorial(ACTION_VEHICLE_SHOWCASE_OPENED);
    StartShowcase(ItemCompactDescr(item));
}

void ModulesTreeScreen::OnPurchaseVehicle(BaseObject* /*caller*/, void* /*userData*/, void* item)
{
    StartShowcase(ItemCompactDescr(item));
}

void ModulesTreeScreen::OnSellVehicle(BaseObject* /*caller*/, void* /*userData*/, void* item)
{
    StartShowcase(ItemCompactDescr(item));
}

void ModulesTreeScreen::OnRepairVehicle(BaseObject* /*caller*/, void* /*userData*/, void* /*item*/)
{
    OnConfirmRepairDialog();
}

// Opens the tree at once, unlike a double press: the sender is the panel, which stays alive when a
// loaded screen changes its tree. The return screen is passed on, so going from tree to tree still
// leads back to where the first one was opened.
void ModulesTreeScreen::OnVehicleModules(BaseObject* /*caller*/, void* /*userData*/, void* item)
{
    const ItemCompactDescr vehicle(item);
    if (vehicle != ItemCompactDescr::INVALID_VALUE)
    {
        ShowModulesForVehicle(vehicle, returnScreen, GetHangarContext());
    }
}

void ModulesTreeScreen::OnUnlockModule(BaseObject* /*caller*/, void* /*userData*/, void* item)
{
    UnlockModule(ItemCompactDescr(item));
}

void ModulesTreeScreen::OnInstallModule(BaseObject* /*caller*/, void* /*userData*/, void* item)
{
    InstallModule(ItemCompactDescr(item));
}

// The tree may be absent while account events still arrive, so it is checked here and in the
// handlers below. The panel is only flagged, and SelectItem makes its own checks in the next
// frame.
void ModulesTreeScreen::OnMoneyUpdate()
{
    if (contentController)
    {
        contentController->InvalidateCredits();
    }
    refreshInfo = true;
}

void ModulesTreeScreen::OnShopSynced()
{
    if (contentController)
    {
        contentController->InvalidatePrices();
    }
}

// Only the nodes for these items are marked in the tree; the panel is refreshed whatever is
// selected, as its item may depend on one of them.
void ModulesTreeScreen::OnUnlocksUpdated(const std::set<ItemCompactDescr>& items)
{
    if (contentController)
    {
        contentController->InvalidateUnlocks(items);
    }
    refreshInfo = true;
}

void ModulesTreeScreen::OnEliteVehiclesUpdated(const std::set<ItemCompactDescr>& vehicles)
{
    if (contentController)
    {
        contentController->InvalidateElites(vehicles);
    }
    refreshInfo = true;
}

void ModulesTreeScreen::OnVehTypeXPUpdated(const std::map<ItemCompactDescr, int32_t>& experience)
{
    // The map holds only the vehicles in this update, so the heading changes just when the shown
    // one is among them. The tree gets the whole map.
    if (const auto found = experience.find(GetVehicle()); found != experience.end())
    {
        ControlBinder(this).SetText("TreeInfo/VehicleNode/TankXP", ConversionUtils::CurrencyFormat(found->second));
    }
    if (contentController)
    {
        contentController->InvalidateVehicleXP(experience);
    }
}

void ModulesTreeScreen::OnVehilesListUpdated(const std::set<ItemCompactDescr>& vehicles, const AvatarDescr& /*avatar*/)
{
    if (contentController)
    {
        // A vehicle gained or lost changes both its own node and which modules count as installed,
        // so both are marked.
        contentController->InvalidateVehicleList(vehicles);
        contentController->InvalidateInstalled(vehicles);
    }
    refreshInfo = true;
}

// Follows changes to fitted modules. The stored descriptor is replaced before the tree is marked
// and the panel flagged, so that the next refresh compares against the new fitting.
void ModulesTreeScreen::OnVehileDescrUpdated(const std::set<ItemCompactDescr>& vehicles)
{
    const ItemCompactDescr vehicle = GetVehicle();
    const InventoryData& inventory = *GetHangarContext()->GetAccountRepository()->GetInventoryData();
    if (vehicleDescr && vehicles.contains(vehicle))
    {
        // If the shown vehicle is no longer in the inventory, its last known descriptor stays, and
        // the screen keeps a vehicle to show.
        if (const VehicleProperties* owned = inventory.GetVehiclePropertyByCompDescr(vehicle))
        {
            vehicleDescr->UpdateDescr(owned->compDescr);
        }
    }
    if (contentController)
    {
        contentController->InvalidateInstalled(vehicles);
    }
    refreshInfo = true;
}

// Spare modules in stock decide what the tree marks as owned, and the panel's selected module may
// be one of them.
void ModulesTreeScreen::OnModulesListUpdated(const std::set<ItemCompactDescr>& items)
{
    if (contentController)
    {
        contentController->InvalidateInInventory(items);
    }
    refreshInfo = true;
}
