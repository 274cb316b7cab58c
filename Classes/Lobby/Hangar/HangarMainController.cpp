/*
 * Runs the garage's main view: side menu, battle and squad buttons, inventory, chat and the
 * tutorial's banner. The constructor sets up what lives as long as the controller, while Activate
 * builds the side menu and the fragments that Deactivate destroys again. Battle results arrive
 * through SetBattleResults before the view is shown and wait until ScreenDidAppear, which first
 * decides whether the player must go to another screen. A change of vehicle or list passes through
 * the base class and then on to the fragments. The tutorial is told of the player's steps and in
 * turn decides which controls are visible.
 */
#include "Classes/Lobby/Hangar/HangarMainController.h"

#include "Classes/ExternalChat/ExternalChatScreen.h"
#include "Classes/ExternalChat/XChatService.h"
#include "Classes/Hangar/Prebattle/PrebattleRecords.h"

#include "Classes/CrashReports/CrashReportHelper.h"
#include "Classes/Facebook/FacebookBridge.h"
#include "Classes/Framework/AppContext.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/BattleResults/BattleResultsScreen.h"
#include "Classes/Hangar/Carousel/UIHangarVoduvListController.h"
#include "Classes/Hangar/Crew/CrewHelpers.h"
#include "Classes/Hangar/ExternalChatAlertIcon.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Inventory/InventoryScreen.h"
#include "Classes/Hangar/Inventory/UIHangarTankInventoryController.h"
#include "Classes/Hangar/Menu/HangarMenuController.h"
#include "Classes/Hangar/Menu/UIHangarMenuController.h"
#include "Classes/Hangar/Notifications/UIHangarNotificationSystem.h"
#include "Classes/Hangar/Prebattle/ClientPrebattle.h"
#include "Classes/Hangar/Squad/SquadDialog.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Tutorial/Overlay/UIHangarTutorialLayer.h"
#include "Classes/Hangar/Tutorial/Overlay/UITutorialObjectiveControl.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/Hangar/UIHangarLayout.h"
#include "Classes/Hangar/View3D/UIHangar3DView.h"
#include "Classes/Lobby/Hangar/Fragments/HangarBattleButtonFragment.h"
#include "Classes/Lobby/Hangar/Fragments/HangarCrewAndModulesFragment.h"
#include "Classes/Lobby/Hangar/Fragments/HangarQuestsFragment.h"
#include "Classes/Lobby/Hangar/Fragments/HangarXPBonusTimerFragment.h"
#include "Classes/Lobby/Hangar/HangarDevInfo.h"
#include "Classes/Lobby/Hangar/HangarTutorialMenu.h"
#include "Classes/Lobby/Hangar/RepairVehicleWorkflow.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/Options/Screens/Settings/PlayerOptionsDialog.h"
#include "Classes/PushNotifications/PushNotificationsBridge.h"
#include "Classes/SessionContext.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Dialogs/ExitConfirmDlg.h"
#include "Classes/UICommon/Wait/AnimatedTaskSwitch.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Engine/UI/Controls/UIList.h"
#include "Libs/entity_defs/DataTypes.h"

using namespace Pelma;

HangarMainController::HangarMainController(LobbyBaseScreen* screen, UIHangarLayout* layout,
                                           UIHangarVoduvListController* carousel, AbstractController* infoController,
                                           int& frameCounter, UIControl* menuButton)
    : HangarCommonController(screen, layout, carousel)
    , infoController(infoController)
    , repairWorkflow(MakeRef<RepairVehicleWorkflow>(screen, GetHangarContext()))
    , exitDialog(MakeRef<ExitConfirmDlg>(screen->GetRect()))
{
    UIControl* mainControls = GetControls(CONTROLS_MAIN);
    const ControlBinder ui(mainControls);
    inventoryPanel = MakeRef<UIHangarTankInventoryController>(mainControls, GetHangarContext());
    inventoryPanel->SetInventoryPressedMessage({this, &HangarMainController::OnInventorySlotPressed});
    devInfo = std::make_unique<HangarDevInfo>(mainControls, frameCounter);

    battleButton = std::make_unique<HangarBattleButtonFragment>(mainControls, ui.Get("topPanel"));
    ConfigureSquadControls(ui.Get("topPanel"));
    CreateSideMenu(menuButton);
    infoButton = ui.Get("infoButton");
    chatButton = ui.Get("chatButton");

    objectiveBanner = ui.Get("tutorialObjective");
    objectiveSwitch = std::make_unique<AnimatedTaskSwitch>(objectiveBanner.Get(), "task");
    // Needs both the banner and its switch, so it comes after they are created.
    HideTutorialObjective(false);

    UpdateHangarType();
}

