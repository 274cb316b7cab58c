#pragma once

#include "Libs/cstdzr/Streams/WireFormat.h"

#include <string_view>
#include <vector>

/// Where messages and records are written. Values are little-endian.
class BinaryOStream
{
public:
    virtual ~BinaryOStream() = default;

    /// Appends `nBytes` bytes for the caller to fill. They are not aligned, and valid until the next write.
    virtual void* reserve(int nBytes) = 0;

    /// Bytes written, or -1 if the stream does not know.
    virtual int size() const { return -1; }

    virtual void addBlob(const void* pData, int size);

    /// One byte below 255, else four. The largest value is 2^24 - 1.
    void writePackedInt(int value);
    void appendString(const char* data, int length);

    template <PlainValue T>
    void insertRaw(const T& value)
    {
        storeUnaligned(reserve(sizeof(T)), value);
    }

    static int calculatePackedIntSize(int value) { return value < PACKED_INT_ESCAPE ? 1 : 4; }
    static int calculateStreamedSizeOfString(int length) { return calculatePackedIntSize(length) + length; }
};

template <PlainValue T>
BinaryOStream& operator<<(BinaryOStream& stream, const T& value)
{
    stream.insertRaw(value);
    return stream;
}

/// A packed length, then the bytes.
BinaryOStream& operator<<(BinaryOStream& stream, std::string_view text);

/// A 32-bit count, then the elements.
template <class T>
BinaryOStream& operator<<(BinaryOStream& stream, const std::vector<T>& elements)
{
    stream << static_cast<uint32_t>(elements.size());
    for (const T& element : elements)
    {
        stream << element;
    }
    return stream;
}
