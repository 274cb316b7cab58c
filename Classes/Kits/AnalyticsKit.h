/*
 * Declares the abstract interface through which usage analytics are sent: a session is started and
 * stopped, and events go out with named text parameters.
 */
#pragma once

#include "Engine/Core/Base/Singleton.h"

#include <map>
#include <string>

/// The usage-analytics service. The game reaches it through `AnalyticsBridge`.
class AnalyticsKit : public Pelma::Singleton<AnalyticsKit>
{
public:
    using Parameters = std::map<std::string, std::string>;

    virtual void SetDebugLogging(bool enabled) = 0;
    virtual void UseSecureConnections() = 0;
    virtual bool IsFirstRun() const = 0;

    virtual void StartSession(const std::string& apiKey, bool testMode, bool reportApplicationAdded) = 0;
    /// Harmless without a session.
    virtual void StopSession() = 0;

    virtual void SendApplicationAdded() = 0;
    virtual void SendDeviceInformation(const Parameters& parameters) = 0;
    // Parameters are text, so numbers have to be formatted first, and a name can appear only once
    // in a map.
    virtual void SendCustomEvent(const std::string& name, const Parameters& parameters) = 0;
};
