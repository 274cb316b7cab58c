#pragma once

#include "Classes/Framework/DeviceKind.h"
#include "Engine/Application/ApplicationCore.h"
#include "Engine/Core/Base/EventDispatcher.h"
#include "Engine/Core/Base/ListenerSet.h"

#include <memory>

class AppContext;
class BackgroundTickListener;

/// The root of the game: creates and owns every long-lived service, runs the frame, and passes on what happens to the
/// application. See Docs/Startup.md.
class GameCore final : public Pelma::ApplicationCore
{
public:
    using eTarvoDevice = ::eTarvoDevice;

    /// None of them has data.
    enum eEvent
    {
        EVENT_BACKGROUND = 0,
        EVENT_DEVICE_LOCKED = 1,
        EVENT_SUSPEND = 2, ///< no longer in front, as when the window loses the focus; frames go on
        EVENT_RESUME = 3,
        EVENT_FOREGROUND = 4,
    };

    GameCore();

    /// Null in a program that runs only some of the game, such as a unit test or the gallery.
    static GameCore* GetCore() { return core; }

    /// A message whose target is a `BaseObject` need not be removed before that dies.
    void AddEvent(eEvent event, const Pelma::Message& message) { events.AddEvent(event, message); }
    void RemoveEvent(eEvent event, const Pelma::Message& message) { events.RemoveEvent(event, message); }
    void AddBackgroundTickListener(BackgroundTickListener* listener) { backgroundTickListeners.Add(listener); }
    void RemoveBackgroundTickListener(BackgroundTickListener* listener) { backgroundTickListeners.Remove(listener); }

    AppContext* GetAppContext() const { return appContext.Get(); }
    eTarvoDevice GetDeviceKind() const { return ::GetDeviceKind(); }
    const std::string& GetDeviceKindName() const { return ::GetDeviceKindName(); }
    bool IsInBackground() const { return inBackground; }
    /// Whether a script plays the game. Journeys do not count: they get the game as a player does.
    static bool IsAutotestingActive() { return core && core->autotestingActive; }

    void OnAppStarted() override;
    void OnAppFinished() override;
    void Update(float timeElapsed) override;

    void OnSuspend() override;
    void OnResume() override;
    void OnBackground() override;
    void OnForeground() override;
    void OnDeviceLocked() override;
    void OnBackgroundTick() override;

private:
    struct Services;

    ~GameCore() override;

    void CreateSettings();
    void SetUpLanguage();
    void CreateSound();
    void CreateOnlineServices();
    void CreateCatalogues();
    void StartAutotesting();
    void StopAutotesting();
    void LogInstallationMessage();
    void DisconnectAfterLongFrame(float realFrameTime);

    static inline GameCore* core = nullptr;

    Pelma::EventDispatcher events;
    Pelma::ListenerSet<BackgroundTickListener> backgroundTickListeners;
    bool inBackground = false;
    bool autotestingActive = false;
    Pelma::RefPtr<AppContext> appContext;
    std::unique_ptr<Services> services;
};
