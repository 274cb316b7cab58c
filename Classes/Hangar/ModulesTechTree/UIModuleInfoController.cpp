/*
 * Shows the tree's selection in the info area, whether a vehicle or a single module. Each update
 * passes the selection to two helpers, one for the figures and one for the action panel, and then
 * writes the header. Presses travel the other way: the state controller raises an event, and the
 * message registered here for it carries the press to the screen. The rules and the shopping
 * assistant are merely handed on to the state controller.
 */
#include "Classes/Hangar/ModulesTechTree/UIModuleInfoController.h"

#include "Classes/Common/Items/ItemType.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Hangar/ModulesTechTree/UIModuleStateController.h"
#include "Classes/Hangar/Params/UIHangarTankParamsController.h"
#include "Classes/Hangar/Params/UIPageControl.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;

namespace
{
/// Between the kind of the selection and its name.
constexpr float kHeaderGap = 10;
} // namespace

UIModuleInfoController::UIModuleInfoController(UIControl* info, VoduvGameLogic* vehicleRules, HangarContext* context)
    : info(info)
    , infoParent(info ? info->GetParent() : nullptr)
{
    const ControlBinder ui(info);
    params = MakeRef<UIHangarTankParamsController>(ui.Get<UIPageControl>("ParamsControl"), 1, false);
    state = MakeRef<UIModuleStateController>(ui.Get("StateControl"), vehicleRules, context);
    header = RefPtr<UIControl>(ui.Get("HeaderInfo"));
}

// Defaulted here, where the controllers held by reference are complete types; the header only
// declares them.
UIModuleInfoController::~UIModuleInfoController() = default;

void UIModuleInfoController::SetModulesGameLogic(ModulesGameLogic* rules)
{
    state->SetModulesGameLogic(rules);
}

void UIModuleInfoController::SetShoppingAssistant(UIShoppingAssistant* assistant)
{
    state->SetShoppingAssistant(assistant);
}

void UIModuleInfoController::UpdateTankParams(const VehicleDescr* current, const VehicleDescr* shown)
{
    // Returning before anything is written keeps `shownItem`, the figures, the panel and the
    // header in step: all of them stay with the former selection.
    if (!contentUpdate || !shown)
    {
        return;
    }
    shownItem = shown->type->tank->compactDescr;
    params->UpdateParams(current, shown);
    state->UpdateVehicleState(shownItem);
    SetHeaderText(LocalizedString("vehicle"), LocalizedString(shown->type->tank->userString));
}

void UIModuleInfoController::UpdateModuleInfo(const VehicleDescr* current, const VehicleComponent* module)
{
    if (!contentUpdate || !module)
    {
        return;
    }
    // Taken from the module itself, so GetShownItem gives a module here and a vehicle after
    // UpdateTankParams.
    shownItem = module->compactDescr;
    params->UpdateParamsWithChangedModule(current, module);
    state->UpdateModuleState(module);
    // The type's name serves as the localisation key for the kind, while the module carries its
    // own key for the name.
    SetHeaderText(LocalizedString(ItemType::TypeToName(shownItem.GetItemType())), LocalizedString(module->userString));
}

// Lays the name out to the right of the kind, whose width varies with the language. With the kind
// at x = 20 and its text 80 wide, the name starts at 20 + 80 + 10 = 110, and in a header 400 wide
// it gets the remaining 290.
void UIModuleInfoController::SetHeaderText(const std::wstring& type, const std::wstring& name)
{
    const ControlBinder ui(header.Get());
    auto* typeText = ui.Get<UIStaticText>("ItemTypeName");
    auto* nameText = ui.Get<UIStaticText>("ItemName");
    // Has to come before the measurement below, or the name would be placed by the width of the
    // former text.
    typeText->SetText(type);
    const float x = typeText->GetPosition().x + typeText->GetTextSize().x + kHeaderGap;
    nameText->SetPosition({x, nameText->GetPosition().y});
    nameText->SetSize({header->GetSize().x - x, nameText->GetSize().y});
    nameText->SetText(name);
}

// Keeps one handler for each event. The message is stored in `held` because removal needs the one
// that was added; without the removal, a second call would leave both handlers registered and one
// press would run both. On the first call `held` is empty and nothing is removed.
void UIModuleInfoController::Replace(int32_t event, Message& held, const Message& message)
{
    if (held)
    {
        state->RemoveEvent(event, held);
    }
    held = message;
    state->AddEvent(event, held);
}

void UIModuleInfoController::SetVehicleModulesMessage(const Message& message)
{
    Replace(UIModuleStateController::EVENT_OPEN_VEHICLE_MODULES, vehicleModules, message);
}

void UIModuleInfoController::SetResearchVehicleMessage(const Message& message)
{
    Replace(UIModuleStateController::EVENT_RESEARCH_VEHICLE, researchVehicle, message);
}

void UIModuleInfoController::SetPurchaseVehicleMessage(const Message& message)
{
    Replace(UIModuleStateController::EVENT_BUY_VEHICLE, purchaseVehicle, message);
}

void UIModuleInfoController::SetSellVehicleMessage(const Message& message)
{
    Replace(UIModuleStateController::EVENT_SELL_VEHICLE, sellVehicle, message);
}

void UIModuleInfoController::SetRepairVehicleMessage(const Message& message)
{
    Replace(UIModuleStateController::EVENT_REPAIR_VEHICLE, repairVehicle, message);
}

// What is called unlocking here is raised as research by the state controller. Researching a
// vehicle is a different event with its own message.
void UIModuleInfoController::SetUnlockModuleMessage(const Message& message)
{
    Replace(UIModuleStateController::EVENT_RESEARCH_MODULE, unlockModule, message);
}

void UIModuleInfoController::SetInstallModuleMessage(const Message& message)
{
    Replace(UIModuleStateController::EVENT_INSTALL_MODULE, installModule, message);
}
