/*
 * Decodes packed counts, flags and strings on top of the virtual retrieve, and supplies the result
 * of reads that run past the end.
 */
#include "Libs/cstdzr/Streams/BinaryIStream.h"

const char BinaryIStream::errBuf[ERROR_BUFFER_SIZE] = {};

int BinaryIStream::readPackedInt()
{
    uint8_t first = 0;
    extractRaw(first);
    // The bytes 255, 44, 1, 0 give 44 + 256 = 300. After an overrun the zeros read as a count of
    // 0.
    return first < PACKED_INT_ESCAPE ? first : static_cast<int>(NQ_UNPACK3(retrieve(3)));
}

std::string_view BinaryIStream::retrieveRest()
{
    const int length = remainingLength();
    return {static_cast<const char*>(retrieve(length)), static_cast<size_t>(length)};
}

const void* BinaryIStream::overrun(int nBytes)
{
    error_ = true;
    return nBytes >= 0 && nBytes <= ERROR_BUFFER_SIZE ? errBuf : nullptr;
}

BinaryIStream& operator>>(BinaryIStream& stream, bool& value)
{
    uint8_t byte = 0;
    stream >> byte;
    value = byte != 0;
    return stream;
}

BinaryIStream& operator>>(BinaryIStream& stream, std::string& text)
{
    const int length = stream.readPackedInt();
    // A null result leaves the text as it was. A shorter overrun fills it with zeros, so error()
    // must be checked.
    if (const void* bytes = stream.retrieve(length))
    {
        text.assign(static_cast<const char*>(bytes), length);
    }
    return stream;
}