HangarMainController::~HangarMainController() = default;

void HangarMainController::CreateSideMenu(UIControl* menuButton)
{
    UIControl* menuRoot = GetControls(CONTROLS_MENU);
    squadInvitesList = ControlBinder(menuRoot).Get<UIList>("squadInvitesList");
    // Taken out of the menu's tree but kept by the member, because RecreateMenu hands it to the
    // ordinary menu and not to the tutorial's.
    squadInvitesList->RemoveFromParent();
    newsBadge = ControlBinder(menuButton).Get("UnreadNews");

    menuController = MakeRef<UIHangarMenuController>(menuRoot, menuButton);
    menuController->AddLogoutButtonMessage({this, &HangarMainController::OnLogoutPressed});
    menuController->AddSettingsButtonMessage({this, &HangarMainController::OnSettingsPressed});
}

void HangarMainController::RecreateMenu()
{
    // Both would write to the one view, so the old menu goes before the new one comes.
    sideMenu.Reset();
    // Remembers which kind of menu was built, so that OnCompletedTutorialsChanged can tell when
    // the other kind is due.
    isMenuForTutorial = tutorial->IsTutorialActive();
    if (isMenuForTutorial)
    {
        sideMenu = MakeRef<HangarTutorialMenu>(this, menuController.Get());
    }
    else
    {
        sideMenu = MakeRef<HangarMenuController>(this, menuController.Get(), squadInvitesList.Get());
    }
}

void HangarMainController::Activate(UIControl* content)
{
    RecreateMenu();
    // Shows zeros until the first server statistics arrive in OnServerStatsReceived.
    menuController->UpdatePlayersOnline(0, 0);
    menuController->SetServerName(UTF8Utils::EncodeToWideString(ConnectionManager::Instance()->GetServerName()));

    UIControl* mainControls = GetControls(CONTROLS_MAIN);
    // RefreshTankList and OnTankSelected use this fragment without a null check, so it has to
    // exist before the base class is activated and the list can call back.
    crewAndModules = std::make_unique<HangarCrewAndModulesFragment>(mainControls, GetHangarContext());
    xpBonusTimer = std::make_unique<HangarXPBonusTimerFragment>(mainControls, GetHangarContext());
    quests = std::make_unique<HangarQuestsFragment>(mainControls, GetHangarContext());

    HangarCommonController::Activate(content);
    GetScreen()->RefreshHeader();
    CrashReportHelper::Instance()->SetHangarState(L"Main view");

    SubscribeToLogic();
    SubscribeToButtons();
    SetupInitialView();
    devInfo->Activate();
}

void HangarMainController::Deactivate()
{
    // Goes first because it clears the subscriptions. The handlers must be cut off before the
    // fragments and the menu below are destroyed.
    HangarCommonController::Deactivate();
    GetHangarView()->SetHangarSoundsHovered(true);
    tutorial->RemoveListener(this);
    if (playerOptionsDialog)
    {
        OnPlayerOptionsDialogOkPressed();
    }
    tutorial->GetUILayer()->RemoveFromParent();
    newsBadge->SetVisible(false);

    xpBonusTimer.reset();
    quests.reset();
    crewAndModules.reset();
    sideMenu.Reset();
    devInfo->Deactivate();
}

