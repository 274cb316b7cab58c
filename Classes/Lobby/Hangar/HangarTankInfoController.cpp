/*
 * Shows the selected vehicle's parameters in a panel that is taken off the lobby screen at
 * construction, put back by Activate and removed again by Deactivate. HandleBack and HandleMenu
 * set `closing` before calling the base class, and Deactivate reads it to choose between fading
 * the panel out and removing it at once. A newly selected vehicle reaches the panels through
 * OnTankSelected. A press on the favourite button changes the vehicle first, and
 * OnFavoritesChanged then brings the button's look into line.
 */
#include "Classes/Lobby/Hangar/HangarTankInfoController.h"

#include "Classes/CrashReports/CrashReportHelper.h"
#include "Classes/Hangar/Params/UIHangarTankInfoController.h"
#include "Classes/Hangar/Params/UIHangarTankParamsController.h"
#include "Classes/Hangar/Params/UIPageControl.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/Hangar/UIHangarLayout.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/UI/Controls/UIButton.h"

using namespace Pelma;

namespace
{
constexpr int kParamColumns = 2;
// White with zero alpha rather than black, so that a fade to or from Color::White changes the
// opacity alone.
constexpr Color kClearWhite(1.0f, 1.0f, 1.0f, 0.0f);
} // namespace

HangarTankInfoController::HangarTankInfoController(LobbyBaseScreen* screen, UIHangarLayout* layout,
                                                   UIHangarVoduvListController* carousel)
    : HangarCommonController(screen, layout, carousel)
    , paramsPanel(ControlBinder(screen).Get("tankParams"))
{
    const ControlBinder ui(paramsPanel.Get());
    pages = ui.Get<UIPageControl>("pages");
    headerRightContent = ui.Get("headerRightContent");
    favoriteButton = ui.Get<UIButton>("headerRightContent/favoriteButton");
    // Detached only after the button has been found by its path through the panel. Its position is
    // cleared because it will stand in the header instead, where its old offset would be wrong.
    headerRightContent->SetPosition({});
    headerRightContent->RemoveFromParent();
    paramsPanel->RemoveFromParent();

    infoPanel = MakeRef<UIHangarTankInfoController>(GetControls(CONTROLS_TANK_INFO));
    params = MakeRef<UIHangarTankParamsController>(pages.Get(), kParamColumns, /*detailFirst*/ true);
}

HangarTankInfoController::~HangarTankInfoController() = default;

void HangarTankInfoController::Activate(UIControl* content)
{
    CrashReportHelper::Instance()->SetHangarState(L"Tank info");
    HangarCommonController::Activate(content);
    OnTap(favoriteButton.Get(), {this, &HangarTankInfoController::OnFavoriteButtonPressed}, SOUND_BUTTON_CHECKBOX);

    SetHeaderTitleLocalizeKey("hangar info");
    SwitchHeaderRightContentToCustomControl(headerRightContent.Get());
    SetupVisibleControls(SETUP_SET, {CONTROLS_TANK_INFO});

    // It may still be fading out, and would be taken off the screen at the end of that.
    paramsPanel->StopAnimations();
    GetScreen()->InsertChildBelow(paramsPanel.Get(), GetControls(CONTROLS_TANK_INFO));
    // An interrupted fade-out may have left any opacity, so the fade-in is given a fixed start.
    paramsPanel->GetBackground()->SetColor(kClearWhite);
    paramsPanel->ColorAnimation(Color::White, SHOW_HIDE_ANIMATION_TIME, SHOW_HIDE_INTERPOLATION);
    // Input and pages are switched back on because a Deactivate that fades the panel out switches
    // both off.
    paramsPanel->SetInputEnabled(true, false);
    pages->SetVisible(true);
    GetLayout()->SwitchToTankInfoLayout();
}

void HangarTankInfoController::Deactivate()
{
    HangarCommonController::Deactivate();
    paramsPanel->StopAnimations();
    // The flag is cleared as it is read, so a later Deactivate that does not come from Back or
    // Menu removes the panel at once.
    if (std::exchange(closing, false))
    {
        pages->SetVisible(false);
        paramsPanel->SetInputEnabled(false, false);
        paramsPanel->ColorAnimation(kClearWhite, SHOW_HIDE_ANIMATION_TIME);
        // Queued behind the fade, so the panel stays on the screen until it is transparent.
        // StopAnimations in Activate cancels this if the view is reopened sooner.
        paramsPanel->RemoveControlAnimation();
    }
    else
    {
        paramsPanel->RemoveFromParent();
    }
}

void HangarTankInfoController::HandleBack()
{
    // Must be set before the base call, which can lead to Deactivate, where the flag is read.
    closing = true;
    HangarCommonController::HandleBack();
}

void HangarTankInfoController::HandleMenu()
{
    closing = true;
    HangarCommonController::HandleMenu();
}

void HangarTankInfoController::OnTankSelected(HangarTank* tank)
{
    infoPanel->SelectTank(tank);
    // The info panel is given even a null vehicle, but without a descriptor the parameters and the
    // favourite button stay as they were.
    if (tank && tank->GetDescriptor())
    {
        params->UpdateParams(tank->GetDescriptor());
        UpdateFavouritesButton(tank);
    }
}

void HangarTankInfoController::OnFavoriteButtonPressed()
{
    if (HangarTank* tank = vehicles->GetSelectedTank())
    {
        tank->SetFavorite(!tank->IsFavorite());
        // Called after the vehicle has changed, since the button's new look is read back from it.
        OnFavoritesChanged();
    }
}

void HangarTankInfoController::OnFavoritesChanged()
{
    HangarCommonController::OnFavoritesChanged();
    if (const HangarTank* tank = vehicles->GetSelectedTank())
    {
        UpdateFavouritesButton(tank);
    }
}

// `tank` must not be null; both callers test it. The icon and the button's background change
// together.
void HangarTankInfoController::UpdateFavouritesButton(const HangarTank* tank)
{
    using namespace UIHangarHelpers;
    const bool isFavorite = tank->IsFavorite();
    ControlBinder(favoriteButton.Get())
        .Get("icon")
        ->SetSpriteFrame(isFavorite ? ICONS_SMALL_FRAME_FAVORITE_ON : ICONS_SMALL_FRAME_FAVORITE_OFF);
    favoriteButton->SetStateFrame(UIControl::STATE_ALL,
                                  isFavorite ? BUTTON_SMALL_FRAME_TRANSPARENT : BUTTON_SMALL_FRAME_GREY);
}
