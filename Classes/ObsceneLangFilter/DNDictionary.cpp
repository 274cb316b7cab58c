/*
 * Censors words that begin with a listed domain name. Loading turns each YAML entry into a
 * compiled expression, and the base class's FilterString then passes every word of a text through
 * all of them.
 */
#include "Classes/ObsceneLangFilter/DNDictionary.h"

#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/YamlParser.h"

using namespace Pelma;

namespace
{
/// A domain matches at the start of a word, with or without a scheme and "www.".
constexpr char kPrefix[] = "^(http(s)?://)?(www\\.)?";
} // namespace

DNDictionary::DNDictionary(const std::string& path)
{
    Load(path);
}

void DNDictionary::Load(const std::string& path)
{
    domains.clear();
    Logger::Debug("DNDictionary::Load %s", path);
    const RefPtr<YamlParser> parser = YamlParser::Create(path);
    const YamlNode* root = parser ? parser->GetRootNode() : nullptr;
    if (!root)
    {
        Logger::Error("DNDictionary::Load %s: no dictionary", path);
        return;
    }
    for (const YamlNode& entry : (*root)["DomainNames"])
    {
        // The entry is joined on unescaped, so it is itself an expression: a plain dot in it
        // matches any character.
        auto pattern = std::make_unique<PcreUtils::Pattern>(kPrefix + entry.AsString(), PcreUtils::kFilterCompileError);
        if (*pattern)
        {
            pattern->Study();
            domains.push_back(std::move(pattern));
        }
        else
        {
            domains.push_back(nullptr);
        }
    }
}

void DNDictionary::FilterWord(std::string& word)
{
    for (const std::unique_ptr<PcreUtils::Pattern>& domain : domains)
    {
        if (domain && Matches(*domain, word))
        {
            // Later domains are tested against the asterisks; censoring those again leaves the
            // word unchanged.
            CensorWord(word);
        }
    }
}
