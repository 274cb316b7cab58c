/*
 * Carries out the bridge's requests on the analytics kit, the attribution tracker and the device
 * services. It holds no state of its own: the bridge passes in the key and the mode and decides
 * when a session starts or stops. Events are turned into a map of text parameters before they
 * reach the kit.
 */
#include "Classes/Analytics/AnalyticsImpl.h"

#include "Classes/Kits/AnalyticsKit.h"
#include "Classes/Kits/AttributionKit.h"
#include "Classes/Utils/ClientVersion.h"
#include "Engine/Core/Platform/DeviceInfo.h"
#include "Engine/Core/Platform/SecureRandom.h"
#include "Engine/Core/Strings/StringUtils.h"
#include "Engine/Services/UserDefaults.h"

using namespace Pelma;

namespace
{
/// Where the kit's device-identifier service looks for the application's key.
constexpr char kIdentifierServiceKey[] = "deviceIdentifierServiceAppKey";
} // namespace

// Logging is set first so that it already covers the start of the session. The key is written to
// the user defaults before the kit starts, and saved only when it differs from the stored one, so
// an unchanged key costs no write.
void AnalyticsImpl::StartSession(const std::string& apiKey, bool testMode)
{
    AnalyticsKit& kit = *AnalyticsKit::Instance();
    kit.SetDebugLogging(testMode);

    if (UserDefaults defaults; defaults.GetString(kIdentifierServiceKey) != apiKey)
    {
        defaults.SetString(kIdentifierServiceKey, apiKey);
        defaults.Save();
    }

    kit.StartSession(apiKey, testMode, true);
    kit.UseSecureConnections();
    if (kit.IsFirstRun())
    {
        kit.SendApplicationAdded();
    }
    // The dots of the version become underscores: "1.2.3" would be sent as "1_2_3".
    kit.SendDeviceInformation({{"v_maj", ReplaceAll(kClientVersion, ".", "_")}});
}

void AnalyticsImpl::StopSession()
{
    AnalyticsKit::Instance()->StopSession();
}

// Level 5, value 0 and st1 "Battle" with the other texts null give just l=5 and st1=Battle.
// Negative numbers are sent, and so is an empty text, because only zero and null are left out.
void AnalyticsImpl::LogCustomAnalyticsEvent(const std::string& name, int level, int value, const char* st1,
                                            const char* st2, const char* st3)
{
    AnalyticsKit::Parameters parameters;
    for (const auto& [key, number] : {std::pair("l", level), std::pair("v", value)})
    {
        if (number != 0)
        {
            parameters[key] = std::to_string(number);
        }
    }
    for (const auto& [key, text] : {std::pair("st1", st1), std::pair("st2", st2), std::pair("st3", st3)})
    {
        if (text)
        {
            parameters[key] = text;
        }
    }
    AnalyticsKit::Instance()->SendCustomEvent(name, parameters);
}

void AnalyticsImpl::SendAttributionEvent(const std::string& name)
{
    AttributionKit::Instance()->MeasureAction(name);
}

std::string AnalyticsImpl::GenerateGUID() const
{
    // A UUID's text has 36 characters, four of them hyphens, which leaves 32.
    return ReplaceAll(SecureRandom::GenerateUUID(), "-", "");
}

std::string AnalyticsImpl::GetIfa() const
{
    return DeviceInfo::GetAdvertisingIdentifier();
}

std::string AnalyticsImpl::GetIfv() const
{
    return DeviceInfo::GetIdentifierForVendor();
}
