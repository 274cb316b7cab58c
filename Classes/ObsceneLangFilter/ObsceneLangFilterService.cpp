/*
 * Chains the loaded dictionaries into one chat filter. The word dictionaries depend on the realm
 * and are replaced together, while the domain dictionary is built once by the constructor and
 * survives every reload. Until a reload has succeeded, only domains can be censored.
 */
#include "Classes/ObsceneLangFilter/ObsceneLangFilterService.h"

#include "Classes/Login/Portal/KVXService.h"
#include "Classes/Login/Regions/PredefinedHosts.h"
#include "Classes/Login/Regions/Region.h"
#include "Classes/ObsceneLangFilter/DNDictionary.h"
#include "Classes/ObsceneLangFilter/OLDictionary.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/YamlParser.h"

using namespace Pelma;

namespace
{
constexpr char kRealmTable[] = "~res:/MessageFilters/FiltersByRealm.yaml";
constexpr char kDomainNames[] = "~res:/MessageFilters/messenger_dndictionary.yaml";
} // namespace

ObsceneLangFilterService::ObsceneLangFilterService()
    : dnDictionary(std::make_unique<DNDictionary>(kDomainNames))
{
}

ObsceneLangFilterService::~ObsceneLangFilterService() = default;

void ObsceneLangFilterService::ReloadDictionariesByRegion()
{
    std::string realm;
    const KVXService* portal = KVXService::Instance();
    const PredefinedHosts* hosts = portal ? portal->GetPredefinedHosts() : nullptr;
    // Without a portal, hosts or a current region the realm stays empty, and the reload still runs
    // and drops the old dictionaries.
    if (const Region* region = hosts ? hosts->GetCurrentRegion() : nullptr)
    {
        realm = region->realm;
    }
    ReloadDictionariesForRealm(realm);
}

void ObsceneLangFilterService::ReloadDictionariesForRealm(const std::string& realm)
{
    // Cleared before the lookup, so a realm missing from the table ends up with no word
    // dictionaries, though currentRealm already names it.
    dictionaries.clear();
    currentRealm = realm;
    const RefPtr<YamlParser> parser = YamlParser::Create(kRealmTable);
    const YamlNode* root = parser ? parser->GetRootNode() : nullptr;
    const YamlNode* paths = root ? root->Get(realm) : nullptr;
    if (!paths)
    {
        Logger::Error("Filter dictionaries are not specified for realm '%s'!", realm);
        return;
    }
    for (const YamlNode& path : *paths)
    {
        dictionaries.push_back(std::make_unique<OLDictionary>(path.AsString()));
    }
}

// Although const, this changes the scratch lists inside the dictionaries, so calls must not
// overlap on several threads.
std::string ObsceneLangFilterService::FilterString(const std::string& text, bool filterObscene,
                                                   bool filterDomains) const
{
    std::string result = text;
    if (filterObscene)
    {
        for (const std::unique_ptr<OLDictionary>& dictionary : dictionaries)
        {
            // Each dictionary gets the output of the one before, so later ones, the domains last,
            // see asterisks in place of censored words.
            result = dictionary->FilterString(result);
        }
    }
    if (filterDomains && dnDictionary)
    {
        result = dnDictionary->FilterString(result);
    }
    return result;
}
