#pragma once

#include "Classes/Utils/Text/PcreUtils.h"

#include <string>
#include <vector>

/// A censoring dictionary. Its scratch lists are reused by every call, so one dictionary serves one thread.
class OLDictionaryBase
{
public:
    virtual ~OLDictionaryBase() = default;

    virtual void Load(const std::string& path) = 0;
    /// Censors one word in place.
    virtual void FilterWord(std::string& word) = 0;
    /// Censors across the whole text in place.
    virtual void FilterWholeString(std::string& text);

    /// The text with every word that the dictionary knows censored; its spacing stays as it was.
    std::string FilterString(const std::string& text);

    /// Every single space ends a word, so two in a row give an empty word, and the list is never empty.
    static void SplitStringByWords(const std::string& text, std::vector<std::string>& words);
    static std::string RemoveMatches(const std::string& text, const std::vector<PcreUtils::MatchResult>& matches);
    /// Each range, in bytes of `text`, becomes one "*" per code point.
    static std::string CensorMatches(const std::string& text, const std::vector<PcreUtils::MatchResult>& matches);
    /// Replaces until no occurrence is left, each search from the start. Does nothing for an empty `from` or when
    /// `to` contains `from`, which would never end.
    static void ReplaceAll(std::string& text, const std::string& from, const std::string& to);
    /// One "*" per code point.
    static void CensorWord(std::string& word);

protected:
    /// The whole matches only, when groups are in the expression.
    bool Matches(const PcreUtils::Pattern& pattern, const std::string& text);

    Pelma::Vector<PcreUtils::MatchResult> matchList;
    std::vector<std::string> wordList;
};
