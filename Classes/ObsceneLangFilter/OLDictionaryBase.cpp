/*
 * Runs a text through a dictionary and supplies the string helpers that the dictionaries share.
 * FilterString lets the subclass censor the whole text first, then splits the result at spaces,
 * censors word by word and joins the words again. Match ranges are byte offsets into the very
 * string that was matched, so they are of no use once that string has changed.
 */
#include "Classes/ObsceneLangFilter/OLDictionaryBase.h"

#include "Classes/Utils/Text/UnicodeUtils.h"

// The default does nothing, for dictionaries that only judge single words.
void OLDictionaryBase::FilterWholeString(std::string&) {}

std::string OLDictionaryBase::FilterString(const std::string& text)
{
    wordList.clear();
    std::string copy = text;
    FilterWholeString(copy);
    // Splitting and joining at single spaces keeps the spacing: "a  b" becomes "a", "" and "b",
    // and is joined to "a  b" again.
    SplitStringByWords(copy, wordList);
    std::string result;
    result.reserve(copy.size());
    for (size_t i = 0; i < wordList.size(); ++i)
    {
        FilterWord(wordList[i]);
        if (i != 0)
        {
            result += ' ';
        }
        result += wordList[i];
    }
    return result;
}

void OLDictionaryBase::SplitStringByWords(const std::string& text, std::vector<std::string>& words)
{
    size_t start = 0;
    for (size_t space = text.find(' '); space != std::string::npos; space = text.find(' ', start))
    {
        words.push_back(text.substr(start, space - start));
        start = space + 1;
    }
    // The rest after the last space is added even when empty, so "a " gives "a" and "".
    words.push_back(text.substr(start));
}

std::string OLDictionaryBase::RemoveMatches(const std::string& text, const std::vector<PcreUtils::MatchResult>& matches)
{
    std::string result;
    size_t from = 0;
    for (const PcreUtils::MatchResult& match : matches)
    {
        // A match that starts inside the previous one is skipped; the subtraction below would
        // otherwise wrap around. Removing offset 1, length 2 and offset 4, length 1 from "abcdef"
        // leaves "adf".
        if (match.offset < 0 || static_cast<size_t>(match.offset) < from)
        {
            continue;
        }
        result.append(text, from, static_cast<size_t>(match.offset) - from);
        from = static_cast<size_t>(match.offset) + static_cast<size_t>(match.length);
    }
    if (from < text.size())
    {
        result.append(text, from);
    }
    return result;
}

std::string OLDictionaryBase::CensorMatches(const std::string& text, const std::vector<PcreUtils::MatchResult>& matches)
{
    std::string result;
    size_t from = 0;
    for (const PcreUtils::MatchResult& match : matches)
    {
        if (match.offset < 0 || static_cast<size_t>(match.offset) < from)
        {
            continue;
        }
        result.append(text, from, static_cast<size_t>(match.offset) - from);
        const std::string_view range = std::string_view(text).substr(match.offset, match.length);
        // Counts code points, not bytes: a two-byte letter between "x" and "y" gives "x*y".
        result.append(static_cast<size_t>(UnicodeUtils::StrLenInCodePoints(range)), '*');
        from = static_cast<size_t>(match.offset) + range.size();
    }
    if (from < text.size())
    {
        result.append(text, from);
    }
    return result;
}

void OLDictionaryBase::ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // An empty source, or a replacement that holds its source, would be found again for ever.
    if (from == to || from.empty() || to.find(from) != std::string::npos)
    {
        return;
    }
    // Searching from the start also catches what a replacement has just joined: removing "ab" from
    // "aabb" leaves "ab", which is then removed too.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from))
    {
        text.replace(at, from.size(), to);
    }
}

void OLDictionaryBase::CensorWord(std::string& word)
{
    if (!word.empty())
    {
        word.assign(static_cast<size_t>(UnicodeUtils::StrLenInCodePoints(word)), '*');
    }
}

bool OLDictionaryBase::Matches(const PcreUtils::Pattern& pattern, const std::string& text)
{
    // Drops the previous result, so a caller that still needs it must have copied it.
    matchList.clear();
    return PcreUtils::Match(pattern, text, matchList);
}
