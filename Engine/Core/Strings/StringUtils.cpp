/*
 * These helpers take views and return new strings, leaving their arguments as they were. Case
 * changes and narrow/wide conversions go through one template that maps each character to exactly
 * one, and both forms of replacing share another. Case-insensitive comparison lowers copies of
 * both sides, so each call builds two strings. No state is kept between calls.
 */
#include "Engine/Core/Strings/StringUtils.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace Pelma
{
namespace
{
constexpr char kCaseDistance = 'a' - 'A';

char LowerCase(char character)
{
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character + kCaseDistance) : character;
}

char UpperCase(char character)
{
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - kCaseDistance) : character;
}

template <class Result, class View, class Convert>
Result Converted(View text, Convert convert)
{
    // Sized first, since `transform` writes over existing characters and does not append.
    Result result(text.size(), 0);
    std::transform(text.begin(), text.end(), result.begin(), convert);
    return result;
}

template <class Result, class View>
Result Replaced(View text, View from, View to)
{
    Result result;
    // An empty `from` would match at 0 forever, so it leaves the text unchanged. The search goes
    // on behind each match and never looks into inserted text: "a" to "aa" turns "aba" into
    // "aabaa".
    for (std::size_t found = 0; !from.empty() && (found = text.find(from)) != View::npos;)
    {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}
} // namespace

WideString StringToWString(std::string_view text)
{
    // Going through `uint8` prevents sign extension where `char` is signed: byte 0xE9 becomes
    // U+00E9.
    return Converted<WideString>(text, [](char byte) { return static_cast<wchar_t>(static_cast<uint8>(byte)); });
}

String WStringToString(std::wstring_view text)
{
    return Converted<String>(text, [](wchar_t character) { return static_cast<char>(character); });
}

Vector<String> Split(std::string_view text, std::string_view delimiters, bool keepEmpty)
{
    Vector<String> parts;
    // `<=` lets a delimiter at the very end yield a last empty part. With `keepEmpty`, "a," gives
    // "a" from 0 to 1, then "" at start 2; an empty text gives one empty part.
    for (std::size_t start = 0; start <= text.size();)
    {
        const std::size_t end = std::min(text.find_first_of(delimiters, start), text.size());
        if (keepEmpty || end > start)
        {
            parts.emplace_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return parts;
}

String Join(const Vector<String>& parts, std::string_view separator)
{
    String result;
    for (std::size_t i = 0; i < parts.size(); ++i)
    {
        result.append(i == 0 ? "" : separator).append(parts[i]);
    }
    return result;
}

String Trim(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Once a first non-blank is found, a last one must exist too. For "  ab " they are 2 and 3, so
    // the length is 2.
    return first == String::npos ? String() : String(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

String ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    return Replaced<String>(text, from, to);
}

WideString ReplaceAll(std::wstring_view text, std::wstring_view from, std::wstring_view to)
{
    return Replaced<WideString>(text, from, to);
}

String ToLower(std::string_view text)
{
    return Converted<String>(text, LowerCase);
}

String ToUpper(std::string_view text)
{
    return Converted<String>(text, UpperCase);
}

int32 CompareCaseInsensitive(std::string_view left, std::string_view right)
{
    // Lowering also settles the order of the characters between "Z" and "a": "_" (0x5F) sorts
    // before the letters.
    return ToLower(left).compare(ToLower(right));
}

bool StartsWithCaseInsensitive(std::string_view text, std::string_view prefix)
{
    // `substr` stops at the end of a short text, which then simply compares unequal.
    return CompareCaseInsensitive(text.substr(0, prefix.size()), prefix) == 0;
}

bool IsWhitespace(wchar_t character)
{
    constexpr std::wstring_view kSingles = L" \x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
    return (character >= L'\t' && character <= L'\r') || (character >= 0x2000 && character <= 0x200A) ||
           kSingles.find(character) != std::wstring_view::npos;
}

bool IsDigit(wchar_t character)
{
    return character >= L'0' && character <= L'9';
}

int32 LeadingInt(const String& text)
{
    // Leading white space and a sign are accepted: " -12px" gives -12.
    return static_cast<int32>(std::strtol(text.c_str(), nullptr, 10));
}

float LeadingFloat(const String& text)
{
    return static_cast<float>(std::strtod(text.c_str(), nullptr));
}

String ToHex(std::string_view bytes)
{
    constexpr std::string_view kDigits = "0123456789abcdef";
    String digits;
    // As `uint8` the byte cannot be negative, so both halves are valid indexes: 0xAF gives "a" and
    // "f".
    for (const uint8 byte : bytes)
    {
        digits += kDigits[byte >> 4];
        digits += kDigits[byte & 0x0F];
    }
    return digits;
}

std::optional<String> FromHex(std::string_view digits)
{
    String bytes;
    for (; digits.size() >= 2; digits.remove_prefix(2))
    {
        uint8 byte = 0;
        // A pointer short of two characters means that one was no hex digit, as in "4G". Both
        // letter cases are accepted.
        if (std::from_chars(digits.data(), digits.data() + 2, byte, 16).ptr != digits.data() + 2)
        {
            return std::nullopt;
        }
        bytes += static_cast<char>(byte);
    }
    // One digit left over means an odd length, which fails. Empty input succeeds with an empty
    // string.
    return digits.empty() ? std::optional(bytes) : std::nullopt;
}
} // namespace Pelma
