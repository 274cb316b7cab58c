/*
 * Connects a lobby page with the screen around it. Package loading and header changes are passed
 * on to the screen, while the busy overlay belongs to the global screen flow. The hangar context
 * is taken once, at construction, and held by its own reference. When the screen reports that it
 * has appeared, the page's notification mask takes effect.
 */
#include "Classes/Lobby/LobbyBaseController.h"

#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Notifications/UIHangarNotificationSystem.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Engine/UI/Layout/UIPackage.h"

using namespace Pelma;

// The screen needs its context before a controller is made: a later `SetHangarContext` does not
// reach this copy.
LobbyBaseController::LobbyBaseController(LobbyBaseScreen* screen)
    : AbstractController(screen->GetControllerStack())
    , screen(screen)
    , hangarContext(screen->GetHangarContext())
{
}

LobbyBaseController::~LobbyBaseController() = default;

void LobbyBaseController::ScreenDidAppear()
{
    if (hangarContext)
    {
        hangarContext->GetNotificationSystem()->SetActiveNotifications(activeNotifications);
    }
}

void LobbyBaseController::HandleMenu()
{
    // The screen plays its closing sound only when no controller is active, so an override of this
    // method has to see to its own.
    UISounds::Instance()->PlayButtonClose();
    // If this was the last controller, the screen's `OnPopController` goes on to leave the screen.
    PopController();
}

RefPtr<UIPackage> LobbyBaseController::LoadPackage(const FilePath& path)
{
    return screen->LoadPackage(path);
}

bool LobbyBaseController::CachePackage(const FilePath& path)
{
    return screen->CachePackage(path);
}

void LobbyBaseController::ShowLoadingControl(const std::wstring& text)
{
    ScreensFlow::Instance()->StartFading(text);
}

void LobbyBaseController::HideLoadingControl()
{
    // At the end of the game the screens are unloaded while the flow still stands; a screen used without the game
    // around it, as a test uses one, has no flow.
    if (ScreensFlow* flow = ScreensFlow::Instance())
    {
        flow->StopFading();
    }
}

void LobbyBaseController::SetHeaderTitle(const std::wstring& title)
{
    screen->SetHeaderTitle(title);
}

void LobbyBaseController::SetHeaderTitleLocalizeKey(const std::string& key)
{
    screen->SetHeaderTitleLocalizeKey(key);
}

void LobbyBaseController::SwitchHeaderLeftContentToAccount()
{
    screen->SwitchHeaderLeftContentToAccount();
}

void LobbyBaseController::SwitchHeaderRightContentToStats()
{
    screen->SwitchHeaderRightContentToStats();
}

void LobbyBaseController::SwitchHeaderRightContentToCustomControl(UIControl* control)
{
    screen->SwitchHeaderRightContentToCustomControl(control);
}

void LobbyBaseController::HideHeaderRightContent()
{
    screen->HideHeaderRightContent();
}
