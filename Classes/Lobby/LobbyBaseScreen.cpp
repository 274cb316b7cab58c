/*
 * Runs the life of a lobby screen and routes its back and menu buttons. Loading needs the hangar
 * context and sets up the package cache, the controls, the header and the controllers' content
 * control, in that order. Appearing activates the first controller, disappearing leaves none
 * active, and unloading takes everything down. Button presses go to the active controller; without
 * one, or once the last has been popped, the screen returns to the one it was opened from.
 */
#include "Classes/Lobby/LobbyBaseScreen.h"

#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/GarageScreen.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Notifications/UIHangarNotificationSystem.h"
#include "Classes/Hangar/TopPanel/UIHangarTopPanelController.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/Lobby/LobbyBaseController.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/UI/Layout/UIPackageLoader.h"

using namespace Pelma;

void LobbyBaseScreen::Open(ScreenId target, ScreenId returnTo)
{
    if (UIScreen* screen = Screens::Get(target))
    {
        // The target joins the group of the screen it returns to, and leaves it in
        // `SwitchToPreviousScreen` or on unloading. `returnTo` must name an existing screen.
        screen->AddToGroup(Screens::Get(returnTo)->GetGroupId());
    }
    // A target of another kind is shown all the same, but gets no way back from here.
    if (auto* screen = Screens::Get<LobbyBaseScreen>(target))
    {
        screen->SetPrevScreenId(returnTo);
    }
    ScreensFlow::Instance()->RequestToShowScreen(target);
}

LobbyBaseScreen::LobbyBaseScreen()
{
    backMessage = {this, &LobbyBaseScreen::OnBackButtonPressed};
}

LobbyBaseScreen::~LobbyBaseScreen() = default;

void LobbyBaseScreen::SetHangarContext(HangarContext* context)
{
    hangarContext = context;
}

void LobbyBaseScreen::LoadResources()
{
    // Comes first because building the controls below may already load packages through it.
    packagesCache = MakeRef<UIPackagesCache>(hangarContext->GetPackagesCache());
    CreateTopPanelController(LoadUIAndFindHeader());
    // The content control is looked up among the controls that the line above has built.
    controllers.SetContentControl(GetContentControl());
}

void LobbyBaseScreen::CreateTopPanelController(UIControl* header)
{
    topPanel = MakeRef<UIHangarTopPanelController>(header, hangarContext.Get());
    ControlBinder(header)
        .Get("menuButton")
        ->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &LobbyBaseScreen::OnMenuButtonPressed});
}

void LobbyBaseScreen::UnloadResources()
{
    // First, so that a controller that is still active leaves while its controls and header are there.
    controllers.StopAndRemoveAllControllers();
    controllers.SetContentControl(nullptr);
    topPanel.Reset();

    RemoveFromGroup();
    RemoveAllControls();
    RemoveAllEvents();
    // The way back lasts for one loading; `Open` sets it anew.
    previousScreen = SCREEN_UNKNOWN;
    packagesCache.Reset();
    hangarContext.Reset();
}

void LobbyBaseScreen::WillAppear()
{
    RenderManager::Instance()->SetFPS(FRAME_RATE);
    // The icon depends on the previous screen and the depth of the stack, and either may have
    // changed since the last showing.
    ResetMenuIconFrame();
    controllers.ActivateFirstController();

    auto* garage = Screens::Get<GarageScreen>(SCREEN_GARAGE);
    // The condition groups as `(showHangarArt && garage)`, so the garage is asked for its picture
    // only when it exists and the picture is wanted.
    if (UIControl* art = showHangarArt && garage ? garage->GetHangarBackgroundArt() : nullptr)
    {
        BringChildBack(art);
    }
}

void LobbyBaseScreen::DidAppear()
{
    // Set before the call below, so that a controller activated in the course of it passes the
    // check in `OnActivateController`.
    hasAppeared = true;
    if (LobbyBaseController* controller = GetActiveController())
    {
        controller->ScreenDidAppear();
    }
    else if (hangarContext)
    {
        hangarContext->GetNotificationSystem()->SetActiveNotifications(activeNotifications);
    }
}

void LobbyBaseScreen::DidDisappear()
{
    hasAppeared = false;
    controllers.ActivateController(nullptr);
}

