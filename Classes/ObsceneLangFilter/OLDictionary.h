#pragma once

#include "Classes/ObsceneLangFilter/OLDictionaryBase.h"

#include <map>
#include <memory>

/// Obscene words of one language: a pattern per word, look-alike letters and whole-text patterns for words
/// written with gaps.
class OLDictionary final : public OLDictionaryBase
{
public:
    /// An inclusion, and an exclusion that vetoes it. A pattern whose inclusion did not compile never matches.
    struct Pattern
    {
        static std::unique_ptr<Pattern> MakeFromExclInclStr(const std::string& excl, const std::string& incl);

        std::unique_ptr<PcreUtils::Pattern> inclusion;
        std::unique_ptr<PcreUtils::Pattern> exclusion;
    };

    explicit OLDictionary(const std::string& path);

    void Load(const std::string& path) override;
    void FilterWord(std::string& word) override;
    void FilterWholeString(std::string& text) override;

private:
    bool IsBad(const std::string& word);
    void FreePatterns();

    std::unique_ptr<PcreUtils::Pattern> nonAlphanumeric;
    std::vector<std::unique_ptr<Pattern>> badWords;
    std::vector<std::unique_ptr<Pattern>> spacious;
    std::map<std::string, std::string> equivalents;
};
