#include "Classes/Login/Regions/PredefinedHosts.h"

#include "Classes/Framework/GameCore.h"
#include "Classes/Misc/Cheats/Cheat.h"
#include "Classes/NQ/Ping/KVPinger.h"
#include "Classes/Utils/ClientVersion.h"
#include "Classes/Utils/Locale/RealmDetector.h"
#include "Classes/Utils/Url/HttpStatus.h"
#include "Classes/Utils/Url/Url.h"
#include "Classes/Utils/Url/UrlRequest.h"
#include "Classes/Utils/Url/UrlStringStream.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Files/FileList.h"
#include "Engine/Core/Files/FileSystem.h"

using namespace Pelma;

namespace
{
constexpr char kServerList[] = "~res:/server_config_urls.yaml";
constexpr char kPublishedRegions[] = "~res:/regions_publish.yaml";
constexpr char kDevelopmentRegions[] = "~res:/regions_development.yaml";
constexpr char kCacheFolder[] = "~doc:/region_cache/";
constexpr char kDefaultRealm[] = "us";

/// What earlier versions called the regions, and so what an old device archive may hold.
constexpr std::pair<std::string_view, std::string_view> kFormerNames[] = {
    {"EU", "Europe"}, {"RU", "Russia"}, {"US", "North America"}};

String RegionsFileIn(std::string_view folder)
{
    return Format("%s/regions_%s.yaml", folder, kClientVersion);
}

void PrepareCacheFolder()
{
    FileSystem::CreateDirectory(kCacheFolder);
    for (const FileList::Entry& entry : FileList(kCacheFolder))
    {
        if (!entry.isDirectory && entry.name.find(kClientVersion) == String::npos)
        {
            FileSystem::DeleteFile(entry.path);
        }
    }
}

/// The first usable configuration that one of the servers has; empty when none does. Blocks.
String DownloadConfiguration()
{
    const RefPtr<UrlStringStream> body = MakeRef<UrlStringStream>();
    const RefPtr<UrlRequest> request = MakeRef<UrlRequest>();
    for (const YamlNode& server : YamlParser::Load(kServerList))
    {
        request->Reset();
        request->SetUrl(RegionsFileIn(server.AsString())).SetHttpMethod(HttpMethod::Get).SetOutStream(body).Start();
        if (request->GetHttpStatus() != HttpStatus::OK)
        {
            continue;
        }
        if (RegionsConfiguration::HasRegions(YamlParser::Parse(body->GetString())))
        {
            return body->GetString();
        }
        Logger::Warning("%s lists no regions", request->GetUrl());
    }
    return {};
}
} // namespace

PredefinedHosts::PredefinedHosts()
    : realmDetector(MakeRef<RealmDetector>())
{
    PrepareCacheFolder();
}

PredefinedHosts::~PredefinedHosts() = default;

void PredefinedHosts::AutoDetermineRegionQuery(const Message& onDone)
{
    DropLoginQuery();
    queryCallback = onDone;
    if (isDownloading)
    {
        return;
    }
    if (!isFirstQuery && hasStoredLogin() && FileSystem::IsFile(RegionsFileIn(kCacheFolder)))
    {
        OnServersConfigResponse({});
        return;
    }
    isFirstQuery = false;
    RequestServerConfig();
}

void PredefinedHosts::RequestServerConfig()
{
    isDownloading = true;
    const auto downloaded = std::make_shared<String>();
    Url::RunInBackground([downloaded] { *downloaded = DownloadConfiguration(); },
                         {this, [this, downloaded] { OnServersConfigResponse(*downloaded); }});
}

void PredefinedHosts::OnServersConfigResponse(const String& downloaded)
{
    isDownloading = false;
    if (!downloaded.empty())
    {
        FileSystem::WriteFile(RegionsFileIn(kCacheFolder), downloaded);
    }

    const bool wasChoosingHost = DropLoginQuery();
    if (GameCore::IsAutotestingActive())
    {
        ReadRegionsYaml(kDevelopmentRegions);
        SetCurrentRegion("AUTOTESTS_TRUNK");
    }
    else
    {
        ReadPublishedRegions();
        ChooseRegion();
        PingAllRegions();
    }

    if (wasChoosingHost)
    {
        StartLoginQuery();
    }
    else
    {
        Answer(nullptr);
    }
}

void PredefinedHosts::OnCheat(Cheat* cheat)
{
    if (cheat)
    {
        UseDevelopmentRegions(cheat->IsActive());
    }
}

void PredefinedHosts::UseDevelopmentRegions(bool use)
{
    const bool wasChoosingHost = DropLoginQuery();
    if (use)
    {
        ReadRegionsYaml(kDevelopmentRegions);
    }
    else
    {
        ReadPublishedRegions();
    }
    if (!GetRegions().empty())
    {
        SetCurrentRegion(GetRegions().front().Get());
    }
    if (wasChoosingHost)
    {
        StartLoginQuery();
    }
}

void PredefinedHosts::ReadRegionsYaml(const FilePath& path)
{
    CancelPing();
    pingResults.clear();
    availability.clear();
    currentRegion = nullptr;
    autoDetectedRegion = nullptr;
    configuration.Read(YamlParser::Load(path));
}

void PredefinedHosts::ReadPublishedRegions()
{
    ReadRegionsYaml(RegionsFileIn(kCacheFolder));
    if (GetRegions().empty())
    {
        ReadRegionsYaml(kPublishedRegions);
    }
}

void PredefinedHosts::ChooseRegion()
{
    const String detected = realmDetector->GetRealmForCurrentTimeZone();
    const auto local = std::ranges::find(GetRegions(), detected.empty() ? kDefaultRealm : detected,
                                         [](const RefPtr<Region>& region) { return region->realm; });
    autoDetectedRegion = local == GetRegions().end() ? nullptr : local->Get();

    if (!storedRegionName.empty())
    {
        SetCurrentRegion(storedRegionName);
    }
    for (const auto& [former, present] : kFormerNames)
    {
        if (!currentRegion && storedRegionName == former)
        {
            SetCurrentRegion(String(present));
        }
    }
    if (!currentRegion && !GetRegions().empty())
    {
        SetCurrentRegion(autoDetectedRegion ? autoDetectedRegion : GetRegions().front().Get());
    }
}

void PredefinedHosts::SetCurrentRegion(String name)
{
    if (currentRegion && currentRegion->name == name)
    {
        return;
    }
    storedRegionName = name;
    const auto named = std::ranges::find(GetRegions(), name, [](const RefPtr<Region>& region) { return region->name; });
    if (named != GetRegions().end())
    {
        SetCurrentRegion(named->Get());
    }
}

void PredefinedHosts::SetCurrentRegion(const Region* region)
{
    if (!region || region == currentRegion)
    {
        return;
    }
    if (std::find(GetRegions().begin(), GetRegions().end(), region) == GetRegions().end())
    {
        // The caller has kept it from an earlier configuration.
        SetCurrentRegion(region->name);
        return;
    }
    currentRegion = region;
    storedRegionName = region->name;
    events.PerformEventWithData(EVENT_REGION_CHANGED, this, nullptr);
}

void PredefinedHosts::Answer(const PeripheryHost* host)
{
    std::exchange(queryCallback, {})(this, const_cast<PeripheryHost*>(host));
}
