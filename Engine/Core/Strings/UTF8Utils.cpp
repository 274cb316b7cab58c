/*
 * Converts between UTF-8 and wide strings that hold one whole code point per character. Decoding
 * and validation take sequences off the front of a view with the same routine, so they agree on
 * what is malformed: the decoder puts in a replacement and goes on, the validator stops.
 */
#include "Engine/Core/Strings/UTF8Utils.h"

#include <bit>
#include <optional>

namespace Pelma::UTF8Utils
{
namespace
{
constexpr uint32 kReplacement = 0xFFFD;
/// By the length of the sequence: the lowest code point that needs it, and the marks of its first byte.
constexpr uint32 kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
constexpr uint8 kLeadOfLength[] = {0, 0, 0xC0, 0xE0, 0xF0};

bool IsScalarValue(uint32 code)
{
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

/// Takes one sequence, or at least one byte, off the front.
std::optional<uint32> TakeCodePoint(std::string_view& bytes)
{
    const auto lead = static_cast<uint8>(bytes.front());
    bytes.remove_prefix(1);
    // The leading one bits give the length: 0 for ASCII, 2 to 4 for a longer sequence. A stray
    // continuation byte has 1 and is refused.
    const int length = std::countl_one(lead);
    if (length == 0)
    {
        return lead;
    }
    if (length < 2 || length > 4)
    {
        return std::nullopt;
    }

    // For length 3 the mask is 0x0F. The bytes E2 82 AC then build up 0x2, 0x82 and 0x20AC.
    uint32 code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i)
    {
        if (bytes.empty() || (bytes.front() & 0xC0) != 0x80)
        {
            // The unfitting byte stays in the view, as it may begin the next sequence: C3 41
            // decodes to U+FFFD and "A".
            return std::nullopt;
        }
        code = (code << 6) | (bytes.front() & 0x3F);
        bytes.remove_prefix(1);
    }
    // Refuses overlong forms, such as C0 80 for 0, and surrogates.
    return code >= kLowestOfLength[length] && IsScalarValue(code) ? std::optional(code) : std::nullopt;
}
} // namespace

String EncodeToUTF8(std::wstring_view text)
{
    String bytes;
    bytes.reserve(text.size());
    for (const wchar_t character : text)
    {
        const uint32 code = IsScalarValue(character) ? character : kReplacement;
        int length = 4;
        // Ends at length 1 at the latest, whose lowest code point is 0.
        while (code < kLowestOfLength[length])
        {
            --length;
        }
        // U+00E9 has length 2: 0xC0 | 3 gives C3, and the loop adds A9.
        bytes += static_cast<char>(kLeadOfLength[length] | (code >> (6 * (length - 1))));
        for (int rest = length - 2; rest >= 0; --rest)
        {
            bytes += static_cast<char>(0x80 | ((code >> (6 * rest)) & 0x3F));
        }
    }
    return bytes;
}

WideString EncodeToWideString(std::string_view bytes)
{
    WideString text;
    text.reserve(bytes.size());
    while (!bytes.empty())
    {
        text += static_cast<wchar_t>(TakeCodePoint(bytes).value_or(kReplacement));
    }
    return text;
}

WideString EncodeToWideString(const void* bytes, std::size_t length)
{
    return EncodeToWideString(std::string_view(static_cast<const char*>(bytes), length));
}

bool IsValid(std::string_view bytes)
{
    while (!bytes.empty())
    {
        if (!TakeCodePoint(bytes))
        {
            return false;
        }
    }
    return true;
}
} // namespace Pelma::UTF8Utils
