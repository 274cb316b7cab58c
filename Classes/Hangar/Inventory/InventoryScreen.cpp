/*
 * Runs the screen where the selected vehicle is stocked, along with the dialog and the check box
 * that it uses. LoadResources builds a controller for each tab over the same content and footer,
 * and TabSwitcherSelectTab points activeController at the one in use. Requests and shortages reach
 * the screen as events on itself, which it turns into fading, dialogs and refreshes. A resupply
 * change is sent as a vehicle setting, and its answer makes the check box read the tank's settings
 * again. UnloadResources takes the wiring down, so several handlers first test whether their
 * target is still there.
 */
#include "Classes/Hangar/Inventory/InventoryScreen.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Inventory/InventoryScreenEvents.h"
#include "Classes/Hangar/Inventory/UIInventoryAmmoController.h"
#include "Classes/Hangar/Inventory/UIInventoryEquipmentController.h"
#include "Classes/Hangar/TopPanel/UIHangarTopPanelController.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Tutorial/TutorialIds.h"
#include "Classes/Hangar/UINotEnoughMoneyDialog.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Inventory/InventoryRequester.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/UICommon/Buttons/UITabSwitcher.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

using namespace Pelma;

namespace
{
constexpr char kCheckBoxSprite[] = "~res:/Gfx/UI/CommonUIElements/ButtonCheckBox";
} // namespace

// The gold-purchase dialog

UIAmmoGoldPurchaseDialog::UIAmmoGoldPurchaseDialog(const Rect& rect, HangarContext* context)
    : BaseDialog(rect)
    , context(context)
{
    UIYamlLoader::Load(this, GetPathToUIYaml("AmmoGoldPurchaseDialog.yaml"));
    BaseLoadDialogFromYaml();
    if (okButton)
    {
        // Declining sounds like it.
        okButton->RemoveAllEvents();
        // Has to follow RemoveAllEvents, which would otherwise take this handler off as well.
        okButton->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &UIAmmoGoldPurchaseDialog::OnOkPressed});
    }
    UIControl* credits = ControlBinder(this).Get("CreditsButton");
    credits->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &UIAmmoGoldPurchaseDialog::OnCreditsPressed});
}

void UIAmmoGoldPurchaseDialog::OnCreditsPressed(BaseObject* caller)
{
    // Holds the dialog until the method returns, since the receiver of the message or Hide may
    // drop the last other reference to it.
    const RefPtr<UIAmmoGoldPurchaseDialog> self(this);
    creditsMessage(this);
    Hide();
    UISounds::TriggerSoundWithMessageData(SOUND_BUTTON_OK, caller, nullptr);
}

void UIAmmoGoldPurchaseDialog::OnOkPressed(BaseObject* caller, void*, void*)
{
    // The same guard as in OnCreditsPressed. This method also runs for the back key, so the caller
    // is not necessarily a button that was touched.
    const RefPtr<UIAmmoGoldPurchaseDialog> self(this);
    okMessage(this);
    Hide();
    UISounds::TriggerSoundWithMessageData(SOUND_BUTTON_CANCEL, caller, nullptr);
}

// The back key counts as declining, with the same message and sound as the OK button. True marks
// the event as handled; other input is left to go on.
bool UIAmmoGoldPurchaseDialog::CustomSystemInput(UIControl*, UIEvent* event)
{
    if (!IsBackKeyEvent(event))
    {
        return false;
    }
    OnOkPressed(okButton.Get(), nullptr, nullptr);
    return true;
}

// The check box

UIInventoryCheckBox::UIInventoryCheckBox(const Rect& rect)
    : UIControl(rect)
{
    SetSprite(FilePath(kCheckBoxSprite), 0);
}

void UIInventoryCheckBox::Update(float)
{
    const int state = GetState();
    // The two states add up to a frame from 0 to 3: a selected box under a finger gives 1 + 2 = 3,
    // and one that is only selected gives 2.
    SetSpriteFrame(((state & STATE_PRESSED_INSIDE) != 0 ? 1 : 0) + ((state & STATE_SELECTED) != 0 ? 2 : 0));
}

