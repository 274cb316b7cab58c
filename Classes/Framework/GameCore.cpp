/*
 * Starts the game's services in a fixed order, drives them each frame and takes them down again.
 * OnAppStarted makes the context first, then settings, language, sound, online services and
 * catalogues, as later stages use what earlier ones made. Update first checks for a frame that
 * took too long, then runs the network, the timers, the engine and the services. The application
 * callbacks update analytics or crash reports where needed and pass an event on to subscribers.
 * Services holds the objects, and the order of its fields decides how they are destroyed.
 */
#include "Classes/Framework/GameCore.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Autotesting/AutotestingProject.h"
#include "Classes/Battle/Ground/DestructibleManager.h"
#include "Classes/Battle/Ground/DestructiblesCache.h"
#include "Classes/Battle/Ground/PlayerController.h"
#include "Classes/Chat/ChatCommandsMetaInfo.h"
#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/CrashReports/CrashReportHelper.h"
#include "Classes/ExternalChat/XChatService.h"
#include "Classes/Framework/AppContext.h"
#include "Classes/Framework/BackgroundTickListener.h"
#include "Classes/Framework/InactivityGuard.h"
#include "Classes/Framework/ScreenSetup.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/Misc/ImageCache.h"
#include "Classes/Misc/TipsManager.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Classes/NQ/NQWrapper.h"
#include "Classes/NQ/Tokens/TXAAuthTokenProviderSingleton.h"
#include "Classes/ObsceneLangFilter/ObsceneLangFilterService.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Graphics/GraphicsDetect.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/Options/Store/OptionNames.h"
#include "Classes/PushNotifications/PushNotificationsBridge.h"
#include "Classes/Replay/ReplayController.h"
#include "Classes/Replay/ReplayManager.h"
#include "Classes/UICommon/Dialogs/BrowserLink.h"
#include "Classes/UICommon/Wait/WaitScreen.h"
#include "Classes/Utils/Locale/LocalizationHelper.h"
#include "Classes/Utils/Rendering/RenderStateUtils.h"
#include "Classes/Utils/Timers/TimeScheduler.h"
#include "Classes/Utils/Url/Url.h"
#include "Engine/Application/Core.h"
#include "Engine/Application/SystemServices.h"
#include "Engine/Autotesting/AutotestingSystem.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Quality/QualitySettingsSystem.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/Render/Text/FontManager.h"
#include "Engine/Render/Text/TextBlock.h"
#include "Engine/Sound/SoundSystem.h"
#include "Engine/UI/Controls/UIWebView.h"

#include <csignal>

using namespace Pelma;

namespace
{
constexpr int kFramesPerSecond = 60;

// For the locale "ja" this tries ~res:/UI/Fonts/ja/fonts.yaml and, if there is no such file, takes
// the common list.
void LoadFonts(const std::string& locale)
{
    const FilePath localised = Format("~res:/UI/Fonts/%s/fonts.yaml", locale);
    const FilePath list = FileSystem::IsFile(localised) ? localised : FilePath("~res:/UI/Fonts/fonts.yaml");
    Logger::Debug("OnAppStarted LoadFonts %s", list.GetAbsolutePathname());
    FontManager::Instance()->LoadFonts(list);
}
} // namespace

/// They die from the bottom up, so each may use those above it to the end. `OnAppStarted` has the order of their birth.
struct GameCore::Services
{
    // StopAutotesting empties this and the next field in OnAppFinished, while the other services
    // are still alive.
    std::unique_ptr<AutotestingProject> autotestingProject;
    std::unique_ptr<AutotestingSystem> autotestingSystem;
    std::unique_ptr<TimeScheduler> scheduler;
    std::unique_ptr<CrashReportHelper> crashReports;
    std::unique_ptr<MapsList> maps;
    std::unique_ptr<GameOptions> options;
    // Is constructed with a raw pointer to options, so it stays below that field.
    std::unique_ptr<ChatCommandsMetaInfo> chatCommands;
    std::unique_ptr<GraphicsDetect> graphics;
    std::unique_ptr<LocalizationHelper> localization;
    std::unique_ptr<SfxSystem> sfx;
    std::unique_ptr<UISounds> uiSounds;
    std::unique_ptr<ReplayManager> replays;
    std::unique_ptr<ReplayController> replayController;
    // A counted reference to the shared instance, unlike the sole ownership of the other fields.
    RefPtr<WaitScreen> waitScreen;

    std::unique_ptr<Items> items;
    std::unique_ptr<DestructiblesCache> destructibles;
    std::unique_ptr<DestructibleManager> destructibleManager;
    std::unique_ptr<PlayerController> playerController;
    std::unique_ptr<Dossiers> dossiers;
    std::unique_ptr<TipsManager> tips;
    std::unique_ptr<ImageCache> imageCache;

