/*
 * Passes the application's life cycle on to the attribution, push, advertising, social and crash
 * kits, and in most handlers to the engine's base class as well. Launching starts the kits first,
 * since the later handlers use them. A notification's payload waits in pushNotificationOptions
 * until the game takes it with dequeueLaunchOptions, and a newer one replaces it. The badge is
 * kept in two places, on the icon and in the push installation, and both are set to zero when the
 * application becomes active or a notification arrives.
 */
#include "Platform/iPhoneProjectDelegate.h"

#include "Classes/CrashReports/CrashReportHelper.h"
#include "Classes/CrashReports/CrashReportOutput.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Classes/PushNotifications/PushNotificationsBridge.h"
#include "Engine/Application/SystemServices.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/Core/Platform/DeviceInfo.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Services/LocalNotificationController.h"

#include <cerrno>
#include <cstring>

using namespace Pelma;

namespace
{
// The colon is part of the prefix, so a longer scheme that merely begins with the same letters
// does not match.
constexpr char kOwnScheme[] = "tarvo:";

/// Everything in it can be had again from the servers.
void ExcludeDocumentsFromBackup()
{
    if (!SystemServices::ExcludeFromBackup("~doc:/"))
    {
        // Copied before anything else is called, because later calls may overwrite errno.
        const std::string reason = std::strerror(errno);
        const std::string documents = FilePath::GetDocumentsFolder();
        std::string_view folder = documents;
        // Without this, a path that ends in a slash would give an empty name below. For example,
        // "/a/Documents/" becomes "/a/Documents", whose last slash is at 2, so the name starts at
        // 3. If no slash is left, rfind gives npos, adding one wraps to 0, and the whole text is
        // logged.
        while (folder.ends_with('/'))
        {
            folder.remove_suffix(1);
        }
        Logger::PlatformLog(Format("Error excluding %s from backup %s", folder.substr(folder.rfind('/') + 1), reason));
    }
}

void LogInstallationSaved(const std::string& error)
{
    if (error.empty())
    {
        Logger::Debug("The device token has reached the push service");
    }
    else
    {
        Logger::Error("The device token has not reached the push service: %s", error);
    }
}
} // namespace

iPhoneProjectDelegate::iPhoneProjectDelegate() = default;

iPhoneProjectDelegate::~iPhoneProjectDelegate()
{
    // The logger was given a bare pointer, and crashLog is destroyed only after this body, so the
    // output is taken off the logger while it still exists.
    Logger::RemoveCustomOutput(crashLog.get());
}

void iPhoneProjectDelegate::CopyLogIntoCrashReports()
{
    // Meant to be called once: assigning again would destroy the earlier output while the logger
    // still has its address.
    crashLog = std::make_unique<CrashReportOutput>(Logger::GetLogLevel());
    Logger::AddCustomOutput(crashLog.get());
}

std::optional<PushPayload> iPhoneProjectDelegate::dequeueLaunchOptions()
{
    // The exchange empties the member, so a payload is handed out once; merely moving from the
    // optional would leave it holding a value.
    return std::exchange(pushNotificationOptions, std::nullopt);
}

bool iPhoneProjectDelegate::DidFinishLaunching(const LaunchOptions& options)
{
    StartKits();
    // A launch into the background is not counted as an opening, but its payload is still kept for
    // the game below.
    if (GetApplicationState() != State::Background)
    {
        kits.pushBackend.TrackApplicationOpen(options.remoteNotification);
    }
    pushNotificationOptions = options.remoteNotification;
    ExcludeDocumentsFromBackup();
    return HelperAppDelegate::DidFinishLaunching(options);
}

void iPhoneProjectDelegate::StartKits()
{
    kits.attribution.Initialise(settings.trackerAdvertiserId, settings.trackerConversionKey);
    kits.attribution.SetAdvertisingIdentifier(DeviceInfo::GetAdvertisingIdentifier(),
                                              DeviceInfo::IsAdvertisingTrackingEnabled());
    kits.pushBackend.Initialise(settings.pushApplicationId, settings.pushClientKey);
    kits.crashReporter.Start(settings.crashReporterApiKey);
}

