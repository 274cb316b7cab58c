/*
 * Runs the launch as a chain of numbered states, from the first analytic event to the automatic
 * log-on. StartState begins a step, and GoOn moves to the next number, either at once or from the
 * callback of a timer, a service or a query. Steps therefore never overlap, and a step that does
 * not call GoOn holds up the chain. The region decision is taken in one step and acted on in a
 * later one, after the sound is set up.
 */
#include "Classes/PreLogin/PreLoginFlow.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/CrashReports/CrashReportHelper.h"
#include "Classes/Facebook/FacebookBridge.h"
#include "Classes/Framework/AppContext.h"
#include "Classes/Framework/GameCore.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/IngameSoundNotifications.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/Login/LoginManager.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/Login/Regions/PredefinedHosts.h"
#include "Classes/Login/Screens/ChangeRegionScreen.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Store/OptionNames.h"
#include "Classes/PreLogin/VideoSplashScreen.h"
#include "Classes/Utils/ExternalServices/ExternalAccountService.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Sound/SoundSystem.h"

using namespace Pelma;

namespace
{
// About what a battle needs. Asking for it now makes a phone close other applications before the player is waiting.
constexpr std::size_t kMemoryBlockCount = 26;
// Together with the count this comes to 260 MiB.
constexpr std::size_t kMemoryBlockBytes = 10 * 1024 * 1024;

/// Lets the connecting screen be drawn first.
constexpr float kRegionQueryDelay = 0.1f;
constexpr float kRegionListDelay = 1.0f;

const LocalDeviceData& GetDeviceData()
{
    return GetLoginManager().GetDeviceData();
}

/// The platform's own account service, when a player can sign in to it here.
ExternalAccountService* GetUsableNativeService()
{
    ExternalAccountService* service = KVXService::Instance()->GetNativeExternalAccountService();
    return service && service->IsAuthenticationAvailable() ? service : nullptr;
}

void ShowConnectingScreen(const std::string& textKey)
{
    ScreensFlow::Instance()->RequestToShowConnectingScreen(LocalizedString(textKey));
}

void ReportInstallationOnce()
{
    // The option is only read here, not set. While it is still false, running the region step
    // again sends the event again.
    if (!GameOptions::GetOptionValue<bool>(ANALYTICS_GROUP, PARTNER_INSTALLATION_MESSAGE))
    {
        AnalyticsBridge::Instance()->LogEventToPartnerSystem(
            eRequestToPartnerSystem::Installation, 0,
            {ScreensFlow::Instance(), &ScreensFlow::AnalyticsMessageCallback});
    }
}
} // namespace

PreLoginFlow::PreLoginFlow() = default;

PreLoginFlow::~PreLoginFlow() = default;

void PreLoginFlow::Initialize()
{
    // A second call does nothing; it would otherwise push the chain on by one step while another
    // is still under way.
    if (std::exchange(initialised, true))
    {
        return;
    }
    // Only the first run waits for the video, whose exit message calls GoOn. Later runs start the
    // chain straight away.
    if (!GetDeviceData().isFirstRun)
    {
        GoOn();
        return;
    }
    Screens::Get<VideoSplashScreen>(SCREEN_VIDEO_SPLASH)->SetExitMessage({this, &PreLoginFlow::OnVideoScreenClosed});
    UIScreenManager::Instance()->SetFirst(SCREEN_VIDEO_SPLASH);
}

void PreLoginFlow::GoOn()
{
    // Relies on the values of State being consecutive and in running order. A new step has to be
    // numbered into the sequence and given a case in StartState.
    StartState(static_cast<State>(static_cast<std::int32_t>(state) + 1));
}

