// The half of PredefinedHosts that pings hosts and chooses one to log on to.

#include "Classes/Login/Regions/PredefinedHosts.h"

#include "Classes/NQ/Ping/KVPinger.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Utils/Url/HttpStatus.h"
#include "Classes/Utils/Url/UrlMemoryStream.h"
#include "Classes/Utils/Url/UrlRequest.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Math/Random.h"
#include "Engine/Core/Strings/StringUtils.h"

using namespace Pelma;

namespace
{
/// Hosts this close to the best ping are as good as it, which spreads the players over them.
constexpr float kPingTolerance = 1.2f;

/// The host that a developer has forced in the options, or null.
const PeripheryHost* GetForcedHost(const Region& region)
{
    // The option counts from 1, so index 2 gives hosts[1]. Index 0, a number beyond the region's
    // hosts, or no options at all forces nothing.
    const GameOptions* options = GameOptions::Instance();
    const int32 number =
        options ? options->GetSelectedComboIndex({LOGIN_SCREEN_SELECT_PERIPHERY, LOGIN_SCREEN_GROUP}) : 0;
    return number >= 1 && number <= std::ssize(region.hosts) ? &region.hosts[number - 1] : nullptr;
}
} // namespace

bool PredefinedHosts::PeripheryPingResult::Compare(const PeripheryPingResult& a, const PeripheryPingResult& b)
{
    // The tuples compare loss first, so a host with loss 0 and ping 0.2 goes before one with loss
    // 0.1 and ping 0.05. Ping decides only between equal losses.
    return std::tie(a.loss, a.ping) < std::tie(b.loss, b.ping);
}

void PredefinedHosts::PingAllRegions()
{
    Vector<const Region*> all;
    for (const RefPtr<Region>& region : GetRegions())
    {
        all.push_back(region.Get());
    }
    StartPingPass(all);
}

void PredefinedHosts::Ping(const Region* region)
{
    StartPingPass({region});
}

void PredefinedHosts::StartPingPass(const Vector<const Region*>& regions)
{
    bool hasNewHosts = false;
    for (const Region* region : regions)
    {
        if (awaitedHosts.contains(region))
        {
            continue;
        }
        for (const PeripheryHost& host : region->hosts)
        {
            // The entry is made only here, so a region without hosts gets none. With an empty set
            // it would count as being pinged for good, since no report could complete it.
            awaitedHosts[region].insert(host.url);
            hasNewHosts = true;
        }
    }
    if (!hasNewHosts)
    {
        return;
    }

    // A new pass ends the one under way, so it takes over the hosts that are still awaited from that one.
    Set<String> urls;
    // With a1 and a2 awaited and a1 already in, a pass for b1 pings a2 and b1. The set keeps an
    // address that two regions share from being pinged twice.
    for (const auto& [region, awaited] : awaitedHosts)
    {
        urls.insert(awaited.begin(), awaited.end());
    }
    pinger = std::make_unique<KVPinger>(this);
    pinger->Ping({urls.begin(), urls.end()});
}

void PredefinedHosts::CancelPing()
{
    pinger.reset();
    // This has to be worked out before the map is cleared. Clearing in turn comes before Ping,
    // because StartPingPass skips a region that is still awaited; the login region then starts
    // over with all of its hosts.
    const bool loginIsWaiting = loginQuery && awaitedHosts.contains(loginQuery->region);
    awaitedHosts.clear();
    if (loginIsWaiting)
    {
        Ping(loginQuery->region);
    }
}

void PredefinedHosts::onGetPingResult(const std::string& host, double ping, double loss)
{
    Logger::Debug("Server: %s, avg ping: %fms, loss: %.1f%%", host, ping > 0 ? ping * 1000 : ping, loss * 100);

    Vector<RefPtr<Region>> completed;
    for (const RefPtr<Region>& region : GetRegions())
    {
        for (const PeripheryHost& known : region->hosts)
        {
            if (known.url == host)
            {
                pingResults[region.Get()][known.peripheryId] = {known.peripheryId, float(ping), float(loss)};
            }
        }
        const auto awaited = awaitedHosts.find(region.Get());
        // A region completes only when this report removes the last host it waited for. A report
        // that it does not await still updates the result above, but completes nothing.
        if (awaited != awaitedHosts.end() && awaited->second.erase(host) && awaited->second.empty())
        {
            awaitedHosts.erase(awaited);
            completed.push_back(region);
        }
    }

    // Listeners run only after the loop, since one that changes the regions or starts a ping would
    // disturb the iteration. The references keep the completed regions alive meanwhile.
    for (const RefPtr<Region>& region : completed)
    {
        events.PerformEventWithData(EVENT_REGION_PINGED, this, region.Get());
    }
    OnAutoQueryStateChanged();
}

float PredefinedHosts::GetBestPingForRegion(const Region* region) const
{
    float best = NO_PING;
    if (const auto results = pingResults.find(region); results != pingResults.end())
    {
        for (const auto& [id, result] : results->second)
        {
            best = result.ping >= 0 ? std::min(best, result.ping) : best;
        }
    }
    return best;
}

void PredefinedHosts::AutoLoginQuery(const Message& onChosen)
{
    DropLoginQuery();
    // Set before the start, because a region with one host or none is answered inside
    // StartLoginQuery.
    queryCallback = onChosen;
    StartLoginQuery();
}