    // NQWrapper is given a raw pointer to it; OnAppFinished destroys the NQ app before this field
    // goes.
    std::unique_ptr<ConnectionManager> connection;
    // Stays above chat and portal, which are registered with it as listeners, and above account,
    // which has it as a listener. All three are therefore destroyed first.
    std::unique_ptr<TXAAuthTokenProviderSingleton> tokenProvider;
    std::unique_ptr<ObsceneLangFilterService> obsceneFilter;
    std::unique_ptr<XChatService> chat;
    std::unique_ptr<KVXService> portal;

    std::unique_ptr<AccountSingleton> account;

    // The last field and so the first to be destroyed, while all the services are still there.
    std::unique_ptr<ScreensFlow> screensFlow;
};

GameCore::GameCore()
    : services(std::make_unique<Services>())
{
    // Set this early so that GetCore() already answers while OnAppStarted creates the services.
    core = this;
    // A peer that hangs up is an error of one write, and must not end the process.
    std::signal(SIGPIPE, SIG_IGN);
}

GameCore::~GameCore()
{
    // They unsubscribe from the core as they go.
    services.reset();
    // Goes after the services, because portal and account were built with pointers obtained from
    // it. The static pointer is cleared last, so GetCore() works throughout the teardown.
    appContext.Reset();
    core = nullptr;
}

void GameCore::OnAppStarted()
{
    Logger::Debug("%s", "OnAppStarted");

    // SetUpLanguage and CreateOnlineServices dereference it, so it has to exist before both.
    appContext = MakeRef<AppContext>();
    services->crashReports = std::make_unique<CrashReportHelper>();
    services->replayController = std::make_unique<ReplayController>();

    // Settles the device kind before CreateSettings, since option defaults depend on it.
    ScreenSetup::AdaptToDevice();
    // A link followed in a page tells the player when the device has no browser, as the game's own links do.
    UIWebView::SetSystemBrowser(OpenInBrowser);
    services->waitScreen = WaitScreen::Instance();
    CreateSettings();
    SetUpLanguage();
    // Needs the graphics level that CreateSettings has loaded.
    QualitySettingsSystem::Instance()->SetCurSFXQuality(FastName(services->graphics->GetLevel().sfxQuality));
    QualitySettingsSystem::Instance()->SetPrerequiredVertexFormat(0);
    // Follows SetUpLanguage, which decides the locale that picks the font list.
    LoadFonts(LocalizationSystem::GetCurrentLocale());
    CreateSound();
    services->replays = std::make_unique<ReplayManager>();
    RenderManager::Instance()->SetFPS(kFramesPerSecond);
    CreateOnlineServices();
    CreateCatalogues();

    // The flow was made in CreateOnlineServices, but is initialised only now that the catalogues
    // exist too.
    services->screensFlow->Initialize();
    services->crashReports->SubscribeOnEvents();
    services->imageCache->Clean();
    RenderStateUtils::InitRenderStates();
    AnalyticsBridge::Instance()->StartSession();
    LogInstallationMessage();
    Logger::Info("OnAppStarted device locale: %s, locale: %s, sound locale: %s, ",
                 LocalizationSystem::GetDeviceLocale(), LocalizationSystem::GetCurrentLocale(),
                 SoundSystem::Instance()->GetCurrentLocale());

    // Comes last, so that a script meets a game that has fully started.
    StartAutotesting();
    Logger::Debug("%s done", "OnAppStarted");
}

void GameCore::CreateSettings()
{
    services->maps = std::make_unique<MapsList>();
    services->options = std::make_unique<GameOptions>();
    // The options must be created first, as their pointer is passed on here.
    services->chatCommands = std::make_unique<ChatCommandsMetaInfo>(services->options.get());
    services->graphics = std::make_unique<GraphicsDetect>();
    services->scheduler = std::make_unique<TimeScheduler>();
    services->graphics->ReloadSettings();
    // Keeps the device from going to sleep by itself during play, until OnAppFinished turns the
    // timer on again.
    SystemServices::SetIdleTimerDisabled(true);
}