void PreLoginFlow::StartState(State next)
{
    state = next;
    // Steps that finish at once call GoOn from here, so several of them run nested in a single
    // call. The others return and are continued by their own callback.
    switch (state)
    {
    case State::NotStarted:
        return;
    case State::LaunchEvent:
        AnalyticsBridge::Instance()->LogNewRegistrationEvent("stat_launch");
        return GoOn();
    case State::MemoryPreparation:
        return StartMemoryPreparation();
    case State::SocialNetwork:
        return InitFacebook();
    case State::ExternalAuthentication:
        return StartExternalAuthentication();
    case State::GuestDataSync:
        return SyncGuestData();
    case State::RegionDetection:
        return AutoDetermineRegion();
    case State::ResourcesVersion:
        CrashReportHelper::Instance()->SetResourcesVersion(L"NO DLC");
        return GoOn();
    case State::SoundSetUp:
        SetUpSound();
        return GoOn();
    case State::WaitForExternalAuth:
        return WaitForExternalAuth();
    case State::RegionResult:
        return ProcessAutoRegionQueryResult();
    case State::AutoLogin:
        return TryAutoLogin();
    }
}

void PreLoginFlow::StartMemoryPreparation()
{
    memoryBlocks.reserve(kMemoryBlockCount);
    // A repeating timer with no delay takes one block per call, so the 260 MiB are not requested
    // in one go.
    memoryTimer.Start(0.0f, true, {this, &PreLoginFlow::OnAllocateMemory});
}

void PreLoginFlow::OnAllocateMemory()
{
    if (memoryBlocks.size() < kMemoryBlockCount)
    {
        memoryBlocks.push_back(std::make_unique_for_overwrite<std::byte[]>(kMemoryBlockBytes));
        return;
    }
    // Reached on the 27th call, when all 26 blocks are held together. The timer has to stop before
    // the chain goes on, or its next call would begin to fill the list again.
    memoryBlocks.clear();
    memoryTimer.Stop();
    GoOn();
}

void PreLoginFlow::InitFacebook()
{
    ShowConnectingScreen("hangar loading sync data");
    FacebookBridge& facebook = *GameCore::GetCore()->GetAppContext()->GetFacebookBridge();
    if (GameCore::IsAutotestingActive() || !facebook.IsFacebookAvailable())
    {
        GoOn();
        return;
    }
    facebook.Init({this, &PreLoginFlow::OnFacebookInitComplete});
}

void PreLoginFlow::StartExternalAuthentication()
{
    ExternalAccountService* service = GetUsableNativeService();
    if (!service)
    {
        GoOn();
        return;
    }
    // The player of the last external log-on is suggested only if automatic log-on is enabled, and
    // it has to be set before the sign-in begins.
    if (GetDeviceData().useAutoLogin)
    {
        service->SetDefaultPlayerId(GetDeviceData().externalLoginData.playerId);
    }
    // Listening starts before the sign-in, so that a completion raised inside Authenticate is not
    // missed.
    AwaitAuthentication(*service);
    service->Authenticate();
}

// Also the entry point when the last steps are run again. It does not call Authenticate; it only
// waits for a sign-in that is not yet complete.
void PreLoginFlow::WaitForExternalAuth()
{
    ExternalAccountService* service = GetUsableNativeService();
    if (!service || service->IsAuthenticationComplete())
    {
        GoOn();
        return;
    }
    AwaitAuthentication(*service);
}

void PreLoginFlow::AwaitAuthentication(ExternalAccountService& service)
{
    service.AddEvent(ExternalAccountService::EVENT_AUTHENTICATION_COMPLETED,
                     {this, &PreLoginFlow::OnExternalAuthCompleted});
    ShowConnectingScreen(service.GetServiceName() + "_CONNECTING_MESSAGE");
}

void PreLoginFlow::OnExternalAuthCompleted()
{
    // Removed before going on, because WaitForExternalAuth may add the same listener again. With
    // two in place, one completion would advance the chain twice.
    KVXService::Instance()->GetNativeExternalAccountService()->RemoveEvent(
        ExternalAccountService::EVENT_AUTHENTICATION_COMPLETED, {this, &PreLoginFlow::OnExternalAuthCompleted});
    GoOn();
}