void PredefinedHosts::StartLoginQuery()
{
    if (!currentRegion || currentRegion->hosts.empty())
    {
        Answer(nullptr);
        return;
    }
    if (currentRegion->hosts.size() == 1)
    {
        Answer(&currentRegion->hosts.front());
        return;
    }
    // SendCSISRequest stores its request in this query, so it must exist first. If the region is
    // already being pinged, Ping starts nothing and the query waits for that pass.
    loginQuery = LoginQuery{currentRegion, nullptr};
    Ping(currentRegion);
    SendCSISRequest(currentRegion);
}

bool PredefinedHosts::DropLoginQuery()
{
    if (loginQuery && loginQuery->availabilityRequest)
    {
        loginQuery->availabilityRequest->Cancel();
    }
    return std::exchange(loginQuery, std::nullopt).has_value();
}

void PredefinedHosts::SendCSISRequest(const Region* region)
{
    // Without a service the request stays null, which OnAutoQueryStateChanged takes as answered,
    // so only the pings are waited for.
    if (region->csis.empty())
    {
        return;
    }
    Vector<String> parameters;
    for (const PeripheryHost& host : region->hosts)
    {
        parameters.push_back(Format("periphery=%d", host.peripheryId));
    }
    // Ids 3 and 7 yield "?periphery=3&periphery=7".
    const String address = region->csis + "?" + Join(parameters, "&");
    loginQuery->availabilityRequest = MakeRef<UrlRequest>(address, HttpMethod::Get, MakeRef<UrlMemoryStream>());
    loginQuery->availabilityRequest->SetFollowLocation(true).StartAsync({this, &PredefinedHosts::OnCSISResponse});
}

void PredefinedHosts::OnCSISResponse()
{
    // Moving the request out leaves null in the query, which marks it as answered, while the local
    // reference keeps the body alive for reading.
    const RefPtr<UrlRequest> request = std::move(loginQuery->availabilityRequest);
    // With no reply at all, the last one is still the best guess.
    if (request->GetHttpStatus() != HttpStatus::NO_RESPONSE)
    {
        const auto* body = static_cast<const UrlMemoryStream*>(request->GetOutStream());
        // The whole map is replaced, so only the region asked about last has availability.
        availability = {{loginQuery->region, CSISReader::Read(body->GetData(), body->GetSize())}};
    }
    OnAutoQueryStateChanged();
}

void PredefinedHosts::OnAutoQueryStateChanged()
{
    // Checked after every ping report and after the availability response, in whichever order they
    // come; the last one needed gets past it.
    if (!loginQuery || loginQuery->availabilityRequest || awaitedHosts.contains(loginQuery->region))
    {
        return;
    }
    const Region* region = loginQuery->region;
    // The query ends before the answer goes out, so that a new one started by the callback is not
    // reset here afterwards.
    loginQuery.reset();
    Answer(ChooseHost(region));
}

const PeripheryHost* PredefinedHosts::ChooseHost(const Region* region) const
{
    if (const auto items = availability.find(region); items != availability.end())
    {
        // The groups are tried in turn. If no recommended host has answered a ping, the choice
        // falls to those not recommended, and after them to all hosts of the region.
        for (const int32 wanted : {CSISStatusItem::RECOMMENDED, CSISStatusItem::NOT_RECOMMENDED})
        {
            PeripheryIds group;
            for (const CSISStatusItem& item : items->second)
            {
                if (item.availability == wanted)
                {
                    group.push_back(item.name);
                }
            }
            if (const PeripheryHost* host = DetermineBestPeriphery(region, group))
            {
                return host;
            }
        }
    }

    PeripheryIds all;
    for (const PeripheryHost& host : region->hosts)
    {
        all.push_back(host.peripheryId);
    }
    return DetermineBestPeriphery(region, all);
}

const PeripheryHost* PredefinedHosts::DetermineBestPeriphery(const Region* region, const PeripheryIds& candidates) const
{
    // A forced host wins even if it is not a candidate or has not answered.
    if (const PeripheryHost* forced = GetForcedHost(*region))
    {
        return forced;
    }
    const PeripheryIds best = FilterPeripheries(region, candidates);
    return best.empty() ? nullptr : region->FindHost(best[Random::RandBelow(static_cast<uint32>(best.size()))]);
}

PredefinedHosts::PeripheryIds PredefinedHosts::FilterPeripheries(const Region* region,
                                                                 const PeripheryIds& candidates) const
{
    Vector<PeripheryPingResult> answered;
    float best = NO_PING;
    if (const auto results = pingResults.find(region); results != pingResults.end())
    {
        for (const auto& [id, result] : results->second)
        {
            if (result.ping >= 0 && std::ranges::count(candidates, id) > 0)
            {
                answered.push_back(result);
                best = std::min(best, result.ping);
            }
        }
    }
    std::ranges::sort(answered, &PeripheryPingResult::Compare);

    PeripheryIds ids;
    for (const PeripheryPingResult& result : answered)
    {
        // With pings of 0.050, 0.058 and 0.070 the limit is 0.060, so the first two stay and
        // DetermineBestPeriphery draws one of them at random. Loss affects the order but excludes
        // no host.
        if (result.ping <= best * kPingTolerance)
        {
            ids.push_back(result.peripheryId);
        }
    }
    return ids;
}