void GameCore::SetUpLanguage()
{
    services->localization = std::make_unique<LocalizationHelper>();
    LocalizationHelper& rules = *services->localization;
    rules.Init("~res:/LocalizationHelper.yaml");
    LocalizationSystem::SetDirectory("~res:/Strings/");

    const String deviceLocale = LocalizationSystem::GetDeviceLocale();
    const String gameLocale = rules.GetLocale(LocalizationHelper::GAME_LOCALE);
    Logger::Debug("OnAppStarted map GAME_LOCALE %s for device locale: %s", gameLocale, deviceLocale);
    // A locale is set by hand only where the rules map the device's locale to a different one.
    if (gameLocale != deviceLocale)
    {
        LocalizationSystem::SetCurrentLocale(gameLocale);
    }
    LocalizationSystem::Init();

    // Read back from the system, so that everything below follows the locale in force and not the
    // one asked for.
    const String locale = LocalizationSystem::GetCurrentLocale();
    rules.SetDefaultLocale(locale);
    TextBlock::SetBiDiSupportEnabled(locale == "ar");
    // Looks up a localised string, so it has to wait until LocalizationSystem::Init has run.
    appContext->LocaleChanged();

    const String mappedSoundLocale = rules.GetLocale(LocalizationHelper::SOUND_LOCALE);
    Logger::Debug("OnAppStarted map SOUND_LOCALE %s for device locale: %s", mappedSoundLocale, deviceLocale);
    // A sound locale equal to the device's is treated as having no mapping of its own, and sound
    // then follows the texts. With a device in "uk" and texts in "ru", a sound locale of "uk"
    // becomes "ru", while "en" stays "en".
    const String soundLocale = mappedSoundLocale == deviceLocale ? locale : mappedSoundLocale;
    SoundSystem::Instance()->SetCurrentLocale(soundLocale);
    Logger::Debug("OnAppStarted locale=%s, sound locale: %s", locale, soundLocale);
}

void GameCore::CreateSound()
{
    services->sfx = std::make_unique<SfxSystem>();
    services->uiSounds = std::make_unique<UISounds>();
}

void GameCore::CreateOnlineServices()
{
    NQWrapper::CreateNQApp();
    services->connection = std::make_unique<ConnectionManager>();
    // Takes the connection manager's raw pointer, so the manager is created just before.
    NQWrapper::InitConnection("~res:/loginapp_frw.pubkey", services->connection.get());

    services->portal = std::make_unique<KVXService>(appContext->GetFacebookBridge());
    services->screensFlow = std::make_unique<ScreensFlow>();

    services->account = std::make_unique<AccountSingleton>(appContext.Get());

    services->tokenProvider = std::make_unique<TXAAuthTokenProviderSingleton>();
    services->obsceneFilter = std::make_unique<ObsceneLangFilterService>();
    services->chat = std::make_unique<XChatService>();
    Url::Initialize();

    // Account events go to the token provider, which in turn notifies chat and portal. The wiring
    // waits until all four exist.
    services->account->AddListener(services->tokenProvider.get());

    services->tokenProvider->AddAvailabilityListener(services->chat.get());
    services->tokenProvider->AddAvailabilityListener(services->portal.get());
}

void GameCore::CreateCatalogues()
{
    // These are created after the online services but declared above them in Services, so they
    // also outlive them.
    services->items = std::make_unique<Items>();
    services->destructibles = std::make_unique<DestructiblesCache>();
    services->destructibleManager = std::make_unique<DestructibleManager>();
    services->playerController = std::make_unique<PlayerController>();
    services->dossiers = std::make_unique<Dossiers>();
    services->tips = std::make_unique<TipsManager>();
    services->imageCache = std::make_unique<ImageCache>();
}

void GameCore::StartAutotesting()
{
    services->autotestingProject = std::make_unique<AutotestingProject>();
    services->autotestingSystem = std::make_unique<AutotestingSystem>();
    // Both objects exist even when no script is wanted; autotestingActive alone tells whether one
    // runs.
    if (!AutotestingSystem::IsRequested())
    {
        Logger::Debug("GameCore::SystemAppStarted() autotesting doesnt init. There are no id.yaml");
        return;
    }
    if (services->autotestingSystem->InitLua(services->autotestingProject.get()))
    {
        // Set before the script starts, so that IsAutotestingActive() is already true for whatever
        // it calls.
        autotestingActive = true;
        services->autotestingSystem->OnAppStarted();
    }
}

void GameCore::StopAutotesting()
{
    if (services->autotestingSystem)
    {
        // The system goes before the project, whose raw pointer InitLua was given.
        services->autotestingSystem->OnAppFinished();
        services->autotestingSystem.reset();
    }
    // A script may have released the project itself; what it made of its own went with its state.
    if (AutotestingProject::Instance() != services->autotestingProject.get())
    {
        // release() gives the pointer up without deleting, where reset() would delete the project
        // a second time. The reset below then finds null and does nothing.
        static_cast<void>(services->autotestingProject.release());
    }
    services->autotestingProject.reset();
    autotestingActive = false;
}

