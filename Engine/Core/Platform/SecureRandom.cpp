#include "Engine/Core/Platform/SecureRandom.h"

#include "Engine/Core/Strings/StringUtils.h"

#include <cstdlib>

namespace Pelma::SecureRandom
{
void Fill(void* destination, std::size_t size)
{
    arc4random_buf(destination, size); // reads the kernel's source, and aborts rather than give weak bytes
}

String Bytes(std::size_t count)
{
    String bytes(count, '\0');
    Fill(bytes.data(), count);
    return bytes;
}

uint32 Below(uint32 count)
{
    return count == 0 ? 0 : arc4random_uniform(count);
}

String GenerateUUID()
{
    String bytes = Bytes(16);
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80); // the standard variant

    String text = ToHex(bytes);
    for (const std::size_t dash : {8, 13, 18, 23})
    {
        text.insert(dash, 1, '-');
    }
    return text;
}
} // namespace Pelma::SecureRandom