// The screen

InventoryScreen::InventoryScreen()
    : screenTimer(MakeRef<ScreenTimer>())
{
}

InventoryScreen::~InventoryScreen() = default;

Rect InventoryScreen::OwnRect() const
{
    // The position is that of the pivot, so taking the pivot off gives the corner: position 100
    // with pivot 40 starts at 60.
    return Rect(GetPosition() - GetPivotPoint(), GetSize());
}

UIControl* InventoryScreen::LoadUIAndFindHeader()
{
    return ControlBinder::Load(this, "Inventory.yaml").Get("header");
}

void InventoryScreen::LoadResources()
{
    LobbyBaseScreen::LoadResources();
    SetPrevScreenId(SCREEN_GARAGE);
    GetTopPanel()->HidePlayerNameAndAccountButton();
    GetTopPanel()->Refresh();

    HangarContext* context = GetHangarContext();
    const ControlBinder ui(this);
    // Without a selected vehicle the name is left blank and the screen still loads.
    const HangarTank* tank = context->GetHangarTank();
    ui.SetText("tankName", tank ? LocalizedString(tank->GetTank().userString) : std::wstring());

    // These ids come from the tabs' controllers, and SERVER_REQUEST_STARTED also from the screen
    // itself when it changes a resupply flag.
    AddEvent(SERVER_REQUEST_STARTED, {this, &InventoryScreen::OnServerRequestStarted});
    AddEvent(SERVER_REQUEST_COMPLETED, {this, &InventoryScreen::OnServerRequestCompleted});
    AddEvent(NOT_ENOUGH_MONEY, {this, &InventoryScreen::OnNotEnoughMoney});
    AddEvent(PROPOSE_BUY_AMMO_FOR_CREDITS, {this, &InventoryScreen::OnProposeBuyAmmoForCredits});

    UIControl* content = ui.Get("content");
    UIControl* footer = ui.Get("footer");
    equipmentController = MakeRef<UIInventoryEquipmentController>(content, footer, context);
    devicesController = MakeRef<UIInventoryDevicesController>(content, footer, context);
    ammoController = MakeRef<UIInventoryAmmoController>(content, footer, context);

    // The layout holds only a placeholder for the check box. The real control takes over its
    // rectangle, its name and its parent, so a search by name still finds it.
    UIControl* placeholder = ui.Get("resupplyBtn");
    resupplyCheckBox = MakeRef<UIInventoryCheckBox>(
        Rect(placeholder->GetPosition() - placeholder->GetPivotPoint(), placeholder->GetSize()));
    resupplyCheckBox->SetName(placeholder->GetName());
    resupplyCheckBox->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &InventoryScreen::OnToggleResupplyFlag});
    resupplyCheckBox->AddEvent(EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_CHECKBOX));
    // The parent has to be read before the placeholder is removed from it.
    if (UIControl* parent = placeholder->GetParent())
    {
        parent->AddControl(resupplyCheckBox.Get());
    }
    placeholder->RemoveFromParent();

    tabs = ui.Get<UITabSwitcher>("tabsContainer");
    // The delegate is set once the controllers and the check box exist, because
    // TabSwitcherSelectTab picks from the former and refreshes the latter.
    tabs->SetDelegate(this);
    tabs->SelectTabByTag(activeTab, true);
    for (int tab = 0; tab < TAB_COUNT; ++tab)
    {
        tabs->SetTabEnabled(TAB_NAME[tab], tabEnabled[tab]);
    }
    // Brings the box in line with the tank before the tutorial step below, as ChangeResupplyFlag
    // compares the wanted state with the box and sends nothing if they agree.
    RefreshResupplyCheckbox();

    if (const HangarTutorial* tutorial = context->GetHangarTutorial())
    {
        // While the lesson of the open tab is unfinished, its automatic resupply is switched on
        // for the player. The devices tab has no such setting and is left out.
        if ((activeTab == TAB_AMMO && !tutorial->IsLessonCompleted(TutorialIds::LESSON_AMMO)) ||
            (activeTab == TAB_EQUIPMENT && !tutorial->IsLessonCompleted(TutorialIds::LESSON_EQUIPMENT)))
        {
            ChangeResupplyFlag(true);
        }
    }
    // From here on a sync of the shop can call in at any time, until UnloadResources clears the
    // subscription.
    subscriptions.Add(context->GetAccountRepository()->GetShopData(), SHOP_EVENT_SYNCED,
                      {this, &InventoryScreen::OnShopSynced});
    if (HangarTutorial* tutorial = context->GetHangarTutorial())
    {
        tutorial->AddListener(this);
    }
}

