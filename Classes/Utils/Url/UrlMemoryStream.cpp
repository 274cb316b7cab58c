/*
 * Writes and reads at one shared position, which does not pass the capacity; to read back what was
 * written, seek to 0 first.
 */
#include "Classes/Utils/Url/UrlMemoryStream.h"

#include <algorithm>

using namespace Pelma;

UrlMemoryStream::UrlMemoryStream(uint32 capacity)
    : buffer(capacity)
{
}

void UrlMemoryStream::AddBytes(const void* bytes, uint32 count)
{
    // Six bytes in and five to add: a capacity of 8 becomes 11, one of 20 stays.
    buffer.resize(std::max(buffer.size(), std::size_t{position} + count));
    std::copy_n(static_cast<const uint8*>(bytes), count, buffer.begin() + position);
    position += count;
}

void UrlMemoryStream::Seek(uint32 newPosition)
{
    position = std::min(newPosition, GetCapacity());
}

uint32 UrlMemoryStream::Read(void* destination, uint32 count)
{
    const uint32 copied = std::min(count, GetCapacity() - position);
    std::copy_n(buffer.begin() + position, copied, static_cast<uint8*>(destination));
    position += copied;
    return copied;
}
