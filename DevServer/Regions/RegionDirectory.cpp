#include "DevServer/Regions/RegionDirectory.h"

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

/// Hosts are named `prefix` and their periphery id, which counts from 1.
ordered_json DescribeRegion(Server& server, const std::string& realm, const std::string& prefix, std::size_t numHosts)
{
    ordered_json region = {{"realm", realm},
                           {"kvxwn", server.Web().Url()},
                           {"facebook", server.Web().Url()},
                           {"news", server.Web().Url(NewsFeed::kFeedTemplate)}};
    if (numHosts > 1)
    {
        region["csis"] = server.Web().Url(AvailabilityService::kPath);
    }
    for (std::size_t id = 1; id <= numHosts; ++id)
    {
        region["hosts"][prefix + std::to_string(id)] = {{"url", server.Login().Hosts()[id - 1]->Host()},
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
    document["Regions"]["North America"] = DescribeRegion(server, "us", "NA", 1);
    document["Regions"]["Europe"] = DescribeRegion(server, "eu", "EU", server.Login().Hosts().size());
    text = document.dump(kIndent);

    json addresses;
    for (const std::string path : kConfigurationServers)
    {
        server.Web().Get(path + "/regions_*", [this](const HttpRequest&) { return HttpResponse::Content(Text()); });
        addresses.push_back(server.Web().Url(path));
    }
    server.WriteResource("server_config_urls.yaml", addresses.dump());

    ordered_json development;
    development["Regions"]["AUTOTESTS_TRUNK"] = DescribeRegion(server, "us", "Trunk", 1);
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
