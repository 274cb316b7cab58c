/*
 * Declares the inventory screen and the two controls made for it, a dialog that offers credits in
 * place of gold and a resupply check box. The screen owns its tab controllers between
 * LoadResources and UnloadResources and follows the tab switcher and the tutorial as a listener.
 * Whoever opens it chooses the tab and the enabled tabs beforehand, because both are applied
 * during loading.
 */
#pragma once

#include "Classes/Analytics/ScreenTimer.h"
#include "Classes/Hangar/Tutorial/HangarTutorialListener.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/UICommon/Buttons/UITabSwitcherDelegate.h"
#include "Classes/UICommon/Dialogs/BaseDialog.h"
#include "Classes/Utils/ScopedSubscriptions.h"

#include <array>

class HangarContext;
class UIInventoryAmmoController;
class UIInventoryControllerBase;
class UIInventoryDevicesController;
class UIInventoryEquipmentController;
class UITabSwitcher;
struct CommandResponse;

/// Offers to pay the gold price of shells in credits. Its OK button declines.
class UIAmmoGoldPurchaseDialog final : public BaseDialog
{
public:
    UIAmmoGoldPurchaseDialog(const Pelma::Rect& rect, HangarContext* context);

    /// Its caller is the dialog.
    Pelma::Message creditsMessage;

    void OnOkPressed(Pelma::BaseObject* caller, void* userData, void* callerData) override;

protected:
    // Treats the back key as a press of OK, which here means no.
    bool CustomSystemInput(Pelma::UIControl* control, Pelma::UIEvent* event) override;

private:
    void OnCreditsPressed(Pelma::BaseObject* caller);

    Pelma::RefPtr<HangarContext> context;
};

/// The check box of automatic resupply, drawn from four frames: pressed adds 1, selected 2.
class UIInventoryCheckBox final : public Pelma::UIControl
{
public:
    explicit UIInventoryCheckBox(const Pelma::Rect& rect = {});

    void Update(float timeElapsed) override;
};

/// Where the selected vehicle is fitted with equipment, devices and shells, a tab each. The garage opens it on a tab.
class InventoryScreen final : public LobbyBaseScreen, public UITabSwitcherDelegate, public HangarTutorialListener
{
public:
    static constexpr ScreenId SCREEN_ID = SCREEN_INVENTORY;

    // The values serve both as the tags of the tabs and as indices into TAB_NAME and tabEnabled,
    // so they have to run from 0 without gaps.
    enum eTabType
    {
        TAB_EQUIPMENT = 0,
        TAB_AMMO = 1,
        TAB_DEVICES = 2,
        TAB_COUNT,
    };
    // In the order of eTabType. The strings are the names by which the switcher finds its tabs.
    static constexpr std::array<const char*, TAB_COUNT> TAB_NAME = {"equipment", "ammo", "devices"};

    /// The resupply settings of a vehicle.
    static constexpr int AUTO_RESUPPLY_AMMO = 4;
    // Each setting is one bit, so both can be on together: 4 + 8 = 12.
    static constexpr int AUTO_RESUPPLY_EQUIPMENT = 8;

    InventoryScreen();
    ~InventoryScreen() override;

    /// Takes effect when the screen next loads.
    void SetActiveTab(eTabType tab) { activeTab = tab; }
    int GetActiveTab() const { return activeTab; }
    void SetTabEnabled(eTabType tab, bool enabled) { tabEnabled[tab] = enabled; }
    // Null before a tab is selected and after unloading. The screen keeps ownership.
    UIInventoryControllerBase* GetActiveController() const { return activeController; }

    void LoadResources() override;
    void UnloadResources() override;
    void DidAppear() override;
    void WillDisappear() override;
    void DidDisappear() override;

    void TabSwitcherSelectTab(Pelma::UIControl* tab) override;
    void OnCompletedTutorialsChanged(HangarTutorial* tutorial) override;

protected:
    Pelma::UIControl* LoadUIAndFindHeader() override;

private:
    void RefreshResupplyCheckbox();
    void OnToggleResupplyFlag();
    void ChangeResupplyFlag(bool on);
    // The response is not looked at; the tank's settings decide.
    void OnResupplyStateChanged(const CommandResponse* response);
    void OnDropAmmoResupplyFlag();
    void OnServerRequestStarted();
    void OnServerRequestCompleted();
    void OnNotEnoughMoney(Pelma::BaseObject* caller, void* userData, void* price);
    void OnProposeBuyAmmoForCredits(Pelma::BaseObject* caller, void* userData, void* price);
    void OnConventAmmoCurrency();
    void OnShopSynced();
    Pelma::Rect OwnRect() const;

    // An int because it starts at -1, no tab, and takes over the tags of the switcher's tabs. It
    // is kept across unloading.
    int activeTab = -1;
    std::array<bool, TAB_COUNT> tabEnabled = {true, true, true};
    Pelma::RefPtr<UITabSwitcher> tabs;
    Pelma::RefPtr<UIInventoryCheckBox> resupplyCheckBox;
    // Not owned: points to one of the three controllers below and is cleared before they are
    // released.
    UIInventoryControllerBase* activeController = nullptr;
    Pelma::RefPtr<UIInventoryEquipmentController> equipmentController;
    Pelma::RefPtr<UIInventoryDevicesController> devicesController;
    Pelma::RefPtr<UIInventoryAmmoController> ammoController;
    // Made with the screen and kept across loads, unlike the controls and controllers.
    Pelma::RefPtr<ScreenTimer> screenTimer;
    ScopedSubscriptions subscriptions;
};
