/*
 * Builds the garage, keeps it running and takes it down again. LoadResources creates the layout,
 * the controllers and the background picture, and UnloadResources releases them, so nearly all the
 * pointers are null outside that span. Appearing and disappearing handle just what changes while
 * the garage stays loaded, such as the screen timer and the scene's place among the children.
 * Update moves the carousel and retries a selection that is still waiting for its vehicle.
 */
#include "Classes/Hangar/GarageScreen.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Analytics/ScreenTimer.h"
#include "Classes/CrashReports/CrashReportHelper.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Hangar/Carousel/UIHangarVoduvListController.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/News/RSSReader/RSSReader.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/Hangar/UIHangarLayout.h"
#include "Classes/Hangar/View3D/UIHangar3DView.h"
#include "Classes/Lobby/Hangar/HangarLoadingController.h"
#include "Classes/Lobby/Hangar/HangarMainController.h"
#include "Classes/Lobby/Hangar/HangarTankInfoController.h"
#include "Classes/Login/Regions/Region.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Graphics/GraphicsDetect.h"
#include "Classes/SessionContext.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/Locale/LocalizationHelper.h"
#include "Classes/Utils/Rendering/ScreenShotMaker.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Quality/QualitySettingsSystem.h"
#include "Engine/Render/RenderManager.h"

using namespace Pelma;

GarageScreen::GarageScreen()
    : screenTimer(MakeRef<ScreenTimer>())
    , newsReader(MakeRef<RSSReader>())
{
    showHangarArt = false;
    SetFillBorderOrder(FILL_BORDER_NONE);
}

GarageScreen::~GarageScreen() = default;

UIControl* GarageScreen::LoadUIAndFindHeader()
{
    // The layout wraps controls of this screen, so the file has to be loaded into the screen
    // first.
    const ControlBinder ui = ControlBinder::Load(this, "Lobby.yaml");
    layout = MakeRef<UIHangarLayout>(this);
    return ui.Get("header");
}

void GarageScreen::LoadResources()
{
    Logger::Debug("GarageScreen::LoadResources begin");
    CrashReportHelper::Instance()->SetHangarState(L"Load resources");
    // The layout is created in LoadUIAndFindHeader and nowhere else, and the steps below use it
    // without a check. The base class therefore has to load first.
    LobbyBaseScreen::LoadResources();
    QualitySettingsSystem::Instance()->SetCurMaterialQuality(
        FastName("Tank"), FastName(GraphicsDetect::Instance()->GetLevel().tankInHangar));
    ScreensFlow::Instance()->SetCurrentDevOptionsDelegate(this);

    const AccountRepository& account = *GetHangarContext()->GetAccountRepository();
    vehicles = account.GetHangarVoduvList();
    CreateControllers();
    CreateBackgroundArt();
    // Applies the current options once at loading. It reaches into the scene and the carousel, so
    // it has to follow CreateControllers.
    OnDevOptionsChanged();
    RequestNews();
    sounds.SubscribeOnEvents(account.GetStatsData());
    // Pushed last, when the controllers it was given and the background picture are ready.
    GetControllerStack()->PushController(loadingController.Get());
}

// Each controller is handed plain pointers to the ones made before it, so this order is fixed.
// Creating the main controller before the carousel, for instance, would give it null.
void GarageScreen::CreateControllers()
{
    carousel = MakeRef<UIHangarVoduvListController>(this, GetHangarContext());
    tankInfoController = MakeRef<HangarTankInfoController>(this, layout.Get(), carousel.Get());
    mainController = MakeRef<HangarMainController>(this, layout.Get(), carousel.Get(), tankInfoController.Get(),
                                                   frameCounter, ControlBinder(this).Get("header/menuButton"));
    loadingController = MakeRef<HangarLoadingController>(this, layout.Get(), mainController.Get());
}

void GarageScreen::CreateBackgroundArt()
{
    screenShotMaker = std::make_unique<ScreenShotMaker>(layout->GetHangarScene());
    backgroundArt = MakeRef<UIControl>(GetRect());
    ControlBinder::Load(backgroundArt.Get(), "HangarBackgroundArt.yaml");
    backgroundArt->GetBackground()->SetDrawType(UIControlBackground::DRAW_SCALE_TO_RECT);
}

