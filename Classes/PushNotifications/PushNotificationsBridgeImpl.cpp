/*
 * Backs the push bridge with the platform's permission state and with the backend's installation
 * record, into which targeting values and channels are written. The device token gates every such
 * write: until the installation has one, these methods change nothing in it. Each accepted write
 * is followed by a save of the installation in the background, whose failure is only logged.
 */
#include "Classes/Kits/LaunchOptionsSource.h"
#include "Classes/Kits/RemoteNotifications.h"
#include "Classes/PushNotifications/PushNotificationsBridge.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Platform/DeviceInfo.h"
#include "Engine/Services/UserDefaults.h"

#include <algorithm>

using namespace Pelma;

namespace
{
constexpr char kDialogShownKey[] = "pushRegistrationSystemDialogShown";

PushBackendKit::Installation& GetInstallation()
{
    return PushBackendKit::Instance()->GetInstallation();
}

void SaveInstallation()
{
    PushBackendKit::Instance()->SaveInBackground([](const std::string& error) {
        if (!error.empty())
        {
            Logger::Error("Push notifications: cannot save the installation: %s", error);
        }
    });
}
} // namespace

void PushNotificationsBridge::RegisterForPushNotifications()
{
    Logger::Debug("RegisterForPushNotifications");
    UserDefaults defaults;
    // Set and saved before the request goes out, so it records that registration was asked for,
    // not that the user agreed.
    defaults.SetBool(kDialogShownKey, true);
    defaults.Save();
    RemoteNotifications::Instance()->Register();
}

bool PushNotificationsBridge::IsRegisteredForPushNotifications() const
{
    return RemoteNotifications::Instance()->AreAlertsAllowed();
}

bool PushNotificationsBridge::IsRegistrationSystemDialogAlreadyShown() const
{
    return UserDefaults().GetBool(kDialogShownKey);
}

bool PushNotificationsBridge::ReadyToSendTargetingData() const
{
    return GetInstallation().deviceToken.has_value();
}

void PushNotificationsBridge::SendOSSpecificCriterias()
{
    // These go through the public setter, not the Impl one, so they follow the same rule as other
    // criteria when there is no token yet.
    SetTargetingCriteriaString("deviceModel", DeviceInfo::GetHardwareModel());
    SetTargetingCriteriaString("systemVersion", DeviceInfo::GetVersion());
}

void PushNotificationsBridge::SetTargetingCriteriaStringImpl(const std::string& name, const std::string& value)
{
    // Logged even when nothing is sent, so the account token's value is masked here.
    Logger::Debug("Push notifications: %s = %s", name, name == kAccountTokenCriterion ? "(hidden)" : value);
    if (ReadyToSendTargetingData())
    {
        GetInstallation().values[name] = value;
        SaveInstallation();
    }
}

void PushNotificationsBridge::SubscribeToChannelImpl(const std::string& channel)
{
    if (!ReadyToSendTargetingData())
    {
        return;
    }
    auto& channels = GetInstallation().channels;
    // The channel list is optional: the first subscription has to create it before it can be
    // searched.
    if (!channels)
    {
        channels.emplace();
    }
    // Subscribing twice keeps a single entry, though the save still runs.
    if (std::find(channels->begin(), channels->end(), channel) == channels->end())
    {
        channels->push_back(channel);
    }
    SaveInstallation();
}

void PushNotificationsBridge::UnsubscribeFromChannelImpl(const std::string& channel)
{
    if (!ReadyToSendTargetingData())
    {
        return;
    }
    if (auto& channels = GetInstallation().channels)
    {
        std::erase(*channels, channel);
    }
    SaveInstallation();
}

PushPayload PushNotificationsBridge::DequeueLaunchOptions()
{
    LaunchOptionsSource* source = LaunchOptionsSource::Instance();
    // No source and no waiting notification both come out as an empty payload.
    const std::optional<PushPayload> payload = source ? source->dequeueLaunchOptions() : std::nullopt;
    if (!payload)
    {
        return {};
    }
    Logger::Debug("Launch options:");
    for (const auto& [key, value] : *payload)
    {
        Logger::Debug(" - %s: %s", key, value);
    }
    return *payload;
}