void HangarMainController::SubscribeToLogic()
{
    PlayerEvents* events = &AccountSingleton::Instance()->GetPlayerEvents();
    // Binds an event to a method of this controller and files it under subscriptions, so that
    // Deactivate drops it with the others.
    const auto subscribe = [&](ePlayerEvent event, auto handler) { subscriptions.Add(events, event, {this, handler}); };
    subscribe(PLAYER_EVENT_ENQUEUED_RANDOM, &HangarMainController::OnEnqueuedRandom);
    subscribe(PLAYER_EVENT_SQUAD_ENQUEUED, &HangarMainController::OnEnqueuedRandom);
    subscribe(PLAYER_EVENT_ENQUEUE_RANDOM_FAILURE, &HangarMainController::OnEnqueueRandomFailure);
    subscribe(PLAYER_EVENT_TUTORIAL_ENQUEUE_FAILURE, &HangarMainController::OnTutorialEnqueueFailure);
    subscribe(PLAYER_EVENT_SQUAD_FORMED, &HangarMainController::OnSquadFormed);
    subscribe(PLAYER_EVENT_SQUAD_DISBANDED, &HangarMainController::OnSquadDisbanded);

    // Not part of subscriptions, which is why Deactivate has to remove this listener itself.
    tutorial->AddListener(this);
}

void HangarMainController::SubscribeToButtons()
{
    OnTap(cancelSquadButton.Get(), {this, &HangarMainController::OnSquadDisbandPressed});
    OnTap(infoButton.Get(), {this, &HangarMainController::OnInfoButtonPressed});
    OnTap(chatButton.Get(), {this, &HangarMainController::OnChatButtonPressed});
    // The battle and repair buttons are added directly and not through OnTap, which would pair
    // them with a button sound.
    subscriptions.Add(battleButton->GetBattleButton(), UIControl::EVENT_TOUCH_UP_INSIDE,
                      {this, &HangarMainController::OnBattleButtonPressed});
    subscriptions.Add(battleButton->GetRepairButton(), UIControl::EVENT_TOUCH_UP_INSIDE,
                      {this, &HangarMainController::OnRepairButtonPressed});
}

void HangarMainController::SetupInitialView()
{
    SwitchHeaderLeftContentToAccount();
    SwitchHeaderRightContentToStats();
    SetupVisibleControls(SETUP_SET, {CONTROLS_MAIN});
    // On top of everything, so that it sees every touch first.
    GetScreen()->AddControl(tutorial->GetUILayer());
    GetLayout()->SwitchToMainHangarLayout();
    GetScreen()->SetMenuIconFrame(UIHangarHelpers::ICONS_SMALL_FRAME_MENU);
    newsBadge->SetVisible(true);
    ControlBinder(chatButton.Get()).Get<ExternalChatAlertIcon>("unreadCount")->UpdateCount();

    SubscribeToPushNotifications();
    // Squad events are heard only while this view is active. A squad formed or disbanded in the
    // meantime is caught up with here by asking for the current teammate.
    ShowSquad(ClientPrebattle::GetCurrentTeamMate() != nullptr);
}

// Decides first whether the garage stays on screen. If the player is being sent elsewhere, the
// tutorial is not told that the garage is shown, and notifications stay off so that they don't
// cover the next screen.
void HangarMainController::ScreenDidAppear()
{
    const bool isLeaving = SwitchScreenIfNecessary();
    if (!isLeaving)
    {
        tutorial->HandleAction(ACTION_HANGAR_SHOWN);
    }
    // Must follow SwitchScreenIfNecessary, which reads this flag to recognise the session's first
    // visit. Set earlier, it would keep the crew screen from ever opening there.
    GetHangarContext()->GetSessionContext()->SetScreenShownInThisSession(SCREEN_GARAGE);
    // The choice applies to the whole condition: leaving or a held offer, either one alone, turns
    // notifications off.
    activeNotifications = isLeaving || HoldsNotificationsForOffer() ? NOTIFICATIONS_NONE : NOTIFICATIONS_ALL;
    HangarCommonController::ScreenDidAppear();
}