void GarageScreen::RequestNews()
{
    const Region* region = GetHangarContext()->GetSessionContext()->GetRegion();
    // Without a region there is no address to ask, and the realm keeps its previous value.
    if (!region)
    {
        return;
    }
    LocalizationHelper& localization = *LocalizationHelper::Instance();
    localization.SetRealm(region->realm);

    // The address comes from a server, so it must never serve as a format.
    constexpr std::string_view kLocaleMark = "%s";
    // A copy, so that the region keeps its pattern for the next loading. The first mark is
    // replaced as plain text: "a/%s/b" with the locale "en" becomes "a/en/b". An address without a
    // mark is used unchanged.
    std::string address = region->news;
    if (const std::size_t mark = address.find(kLocaleMark); mark != std::string::npos)
    {
        address.replace(mark, kLocaleMark.size(), localization.GetLocale(LocalizationHelper::NEWS_LOCALE));
    }
    Logger::Debug("GarageScreen::LoadResources news url: %s", address);
    newsReader->GetURL(address);
}

void GarageScreen::UnloadResources()
{
    Logger::Debug("GarageScreen::UnloadResources begin");
    LobbyBaseScreen::UnloadResources();
    sounds.UnsubscribeFromEvents();
    // The controllers go in the reverse order of their creation, since the later ones were given
    // pointers to the earlier ones. The carousel and the layout follow further down.
    loadingController.Reset();
    mainController.Reset();
    tankInfoController.Reset();

    RenderManager::Instance()->GetOptions()->SetOption(RenderOptions::SPRITE_DRAW, true);
    // The scene is reached through the layout, so the vehicle has to be deselected before the
    // layout is released.
    layout->GetHangarScene()->SelectTank(nullptr, false);
    carousel.Reset();
    layout.Reset();
    backgroundArt.Reset();
    screenShotMaker.reset();

    ScreensFlow::Instance()->SetCurrentDevOptionsDelegate(nullptr);
    vehicles.Reset();
    // A wish that was not fulfilled ends with this loading and does not select anything in the
    // next one.
    vehicleToHighlight = ItemCompactDescr::INVALID_VALUE;
}

void GarageScreen::WillAppear()
{
    // Offline, the whole step is left out, including that of the base class and the start of the
    // timer.
    if (ConnectionManager::Instance()->IsOffline())
    {
        return;
    }
    // The showcase borrows the scene.
    BringChildBack(layout->GetHangarScene());
    layout->GetHangarScene()->SetCoveredOnTheRight(0.0f);
    LobbyBaseScreen::WillAppear();
    screenTimer->Start();
}

void GarageScreen::DidAppear()
{
    LobbyBaseScreen::DidAppear();
    // The counter thus holds the number of updates since the garage last appeared, not since it
    // was loaded.
    frameCounter = 0;
    screenShotMaker->Invalidate();
}

void GarageScreen::WillDisappear()
{
    // The controller is popped just when it is the active one; otherwise the call could hit a
    // moment when another controller is on top.
    if (GetActiveController() == tankInfoController.Get())
    {
        tankInfoController->PopController();
    }
    // The seconds are read before the timer is stopped.
    AnalyticsBridge::Instance()->LogScreen("screen_garage", static_cast<int>(screenTimer->GetSeconds()));
    screenTimer->Stop();
    GetHangarContext()->GetHangarTutorial()->HandleAction(ACTION_HANGAR_HIDDEN);
}

void GarageScreen::Update(float timeElapsed)
{
    ++frameCounter;
    carousel->Update(timeElapsed);
    // Tried again on each update until the account has the vehicle. The wish is cleared on
    // success, because otherwise it would undo every later choice of the player.
    if (vehicleToHighlight != ItemCompactDescr::INVALID_VALUE && SelectTankByCompactDescr(vehicleToHighlight))
    {
        vehicleToHighlight = ItemCompactDescr::INVALID_VALUE;
    }
}

bool GarageScreen::SelectTankByCompactDescr(ItemCompactDescr type)
{
    // The list is null while the garage is not loaded, which gives the same answer as a vehicle
    // the account does not have.
    if (!vehicles || !vehicles->HasTank(type))
    {
        return false;
    }
    vehicles->SelectTankByCompDescr(type);
    return true;
}

UIControl* GarageScreen::GetHangarBackgroundArt()
{
    // The picture and the screenshot maker are created and released together, so this one check
    // covers both. The sprite is set anew on each call, so a caller gets the current picture by
    // asking again.
    if (backgroundArt)
    {
        backgroundArt->SetSprite(screenShotMaker->GetScreenshot(false));
    }
    return backgroundArt.Get();
}

int GarageScreen::GetDefaultMenuIcon()
{
    return HasNestedController() ? UIHangarHelpers::ICONS_SMALL_FRAME_BACK : UIHangarHelpers::ICONS_SMALL_FRAME_MENU;
}

void GarageScreen::OnDevOptionsChanged()
{
    AnalyticsBridge::Instance()->SetAnalyticsTestMode(
        GameOptions::GetOptionValue<bool>(ANALYTICS_GROUP, ANALYTICS_TEST_MODE));
    layout->GetHangarScene()->OnDevOptionsChanged();
    carousel->OnDevOptionsChanged();
}