void PreLoginFlow::SyncGuestData()
{
    GetLoginManager().SyncDemoData({this, &PreLoginFlow::OnExternalDataStorageSynced});
}

void PreLoginFlow::AutoDetermineRegion()
{
    ShowConnectingScreen("DETERMINING_REGION_MESSAGE");
    regionDelayTimer.Start(kRegionQueryDelay, false, {this, &PreLoginFlow::AutoDetermineRegionAfterDelay});
}

void PreLoginFlow::AutoDetermineRegionAfterDelay()
{
    const LocalDeviceData& device = GetDeviceData();
    // A region already stored wins, then the one of a stored guest account, which is also made
    // current. Only a device with neither leads to the question.
    if (GameCore::IsAutotestingActive() || !device.region.empty())
    {
        regionDecision = RegionDecision::Known;
    }
    else if (device.demoLoginData.HasData())
    {
        GetPredefinedHosts().SetCurrentRegion(device.demoLoginData.region);
        regionDecision = RegionDecision::Known;
    }
    else
    {
        regionDecision = RegionDecision::AskPlayer;
    }
    // Sent whatever was decided, since its completion is what continues the chain. The decision
    // comes first because the later steps can run from that callback.
    GetPredefinedHosts().AutoDetermineRegionQuery({this, &PreLoginFlow::OnAutoRegionQueryCompleted});
}

void PreLoginFlow::SetUpSound()
{
    SoundSystem::Instance()->InitFromQualitySettings();
    SfxSystem::Instance()->LoadGameSfx();
    soundNotifications = std::make_unique<IngameSoundNotifications>();
}

void PreLoginFlow::ProcessAutoRegionQueryResult()
{
    ReportInstallationOnce();
    if (regionDecision == RegionDecision::Known)
    {
        GoOn();
    }
    else if (regionDecision == RegionDecision::AskPlayer)
    {
        // No GoOn on this path: the chain stays at this step while the player picks a region.
        regionResultTimer.Start(kRegionListDelay, false, {this, &PreLoginFlow::OnManualDetermineRegion});
    }
}

void PreLoginFlow::OnManualDetermineRegion()
{
    PredefinedHosts& hosts = GetPredefinedHosts();
    // Gives the list a selected entry when no region is current. The check for an empty list
    // guards the call to front().
    if (!hosts.GetCurrentRegion() && !hosts.GetRegions().empty())
    {
        hosts.SetCurrentRegion(hosts.GetRegions().front().Get());
    }
    ScreensFlow::Instance()->StopFading();
    ChangeRegionScreen& regionList = *Screens::GetChangeRegionScreen();
    // There is no screen to go back to at this point, and the choice leads on to the intro screen.
    regionList.showBackButton = false;
    regionList.returnScreen = SCREEN_INTRO;
    ScreensFlow::Instance()->RequestToShowScreen(SCREEN_CHANGE_REGION);
    // Lets a later run of the last steps pass the region step and reach the automatic log-on
    // without asking again.
    regionDecision = RegionDecision::Known;
}

void PreLoginFlow::TryAutoLogin()
{
    GetLoginManager().TryAutoLogin({this, &PreLoginFlow::OnAutoLoginComplete});
}

void PreLoginFlow::OnAutoLoginComplete(BaseObject* /*caller*/, void* /*userData*/, void* callerData)
{
    // True means that a log-on is under way, so no screen is requested here.
    if (FromMessageData<bool>(callerData))
    {
        return;
    }
    const LocalDeviceData& device = GetDeviceData();
    // A returning player with a remembered login gets the login screen, one without it the entry
    // screen. Neither is used on the first run, which goes to the intro.
    const ScreenId returningPlayerScreen = device.kvxLoginData.login.empty() ? SCREEN_ENTRY : SCREEN_LOGIN;
    ScreensFlow::Instance()->StopFading();
    ScreensFlow::Instance()->RequestToShowScreen(device.isFirstRun ? SCREEN_INTRO : returningPlayerScreen);
}
