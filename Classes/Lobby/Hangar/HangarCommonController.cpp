/*
 * Runs the vehicle carousel of a garage page, with its filter panel, the 3D view of the selected
 * vehicle and the polling of server statistics. `Activate` hooks this object up to the shared
 * carousel, vehicle list and account data, and `Deactivate` undoes it, so the two have to come in
 * pairs. A selection redraws the carousel, picks what the 3D view shows and informs the tutorial.
 * The filter is opened and closed by moving and resizing one panel at the bottom of the screen
 * while a fade changes with it.
 */
#include "Classes/Lobby/Hangar/HangarCommonController.h"

#include "Classes/Common/AccountProtocol/LockReason.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/Carousel/UIHangarVoduvListController.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/Hangar/View3D/UIHangar3DView.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Events/EventsData.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/UICommon/ControlBinder.h"

using namespace Pelma;

namespace
{
constexpr float kStatsInterval = 5.0f;
constexpr Color kClearWhite(1.0f, 1.0f, 1.0f, 0.0f);

// The panel's position and size change at the same time, which takes a track for each.
enum Track
{
    TRACK_POSITION,
    TRACK_SIZE,
};
} // namespace

HangarCommonController::HangarCommonController(LobbyBaseScreen* screen, UIHangarLayout* layout,
                                               UIHangarVoduvListController* carousel)
    : HangarBasicController(screen, layout)
    , carousel(carousel)
    , vehicles(GetHangarContext()->GetAccountRepository()->GetHangarVoduvList())
    , tutorial(GetHangarContext()->GetHangarTutorial())
    , tanksPanel(carousel->GetVoduvPanel())
    , vehicleBar(carousel->GetVoduvList())
    , filterPanel(carousel->GetFilterPanel())
    , fade(carousel->GetFade())
{
    // The panel stays hidden until `Activate`, for construction alone does not make this the page
    // that is shown.
    tanksPanel->SetVisible(false);
    fade->SetVisible(false);
}

HangarCommonController::~HangarCommonController() = default;

void HangarCommonController::Activate(UIControl* content)
{
    HangarBasicController::Activate(content);
    tanksPanel->SetVisible(true);
    HideFilter(false);

    OnTap(carousel->GetVoduvTreeButton(), {this, &HangarCommonController::OnShowVoduvTechTree});
    subscriptions.Add(ConnectionManager::Instance(), ConnectionManager::EVENT_LOGGED_OFF,
                      {this, &HangarCommonController::OnDisconnected});
    const AccountRepository& account = *GetHangarContext()->GetAccountRepository();
    subscriptions.Add(account.GetStatsData(), STATS_EVENT_ACCOUNT_ATTRS,
                      {this, &HangarCommonController::OnAccountTypeUpdated});
    subscriptions.Add(account.GetEventsData(), EVENTS_EVENT_NOTIFICATIONS_UPDATED,
                      {this, &HangarCommonController::OnNotificationsDataUpdated});

    vehicles->AddTankSelectedListener(this);
    vehicles->refreshedMessage = {this, &HangarCommonController::OnVoduvListRefreshed};
    carousel->SetOnBuySlotMessage({this, &HangarCommonController::OnShowSlotPurchase});
    carousel->SetFavoritesChangedMessage({this, &HangarCommonController::OnFavoritesChangedInList});
    carousel->SetFilterControlHandler(this);

    StartOnlineStatsUpdate();
    // The vehicle may have been chosen before this page listened, so the first update is made by
    // hand.
    OnTankSelected(vehicles->GetSelectedTank());
}

void HangarCommonController::Deactivate()
{
    tanksPanel->SetVisible(false);
    subscriptions.Clear();
    vehicles->RemoveTankSelectedListener(this);
    // The messages set on the vehicle list and the carousel are emptied, for they would otherwise
    // still lead to this page.
    vehicles->refreshedMessage = {};
    carousel->SetFilterControlHandler(nullptr);
    carousel->SetOnBuySlotMessage({});
    carousel->SetFavoritesChangedMessage({});
    CancelOnlineStatsUpdate();
    HideFilter(false);
}

void HangarCommonController::OnTap(UIControl* button, const Message& handler, eSoundId sound)
{
    subscriptions.Add(button, UIControl::EVENT_TOUCH_UP_INSIDE, SoundMessage(sound));
    subscriptions.Add(button, UIControl::EVENT_TOUCH_UP_INSIDE, handler);
}

void HangarCommonController::OnTankSelected(HangarTank* tank)
{
    RefreshTankList();
    // No vehicle and a locked one count as fully loaded here; only a free vehicle short of
    // ammunition keeps the action from being reported.
    if (!tank || vehicles->IsTankLocked(vehicles->GetSelectedIndex()) || tank->HasFullAmmo())
    {
        tutorial->HandleAction(ACTION_TANK_SELECTED_FULL_AMMO);
    }
    tutorial->SetCurrentVehicle(tank ? tank->GetItemCompactDescr() : ItemCompactDescr::INVALID_VALUE);
}

void HangarCommonController::RefreshTankList()
{
    carousel->Refresh();

    const HangarTank* tank = vehicles->GetSelectedTank();
    // A vehicle that is out on the arena gives the view a null descriptor, as having none does.
    // Other locks do not hide it.
    const bool isInHangar = tank && vehicles->GetTankLockReason(vehicles->GetSelectedIndex()) != LOCK_REASON::ON_ARENA;
    GetHangarView()->SelectTank(isInHangar ? tank->GetDescriptor() : nullptr, tank && tank->IsDestroyed());
}

