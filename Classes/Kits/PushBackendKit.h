#pragma once

#include "Engine/Core/Base/Function.h"
#include "Engine/Core/Base/Singleton.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

/// The entries of a remote notification.
using PushPayload = std::map<std::string, std::string>;

/// The service that decides which devices get which notifications.
class PushBackendKit : public Pelma::Singleton<PushBackendKit>
{
public:
    /// The service's record of this device. Change it, then save.
    struct Installation
    {
        std::optional<std::string> deviceToken;
        int badge = 0;
        std::map<std::string, std::string> values;
        std::optional<std::vector<std::string>> channels;
    };

    virtual void Initialise(const std::string& applicationId, const std::string& clientKey) = 0;
    /// With the payload of the notification that opened the application, if one did.
    virtual void TrackApplicationOpen(const std::optional<PushPayload>& payload) = 0;

    virtual Installation& GetInstallation() = 0;
    /// The completion comes later, on the main thread; `error` is empty on success.
    virtual void SaveInBackground(Pelma::Function<void(const std::string& error)> completion) = 0;
    virtual void SaveEventually() = 0;
};
