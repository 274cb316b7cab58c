#pragma once

#include "Classes/Kits/KitSettings.h"
#include "Classes/Kits/LaunchOptionsSource.h"
#include "Engine/Desktop/HelperAppDelegate.h"
#include "Platform/GameDriverCommands.h"
#include "Platform/Kits/LocalKits.h"

#include <memory>

class CrashReportOutput;

/// The game's application delegate. It starts the outside kits and keeps them abreast of the application's life;
/// its base does the same for the engine. It outlives the game.
class iPhoneProjectDelegate final : public Pelma::HelperAppDelegate, public LaunchOptionsSource
{
public:
    iPhoneProjectDelegate();
    ~iPhoneProjectDelegate() override;

    /// From now on, and whatever passes the present log level.
    void CopyLogIntoCrashReports();

    std::optional<PushPayload> dequeueLaunchOptions() override;

    bool DidFinishLaunching(const LaunchOptions& options) override;
    void DidBecomeActive() override;
    void WillResignActive() override;
    void WillEnterForeground() override;
    void WillTerminate() override;
    void DidReceiveMemoryWarning() override;
    void DidRegisterForRemoteNotifications(const std::string& deviceToken) override;
    void DidFailToRegisterForRemoteNotifications(const std::string& description) override;
    void DidReceiveRemoteNotification(const Payload& payload) override;
    void DidReceiveSystemNotification(const std::string& name) override;
    bool HandleOpenURL(const std::string& address) override;

private:
    void StartKits();
    void ClearNotifications();

    const KitSettings settings = KitSettings::Load();
    LocalKits kits{this};
    GameDriverCommands driverCommands;
    std::unique_ptr<CrashReportOutput> crashLog;
    /// Of the notification that opened the game or brought it back, until the game has asked for it.
    std::optional<PushPayload> pushNotificationOptions;
};
