/*
 * Trims text and cuts it into strings or numbers. The overload for a vector of strings does the
 * cutting; the others convert the pieces that it yields.
 */
#include "Classes/Common/Items/Xml/TextSplitting.h"

#include "Engine/Core/Strings/StringUtils.h"

void trim(std::string& text, std::string_view characters)
{
    // If the text has nothing but these characters, npos + 1 wraps to 0 and everything is erased.
    text.erase(text.find_last_not_of(characters) + 1);
    text.erase(0, text.find_first_not_of(characters));
}

void split(std::string_view text, std::string_view delimiters, std::vector<std::string>& pieces)
{
    for (std::string& piece : Pelma::Split(text, delimiters))
    {
        trim(piece);
        if (!piece.empty())
        {
            pieces.push_back(std::move(piece));
        }
    }
}

namespace
{
// A fresh list is needed because split appends to the one it is given.
std::vector<std::string> Pieces(std::string_view text, std::string_view delimiters)
{
    std::vector<std::string> pieces;
    split(text, delimiters, pieces);
    return pieces;
}
} // namespace

void split(std::string_view text, std::string_view delimiters, std::set<std::string>& pieces)
{
    for (std::string& piece : Pieces(text, delimiters))
    {
        pieces.insert(std::move(piece));
    }
}

void split(std::string_view text, std::string_view delimiters, std::vector<float>& numbers)
{
    for (const std::string& piece : Pieces(text, delimiters))
    {
        // A malformed piece becomes 0 and is not dropped, so there are as many numbers as pieces,
        // which ParseFloats relies on when it checks the count.
        numbers.push_back(Pelma::LeadingFloat(piece));
    }
}

void split(std::string_view text, std::string_view delimiters, std::vector<int32_t>& numbers)
{
    for (const std::string& piece : Pieces(text, delimiters))
    {
        numbers.push_back(Pelma::LeadingInt(piece));
    }
}