RefPtr<UIPackage> LobbyBaseScreen::LoadPackage(const FilePath& path)
{
    DefaultUIPackageBuilder builder(packagesCache.Get());
    return UIPackageLoader(&builder).LoadPackage(path);
}

bool LobbyBaseScreen::CachePackage(const FilePath& path)
{
    // There is a cache only between `LoadResources` and `UnloadResources`.
    if (!packagesCache)
    {
        return false;
    }
    // Loading puts it into the cache.
    return packagesCache->GetPackage(path.GetStringValue()) || LoadPackage(path);
}

UIControl* LobbyBaseScreen::GetContentControl() const
{
    return FindByPath("background/content");
}

LobbyBaseController* LobbyBaseScreen::GetActiveController() const
{
    // Null both when nothing is active and when the active controller is of another kind; the
    // callers treat the two alike.
    return dynamic_cast<LobbyBaseController*>(controllers.GetActiveController());
}

void LobbyBaseScreen::OnPushController()
{
    ResetMenuIconFrame();
}

void LobbyBaseScreen::OnPopController()
{
    // With the last controller gone there is no page left to show, so the pop becomes a step back
    // from the screen itself.
    controllers.IsEmpty() ? HandleBackKey() : ResetMenuIconFrame();
}

void LobbyBaseScreen::OnActivateController()
{
    // A controller that takes over while the screen is still arriving hears of it from `DidAppear`, and only once.
    if (LobbyBaseController* controller = GetActiveController(); controller && hasAppeared && IsOnScreen())
    {
        controller->ScreenDidAppear();
    }
}

void LobbyBaseScreen::OnBackButtonPressed()
{
    UISounds::Instance()->PlayButtonClose();
    // Held, since `HandleBack` may pop the controller and drop the stack's reference while its
    // method still runs.
    const RefPtr<LobbyBaseController> controller(GetActiveController());
    controller ? controller->HandleBack() : HandleBackKey();
}

void LobbyBaseScreen::OnMenuButtonPressed()
{
    if (const RefPtr<LobbyBaseController> controller(GetActiveController()); controller)
    {
        controller->HandleMenu();
        return;
    }
    UISounds::Instance()->PlayButtonClose();
    HandleBackKey();
}

void LobbyBaseScreen::SwitchToPreviousScreen()
{
    RemoveFromGroup();
    if (previousScreen != SCREEN_UNKNOWN)
    {
        // The id is cleared as it is read, so a second press during the transition requests
        // nothing.
        ScreensFlow::Instance()->RequestToShowScreen(std::exchange(previousScreen, SCREEN_UNKNOWN));
    }
}

int LobbyBaseScreen::GetDefaultMenuIcon()
{
    // The hangar icon promises that one step leads to the garage. With two controllers on the
    // stack the next step only reaches the first, so the back icon is shown.
    return previousScreen == SCREEN_GARAGE && !HasNestedController() ? UIHangarHelpers::ICONS_SMALL_FRAME_HANGAR
                                                                     : UIHangarHelpers::ICONS_SMALL_FRAME_BACK;
}

void LobbyBaseScreen::SetMenuIconFrame(int frame)
{
    topPanel->SetMainMenuIconFrame(frame);
}

void LobbyBaseScreen::SetHeaderTitle(const std::wstring& title)
{
    topPanel->SetTitle(title);
}

void LobbyBaseScreen::SetHeaderTitleLocalizeKey(const std::string& key)
{
    SetHeaderTitle(LocalizedString(key));
}

void LobbyBaseScreen::SwitchHeaderLeftContentToAccount()
{
    topPanel->SwitchLeftContentToAccount();
}

void LobbyBaseScreen::SwitchHeaderLeftContentToCustomControl(UIControl* control)
{
    topPanel->SwitchLeftContentToCustomControl(control);
}

void LobbyBaseScreen::SwitchHeaderRightContentToStats()
{
    topPanel->SwitchRightContentToStats();
}

void LobbyBaseScreen::SwitchHeaderRightContentToCustomControl(UIControl* control)
{
    topPanel->SwitchRightContentToCustomControl(control);
}

void LobbyBaseScreen::HideHeaderRightContent()
{
    topPanel->HideRightContent();
}

void LobbyBaseScreen::RefreshHeader()
{
    topPanel->Refresh();
}
