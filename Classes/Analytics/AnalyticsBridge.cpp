/*
 * Reports usage by two separate routes: events go to the analytics kit through `impl`, and account
 * milestones go as JSON posts to a partner's address. The game-event methods end in CustomEvent,
 * which starts the session on first use and holds the event back when the current region is not
 * public. The partner route does not touch the session: it takes the address from the hosts,
 * builds a record of device, region and account, and hands it to a retrying sender.
 * `pendingSenders` keeps that sender until its completion call, and `installationInFlight` lets
 * one installation event run at a time.
 */
#include "Classes/Analytics/AnalyticsBridge.h"

#include "Classes/Kits/KitSettings.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/Login/Regions/PredefinedHosts.h"
#include "Classes/Utils/ClientVersion.h"
#include "Classes/Utils/Helpers.h"
#include "Classes/Utils/Url/UrlMemoryStream.h"
#include "Classes/Utils/Url/UrlRequest.h"
#include "Classes/Utils/Url/UrlRequestSender.h"
#include "Classes/Utils/Url/UrlStringStream.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Strings/StringUtils.h"

using namespace Pelma;

namespace
{
using PartnerRecord = Map<String, VariantType>;

/// A stay of one second may have been a mere passing through.
constexpr int kShortestReportedSeconds = 2;
constexpr int kPartnerRetryCount = 5;
constexpr int kPartnerRetryIntervalMs = 10000;

// Null while there is no service, so callers must check the result before reading hosts or regions
// from it.
const PredefinedHosts* GetHosts()
{
    const KVXService* service = KVXService::Instance();
    return service ? service->GetPredefinedHosts() : nullptr;
}

const Region* GetCurrentRegion()
{
    return GetHosts() ? GetHosts()->GetCurrentRegion() : nullptr;
}

// A current region's address is returned as it stands, even when empty. The common address is read
// only when there is no current region, and an empty string comes back when there are no hosts at
// all.
String GetPartnerAddress()
{
    if (const Region* region = GetCurrentRegion())
    {
        return region->partnerAnalytics;
    }
    return GetHosts() ? GetHosts()->GetCommon().partnerAnalytics : String();
}

String GetEventText(eRequestToPartnerSystem kind)
{
    switch (kind)
    {
    case eRequestToPartnerSystem::Installation:
        return "installation";
    case eRequestToPartnerSystem::RegistrationBasic:
        return "registration_basic";
    case eRequestToPartnerSystem::RegistrationFull:
        return "registration_full";
    case eRequestToPartnerSystem::Login:
        return "login";
    }
    // A value outside the enumeration gives an empty text, and MakePartnerRecord then leaves the
    // "event" key out.
    return {};
}

// Builds the fields of one message. "realm", "txaid" and "event" are present only when there is a
// region, a nonzero account and a known kind: a login with account 42 carries "txaid" as the text
// "42", while an installation with account 0 has no such key.
PartnerRecord MakePartnerRecord(const AnalyticsImpl& device, eRequestToPartnerSystem kind, std::int64_t accountId)
{
    PartnerRecord record;
    const auto set = [&](const char* key, const String& value) { record.emplace(key, VariantType(value)); };
    set("rid", device.GenerateGUID());
    set("appid", "tarvo");
    set("version", kClientVersion);
    set("platform", "ios");
    set("ios_ifa", device.GetIfa());
    set("ios_ifv", device.GetIfv());
    if (const Region* region = GetCurrentRegion())
    {
        set("realm", region->realm);
    }
    if (accountId != 0)
    {
        set("txaid", std::to_string(accountId));
    }
    if (const String event = GetEventText(kind); !event.empty())
    {
        set("event", event);
    }
    return record;
}

// An absent key is logged as a bare null and a present one in quotes, so a missing value can be
// told from an empty one, which shows as ''.
String GetMapParamForLog(const PartnerRecord& record, const char* key)
{
    const auto found = record.find(key);
    return found == record.end() ? "null" : "'" + found->second.AsString() + "'";
}

RefPtr<UrlRequest> MakePartnerRequest(const String& address, const PartnerRecord& record)
{
    const auto text = [&](const char* key) { return GetMapParamForLog(record, key); };
    Logger::Debug("Partner analytics: sending message with: rid=%s, appid=%s, version=%s, platform=%s, event=%s, "
                  "txaid=%s, ios_ifa=%s, ios_ifv=%s, realm=%s, url='%s'",
                  text("rid"), text("appid"), text("version"), text("platform"), text("event"), text("txaid"),
                  text("ios_ifa"), text("ios_ifv"), text("realm"), address);

    const String json = WStringToString(Helpers::DictionaryToJSON(record));
    const auto body = MakeRef<UrlMemoryStream>();
    // The length is passed explicitly, so the body is exactly the JSON text without a terminating
    // zero.
    body->AddBytes(json.data(), uint32(json.size()));
    body->Reset();

    auto request = MakeRef<UrlRequest>(address, HttpMethod::Post, MakeRef<UrlStringStream>());
    request->SetInStream(body);
    return request;
}
} // namespace