// Returns true if the garage gives way to something else. Urgent screens come first, then battle
// results, and the demo restriction dialog is tried when there is neither. Pending results make
// the answer true whichever screen was opened.
bool HangarMainController::SwitchScreenIfNecessary()
{
    const bool hasSwitched = SwitchToUrgentScreen();
    if (!pendingResults)
    {
        return hasSwitched || UIHangarHelpers::ShowDemoRestrictionDialogIfRequired(GetHangarContext());
    }

    // An urgent screen takes precedence. The results are then not shown from here, but the
    // tutorial below still receives them.
    if (!hasSwitched)
    {
        ShowBattleResults();
    }
    // Emptying the member makes sure the same results don't open again on the next return to the
    // garage. The exchanged reference lives until the call has ended, so the raw pointer stays
    // valid during it. ShowBattleResults reads the member and so has to run before this.
    tutorial->SetBattleResultData(std::exchange(pendingResults, nullptr).Get());
    return true;
}

// Tries the reasons to leave in order of urgency and stops at the first that applies: a squad
// whose team is ready, undistributed crew experience, then whatever the app was launched with. The
// launch options are not processed while one of the others applies.
bool HangarMainController::SwitchToUrgentScreen()
{
    if (const ClientPrebattle* prebattle = ClientPrebattle::GetCurrent(); prebattle && prebattle->IsFirstTeamReady())
    {
        HideLoadingControl();
        ScreensFlow::Instance()->RequestToShowRandomPrebattleScreen();
        return true;
    }
    const HangarContext* context = GetHangarContext();
    // The crew screen is forced on the session's first visit to the garage. Later the player can
    // come back with experience still undistributed and is left alone.
    if (!context->GetSessionContext()->GetScreenShownInThisSession(SCREEN_GARAGE) &&
        !CrewHelpers::IsAllXpDistributed(context->GetAccountRepository()->GetInventoryData()->GetAvatarDescr()))
    {
        HideLoadingControl();
        LobbyBaseScreen::Open(SCREEN_CREW, SCREEN_GARAGE);
        return true;
    }
    return PushNotificationsBridge::Instance()->ProcessLaunchOptions();
}

void HangarMainController::ShowBattleResults()
{
    if (pendingResults)
    {
        GetHangarContext()->GetNotificationSystem()->MarkBattleResultsAsShowed(pendingResults->arenaUniqueID);
    }
    // The data is handed over before the screen is opened, so that it is there when the screen
    // comes up. If there are no pending results, the screen is opened all the same.
    if (BattleResultsScreen* screen = Screens::Get<BattleResultsScreen>(SCREEN_BATTLE_RESULTS))
    {
        screen->SetBattleResultData(pendingResults.Get());
        screen->isNewResult = true;
    }
    LobbyBaseScreen::Open(SCREEN_BATTLE_RESULTS, SCREEN_GARAGE);
}

// Keeps a reference, so the results outlive the loading page that delivers them.
void HangarMainController::SetBattleResults(BattleResultsStructs::FullResultData* results)
{
    pendingResults = results;
}

void HangarMainController::ShowDialog(UIControl* dialog)
{
    GetScreen()->AddControl(dialog);
    dialog->UpdateLayout();
}

void HangarMainController::HandleBack()
{
    exitDialog->Show(GetScreen());
    UISounds::Instance()->PlayButtonOpen();
}

void HangarMainController::HandleMenu()
{
    // The returned value says whether this press closes the menu, and so picks the sound.
    const bool isClosing = menuController->SwitchMenuState();
    isClosing ? UISounds::Instance()->PlayButtonClose() : UISounds::Instance()->PlayButtonOpen();
}

void HangarMainController::ShowFilter(bool animated)
{
    HangarCommonController::ShowFilter(animated);
    // The tutorial's layer lies on top and sees touches first, so it leaves the screen while the
    // filter is open. HideFilter puts it back.
    tutorial->GetUILayer()->RemoveFromParent();
    GetHangarView()->SetHangarSoundsHovered(true);
}

void HangarMainController::HideFilter(bool animated)
{
    HangarCommonController::HideFilter(animated);
    // Adding it again also places it above the other controls, where it was before the filter
    // opened.
    GetScreen()->AddControl(tutorial->GetUILayer());
    GetHangarView()->SetHangarSoundsHovered(false);
}