void HangarCommonController::OnFavoritesChanged()
{
    vehicles->SaveFavorites();
    vehicles->SortVoduv();
    carousel->Refresh();
}

// The panel has a parent only while the filter is open; during an animated closing it still counts
// as open until it is removed.
bool HangarCommonController::IsFilterOpen() const
{
    return filterPanel->GetParent() != nullptr;
}

void HangarCommonController::ShowFilter(bool animated)
{
    // A closing under way would otherwise go on to remove the filter panel that is being added
    // here.
    StopFilterAnimations();
    const float barHeight = vehicleBar->GetSize().y;
    const float openHeight = barHeight + filterPanel->GetSize().y;
    tanksPanel->AddControl(filterPanel);
    tanksPanel->SetSize({tanksPanel->GetSize().x, openHeight});
    fade->SetVisible(true);

    if (animated)
    {
        // The panel already has its full height, so at this position the filter part lies below
        // the screen's edge and slides up from there.
        tanksPanel->SetPosition(GetPanelPosition(barHeight));
        tanksPanel->PositionAnimation(GetPanelPosition(openHeight), SHOW_HIDE_ANIMATION_TIME, SHOW_HIDE_INTERPOLATION);
        fade->ColorAnimation(Color::White, SHOW_HIDE_ANIMATION_TIME, SHOW_HIDE_INTERPOLATION);
    }
    else
    {
        tanksPanel->SetPosition(GetPanelPosition(openHeight));
        fade->GetBackground()->SetColor(Color::White);
    }
    SetFilterIcon(UIHangarHelpers::ICONS_SMALL_FRAME_DOWN);
}

void HangarCommonController::HideFilter(bool animated)
{
    StopFilterAnimations();
    const Vector2 closedSize(tanksPanel->GetSize().x, vehicleBar->GetSize().y);
    const Vector2 closedPosition = GetPanelPosition(closedSize.y);

    if (animated)
    {
        tanksPanel->PositionAnimation(closedPosition, SHOW_HIDE_ANIMATION_TIME, SHOW_HIDE_INTERPOLATION,
                                      TRACK_POSITION);
        tanksPanel->SizeAnimation(closedSize, SHOW_HIDE_ANIMATION_TIME, SHOW_HIDE_INTERPOLATION, TRACK_SIZE);
        // The wait holds the removal back until the panel has slid down, so the filter stays
        // visible on the way.
        filterPanel->WaitAnimation(SHOW_HIDE_ANIMATION_TIME);
        filterPanel->RemoveControlAnimation();
        fade->ColorAnimation(kClearWhite, SHOW_HIDE_ANIMATION_TIME, SHOW_HIDE_INTERPOLATION);
        // Queued behind the colour change, so the fade is hidden once it is clear.
        fade->VisibleAnimation(false);
    }
    else
    {
        filterPanel->RemoveFromParent();
        tanksPanel->SetSize(closedSize);
        tanksPanel->SetPosition(closedPosition);
        fade->GetBackground()->SetColor(kClearWhite);
        fade->SetVisible(false);
    }
    SetFilterIcon(UIHangarHelpers::ICONS_SMALL_FRAME_UP);
}

void HangarCommonController::StopFilterAnimations()
{
    tanksPanel->StopAnimations();
    filterPanel->StopAnimations();
    fade->StopAnimations();
}

// Places the panel so that `visibleHeight` of it shows above the bottom of the screen. On a screen
// 768 high, with a bar of 100 and a filter of 150, that is y = 668 closed and y = 518 open.
Vector2 HangarCommonController::GetPanelPosition(float visibleHeight) const
{
    return {0.0f, GetScreen()->GetSize().y - visibleHeight};
}

void HangarCommonController::SetFilterIcon(int frame)
{
    ControlBinder(vehicleBar.Get()).Get("filterOnOff/icon")->SetSpriteFrame(frame);
}

void HangarCommonController::StartOnlineStatsUpdate()
{
    // The listener is set before the first request, which does not wait for the timer's five
    // seconds.
    AccountSingleton::Instance()->SetStatsListener(this);
    AccountSingleton::Instance()->RequestServerStats();
    statsTimer.Start(kStatsInterval, true, {this, &HangarCommonController::OnStatsExpired});
}

void HangarCommonController::CancelOnlineStatsUpdate()
{
    AccountSingleton::Instance()->RemoveStatsListener(this);
    statsTimer.Stop();
}

void HangarCommonController::OnStatsExpired()
{
    AccountSingleton::Instance()->RequestServerStats();
}

void HangarCommonController::OnDisconnected()
{
    // Polling stops at once, without waiting for `Deactivate`, which may then cancel it a second
    // time.
    CancelOnlineStatsUpdate();
    vehicles->CancelLoadingDescriptors();
}

void HangarCommonController::OnShowVoduvTechTree()
{
    ScreensFlow::Instance()->RequestToShowScreen(SCREEN_VODUV_TREE);
}

void HangarCommonController::OnShowSlotPurchase()
{
    LobbyBaseScreen::Open(SCREEN_SLOT_PURCHASE, SCREEN_GARAGE);
    // This message does not go through `OnTap`, so the sound is played here.
    UISounds::Instance()->PlayButtonOpen();
}

void HangarCommonController::ShowChat()
{
    LobbyBaseScreen::Open(SCREEN_EXTERNAL_CHAT, SCREEN_GARAGE);
}
