#pragma once

#include "Classes/Kits/PushBackendKit.h"
#include "Platform/Kits/LocalKit.h"

/// The installation lasts for one run.
class LocalPushBackend final : public PushBackendKit, public LocalKit
{
public:
    LocalPushBackend();

    void Initialise(const std::string& applicationId, const std::string& clientKey) override;
    void TrackApplicationOpen(const std::optional<PushPayload>& payload) override;
    // Changes made through this reference count at once, without a save.
    Installation& GetInstallation() override { return installation; }
    void SaveInBackground(Pelma::Function<void(const std::string& error)> completion) override;
    // Unlike SaveInBackground, this gives no answer, so a scripted "saveError" has no effect on
    // it.
    void SaveEventually() override { Record("SaveEventually"); }

private:
    void OnScriptChanged(const Pelma::YamlNode& changes) override;
    Pelma::Json::Members DescribeState() const override;

    Installation installation;
};
