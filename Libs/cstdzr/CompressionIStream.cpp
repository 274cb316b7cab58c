/*
 * Takes the one-byte compression type off the front of the stream, so that later reads begin at
 * the data behind it.
 */
#include "Libs/cstdzr/CompressionIStream.h"

#include "Libs/cstdzr/BinaryIStream.h"
#include "Libs/cstdzr/Debug.h"

CompressionIStream::CompressionIStream(BinaryIStream& stream)
    : pStream_(&stream)
{
    uint8_t type = COMPRESSION_NONE;
    stream >> type;
    if (type != COMPRESSION_NONE)
    {
        ZR_CRITICAL("CompressionIStream::CompressionIStream: Invalid compression type: %d\n", type);
    }
}
