#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/Message.h"
#include "Engine/Core/Base/RefPtr.h"

#include <string>

class HangarContext;
class ModulesGameLogic;
class UIHangarTankParamsController;
class UIModuleStateController;
class UIShoppingAssistant;
class VehicleComponent;
class VehicleDescr;
class VoduvGameLogic;

namespace Pelma
{
class UIControl;
}

/// The area beside the module tree: the kind and name of the selection, the vehicle's figures with the selected
/// module fitted, and the panel of what can be done with it.
class UIModuleInfoController final : public Pelma::BaseObject
{
public:
    UIModuleInfoController(Pelma::UIControl* info, VoduvGameLogic* vehicleRules, HangarContext* context);
    ~UIModuleInfoController() override;

    void SetModulesGameLogic(ModulesGameLogic* rules);
    /// The screen's, whose refusals the install panel shows before its button is pressed.
    void SetShoppingAssistant(UIShoppingAssistant* assistant);
    /// `shown` against the vehicle as it is fitted now.
    void UpdateTankParams(const VehicleDescr* current, const VehicleDescr* shown);
    void UpdateModuleInfo(const VehicleDescr* current, const VehicleComponent* module);
    void SetHeaderText(const std::wstring& type, const std::wstring& name);

    // Each replaces the handler of its event.
    void SetVehicleModulesMessage(const Pelma::Message& message);
    void SetResearchVehicleMessage(const Pelma::Message& message);
    void SetPurchaseVehicleMessage(const Pelma::Message& message);
    void SetSellVehicleMessage(const Pelma::Message& message);
    void SetRepairVehicleMessage(const Pelma::Message& message);
    void SetUnlockModuleMessage(const Pelma::Message& message);
    void SetInstallModuleMessage(const Pelma::Message& message);

    /// While off, a new selection changes nothing here.
    void EnableContentUpdate(bool enabled) { contentUpdate = enabled; }
    bool IsContentUpdateEnabled() const { return contentUpdate; }
    ItemCompactDescr GetShownItem() const { return shownItem; }

private:
    void Replace(int32_t event, Pelma::Message& held, const Pelma::Message& message);

    ItemCompactDescr shownItem;
    Pelma::RefPtr<Pelma::UIControl> info;
    Pelma::RefPtr<Pelma::UIControl> infoParent;
    Pelma::RefPtr<UIHangarTankParamsController> params;
    Pelma::RefPtr<UIModuleStateController> state;
    Pelma::RefPtr<Pelma::UIControl> header;
    Pelma::Message vehicleModules;
    Pelma::Message researchVehicle;
    Pelma::Message purchaseVehicle;
    Pelma::Message sellVehicle;
    Pelma::Message repairVehicle;
    Pelma::Message unlockModule;
    Pelma::Message installModule;
    bool contentUpdate = true;
};
