#include "Classes/Common/Items/Xml/TextSplitting.h"

#include "Engine/Core/Strings/StringUtils.h"

#include <cstdlib>

void trim(std::string& text, std::string_view characters)
{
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
        numbers.push_back(LeadingFloat(piece));
    }
}

void split(std::string_view text, std::string_view delimiters, std::vector<int32_t>& numbers)
{
    for (const std::string& piece : Pieces(text, delimiters))
    {
        numbers.push_back(LeadingInt(piece));
    }
}

int32_t LeadingInt(const std::string& text)
{
    return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

float LeadingFloat(const std::string& text)
{
    return static_cast<float>(std::strtod(text.c_str(), nullptr));
}