// Reads the key once and keeps it for later restarts. No session is opened here; that waits for
// StartSession or the first CustomEvent.
AnalyticsBridge::AnalyticsBridge(bool testMode)
    : apiKey(KitSettings::Load().analyticsApiKey)
    , testMode(testMode)
{
}

AnalyticsBridge::~AnalyticsBridge() = default;

// The flag makes repeated calls do nothing, which is why CustomEvent can call this before each
// event.
void AnalyticsBridge::StartSession()
{
    if (!sessionStarted)
    {
        sessionStarted = true;
        Logger::Debug("Analytics: starting session");
        impl.StartSession(apiKey, testMode);
        Logger::Debug("Analytics: session started");
    }
}

// Does nothing unless StartSession ran before. Once the flag is cleared, the next CustomEvent
// opens a new session.
void AnalyticsBridge::StopSession()
{
    if (sessionStarted)
    {
        sessionStarted = false;
        Logger::Debug("Analytics: stopping session");
        impl.StopSession();
        Logger::Debug("Analytics: session stopped");
    }
}

void AnalyticsBridge::SetAnalyticsTestMode(bool mode)
{
    if (mode != testMode)
    {
        testMode = mode;
        impl.StopSession();
        impl.StartSession(apiKey, testMode);
    }
}

void AnalyticsBridge::CustomEvent(const std::string& name, int level, int value, const char* st1, const char* st2,
                                  const char* st3)
{
    // This comes before the region check, so even an event that is then skipped starts the
    // session.
    StartSession();

    const Region* region = GetCurrentRegion();
    // With no current region the event is sent; only a region that is known and not public holds
    // it back.
    const bool send = !region || region->isPublic;
    Logger::Debug(send ? "Analytics: sending custom event: st1=%s st2=%s st3=%s name=%s level=%d value=%d"
                       : "Analytics: skipping custom event: st1=%s st2=%s st3=%s name=%s level=%d value=%d",
                  st1, st2, st3, name, level, value);
    if (send)
    {
        impl.LogCustomAnalyticsEvent(name, level, value, st1, st2, st3);
    }
}

// Goes straight to the attribution tracker, so neither the session nor the region's public flag
// matters here.
void AnalyticsBridge::SendAttributionEvent(const std::string& name)
{
    impl.SendAttributionEvent(name);
}

// Checks for a running installation and for an address before it changes any state, then builds
// the request, registers the sender and starts it. The message is built once per call, so its
// "rid" is generated a single time, before the sender starts.
void AnalyticsBridge::LogEventToPartnerSystem(eRequestToPartnerSystem kind, std::int64_t accountId,
                                              Function<void(bool)> callback)
{
    const bool isInstallation = kind == eRequestToPartnerSystem::Installation;
    if (isInstallation && installationInFlight)
    {
        return;
    }
    const String address = GetPartnerAddress();
    if (address.empty())
    {
        Logger::Debug("Partner analytics: URL not defined neither for current region nor in default region settings.");
        return;
    }
    // Set only after the address is known, since an early return would leave the flag up with no
    // completion to clear it. The "or" keeps it up when, say, a login is sent while an
    // installation is still under way.
    installationInFlight = installationInFlight || isInstallation;

    const auto sender = MakeRef<UrlRequestSender>();
    sender->SetUrlRequest(MakePartnerRequest(address, MakePartnerRecord(impl, kind, accountId)));
    sender->SetRetryCount(kPartnerRetryCount);
    sender->SetRetryInterval(kPartnerRetryIntervalMs);
    sender->SetCallback({this, &AnalyticsBridge::OnLogEventToPartnerSystemComplete, kind, std::move(callback)});
    // Stored before Start, so that the completion finds the sender in the list whenever it comes,
    // and the reference outlives this method.
    pendingSenders.push_back(sender);
    sender->Start();
}

