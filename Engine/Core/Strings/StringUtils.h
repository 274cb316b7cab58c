#pragma once

#include "Engine/Core/Base/BaseTypes.h"

#include <optional>

namespace Pelma
{
/// Each byte becomes one character. For UTF-8 use `UTF8Utils`.
WideString StringToWString(std::string_view text);
/// Keeps the low 8 bits of each character.
String WStringToString(std::wstring_view text);

/// Cuts at each of the `delimiters` characters.
Vector<String> Split(std::string_view text, std::string_view delimiters, bool keepEmpty = false);
String Join(const Vector<String>& parts, std::string_view separator);
/// Without the ASCII white space at both ends.
String Trim(std::string_view text);
String ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
WideString ReplaceAll(std::wstring_view text, std::wstring_view from, std::wstring_view to);

/// These four know ASCII letters only.
String ToLower(std::string_view text);
String ToUpper(std::string_view text);
int32 CompareCaseInsensitive(std::string_view left, std::string_view right);
bool StartsWithCaseInsensitive(std::string_view text, std::string_view prefix);

/// Orders a map without regard to letter case.
struct StringNoCaseCompare
{
    bool operator()(std::string_view left, std::string_view right) const
    {
        return CompareCaseInsensitive(left, right) < 0;
    }
};

/// Unicode white space, the no-break kinds included.
bool IsWhitespace(wchar_t character);
/// "0" to "9" only.
bool IsDigit(wchar_t character);

/// The decimal number with which the text begins, else 0.
int32 LeadingInt(const String& text);
float LeadingFloat(const String& text);

/// Two lower-case digits a byte.
String ToHex(std::string_view bytes);
std::optional<String> FromHex(std::string_view digits);
} // namespace Pelma