void InventoryScreen::UnloadResources()
{
    // Cut off first, so that no shop event arrives while the controllers are being released.
    subscriptions.Clear();
    if (HangarContext* context = GetHangarContext(); context && context->GetHangarTutorial())
    {
        context->GetHangarTutorial()->RemoveListener(this);
    }
    if (tabs)
    {
        // The switcher may outlive this reference, so it must not keep a pointer to the screen as
        // its delegate.
        tabs->SetDelegate(nullptr);
    }
    tabs.Reset();
    resupplyCheckBox.Reset();
    // A plain pointer into one of the controllers released next, so it is cleared before it can
    // dangle.
    activeController = nullptr;
    equipmentController.Reset();
    devicesController.Reset();
    ammoController.Reset();
    LobbyBaseScreen::UnloadResources();
}

void InventoryScreen::DidAppear()
{
    LobbyBaseScreen::DidAppear();
    screenTimer->Start(0);
    if (HangarTutorial* tutorial = GetHangarContext()->GetHangarTutorial())
    {
        // The layer is attached before the action is reported, and WillDisappear likewise detaches
        // it before reporting the hiding.
        tutorial->AttachLayerTo(this);
        tutorial->HandleAction(ACTION_INVENTORY_SHOWN);
    }
}

void InventoryScreen::WillDisappear()
{
    LobbyBaseScreen::WillDisappear();
    if (HangarTutorial* tutorial = GetHangarContext()->GetHangarTutorial())
    {
        tutorial->DetachLayerFrom(this);
        tutorial->HandleAction(ACTION_INVENTORY_HIDDEN);
    }
}

void InventoryScreen::DidDisappear()
{
    LobbyBaseScreen::DidDisappear();
    // The seconds are read before the timer is stopped.
    AnalyticsBridge::Instance()->LogScreen("screen_consumables", static_cast<int>(screenTimer->GetSeconds()));
    screenTimer->Stop();
}

