#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view WHITE_SPACE = " \t\f\v\n\r";

/// Removes the given characters from both ends.
void trim(std::string& text, std::string_view characters = WHITE_SPACE);

/// Cuts the text at runs of delimiters and adds the trimmed, non-empty pieces to what the container already holds.
void split(std::string_view text, std::string_view delimiters, std::vector<std::string>& pieces);
void split(std::string_view text, std::string_view delimiters, std::set<std::string>& pieces);
void split(std::string_view text, std::string_view delimiters, std::vector<float>& numbers);
void split(std::string_view text, std::string_view delimiters, std::vector<int32_t>& numbers);
