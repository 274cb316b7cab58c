/*
 * Shows one of four action panels for the selected item and turns their button presses into
 * events. An update first hides all the panels, then records the item and shows the panel that
 * fits. A press comes back through one of the On... methods to Raise, which sends the recorded
 * item along with the event. Nothing is researched, bought or mounted here. The panels receive
 * this object as their owner and can ask it for the rules and the shopping assistant.
 */
#include "Classes/Hangar/ModulesTechTree/UIModuleStateController.h"

#include "Classes/Common/Items/Components/VehicleComponent.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/ModulesTechTree/UIInstallController.h"
#include "Classes/Hangar/ModulesTechTree/UIInstalledModuleController.h"
#include "Classes/Hangar/ModulesTechTree/UIResearchController.h"
#include "Classes/Hangar/ModulesTechTree/UIVehiclePanelController.h"
#include "Classes/Hangar/TechTree/ItemsInfo.h"
#include "Classes/Hangar/TechTree/ModulesGameLogic.h"
#include "Classes/Hangar/UIShoppingAssistant.h"
#include "Classes/UICommon/ControlBinder.h"

using namespace Pelma;

UIModuleStateController::UIModuleStateController(UIControl* stateControl, VoduvGameLogic* vehicleRules,
                                                 HangarContext* context)
    : vehicleRules(vehicleRules)
    , stateControl(stateControl)
{
    const ControlBinder ui(stateControl);
    researchPanel = MakeRef<UIResearchController>(ui.Get("ResearchPanel"), this);
    installPanel = MakeRef<UIInstallController>(ui.Get("InstallPanel"), this);
    installedPanel = MakeRef<UIInstalledModuleController>(ui.Get("EmptyPanel"), this);
    vehiclePanel = MakeRef<UIVehiclePanelController>(ui.Get("VehiclelPanel"), this, context);

    // The research and install panels have one button each, wired here directly. The vehicle panel
    // takes messages for its five actions instead, below.
    for (const auto& [panel, button, handler] :
         {std::tuple{researchPanel->GetPanel(), "ResearchButton", &UIModuleStateController::OnResearchModule},
          std::tuple{installPanel->GetPanel(), "InstallButton", &UIModuleStateController::OnInstallModule}})
    {
        UIControl* control = ControlBinder(panel).Get(button);
        control->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, handler});
        // A second handler on the same touch, so the sound does not depend on whether Raise lets
        // the event through.
        control->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {UISounds::Instance(), &UISounds::PlayButtonOk});
    }
    vehiclePanel->SetResearchMessage({this, &UIModuleStateController::OnResearchVehicle});
    vehiclePanel->SetBuyMessage({this, &UIModuleStateController::OnBuyVehicle});
    vehiclePanel->SetSellMessage({this, &UIModuleStateController::OnSellVehicle});
    vehiclePanel->SetRepairMessage({this, &UIModuleStateController::OnRepairVehicle});
    vehiclePanel->SetOpenModulesMessage({this, &UIModuleStateController::OnOpenVehicleModule});
    // Nothing is selected yet, so no panel may show. This has to follow the creation of all four,
    // since HideAll uses each without a check.
    HideAll();
}

UIModuleStateController::~UIModuleStateController() = default;

void UIModuleStateController::SetShoppingAssistant(UIShoppingAssistant* assistant)
{
    shoppingAssistant = assistant;
}

void UIModuleStateController::HideAll()
{
    researchPanel->Hide();
    installPanel->Hide();
    installedPanel->Hide();
    vehiclePanel->Hide();
}

void UIModuleStateController::UpdateModuleState(const VehicleComponent* module)
{
    HideAll();
    // Recorded before a panel is shown, so a panel that asks its owner for the current item gets
    // the new one. A null module clears the item and leaves every panel hidden.
    currentItem = module ? module->compactDescr : ItemCompactDescr::INVALID_VALUE;
    if (!module)
    {
        return;
    }
    // The order decides. A module not yet unlocked gets the research panel without being tested
    // for mounting. One that is unlocked and mounted gets the installed panel, and the rest get
    // the install panel, as does any unlocked module while no rules are set.
    if (!ItemsInfo::IsUnlocked(currentItem))
    {
        researchPanel->Show();
    }
    else if (moduleRules && moduleRules->IsInstalled(currentItem))
    {
        installedPanel->Show();
    }
    else
    {
        installPanel->Show();
    }
}

void UIModuleStateController::UpdateVehicleState(ItemCompactDescr vehicle)
{
    HideAll();
    currentItem = vehicle;
    vehiclePanel->Show();
}

// Sends the event only if the current item is of the kind the action is meant for. If a vehicle is
// current and OnInstallModule calls with `forVehicle` false, the comparison is true == false and
// the press is dropped, so a module handler never receives a vehicle.
void UIModuleStateController::Raise(Event event, bool forVehicle)
{
    if ((currentItem.GetItemType() == ItemType::Vehicle) == forVehicle)
    {
        PerformEventWithData(event, this, currentItem.AsVoidPointer());
    }
}

void UIModuleStateController::OnResearchModule()
{
    Raise(EVENT_RESEARCH_MODULE, false);
}

void UIModuleStateController::OnInstallModule()
{
    Raise(EVENT_INSTALL_MODULE, false);
}

void UIModuleStateController::OnResearchVehicle()
{
    Raise(EVENT_RESEARCH_VEHICLE, true);
}

void UIModuleStateController::OnBuyVehicle()
{
    Raise(EVENT_BUY_VEHICLE, true);
}

void UIModuleStateController::OnSellVehicle()
{
    Raise(EVENT_SELL_VEHICLE, true);
}

void UIModuleStateController::OnRepairVehicle()
{
    Raise(EVENT_REPAIR_VEHICLE, true);
}

void UIModuleStateController::OnOpenVehicleModule()
{
    Raise(EVENT_OPEN_VEHICLE_MODULES, true);
}
