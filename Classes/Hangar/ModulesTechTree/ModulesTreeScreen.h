/*
 * Holds the state of the module research screen for one vehicle and declares how the rest of the
 * lobby reaches it. Callers enter through the static ShowModulesForVehicle. From then on changes
 * come from two sides: account updates through the two listener interfaces, and presses through
 * handlers that take the caller, its user data and a `void*` payload. The tree, the info area and
 * the rules objects are separate parts held here, so a change of vehicle or selection has to reach
 * them from this class.
 */
#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/NQ/Account/Inventory/InventoryDiffListener.h"
#include "Classes/NQ/Account/Stats/StatsDiffListener.h"
#include "Classes/Utils/ScopedSubscriptions.h"

#include <memory>
#include <string>

class ModulesGameLogic;
class ModulesScreenNodeManager;
class RepairVehicleWorkflow;
class ScreenTimer;
class UIModuleInfoController;
class UIModulesContentController;
class UIShoppingAssistant;
class VehicleDescr;
class VoduvGameLogic;

/// The module research tree of one vehicle: the vehicles before and after it, its modules, and beside them what the
/// selection is and what can be done with it. Modules are researched and mounted here; vehicles go to the showcase.
class ModulesTreeScreen final : public LobbyBaseScreen, public StatsDiffListener, public InventoryDiffListener
{
public:
    static constexpr ScreenId SCREEN_ID = SCREEN_MODULES_TREE;

    /// The configuration shown, rebuilt only when its bytes change.
    class SmartVehicleDescr final : public Pelma::BaseObject
    {
    public:
        void UpdateDescr(const std::string& compactDescr);
        // Returns a plain pointer that takes no reference. Code that keeps it beyond the next
        // UpdateDescr needs a RefPtr of its own, since the description held here may be replaced
        // by then.
        const VehicleDescr* Get() const { return descr.Get(); }

    private:
        Pelma::RefPtr<VehicleDescr> descr;
        // Must change together with `descr`: if the bytes ran ahead, an outdated configuration
        // would pass for the current one and not be rebuilt.
        std::string bytes;
    };

    ModulesTreeScreen();
    // Defined in the source file because `nodePool` is a unique_ptr to a type only declared here,
    // and deleting it needs the complete type.
    ~ModulesTreeScreen() override;

    /// Opens the screen for the vehicle, or rebuilds it in place when it is shown already; going back leads to
    /// `returnTo`.
    static void ShowModulesForVehicle(ItemCompactDescr vehicle, ScreenId returnTo, HangarContext* context);

    void LoadResources() override;
    void UnloadResources() override;
    void DidAppear() override;
    void WillDisappear() override;
    void Update(float timeElapsed) override;

    void OnUnlocksUpdated(const std::set<ItemCompactDescr>& items) override;
    void OnEliteVehiclesUpdated(const std::set<ItemCompactDescr>& vehicles) override;
    void OnVehTypeXPUpdated(const std::map<ItemCompactDescr, int32_t>& experience) override;
    // The spelling has to match the listener interface: with `override`, changing the name here
    // alone does not compile.
    void OnVehilesListUpdated(const std::set<ItemCompactDescr>& vehicles, const AvatarDescr& avatar) override;
    void OnVehileDescrUpdated(const std::set<ItemCompactDescr>& vehicles) override;
    void OnModulesListUpdated(const std::set<ItemCompactDescr>& items) override;

    ItemCompactDescr GetVehicle() const;
    ItemCompactDescr GetSelectedItem() const { return selectedItem; }
    ModulesGameLogic* GetModulesGameLogic() const { return moduleRules.Get(); }
    UIModulesContentController* GetContentController() const { return contentController.Get(); }

protected:
    Pelma::UIControl* LoadUIAndFindHeader() override;
    int GetDefaultMenuIcon() override;

private:
    void Show(ItemCompactDescr vehicle, ScreenId returnTo);
    void LoadVehicleModulesTree();
    void SelectItem(ItemCompactDescr item);
    void UnlockModule(ItemCompactDescr module);
    void InstallModule(ItemCompactDescr module);
    void StartShowcase(ItemCompactDescr vehicle);
    void TellTutorial(int action) const;

    void OnMoneyUpdate();
    void OnFreeXPUpdate() {}
    void OnShopSynced();
    void OnSelectionUpdate(Pelma::BaseObject* caller, void* userData, void* item);
    void OnItemDoublePress(Pelma::BaseObject* caller, void* userData, void* item);
    // This handler and those down to OnInstallModule fit the seven events of
    // UIModuleStateController, which sends its current item through AsVoidPointer. `item` is
    // therefore a converted descriptor, not an object to dereference.
    void OnVehicleModules(Pelma::BaseObject* caller, void* userData, void* item);
    void OnResearchVehicle(Pelma::BaseObject* caller, void* userData, void* item);
    void OnPurchaseVehicle(Pelma::BaseObject* caller, void* userData, void* item);
    void OnSellVehicle(Pelma::BaseObject* caller, void* userData, void* item);
    void OnRepairVehicle(Pelma::BaseObject* caller, void* userData, void* item);
    void OnUnlockModule(Pelma::BaseObject* caller, void* userData, void* item);
    void OnInstallModule(Pelma::BaseObject* caller, void* userData, void* item);
    // Here and in OnModuleInstalled the payload is an outcome, not an item. The signature is the
    // same as that of the handlers above, so the compiler will not notice if the two kinds are
    // mixed up.
    void OnModuleResearched(Pelma::BaseObject* caller, void* userData, void* success);
    void OnModuleInstalled(Pelma::BaseObject* caller, void* userData, void* success);
    void OnConfirmRepairDialog();

    Pelma::RefPtr<UIModuleInfoController> infoController;
    Pelma::RefPtr<UIModulesContentController> contentController;
    ItemCompactDescr selectedItem;
    // UIModuleStateController keeps only a plain pointer to these rules. When another object is
    // put here, it has to be passed on through SetModulesGameLogic before the panels use the old
    // pointer again.
    Pelma::RefPtr<ModulesGameLogic> moduleRules;
    // The info controller receives these in its constructor and has no setter for them, so a
    // different object here calls for a new info controller.
    Pelma::RefPtr<VoduvGameLogic> vehicleRules;
    bool refreshInfo = false;
    Pelma::RefPtr<ScreenTimer> screenTimer;
    Pelma::RefPtr<UIShoppingAssistant> shoppingAssistant;
    ItemCompactDescr pendingVehicle;
    Pelma::RefPtr<SmartVehicleDescr> vehicleDescr;
    std::unique_ptr<ModulesScreenNodeManager> nodePool;
    Pelma::RefPtr<RepairVehicleWorkflow> repairWorkflow;
    ScreenId returnScreen = SCREEN_GARAGE;
    // As the last member it is destroyed first, while the parts declared above it still exist.
    ScopedSubscriptions subscriptions;
};
