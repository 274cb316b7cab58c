#include "Classes/Utils/Locale/RealmDetector.h"

#include "Classes/Utils/Text/PcreUtils.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Files/File.h"
#include "Engine/Core/Platform/DeviceInfo.h"

using namespace Pelma;

namespace
{
enum ZoneLineGroup : std::size_t
{
    WholeLine,
    Country,
    Zone,
    GroupCount,
};

Map<String, String> ReadRealmsOfCountries()
{
    Map<String, String> countryToRealm;
    for (const YamlNode& realm : YamlParser::Load("~res:/countries.yaml"))
    {
        for (const YamlNode& country : realm)
        {
            countryToRealm[country.AsString()] = realm.GetKey();
        }
    }
    return countryToRealm;
}
} // namespace

RealmDetector::RealmDetector()
{
    const Map<String, String> countryToRealm = ReadRealmsOfCountries();
    const PcreUtils::Pattern zoneLine("(.+)\t[\\+\\-0-9]+\t([^\t]+).*");
    const RefPtr<File> table = File::Create("~res:/zone.tab", File::OPEN | File::READ);
    if (!zoneLine || !table)
    {
        return;
    }

    for (String line = table->ReadLine(); !line.empty(); line = table->ReadLine())
    {
        if (line.starts_with('#'))
        {
            continue;
        }
        Vector<PcreUtils::MatchResult> groups;
        if (!PcreUtils::Match(zoneLine, line, groups))
        {
            Logger::Error("Invalid string: %s", line);
            continue;
        }
        const auto realm = countryToRealm.find(String(groups[Country].In(line)));
        if (groups.size() == GroupCount && realm != countryToRealm.end())
        {
            zoneToRealm[String(groups[Zone].In(line))] = realm->second;
        }
    }
}

String RealmDetector::GetRealmForCurrentTimeZone() const
{
    const auto found = zoneToRealm.find(DeviceInfo::GetTimeZone());
    if (found == zoneToRealm.end())
    {
        return {};
    }
    Logger::Info("Timezone: %s, %s", found->first, found->second);
    return found->second;
}