// Switches the active controller and redraws it. The tutorial hears of the choice before the
// refresh and, for equipment and shells, once more after it, when the tab's content is up to date.
void InventoryScreen::TabSwitcherSelectTab(UIControl* tab)
{
    HangarTutorial* tutorial = GetHangarContext()->GetHangarTutorial();
    // The tags of the tabs are eTabType values. Stored here, the choice also decides which
    // resupply bit the check box stands for.
    activeTab = tab->GetTag();
    const auto act = [tutorial](HangarAction action) {
        if (tutorial)
        {
            tutorial->HandleAction(action);
        }
    };
    switch (activeTab)
    {
    case TAB_EQUIPMENT:
        activeController = equipmentController.Get();
        act(ACTION_EQUIPMENT_TAB_SELECTED);
        break;
    case TAB_AMMO:
        activeController = ammoController.Get();
        act(ACTION_AMMO_TAB_SELECTED);
        break;
    case TAB_DEVICES:
        activeController = devicesController.Get();
        act(ACTION_DEVICES_TAB_SELECTED);
        break;
    default:
        // An unknown tag leaves no controller, which is why the other handlers test the pointer.
        activeController = nullptr;
        break;
    }
    if (activeController)
    {
        activeController->Refresh();
    }
    RefreshResupplyCheckbox();

    if (activeTab == TAB_EQUIPMENT)
    {
        act(ACTION_EQUIPMENT_TAB_SHOWN);
    }
    else if (activeTab == TAB_AMMO)
    {
        act(ACTION_AMMO_TAB_SHOWN);
        const HangarTank* tank = GetHangarContext()->GetHangarTank();
        Price lacking;
        // The order of the tests matters: HasFullAmmoLayout is handed the price that
        // MayAffordPrice then judges. The offer appears only when shells are missing, automatic
        // resupply of shells is on and the account cannot pay for them.
        if (tank && !tank->HasFullAmmoLayout(true, lacking) && (tank->GetSettings() & AUTO_RESUPPLY_AMMO) != 0 &&
            !GameplayUtils::MayAffordPrice(lacking))
        {
            const auto dialog = MakeRef<UIAmmoGoldPurchaseDialog>(OwnRect(), GetHangarContext());
            dialog->creditsMessage = {this, &InventoryScreen::OnConventAmmoCurrency};
            // Declining switches the automatic resupply off, so the same offer does not return
            // each time the tab is opened.
            dialog->SetOkMessage({this, &InventoryScreen::OnDropAmmoResupplyFlag});
            dialog->Show(this);
        }
    }
}

// Makes the box show the bit of the open tab as the tank's settings have it. With settings of 4 it
// is ticked on the shells tab and clear on the equipment tab; 12 ticks it on both. Devices have no
// resupply, so there the whole row is hidden.
void InventoryScreen::RefreshResupplyCheckbox()
{
    const bool shown = activeTab != TAB_DEVICES;
    ControlBinder(this).SetVisible("resupply", shown);
    // The context is tested because the answer to a request also leads here.
    const HangarTank* tank = GetHangarContext() ? GetHangarContext()->GetHangarTank() : nullptr;
    if (shown && tank && resupplyCheckBox)
    {
        const int bit = activeTab == TAB_AMMO ? AUTO_RESUPPLY_AMMO : AUTO_RESUPPLY_EQUIPMENT;
        resupplyCheckBox->SetSelected((tank->GetSettings() & bit) != 0);
    }
}

void InventoryScreen::OnToggleResupplyFlag()
{
    ChangeResupplyFlag(!resupplyCheckBox->GetSelected());
}

// Does nothing if the box already shows the wanted state or no vehicle is selected. Otherwise the
// box changes at once, ahead of the server, and OnResupplyStateChanged later sets it from the
// tank's settings, which turns it back if the change did not take.
void InventoryScreen::ChangeResupplyFlag(bool on)
{
    const HangarTank* tank = GetHangarContext()->GetHangarTank();
    if (!resupplyCheckBox || resupplyCheckBox->GetSelected() == on || !tank)
    {
        return;
    }
    resupplyCheckBox->SetSelected(on);
    // Starts the fading through the screen's own event, before the request goes out, so that the
    // answer finds something to stop.
    PerformEvent(SERVER_REQUEST_STARTED);
    const int bit = activeTab == TAB_AMMO ? AUTO_RESUPPLY_AMMO : AUTO_RESUPPLY_EQUIPMENT;
    GetHangarContext()->GetAccountRepository()->GetInventoryRequester()->ChangeVehicleSetting(
        static_cast<int32_t>(tank->GetVehicleInventoryID()), bit, on, {this, &InventoryScreen::OnResupplyStateChanged});
}

