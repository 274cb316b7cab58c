/*
 * Stands in for an analytics service by recording what it is told, with flags turned to text since
 * recorded arguments are strings. One fact outlives the run: a flag in the user defaults, written
 * when the application-added event is sent and read back by IsFirstRun. Whether a session runs is
 * kept in memory for the driver to see.
 */
#include "Platform/Kits/LocalAnalytics.h"

#include "Engine/Services/UserDefaults.h"

namespace
{
constexpr char kAddedKey[] = "analyticsApplicationAdded";

const char* ToText(bool value)
{
    return value ? "true" : "false";
}
} // namespace

LocalAnalytics::LocalAnalytics()
    : LocalKit("analytics")
{
}

void LocalAnalytics::SetDebugLogging(bool enabled)
{
    Record("SetDebugLogging", {{"enabled", ToText(enabled)}});
}

void LocalAnalytics::UseSecureConnections()
{
    Record("UseSecureConnections");
}

bool LocalAnalytics::IsFirstRun() const
{
    return !Pelma::UserDefaults().GetBool(kAddedKey);
}

// Asking for reportApplicationAdded does not end the first run; SendApplicationAdded does.
void LocalAnalytics::StartSession(const std::string& /*apiKey*/, bool testMode, bool reportApplicationAdded)
{
    inSession = true;
    Record("StartSession",
           {{"testMode", ToText(testMode)}, {"reportApplicationAdded", ToText(reportApplicationAdded)}});
}

void LocalAnalytics::StopSession()
{
    inSession = false;
    Record("StopSession");
}

void LocalAnalytics::SendApplicationAdded()
{
    Pelma::UserDefaults defaults;
    defaults.SetBool(kAddedKey, true);
    defaults.Save();
    Record("SendApplicationAdded");
}

void LocalAnalytics::SendDeviceInformation(const Parameters& parameters)
{
    Record("SendDeviceInformation", parameters);
}

void LocalAnalytics::SendCustomEvent(const std::string& name, const Parameters& parameters)
{
    Arguments arguments = parameters;
    // Set after the copy, so a parameter that is itself called "name" gives way to the event's
    // name.
    arguments["name"] = name;
    Record("SendCustomEvent", std::move(arguments));
}
