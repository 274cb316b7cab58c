#include "Classes/Utils/Locale/LocalizationHelper.h"

#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

using namespace Pelma;

namespace
{
constexpr const char* kAnyRealm = "default";
} // namespace

void LocalizationHelper::Init(const FilePath& rulesFile)
{
    deviceLocale.ParseLocale(LocalizationSystem::GetDeviceLocale());
    ParseRealmRules(rulesFile);
}

const String& LocalizationHelper::GetLocale(LOCALE_TYPE type) const
{
    const Map<String, String>& byRealm = rules[type];
    auto rule = byRealm.find(realm);
    if (rule == byRealm.end())
    {
        rule = byRealm.find(kAnyRealm);
    }
    return rule != byRealm.end() ? rule->second : deviceLocale.code;
}

void LocalizationHelper::SetDefaultLocale(std::string_view locale)
{
    deviceLocale.ParseLocale(locale);
}

void LocalizationHelper::ParseRealmRules(const FilePath& rulesFile)
{
    rules = {};
    const YamlNode root = YamlParser::Load(rulesFile);
    const YamlNode& language = root[deviceLocale.lang];
    const YamlNode& script = language[deviceLocale.script];

    // The more specific a node, the later it is read, and so it wins.
    ReadYamlNode(language);
    ReadYamlNode(root[deviceLocale.source]);
    ReadYamlNode(script);
    ReadYamlNode((script ? script : language)[deviceLocale.region]);
}

void LocalizationHelper::ReadYamlNode(const YamlNode& node)
{
    if (node.IsString())
    {
        ReadDefaults(node);
        return;
    }
    ReadItem(node["game"], GAME_LOCALE);
    ReadItem(node["news"], NEWS_LOCALE);
    ReadItem(node["payment"], PAYMENT_LOCALE);
    ReadItem(node["sound"], SOUND_LOCALE);
}

void LocalizationHelper::ReadDefaults(const YamlNode& node)
{
    for (Map<String, String>& byRealm : rules)
    {
        byRealm[kAnyRealm] = node.AsString();
    }
}

void LocalizationHelper::ReadItem(const YamlNode& node, LOCALE_TYPE type)
{
    if (node.IsString())
    {
        rules[type][kAnyRealm] = node.AsString();
    }
    else if (node.IsMap())
    {
        for (const YamlNode& rule : node)
        {
            rules[type][rule.GetKey()] = rule.AsString();
        }
    }
}