// Ignores the response and relies on the settings that the tank has by now. It ends the fading
// itself instead of raising SERVER_REQUEST_COMPLETED, so the active controller is not refreshed.
void InventoryScreen::OnResupplyStateChanged(const CommandResponse*)
{
    RefreshResupplyCheckbox();
    ScreensFlow::Instance()->StopFading();
    const HangarTank* tank = GetHangarContext() ? GetHangarContext()->GetHangarTank() : nullptr;
    HangarTutorial* tutorial = GetHangarContext() ? GetHangarContext()->GetHangarTutorial() : nullptr;
    // Tests the shells' bit whichever tab is open, so a change to the equipment's flag reports
    // this action too while shells are on automatic resupply.
    if (tank && tutorial && (tank->GetSettings() & AUTO_RESUPPLY_AMMO) != 0)
    {
        tutorial->HandleAction(ACTION_AMMO_RESUPPLY_ON);
    }
}

// Differs from ChangeResupplyFlag in naming the shells' bit outright and in leaving the check box
// alone until the answer comes.
void InventoryScreen::OnDropAmmoResupplyFlag()
{
    const HangarTank* tank = GetHangarContext()->GetHangarTank();
    if (!tank)
    {
        return;
    }
    PerformEvent(SERVER_REQUEST_STARTED);
    GetHangarContext()->GetAccountRepository()->GetInventoryRequester()->ChangeVehicleSetting(
        static_cast<int32_t>(tank->GetVehicleInventoryID()), AUTO_RESUPPLY_AMMO, false,
        {this, &InventoryScreen::OnResupplyStateChanged});
}

void InventoryScreen::OnServerRequestStarted()
{
    ScreensFlow::Instance()->StartFading(LocalizedString("INVENTORY_UPDATE"));
}

void InventoryScreen::OnServerRequestCompleted()
{
    // Box and tab are brought up to date before the fading is lifted, so the player does not see
    // the old state.
    RefreshResupplyCheckbox();
    if (activeController)
    {
        activeController->Refresh();
    }
    ScreensFlow::Instance()->StopFading();
}

// The event's last argument has to point to a Price, since it is read without a test.
void InventoryScreen::OnNotEnoughMoney(BaseObject*, void*, void* price)
{
    const auto dialog = MakeRef<UINotEnoughMoneyDialog>(OwnRect());
    dialog->SetItemPrice(*static_cast<const Price*>(price));
    dialog->Show(this);
}

// No OK message is set here, unlike in TabSwitcherSelectTab, so declining leaves the automatic
// resupply as it was.
void InventoryScreen::OnProposeBuyAmmoForCredits(BaseObject*, void*, void*)
{
    const auto dialog = MakeRef<UIAmmoGoldPurchaseDialog>(OwnRect(), GetHangarContext());
    dialog->creditsMessage = {this, &InventoryScreen::OnConventAmmoCurrency};
    dialog->Show(this);
}

void InventoryScreen::OnConventAmmoCurrency()
{
    // Goes to the shells' controller and not to the active one, because the choice concerns shells
    // whatever tab is open.
    if (ammoController)
    {
        ammoController->SetCurrencyConverted(true);
    }
}

void InventoryScreen::OnShopSynced()
{
    if (activeController)
    {
        // Only the open tab needs new prices now; another one is refreshed in full when it is
        // selected.
        activeController->RefreshPrices();
    }
}

void InventoryScreen::OnCompletedTutorialsChanged(HangarTutorial* tutorial)
{
    // The tabs are gone once the screen has been unloaded.
    if (!tabs || !tutorial)
    {
        return;
    }
    const auto shown = [tutorial](TutorialIds::Enum lesson) {
        // A tab appears as soon as the lesson before its own is done, so that the player can reach
        // it to take its lesson.
        return tutorial->IsLessonCompleted(HangarTutorial::GetPreviousLesson(lesson));
    };
    tabs->SetTabVisible(TAB_NAME[TAB_AMMO], shown(TutorialIds::LESSON_AMMO));
    tabs->SetTabVisible(TAB_NAME[TAB_EQUIPMENT], shown(TutorialIds::LESSON_EQUIPMENT));
    tabs->SetTabVisible(TAB_NAME[TAB_DEVICES], shown(TutorialIds::LESSON_OPTIONAL_DEVICES));
}