void iPhoneProjectDelegate::DidBecomeActive()
{
    Logger::PlatformLog("applicationDidBecomeActive");
    kits.attribution.MeasureSession();
    kits.advertising.Start(settings.advertisingApplicationId, settings.advertisingSignature);
    // Sets the badge to zero and tests what it was: a 3 becomes 0 and is saved, while a 0 stays 0
    // and causes no save.
    if (std::exchange(kits.pushBackend.GetInstallation().badge, 0) != 0)
    {
        kits.pushBackend.SaveEventually();
    }
    ClearNotifications();
    kits.socialNetwork.OnApplicationBecameActive();
    HelperAppDelegate::DidBecomeActive();
}

void iPhoneProjectDelegate::ClearNotifications()
{
    // Touches the icon and the local notifications only; callers reset the installation's badge
    // themselves.
    SystemServices::SetIconBadgeNumber(0);
    LocalNotificationController::Instance()->RemoveAllDelayedNotifications();
}

void iPhoneProjectDelegate::WillResignActive()
{
    Logger::PlatformLog("applicationWillResignActive");
    HelperAppDelegate::WillResignActive();
}

void iPhoneProjectDelegate::WillEnterForeground()
{
    Logger::PlatformLog("applicationWillEnterForeground");
    HelperAppDelegate::WillEnterForeground();
    kits.gameCenter.OnReturnFromBackground();
}

void iPhoneProjectDelegate::WillTerminate()
{
    CrashReportHelper::Instance()->SetApplicationState(L"TERMINATORS");
    HelperAppDelegate::WillTerminate();
}

void iPhoneProjectDelegate::DidReceiveMemoryWarning()
{
    Logger::PlatformLog("applicationDidReceiveMemoryWarning");
    const DeviceInfo::MemoryUsage usage = DeviceInfo::GetMemoryUsage();
    Logger::PlatformLog(usage.error.empty() ? Format("Memory in use (in bytes): %zu", usage.residentBytes)
                                            : Format("Error with task_info(): %s", usage.error));
}

void iPhoneProjectDelegate::DidRegisterForRemoteNotifications(const std::string& deviceToken)
{
    // The token has to be in the installation before the save below, which is what carries it to
    // the push service.
    kits.pushBackend.GetInstallation().deviceToken = deviceToken;
    Logger::Debug("A device token was registered");
    kits.pushBackend.SaveInBackground(&LogInstallationSaved);
    // There may be no bridge at this moment; the token is saved all the same, and only the game's
    // own notice is skipped.
    if (PushNotificationsBridge* bridge = PushNotificationsBridge::Instance())
    {
        bridge->OnRegisteredForPushNotifications();
    }
}

void iPhoneProjectDelegate::DidFailToRegisterForRemoteNotifications(const std::string& description)
{
    Logger::Error("didFailToRegisterForRemoteNotificationsWithError %s", description);
}

void iPhoneProjectDelegate::DidReceiveRemoteNotification(const Payload& payload)
{
    Logger::PlatformLog("didReceiveRemoteNotification");
    // One that comes while the player is in the game has not been tapped, and leads nowhere.
    if (GetApplicationState() != State::Active)
    {
        Logger::PlatformLog("didReceiveRemoteNotification application.applicationState != UIApplicationStateActive");
        pushNotificationOptions = payload;
    }
    // Narrower than the test above. In the background the payload is kept but not counted here,
    // when inactive it is kept and counted, and when active neither happens.
    if (GetApplicationState() == State::Inactive)
    {
        kits.pushBackend.TrackApplicationOpen(payload);
    }
    Logger::PlatformLog(Format("didReceiveRemoteNotification %s", Json(payload).GetText()));

    // Only a change of the badge takes the notification off the phone's list.
    SystemServices::SetIconBadgeNumber(1);
    // Brings the badge back from 1 to 0, so that even an icon that already showed 0 goes through a
    // change.
    ClearNotifications();
    kits.pushBackend.GetInstallation().badge = 0;
    kits.pushBackend.SaveEventually();
}

void iPhoneProjectDelegate::DidReceiveSystemNotification(const std::string& name)
{
    if (name == kLockCompleteNotification)
    {
        ConnectionManager::Instance()->RequestDisconnect(ConnectionManager::REASON_INACTIVITY);
    }
}

bool iPhoneProjectDelegate::HandleOpenURL(const std::string& address)
{
    // Addresses of the game's own scheme are accepted without further action, and the social
    // network is asked only about the others.
    return address.starts_with(kOwnScheme) || kits.socialNetwork.HandleOpenURL(address);
}
