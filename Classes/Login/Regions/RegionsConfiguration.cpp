/*
 * Turns a parsed YAML tree into the common settings and a list of regions. Read takes the common
 * part first, because ReadRegion falls back on it for several settings that a region may leave
 * out. ReadHosts then fills in the hosts and skips incomplete ones. The common strings persist
 * between reads, while the regions are built anew.
 */
#include "Classes/Login/Regions/RegionsConfiguration.h"

#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/YamlNode.h"

using namespace Pelma;

namespace
{
/// The keys of "gameUrls", by index.
constexpr const char* kProducts[] = {"desktop", "air", "sea"};

// The defaults are taken by value, so a region's own links do not reach the common ones. The
// subscript adds an empty entry where a default is missing, so the result has an entry for each
// product.
GameUrls ParseGameUrlsNode(const YamlNode& node, GameUrls defaults)
{
    for (int32 index = 0; index < std::ssize(kProducts); ++index)
    {
        defaults[index] = node[kProducts[index]].AsString(defaults[index]);
    }
    return defaults;
}

void ReadCommon(const YamlNode& node, RegionsConfiguration::Common& common)
{
    const auto update = [&](String& setting, std::string_view key) { setting = node[key].AsString(setting); };
    update(common.realmDetect, "realmDetect");
    update(common.facebook, "facebook");
    update(common.partnerAnalytics, "partnerAnalytics");
    update(common.dlc, "dlc");
    update(common.appleAppStore, "appleAppStore");
    update(common.forumQuery, "forum_query");
    update(common.supportQuery, "support_query");
    // Unlike the strings above, these two do not keep their earlier values when the file leaves
    // them out.
    common.isPublic = node["public"].AsBool();
    common.gameUrls = ParseGameUrlsNode(node["gameUrls"], {});
}

void ReadHosts(const YamlNode& node, Region& region)
{
    // Ids mean something only to an availability service.
    const bool hasIds = !region.csis.empty();
    for (uint32 position = 0; position < node.GetCount(); ++position)
    {
        const YamlNode& host = node[position];
        if (host["url"].AsString().empty() || (hasIds && !host["peripheryID"]))
        {
            Logger::Warning("Host %s of region %s lacks its address or id", host.GetKey(), region.name);
            continue;
        }
        // Without a service the position serves as the id. Skipped entries still count: if the
        // first of two hosts lacks its url, the second has id 1.
        const int32 id = hasIds ? host["peripheryID"].AsInt32() : static_cast<int32>(position);
        region.hosts.push_back({host.GetKey(), host["url"].AsString(), id});
    }
}

RefPtr<Region> ReadRegion(const YamlNode& node, const RegionsConfiguration::Common& common)
{
    const RefPtr<Region> region = MakeRef<Region>();
    region->name = node.GetKey();
    region->realm = node["realm"].AsString();
    region->isPublic = node["public"].AsBool(common.isPublic);
    region->csis = node["csis"].AsString();
    region->kvxwn = node["kvxwn"].AsString();
    region->news = node["news"].AsString();
    region->forumQuery = node["forum_query"].AsString(common.forumQuery);
    region->supportQuery = node["support_query"].AsString(common.supportQuery);
    region->facebook = node["facebook"].AsString(common.facebook);
    region->partnerAnalytics = node["partnerAnalytics"].AsString(common.partnerAnalytics);
    region->gameUrls = ParseGameUrlsNode(node["gameUrls"], common.gameUrls);
    // This comes after csis and name are set, since ReadHosts needs the one to decide about ids
    // and the other for its warning.
    ReadHosts(node["hosts"], *region);
    return region;
}
} // namespace

bool RegionsConfiguration::HasRegions(const YamlNode& root)
{
    return root["Regions"].IsMap() && root["Regions"].GetCount() > 0;
}

void RegionsConfiguration::Read(const YamlNode& root)
{
    regions.clear();
    if (root["Common"])
    {
        ReadCommon(root["Common"], common);
    }
    if (HasRegions(root))
    {
        for (const YamlNode& node : root["Regions"])
        {
            regions.push_back(ReadRegion(node, common));
        }
    }
}
