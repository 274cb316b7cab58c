#pragma once

#include "Classes/Kits/AnalyticsKit.h"
#include "Platform/Kits/LocalKit.h"

class LocalAnalytics final : public AnalyticsKit, public LocalKit
{
public:
    LocalAnalytics();

    void SetDebugLogging(bool enabled) override;
    void UseSecureConnections() override;
    /// Until the application-added event has been sent from this documents folder.
    bool IsFirstRun() const override;
    void StartSession(const std::string& apiKey, bool testMode, bool reportApplicationAdded) override;
    void StopSession() override;
    void SendApplicationAdded() override;
    void SendDeviceInformation(const Parameters& parameters) override;
    /// Recorded with its name as the argument "name".
    void SendCustomEvent(const std::string& name, const Parameters& parameters) override;

private:
    Pelma::Json::Members DescribeState() const override { return {{"in_session", inSession}}; }

    bool inSession = false;
};
