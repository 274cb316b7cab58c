#pragma once

#include <string>
#include <string_view>

// The text forms of pickle protocol 0. Each throws std::runtime_error for a malformed line.
namespace OC
{

double parseRealLiteral(std::string_view line);

/// A quoted Python 2 string with backslash escapes.
std::string parseStringLiteral(std::string_view line);

/// Python's raw-unicode-escape (Latin-1 with \uXXXX and \UXXXXXXXX), as UTF-8.
std::string parseUnicodeLiteral(std::string_view line);

} // namespace OC