// Runs for success and failure alike. The state is put in order before the callback, so a callback
// that reports the installation again is not turned away by the flag.
void AnalyticsBridge::OnLogEventToPartnerSystemComplete(eRequestToPartnerSystem kind,
                                                        const Function<void(bool)>& callback, UrlRequestSender* sender,
                                                        bool success)
{
    if (kind == eRequestToPartnerSystem::Installation)
    {
        installationInFlight = false;
    }
    Logger::Debug(success ? "Partner analytics: '%s' has been successfully sent."
                          : "Partner analytics: failed to send '%s'.",
                  GetEventText(kind));
    // Drops the reference that LogEventToPartnerSystem stored for this sender.
    std::erase(pendingSenders, sender);
    callback(success);
}

void AnalyticsBridge::LogBattleStart(int level, const std::string& nation, const std::string& vehicleClass,
                                     const std::string& vehicleName)
{
    // The vehicle's name is the event's name, while nation and class become subcategories. The
    // c_str pointers stay valid because the strings outlive the call.
    CustomEvent(vehicleName, level, 0, "Voduv", nation.c_str(), vehicleClass.c_str());
}

void AnalyticsBridge::LogAverageFps(const std::string& deviceModel, const std::string& mapName, int fps)
{
    // The frame rate travels as the event's value, with level 0. Zero numbers are left out, so a
    // rate of 0 arrives as an event without a value.
    CustomEvent("average_fps", 0, fps, "FPS", deviceModel.c_str(), mapName.c_str());
}

void AnalyticsBridge::LogMinFps(const std::string& deviceModel, const std::string& mapName, int fps)
{
    CustomEvent("min_fps", 0, fps, "FPS", deviceModel.c_str(), mapName.c_str());
}

void AnalyticsBridge::LogMaxFps(const std::string& deviceModel, const std::string& mapName, int fps)
{
    CustomEvent("max_fps", 0, fps, "FPS", deviceModel.c_str(), mapName.c_str());
}

void AnalyticsBridge::LogScreen(const std::string& name, int seconds)
{
    if (seconds >= kShortestReportedSeconds)
    {
        CustomEvent(name, 0, seconds, "Flow");
    }
}

void AnalyticsBridge::LogTimeInBattle(int level, int seconds)
{
    if (seconds >= kShortestReportedSeconds)
    {
        CustomEvent("time_in_battle", level, seconds, "Flow", "States");
    }
}

void AnalyticsBridge::LogTimeOutOfBattle(int seconds)
{
    if (seconds >= kShortestReportedSeconds)
    {
        CustomEvent("time_out_battle", 0, seconds, "Flow", "States");
    }
}

void AnalyticsBridge::LogTutorialStepFinished(int step)
{
    // The 1 in the format is a minimum width, so step 3 gives "step3_tutor" and step 12 gives
    // "step12_tutor". The number is part of the name, and the event's value stays 0.
    LogStep(Format("step%1d_tutor", step));
}

void AnalyticsBridge::LogTutorialLessonComplete(const std::string& lessonName, int seconds)
{
    CustomEvent(lessonName, 0, seconds, "hangar_tutorial", "lesson_complete");
}

void AnalyticsBridge::LogTutorialCanceled(const std::string& lessonName)
{
    CustomEvent(lessonName, 0, 0, "hangar_tutorial", "tutorial_canceled");
}

void AnalyticsBridge::LogTutorialNationSelect(const std::string& nationName)
{
    CustomEvent(nationName, 0, 0, "hangar_tutorial", "nation_select");
}

void AnalyticsBridge::LogDlcEvent(const std::string& name, int value)
{
    // Zero passes this check, but the event then goes out without a value, as zero numbers are
    // left out further down.
    if (value >= 0)
    {
        LogStep(name, value);
    }
}

void AnalyticsBridge::LogMonetization(const std::string& subcategory, const std::string& name, int value, int level)
{
    // CustomEvent takes level before value, the reverse of this method's own order; both are int,
    // so the compiler would not notice a swap.
    CustomEvent(name, level, value, "Monetization", subcategory.c_str());
}
