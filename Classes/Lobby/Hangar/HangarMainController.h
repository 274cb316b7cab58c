#pragma once

#include "Classes/Hangar/Tutorial/HangarTutorialListener.h"
#include "Classes/Hangar/Tutorial/TutorialIds.h"
#include "Classes/Lobby/Hangar/HangarCommonController.h"

#include <memory>
#include <optional>

class AnimatedTaskSwitch;
class ExitConfirmDlg;
class HangarBaseMenu;
class HangarBattleButtonFragment;
class HangarCrewAndModulesFragment;
class HangarDevInfo;
class HangarQuestsFragment;
class HangarXPBonusTimerFragment;
class PlayerOptionsDialog;
class RepairVehicleWorkflow;
class UIHangarMenuController;
class UIHangarTankInventoryController;

namespace BattleResultsStructs
{
struct FullResultData;
}

namespace Pelma
{
class UIList;
}

/// The garage's main view: the vehicle, the buttons around it, the squad, the side menu and the way into battle.
class HangarMainController final : public HangarCommonController, public HangarTutorialListener
{
public:
    /// `frameCounter` must outlive this.
    HangarMainController(LobbyBaseScreen* screen, UIHangarLayout* layout, UIHangarVoduvListController* carousel,
                         AbstractController* infoController, int& frameCounter, Pelma::UIControl* menuButton);
    ~HangarMainController() override;

    /// To be shown when the garage next appears.
    void SetBattleResults(BattleResultsStructs::FullResultData* results);
    void ShowDialog(Pelma::UIControl* dialog);

    /// Does nothing for the lesson that was set last, even if its objective has been hidden since.
    void SetTutorialObjective(TutorialIds::Enum lesson, const std::wstring& title, int rewardAmount,
                              const char* rewardType, bool animated);
    void HideTutorialObjective(bool animated);

    /// The side menu's view, which the tutorial leaves usable while it locks the garage.
    UIHangarMenuController* GetMenuController() const { return menuController.Get(); }

    void UpdateBattleButtonVisibility();
    /// Warns of too few shells or missing equipment; false when there is nothing to warn of. `battleMessage` is sent if
    /// the player goes on regardless, by the button that has the text of `battleTextKey`.
    bool ShowIncompleteAmmoDialogIfNeeded(const std::string& battleTextKey, const Pelma::Message& battleMessage);

    void Activate(Pelma::UIControl* content) override;
    void Deactivate() override;
    void ScreenDidAppear() override;
    void HandleBack() override;
    void HandleMenu() override;

    void ShowFilter(bool animated) override;
    void HideFilter(bool animated) override;
    void OnServerStatsReceived(const ServerStatistics& statistics) override;
    void OnTankSelected(HangarTank* tank) override;
    void OnCompletedTutorialsChanged(HangarTutorial* changed) override;

private:
    void RefreshTankList() override;

    void CreateSideMenu(Pelma::UIControl* menuButton);
    void RecreateMenu();
    void SubscribeToLogic();
    void SubscribeToButtons();
    void SetupInitialView();

    /// True when something else has taken the garage's place.
    bool SwitchScreenIfNecessary();
    bool SwitchToUrgentScreen();
    void ShowBattleResults();

    void OnInfoButtonPressed();
    void OnChatButtonPressed();
    void OnInventorySlotPressed(Pelma::BaseObject* section, void* userData, void* tab);
    void ShowInventory(int tab);
    void OnLogoutPressed();
    void OnSettingsPressed();
    void OnPlayerOptionsDialogOkPressed();

    // The squad, in HangarMainControllerSquad.cpp.
    void ConfigureSquadControls(Pelma::UIControl* topPanel);
    bool IsInSquad() const;
    void ShowSquad(bool shown);
    void OnSquadFormed() { ShowSquad(true); }
    void OnSquadDisbanded() { ShowSquad(false); }
    void OnSquadDisbandPressed();
    void DisbandSquad();
    void PrebattleLeaveCallback() { HideLoadingControl(); }

    // The way into battle, in HangarMainControllerBattle.cpp.
    bool CanStartBattle() const;
    void OnBattleButtonPressed();
    void OnPrebattleLeft(Pelma::BaseObject* caller, void* userData, void* response);
    void HandleBattleButton();
    void OnAmmoDialogResupply(Pelma::BaseObject* caller, void* tab, void* callerData);
    void OnAmmoDialogBattle();
    void OnAmmoDialogCancel();
    void OnEquipmentNoResupply(const Pelma::Message& battleMessage);
    void OnEquipmentNoResupplyFlagChanged(const Pelma::Message& battleMessage);
    void EnqueueInRandom();
    void TeamReadyCallback(Pelma::BaseObject* caller, void* userData, void* response);
    void OnEnqueuedRandom() { HideLoadingControl(); }
    void OnEnqueueRandomFailure(Pelma::BaseObject* caller, void* userData, void* errorCode);
    void OnTutorialEnqueueFailure(Pelma::BaseObject* caller, void* userData, void* errorCode);
    void ShowJoinFailure(int errorCode);
    void OnRepairButtonPressed();

    // The offer of push notifications, in HangarMainControllerPush.cpp.
    void SubscribeToPushNotifications();
    void ShowPushNotificationsOffer();
    bool IsPushNotificationsOfferShown() const;
    /// After the tutorial, the hangar notifications wait while the offer dims the garage, and come once it is
    /// answered: one that came meanwhile would stand undimmed above it.
    bool HoldsNotificationsForOffer() const;
    void HoldNotificationsForOffer(bool hold);
    void OnAcceptPushNotificationsOfferPressed();
    void OnDeclinePushNotificationsOfferPressed();

    Pelma::RefPtr<AbstractController> infoController;
    Pelma::RefPtr<UIHangarTankInventoryController> inventoryPanel;
    Pelma::RefPtr<RepairVehicleWorkflow> repairWorkflow;
    Pelma::RefPtr<UIHangarMenuController> menuController;
    Pelma::RefPtr<ExitConfirmDlg> exitDialog;
    Pelma::RefPtr<PlayerOptionsDialog> playerOptionsDialog; ///< while the settings are open
    std::unique_ptr<HangarDevInfo> devInfo;
    std::unique_ptr<HangarBattleButtonFragment> battleButton;

    Pelma::RefPtr<Pelma::UIControl> infoButton;
    Pelma::RefPtr<Pelma::UIControl> chatButton;
    Pelma::RefPtr<Pelma::UIControl> cancelSquadButton;
    Pelma::RefPtr<Pelma::UIControl> newsBadge;
    Pelma::RefPtr<Pelma::UIList> squadInvitesList;

    Pelma::RefPtr<Pelma::UIControl> objectiveBanner;
    std::unique_ptr<AnimatedTaskSwitch> objectiveSwitch;
    std::optional<TutorialIds::Enum> currentObjective;

    Pelma::RefPtr<BattleResultsStructs::FullResultData> pendingResults;

    // These exist while the controller is active.
    Pelma::RefPtr<HangarBaseMenu> sideMenu;
    bool isMenuForTutorial = false;
    std::unique_ptr<HangarCrewAndModulesFragment> crewAndModules;
    std::unique_ptr<HangarXPBonusTimerFragment> xpBonusTimer;
    std::unique_ptr<HangarQuestsFragment> quests;
};
