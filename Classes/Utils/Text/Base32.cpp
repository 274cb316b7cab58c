/*
 * Encodes bytes as Base32 text by feeding them through a bit buffer that gives up five bits per
 * letter.
 */
#include "Classes/Utils/Text/Base32.h"

using namespace Pelma;

namespace
{
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
constexpr int kBitsPerByte = 8;
constexpr int kBitsPerLetter = 5;
constexpr uint32 kLetterMask = 0x1F;
constexpr std::size_t kLettersPerBlock = 8;
} // namespace

String Base32::Encode(std::string_view bytes)
{
    String encoded;
    encoded.reserve(bytes.size() * kBitsPerByte / kBitsPerLetter + kLettersPerBlock);

    uint32 bits = 0;
    int pending = 0;
    for (const char byte : bytes)
    {
        // Older bits may fall off the top: at most four are still pending here, and the mask hides
        // the rest.
        bits = bits << kBitsPerByte | static_cast<uint8>(byte);
        for (pending += kBitsPerByte; pending >= kBitsPerLetter; pending -= kBitsPerLetter)
        {
            encoded += kAlphabet[bits >> (pending - kBitsPerLetter) & kLetterMask];
        }
    }
    if (pending > 0)
    {
        // The last bits are filled up with zeros on the right. The single byte "f" (01100110)
        // gives 01100 = M, then 110 becomes 11000 = Y, and padding makes it "MY======".
        encoded += kAlphabet[bits << (kBitsPerLetter - pending) & kLetterMask];
    }
    while (encoded.size() % kLettersPerBlock != 0)
    {
        encoded += '=';
    }
    return encoded;
}

void Base32::Encode(std::string_view bytes, String& encoded)
{
    encoded = Encode(bytes);
}