void HangarMainController::OnServerStatsReceived(const ServerStatistics& statistics)
{
    menuController->UpdatePlayersOnline(statistics.onlineCountA, statistics.onlineCountB);
}

// The base class handles the selection first, so the tutorial and the crew panel react when the
// carousel and 3D view have been dealt with.
void HangarMainController::OnTankSelected(HangarTank* tank)
{
    HangarCommonController::OnTankSelected(tank);
    tutorial->HandleAction(ACTION_TANK_SELECTED);
    crewAndModules->OnTankSelected(tank);
}

void HangarMainController::RefreshTankList()
{
    HangarCommonController::RefreshTankList();
    // Without vehicles there is nothing the info page could describe.
    infoButton->SetDisabled(vehicles->GetCount() == 0);
    crewAndModules->OnTankListRefreshed();
    inventoryPanel->RefreshInterfaceForTank(vehicles->GetSelectedTank());
    // Also without a new selection: a vehicle that comes back from a battle becomes fit for the squad.
    GetSquadDialog()->OnTankSelected(vehicles->GetSelectedTank());
    UpdateBattleButtonVisibility();
}

void HangarMainController::OnInfoButtonPressed()
{
    PushController(infoController.Get());
    tutorial->HandleAction(ACTION_INFO_BUTTON);
}

void HangarMainController::OnChatButtonPressed()
{
    // In a squad the chat opens on the talk with the teammate.
    if (const PrbAccountInformation* mate = ClientPrebattle::GetCurrentTeamMate())
    {
        // The contact is chosen before ShowChat opens the screen. If the screen can't be had, the
        // chat is still opened, just without a chosen contact.
        if (auto* chat = Screens::Get<ExternalChatScreen>(SCREEN_EXTERNAL_CHAT))
        {
            chat->SetSelectedContactByJid(XChatService::DbId2JId(mate->dbId, false));
        }
    }
    ShowChat();
    tutorial->HandleAction(ACTION_CHAT_BUTTON);
}

// The slot's tab number travels inside the message's pointer argument and is unpacked here. It is
// a value, not an address to follow.
void HangarMainController::OnInventorySlotPressed(BaseObject* /*section*/, void* /*userData*/, void* tab)
{
    ShowInventory(FromMessageData<int>(tab));
}

void HangarMainController::ShowInventory(int tab)
{
    if (auto* inventory = Screens::Get<InventoryScreen>(SCREEN_INVENTORY))
    {
        // The three tabs are enabled before one is made active, so the requested tab can be used
        // whatever state the screen was left in.
        for (const auto each :
             {InventoryScreen::TAB_AMMO, InventoryScreen::TAB_EQUIPMENT, InventoryScreen::TAB_DEVICES})
        {
            inventory->SetTabEnabled(each, true);
        }
        inventory->SetActiveTab(static_cast<InventoryScreen::eTabType>(tab));
    }
    LobbyBaseScreen::Open(SCREEN_INVENTORY, SCREEN_GARAGE);
}

void HangarMainController::OnLogoutPressed()
{
    GetHangarContext()->GetAppContext()->GetFacebookBridge()->Logout();
    menuController->CloseMenu();
    // Stops the polling for player counts before the logout is requested, so that no further
    // update is started while the session ends.
    CancelOnlineStatsUpdate();
    ScreensFlow::Instance()->RequestLogout();
}

