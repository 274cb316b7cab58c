/*
 * Declares the link between the action panels and the screen. Inwards, the screen supplies rules
 * and an assistant, and each selection arrives through one of the two update methods. Outwards,
 * the On... methods answer the panels' buttons and raise an event for the current item. The rules
 * have to be set before the first module update, because without them a mounted module cannot be
 * told from one that is only researched.
 */
#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Engine/Core/Base/EventDispatcher.h"
#include "Engine/Core/Base/RefPtr.h"

class HangarContext;
class ModulesGameLogic;
class UIInstallController;
class UIInstalledModuleController;
class UIResearchController;
class UIShoppingAssistant;
class UIVehiclePanelController;
class VehicleComponent;
class VoduvGameLogic;

namespace Pelma
{
class UIControl;
}

/// Picks the action panel for what the module tree has selected. Its buttons only raise these events, with the
/// item as caller data; the screen acts on them.
class UIModuleStateController final : public Pelma::EventDispatcher
{
public:
    // The values tell the listeners apart on one dispatcher, so each has to stay distinct.
    enum Event : int32_t
    {
        EVENT_OPEN_VEHICLE_MODULES = 1,
        EVENT_RESEARCH_VEHICLE = 2,
        EVENT_BUY_VEHICLE = 3,
        EVENT_SELL_VEHICLE = 4,
        EVENT_RESEARCH_MODULE = 5,
        EVENT_INSTALL_MODULE = 6,
        EVENT_REPAIR_VEHICLE = 7,
    };

    UIModuleStateController(Pelma::UIControl* stateControl, VoduvGameLogic* vehicleRules, HangarContext* context);
    ~UIModuleStateController() override;

    void SetModulesGameLogic(ModulesGameLogic* rules) { moduleRules = rules; }
    ModulesGameLogic* GetModulesGameLogic() const { return moduleRules; }
    VoduvGameLogic* GetVoduvGameLogic() const { return vehicleRules; }
    void SetShoppingAssistant(UIShoppingAssistant* assistant);
    /// Null until the screen gives its own.
    const UIShoppingAssistant* GetShoppingAssistant() const { return shoppingAssistant.Get(); }
    Pelma::UIControl* GetStateControl() const { return stateControl.Get(); }
    ItemCompactDescr GetCurrentItem() const { return currentItem; }

    // Accepts null, which hides every panel and clears the current item.
    void UpdateModuleState(const VehicleComponent* module);
    void UpdateVehicleState(ItemCompactDescr vehicle);

    void OnResearchModule();
    void OnInstallModule();
    void OnResearchVehicle();
    void OnBuyVehicle();
    void OnSellVehicle();
    void OnRepairVehicle();
    void OnOpenVehicleModule();

private:
    void HideAll();
    // `forVehicle` states which kind of item the event is for; with an item of the other kind
    // nothing is raised.
    void Raise(Event event, bool forVehicle);

    ModulesGameLogic* moduleRules = nullptr; // the screen's
    // Has no default and no setter: the constructor's argument stays for the life of the object,
    // which does not own it.
    VoduvGameLogic* vehicleRules;
    ItemCompactDescr currentItem;
    Pelma::RefPtr<Pelma::UIControl> stateControl;
    // Held by reference count, unlike the two rules pointers above, so the assistant stays alive
    // as long as this object keeps it.
    Pelma::RefPtr<UIShoppingAssistant> shoppingAssistant;
    Pelma::RefPtr<UIResearchController> researchPanel;
    Pelma::RefPtr<UIInstallController> installPanel;
    Pelma::RefPtr<UIInstalledModuleController> installedPanel;
    Pelma::RefPtr<UIVehiclePanelController> vehiclePanel;
};
