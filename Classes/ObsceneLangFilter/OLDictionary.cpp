/*
 * Finds obscene words in two stages, driven by the base class's FilterString. The "Spacious"
 * patterns first run over the whole text, then each word is tested against the "BadWords"
 * patterns, once stripped and once more with look-alikes replaced. Every match overwrites the
 * shared matchList, so a result must be used or copied before the next one.
 */
#include "Classes/ObsceneLangFilter/OLDictionary.h"

#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/YamlParser.h"

using namespace Pelma;

namespace
{
std::unique_ptr<PcreUtils::Pattern> Compile(const std::string& expression)
{
    auto pattern = std::make_unique<PcreUtils::Pattern>(expression, PcreUtils::kFilterCompileError);
    if (!*pattern)
    {
        return nullptr;
    }
    pattern->Study();
    return pattern;
}
} // namespace

std::unique_ptr<OLDictionary::Pattern> OLDictionary::Pattern::MakeFromExclInclStr(const std::string& excl,
                                                                                  const std::string& incl)
{
    auto pattern = std::make_unique<Pattern>();
    if (!excl.empty())
    {
        // Compiled first: if the veto is broken, the inclusion stays null and the whole pattern is
        // disabled, rather than censoring without its veto.
        pattern->exclusion = Compile(excl);
        if (!pattern->exclusion)
        {
            return pattern;
        }
    }
    pattern->inclusion = Compile(incl);
    return pattern;
}

OLDictionary::OLDictionary(const std::string& path)
{
    Load(path);
}

void OLDictionary::FreePatterns()
{
    badWords.clear();
    spacious.clear();
}

void OLDictionary::Load(const std::string& path)
{
    Logger::Debug("OLDictionary::Load %s", path);
    const RefPtr<YamlParser> parser = YamlParser::Create(path);
    // The old contents go before the file is checked, so a failed load leaves an empty dictionary,
    // not the previous one.
    nonAlphanumeric.reset();
    equivalents.clear();
    FreePatterns();
    const YamlNode* root = parser ? parser->GetRootNode() : nullptr;
    if (!root || !root->IsMap())
    {
        Logger::Error("OLDictionary::Load %s: no dictionary", path);
        return;
    }
    const std::string& strip = (*root)["NonAlphanumeric"].AsString();
    if (!strip.empty())
    {
        nonAlphanumeric = Compile(strip);
        if (!nonAlphanumeric)
        {
            return;
        }
    }
    for (const YamlNode& equivalent : (*root)["Equivalents"])
    {
        // A repeated key overwrites the earlier value. FilterWord applies the pairs in key order,
        // not file order.
        equivalents[equivalent.GetKey()] = equivalent.AsString();
    }
    for (const YamlNode& entry : (*root)["BadWords"])
    {
        badWords.push_back(Pattern::MakeFromExclInclStr(entry["excl"].AsString(), entry["incl"].AsString()));
    }
    for (const YamlNode& entry : (*root)["Spacious"])
    {
        spacious.push_back(Pattern::MakeFromExclInclStr(entry["excl"].AsString(), entry["incl"].AsString()));
    }
}

void OLDictionary::FilterWholeString(std::string& text)
{
    for (size_t i = 0; i < spacious.size();)
    {
        const Pattern& pattern = *spacious[i];
        if (!pattern.inclusion || !Matches(*pattern.inclusion, text))
        {
            ++i;
            continue;
        }
        // Copied because testing the exclusion overwrites matchList, while the censoring below
        // needs the inclusion's ranges.
        const Vector<PcreUtils::MatchResult> found = matchList;
        // One exclusion match anywhere vetoes this pattern for the whole text, not just for the
        // range near it.
        if (pattern.exclusion && Matches(*pattern.exclusion, text))
        {
            ++i;
            continue;
        }
        std::string censored = CensorMatches(text, found);
        if (censored != text)
        {
            text = std::move(censored);
            // The new asterisks may let an earlier pattern match, so the search starts over. A
            // pattern that only matches existing asterisks changes nothing and moves on, which
            // keeps it from restarting the loop for ever.
            i = 0;
        }
        else
        {
            ++i;
        }
    }
}

bool OLDictionary::IsBad(const std::string& word)
{
    for (const std::unique_ptr<Pattern>& pattern : badWords)
    {
        if (!pattern->inclusion || !Matches(*pattern->inclusion, word))
        {
            continue;
        }
        // The veto covers this pattern only; the remaining ones are still tested.
        if (pattern->exclusion && Matches(*pattern->exclusion, word))
        {
            continue;
        }
        return true;
    }
    return false;
}

void OLDictionary::FilterWord(std::string& word)
{
    // Tests run on the copy, but the original is censored whole: if dots are stripped, "a.b" is
    // tested as "ab" and becomes "***".
    std::string copy = word;
    if (nonAlphanumeric && Matches(*nonAlphanumeric, copy))
    {
        copy = RemoveMatches(copy, matchList);
    }
    if (IsBad(copy))
    {
        CensorWord(word);
        return;
    }
    for (const auto& [from, to] : equivalents)
    {
        // Replacements build on each other, so the output of one pair can be the input of a later
        // one.
        ReplaceAll(copy, from, to);
    }
    if (IsBad(copy))
    {
        CensorWord(word);
    }
}