void HangarMainController::OnSettingsPressed()
{
    menuController->CloseMenu();
    LobbyBaseScreen* screen = GetScreen();
    // The position is that of the pivot, so subtracting the pivot point gives the top left corner.
    // A screen at (512, 384) with its pivot point at (512, 384) yields an area starting at (0, 0).
    const Rect area(screen->GetPosition() - screen->GetPivotPoint(), screen->GetSize());
    playerOptionsDialog = MakeRef<PlayerOptionsDialog>(nullptr, area);
    playerOptionsDialog->SetHangarContext(GetHangarContext());
    playerOptionsDialog->SetOkDialogMessage({this, [this] { OnPlayerOptionsDialogOkPressed(); }});
    screen->AddControl(playerOptionsDialog.Get());
    // A lesson's layer stays above the dialog, and keeps the garage locked while one runs.
    if (tutorial->GetUILayer()->GetParent() == screen)
    {
        screen->BringChildFront(tutorial->GetUILayer());
    }
    // Together with the scroll below, this readies the garage behind the dialog.
    // OnPlayerOptionsDialogOkPressed reverses the sound setting when the dialog closes.
    GetHangarView()->SetHangarSoundsHovered(true);
    carousel->ScrollToSelectedTank();
}

// Serves the dialog's OK as well as Deactivate. The member is emptied before the dialog is
// removed, while the local reference keeps it alive for the removal, and a call without an open
// dialog skips that step.
void HangarMainController::OnPlayerOptionsDialogOkPressed()
{
    // The dialog's OK has saved what was changed.
    if (const RefPtr<PlayerOptionsDialog> dialog = std::exchange(playerOptionsDialog, nullptr))
    {
        dialog->RemoveFromParent();
    }
    GetHangarView()->SetHangarSoundsHovered(false);
}

// Fits the view to the tutorial's progress. The menu is rebuilt just when the tutorial begins or
// ends, as a rebuild after each lesson would needlessly replace a menu of the right kind.
void HangarMainController::OnCompletedTutorialsChanged(HangarTutorial* /*changed*/)
{
    const bool isActive = tutorial->IsTutorialActive();
    if (isActive != isMenuForTutorial)
    {
        RecreateMenu();
    }
    infoButton->SetVisible(!isActive);
    chatButton->SetVisible(!isActive);

    // The carousel stays hidden until this lesson is completed, even though other lessons may
    // still follow.
    const bool hasCarousel = tutorial->IsLessonCompleted(TutorialIds::LESSON_NEW_TANK_2);
    tanksPanel->SetVisible(hasCarousel);
    // Keeps the main controls clear of the bar. With a bar 120 high they end 120 above the bottom
    // edge, and while the carousel is hidden they reach down to it.
    GetControls(CONTROLS_MAIN)->SetAnchor(UIControl::Anchor::Bottom, hasCarousel ? vehicleBar->GetSize().y : 0.0f);

    // While lessons run, the selected vehicle has to be the one they are about. Afterwards no
    // objective is left to show, so the banner goes at once.
    isActive ? tutorial->EnsureCorrectSelectedTank() : HideTutorialObjective(false);
}

void HangarMainController::SetTutorialObjective(TutorialIds::Enum lesson, const std::wstring& title, int rewardAmount,
                                                const char* rewardType, bool animated)
{
    if (lesson == currentObjective)
    {
        return;
    }
    currentObjective = lesson;
    objectiveBanner->SetVisible(true);
    // The switch returns the panel that comes in next, and the text must go to that one, not to
    // the panel on its way out. If it is of another type the cast gives null, and title and reward
    // are left alone.
    auto* panel = dynamic_cast<UITutorialObjectiveControl*>(objectiveSwitch->SwitchToNextTask(animated));
    if (!panel)
    {
        return;
    }
    panel->SetTitle(title);
    // A null type means the lesson has no reward. Clearing is needed because the panel may still
    // carry the reward of an earlier objective.
    rewardType ? panel->SetReward(rewardAmount, rewardType) : panel->ClearReward();
}

void HangarMainController::HideTutorialObjective(bool animated)
{
    if (animated)
    {
        // Brings in the next panel but makes it invisible, so the old objective leaves with the
        // usual animation and nothing takes its place. The banner itself stays visible, or the
        // animation would not be seen.
        objectiveSwitch->SwitchToNextTask(true)->SetVisible(false);
        return;
    }
    // Without animation the banner can vanish at once, and the current task is hidden too, so that
    // it doesn't reappear with the next objective.
    objectiveBanner->SetVisible(false);
    objectiveSwitch->HideCurrentTask();
}