void GameCore::LogInstallationMessage()
{
    constexpr char kSent[] = "installationMessageSent";
    KeyedArchive* state = services->options->GetApplicationData()->GetOrCreateArchive("Analytics");
    // The stored flag lets the event out once; later starts find it set and skip the block.
    if (!state->GetBool(kSent))
    {
        AnalyticsBridge::Instance()->LogDlcEvent("install", 0);
        state->SetBool(kSent, true);
        // Nothing else is sure to save before the game is closed, and the installation would be counted again.
        services->options->SaveApplicationData();
    }
}

void GameCore::OnAppFinished()
{
    Logger::Debug("%s", "OnAppFinished");
    // Done before anything else is taken down, so that the script's end still finds the network
    // and the services.
    StopAutotesting();
    NQWrapper::DestroyNQApp();
    SystemServices::SetIdleTimerDisabled(false);
}

void GameCore::Update(float timeElapsed)
{
    // Judged before the network tasks run, so that after a long standstill the disconnect is
    // requested first. Both calls take the real frame time, while the game's systems get
    // timeElapsed.
    DisconnectAfterLongFrame(SystemTimer::realFrameDelta);
    NQWrapper::DoLoopTasks(SystemTimer::realFrameDelta);
    if (services->replayController)
    {
        services->replayController->tick(timeElapsed);
    }
    services->scheduler->Update(timeElapsed);
    ApplicationCore::Update(timeElapsed);
    services->crashReports->Update(timeElapsed);
    services->chat->Update(timeElapsed);
    // Tests the flag and not the pointer, since the system object exists without a script as well.
    if (autotestingActive)
    {
        services->autotestingSystem->Update(timeElapsed);
    }
}

void GameCore::DisconnectAfterLongFrame(float realFrameTime)
{
    const int timeout = services->account->GetServerInactivityTimeout();
    // With no time-out known (-1), a frame of 45 seconds while connected passes the assumed 40 and
    // gives REASON_CONNECTION_LOST. With a time-out of 30, a frame of 31 seconds gives
    // REASON_INACTIVITY, whether connected or not. A time-out of 0 never disconnects.
    if (const auto reason = InactivityGuard::Judge(realFrameTime, timeout, !services->connection->IsOffline()))
    {
        services->connection->RequestDisconnect(*reason);
    }
}

void GameCore::OnSuspend()
{
    Logger::Debug("GameCore::OnSuspend");
    SoundSystem::Instance()->Suspend();
    AnalyticsBridge::Instance()->StopSession();
    events.PerformEvent(EVENT_SUSPEND);
}

void GameCore::OnResume()
{
    Logger::Debug("GameCore::OnResume");
    services->crashReports->SetApplicationState(L"Foreground");
    AnalyticsBridge::Instance()->StartSession();
    // The engine resumes before the subscribers are told, so they can rely on it in their
    // handlers.
    ApplicationCore::OnResume();
    events.PerformEvent(EVENT_RESUME);
    // Launch options are handled here only when the account has its game logic; without it this
    // step is skipped.
    if (services->account->GetAccountGameLogic())
    {
        services->account->GetPushNotificationsBridge()->ProcessLaunchOptions();
    }
}

void GameCore::OnDeviceLocked()
{
    Logger::Debug("GameCore::OnDeviceLocked");
    services->crashReports->SetApplicationState(L"Device locked");
    // Leaves inBackground as it is: a locked device is reported by its event alone.
    events.PerformEvent(EVENT_DEVICE_LOCKED);
}

void GameCore::OnBackground()
{
    Logger::Debug("GameCore::OnBackground");
    services->crashReports->SetApplicationState(L"Background");
    Core::Instance()->SetIsActive(false);
    RenderManager::Instance()->ClearWithColor(0.0f, 0.0f, 0.0f, 0.0f);
    AnalyticsBridge::Instance()->StopSession();
    // Changed before the event, so that a subscriber that asks IsInBackground() gets the new
    // state. OnForeground keeps the same order.
    inBackground = true;
    events.PerformEvent(EVENT_BACKGROUND);
}

void GameCore::OnForeground()
{
    Logger::Debug("GameCore::OnForeground");
    AnalyticsBridge::Instance()->StartSession();
    inBackground = false;
    events.PerformEvent(EVENT_FOREGROUND);
}

void GameCore::OnBackgroundTick()
{
    ApplicationCore::OnBackgroundTick();
    // Listeners get their turn after the engine has had its own.
    backgroundTickListeners.Notify(&BackgroundTickListener::OnBackgroundTick);
}
