#include "DevServer/Regions/RegionDirectory.h"

#include "DevServer/Regions/Realms.h"
#include "DevServer/Server.h"

#include <nlohmann/json.hpp>

using nlohmann::json;
using nlohmann::ordered_json;

namespace DevServer
{
namespace
{
constexpr const char* kConfigurationServers[] = {"/config/a", "/config/b"};
constexpr int kIndent = 2;

/// Hosts are named `prefix` and their periphery id, which counts from 1. The region's portal has an address of its
/// own, so that it registers and finds only the region's accounts.
ordered_json DescribeRegion(Server& server, const std::string& realm, const std::string& prefix)
{
    ordered_json region = {{"realm", realm},
                           {"kvxwn", server.Web().RealmUrl(realm)},
                           {"facebook", server.Web().Url()},
                           {"news", server.Web().Url(NewsFeed::kFeedTemplate)}};
    const std::vector<std::size_t> hosts = server.Login().HostsOf(realm);
    if (hosts.size() > 1)
    {
        region["csis"] = server.Web().Url(AvailabilityService::kPath);
    }
    for (std::size_t id = 1; id <= hosts.size(); ++id)
    {
        region["hosts"][prefix + std::to_string(id)] = {{"url", server.Login().Hosts()[hosts[id - 1]]->Host()},
                                                        {"peripheryID", id}};
    }
    return region;
}
} // namespace

RegionDirectory::RegionDirectory(Server& server)
{
    ordered_json document;
    document["Common"] = {{"public", true},
                          {"appleAppStore", server.Web().Url("/store/")},
                          {"dlc", server.Web().Url(ContentServer::kPath)}};
    for (const Realm& realm : kRealms)
    {
        document["Regions"][realm.region] = DescribeRegion(server, realm.name, realm.hostPrefix);
    }
    text = document.dump(kIndent);
    server.Web().ServeRealms(RealmNames());

    json addresses;
    for (const std::string path : kConfigurationServers)
    {
        server.Web().Get(path + "/regions_*", [this](const HttpRequest&) { return HttpResponse::Content(Text()); });
        addresses.push_back(server.Web().Url(path));
    }
    server.WriteResource("server_config_urls.yaml", addresses.dump());

    ordered_json development;
    development["Regions"]["AUTOTESTS_TRUNK"] = DescribeRegion(server, kFirstRealm, "Trunk");
    server.WriteResource("regions_development.yaml", development.dump());

    server.Commands().Add("regions", "[patch: keys to merge into it]. Gives the regions file as \"text\".",
                          [this](const json& request, json& answer) {
                              Patch(request.value("patch", json::object()));
                              answer["text"] = Text();
                          });
}

void RegionDirectory::Patch(const json& patch)
{
    const std::lock_guard lock(mutex);
    ordered_json document = ordered_json::parse(text);
    document.merge_patch(ordered_json(patch));
    text = document.dump(kIndent);
}

std::string RegionDirectory::Text() const
{
    const std::lock_guard lock(mutex);
    return text;
}
} // namespace DevServer
