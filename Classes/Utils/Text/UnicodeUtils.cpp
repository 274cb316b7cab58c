/*
 * Decodes UTF-8 one sequence at a time and counts code points by hopping along the lengths that
 * CodePointAt returns. Conversions to and from wide strings go to the engine.
 */
#include "Classes/Utils/Text/UnicodeUtils.h"

#include "Engine/Core/Strings/UTF8Utils.h"

#include <bit>

using namespace Pelma;

namespace
{
constexpr uint8 kFirstNonAscii = 0x80;
constexpr int32 kLongestSequence = 4;
constexpr int32 kBitsPerContinuation = 6;
constexpr uint8 kContinuationMask = 0x3F;
} // namespace

int32 UnicodeUtils::StrLenInCodePoints(std::string_view text)
{
    int32 count = 0;
    // The length is at least 1, so the loop ends on malformed text too; a sequence that is cut
    // short counts as one.
    for (int32 offset = 0; offset < std::ssize(text); offset += CodePointAt(text, offset).first)
    {
        ++count;
    }
    return count;
}

std::pair<int32, int32> UnicodeUtils::CodePointAt(std::string_view text, int32 offset)
{
    // Reads past the end give 0, so truncated text needs no separate check.
    const auto byteAt = [text](std::size_t index) { return static_cast<uint8>(index < text.size() ? text[index] : 0); };

    const uint8 first = byteAt(offset);
    if (first < kFirstNonAscii)
    {
        return {1, first};
    }
    // The leading ones give the length: 0xE2 is 11100010, so 3. A single one marks a continuation
    // byte.
    const int32 length = std::countl_one(first);
    if (length == 1 || length > kLongestSequence)
    {
        return {1, 0};
    }

    int32 codePoint = first & (0x7F >> length);
    for (int32 i = 1; i < length; ++i)
    {
        const uint8 next = byteAt(offset + i);
        // Each continuation byte adds six bits. E2 82 AC starts with 2, then gives 2 * 64 + 2 =
        // 130 and 130 * 64 + 44 = 8364, the euro sign. An ASCII byte in its place adds zeros.
        codePoint = codePoint << kBitsPerContinuation | (next < kFirstNonAscii ? 0 : next & kContinuationMask);
    }
    return {length, codePoint};
}

String UnicodeUtils::UTF8FromWideString(std::wstring_view text)
{
    return UTF8Utils::EncodeToUTF8(text);
}

WideString UnicodeUtils::WideStringFromUTF8(std::string_view text)
{
    return UTF8Utils::EncodeToWideString(text);
}
