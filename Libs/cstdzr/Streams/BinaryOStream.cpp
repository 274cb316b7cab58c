/*
 * Writes blobs, packed counts and length-prefixed strings into space obtained from the virtual
 * reserve.
 */
#include "Libs/cstdzr/Streams/BinaryOStream.h"

#include "Libs/cstdzr/Debug.h"

void BinaryOStream::addBlob(const void* pData, int size)
{
    // An empty view may have a null pointer, which memcpy must not be given even for no bytes.
    if (size > 0)
    {
        std::memcpy(reserve(size), pData, size);
    }
}

void BinaryOStream::writePackedInt(int value)
{
    if (value >= 0 && value < PACKED_INT_ESCAPE)
    {
        insertRaw(static_cast<uint8_t>(value));
        return;
    }

    // clang-format off
    ZR_ASSERT(value < (1<<24));
    // clang-format on
    insertRaw<uint8_t>(PACKED_INT_ESCAPE);
    // 300 is sent as 255, 44, 1, 0. 255 itself needs this form too, as its single byte is the
    // escape.
    NQ_PACK3(reserve(3), value);
}

void BinaryOStream::appendString(const char* data, int length)
{
    writePackedInt(length);
    addBlob(data, length);
}

BinaryOStream& operator<<(BinaryOStream& stream, std::string_view text)
{
    stream.appendString(text.data(), static_cast<int>(text.size()));
    return stream;
}
