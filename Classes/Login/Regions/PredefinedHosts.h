#pragma once

#include "Classes/Login/Regions/CSISReader.h"
#include "Classes/Login/Regions/RegionsConfiguration.h"
#include "Classes/Misc/Cheats/CheatListener.h"
#include "Classes/NQ/Ping/PingReplyDelegate.h"
#include "Engine/Core/Base/EventDispatcher.h"

#include <memory>
#include <optional>

class KVPinger;
class RealmDetector;
class UrlRequest;

/// The server regions, which of them is current, and which of its hosts to log on to. Main thread only.
/// The game's one instance is `KVXService::Instance()->GetPredefinedHosts()`.
///
/// The two queries share one callback: starting either drops the callback of the one before.
class PredefinedHosts final : public Pelma::BaseObject, public PingReplyDelegate, public CheatListener
{
public:
    enum eEvent
    {
        EVENT_REGION_CHANGED = 0,
        EVENT_REGION_PINGED = 1, ///< `const Region*`: all of its hosts have reported
    };

    struct PeripheryPingResult
    {
        /// By loss, then by ping.
        static bool Compare(const PeripheryPingResult& a, const PeripheryPingResult& b);

        Pelma::int32 peripheryId = 0;
        float ping = -1.0f; ///< seconds; negative when nothing was answered
        float loss = -1.0f;
    };

    using PeripheryIds = Pelma::Vector<Pelma::int32>;

    /// The best ping, in seconds, of a region that has not answered.
    static constexpr float NO_PING = 1000.0f;

    PredefinedHosts();

    void AddEvent(eEvent event, const Pelma::Message& message) { events.AddEvent(event, message); }
    void RemoveEvent(eEvent event, const Pelma::Message& message) { events.RemoveEvent(event, message); }

    /// Downloads and applies the configuration, picks a region, and calls back without data.
    void AutoDetermineRegionQuery(const Pelma::Message& onDone);

    /// While the check holds, a region query other than the first makes do with the cached configuration.
    void SetStoredLoginCheck(Pelma::Function<bool()> check) { hasStoredLogin = std::move(check); }

    /// Replaces the regions by those for developers, or the other way round, and selects the first.
    void UseDevelopmentRegions(bool use);
    void OnCheat(Cheat* cheat) override;

    /// A name that no region has is remembered, and applied when the next configuration arrives.
    void SetCurrentRegion(Pelma::String name);
    void SetCurrentRegion(const Region* region);

    const Pelma::Vector<Pelma::RefPtr<Region>>& GetRegions() const { return configuration.regions; }
    const RegionsConfiguration::Common& GetCommon() const { return configuration.common; }
    /// Null until there are regions.
    const Region* GetCurrentRegion() const { return currentRegion; }
    /// The region of the device's time zone, or null.
    const Region* GetAutoDetectedRegion() const { return autoDetectedRegion; }
    const Pelma::String& GetStoredRegionName() const { return storedRegionName; }

    /// Chooses a host of the current region. The caller data is a `const PeripheryHost*`, valid during the call, or
    /// null when none answers. A region with one host answers before this returns.
    void AutoLoginQuery(const Pelma::Message& onChosen);

    // A region that is being pinged is left to finish.
    void PingAllRegions();
    void Ping(const Region* region);
    /// Stops all pinging but that of a login query.
    void CancelPing();
    float GetBestPingForRegion(const Region* region) const;

    /// Null when no candidate has answered a ping.
    const PeripheryHost* DetermineBestPeriphery(const Region* region, const PeripheryIds& candidates) const;
    /// The candidates whose ping is close to the best, best first.
    PeripheryIds FilterPeripheries(const Region* region, const PeripheryIds& candidates) const;

    void onGetPingResult(const std::string& host, double ping, double loss) override;

private:
    struct LoginQuery
    {
        const Region* region;
        Pelma::RefPtr<UrlRequest> availabilityRequest; // null once it is answered
    };

    ~PredefinedHosts() override;

    void RequestServerConfig();
    void OnServersConfigResponse(const Pelma::String& downloaded);
    void ReadRegionsYaml(const Pelma::FilePath& path);
    void ReadPublishedRegions();
    void ChooseRegion();
    void Answer(const PeripheryHost* host);

    void StartPingPass(const Pelma::Vector<const Region*>& regions);
    void StartLoginQuery();
    /// True when one was under way.
    bool DropLoginQuery();
    void SendCSISRequest(const Region* region);
    void OnCSISResponse();
    void OnAutoQueryStateChanged();
    const PeripheryHost* ChooseHost(const Region* region) const;

    Pelma::EventDispatcher events;
    Pelma::RefPtr<RealmDetector> realmDetector;
    /// Each pass has its own. A pinger that is merely cancelled still reports the hosts it had begun with, and what
    /// they answered then would be taken for the result of the next pass.
    std::unique_ptr<KVPinger> pinger;
    Pelma::Function<bool()> hasStoredLogin;
    Pelma::Message queryCallback;
    Pelma::String storedRegionName;
    bool isFirstQuery = true;
    bool isDownloading = false;

    RegionsConfiguration configuration;

    // All of these point into the configuration, and are cleared when it is read again.
    const Region* currentRegion = nullptr;
    const Region* autoDetectedRegion = nullptr;
    Pelma::Map<const Region*, Pelma::Set<Pelma::String>> awaitedHosts; // of the regions being pinged
    Pelma::Map<const Region*, Pelma::Map<Pelma::int32, PeripheryPingResult>> pingResults;
    Pelma::Map<const Region*, Pelma::Vector<CSISStatusItem>> availability;
    std::optional<LoginQuery> loginQuery;
};
