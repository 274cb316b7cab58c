/*
 * Decodes the text forms of reals, byte strings and unicode strings. The string parsers consume a
 * view from its front: the take functions return what they read and shorten the caller's view by
 * it, so the order of calls decides what is read next. Malformed input ends in fail(), which
 * throws.
 */
#include "Libs/pickle/TextLiterals.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace OC
{
namespace
{

constexpr uint32_t kLastCodePoint = 0x10FFFF;

[[noreturn]] void fail()
{
    throw std::runtime_error("bad pickle: malformed literal");
}

char takeCharacter(std::string_view& text)
{
    if (text.empty())
    {
        fail();
    }
    const char character = text.front();
    text.remove_prefix(1);
    return character;
}

// Exactly that many digits must be there. A conversion that stops early, as for "4g" in base 16,
// fails.
uint32_t takeNumber(std::string_view& text, size_t digits, int base)
{
    uint32_t value = 0;
    if (digits > text.size() ||
        std::from_chars(text.data(), text.data() + digits, value, base).ptr != text.data() + digits)
    {
        fail();
    }
    text.remove_prefix(digits);
    return value;
}

/// Reads what follows a backslash.
std::string takeEscape(std::string_view& text)
{
    constexpr std::string_view kLetters = "\\'\"abfnrtv";
    constexpr std::string_view kMeanings = "\\'\"\a\b\f\n\r\t\v";

    // At most three digits belong to an octal escape: of "1014" the first three give 'A' and the 4
    // stays as plain text.
    const size_t octalDigits = std::min({text.find_first_not_of("01234567"), text.size(), size_t{3}});
    if (octalDigits != 0)
    {
        return {static_cast<char>(takeNumber(text, octalDigits, 8))};
    }

    const char letter = takeCharacter(text);
    if (letter == 'x')
    {
        return {static_cast<char>(takeNumber(text, 2, 16))};
    }
    const size_t known = kLetters.find(letter);
    // The two lists pair up by position. An unknown escape keeps its backslash, as in Python.
    return known != std::string_view::npos ? std::string{kMeanings[known]} : std::string{'\\', letter};
}

void appendUtf8(std::string& text, uint32_t codePoint)
{
    constexpr uint8_t kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    if (codePoint > kLastCodePoint)
    {
        fail();
    }
    // Counts the bytes after the lead byte. 0x20AC has two, and comes out as E2 82 AC.
    int following = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= 0x10000);
    text += static_cast<char>(kLeadBits[following] | codePoint >> (6 * following));
    while (following-- > 0)
    {
        text += static_cast<char>(0x80 | (codePoint >> (6 * following) & 0x3F));
    }
}

} // namespace

double parseRealLiteral(std::string_view line)
{
    double value = 0;
    const char* end = line.data() + line.size();
    if (line.empty() || std::from_chars(line.data(), end, value).ptr != end)
    {
        fail();
    }
    return value;
}

std::string parseStringLiteral(std::string_view line)
{
    const char quote = takeCharacter(line);
    // The opening quote is gone by now, so a line of one lone quote fails here too.
    if ((quote != '\'' && quote != '"') || !line.ends_with(quote))
    {
        fail();
    }
    line.remove_suffix(1);

    std::string bytes;
    while (!line.empty())
    {
        const char character = takeCharacter(line);
        bytes += character == '\\' ? takeEscape(line) : std::string{character};
    }
    return bytes;
}

std::string parseUnicodeLiteral(std::string_view line)
{
    std::string text;
    while (!line.empty())
    {
        // The cast keeps bytes from 0x80 up positive, so 0xE9 becomes code point 0xE9 and is
        // written as C3 A9.
        uint32_t codePoint = static_cast<uint8_t>(takeCharacter(line));
        if (codePoint == '\\' && (line.starts_with('u') || line.starts_with('U')))
        {
            const size_t digits = takeCharacter(line) == 'u' ? 4 : 8;
            codePoint = takeNumber(line, digits, 16);
        }
        appendUtf8(text, codePoint);
    }
    return text;
}

} // namespace OC
