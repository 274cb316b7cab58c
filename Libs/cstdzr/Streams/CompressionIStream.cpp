/*
 * Consumes the type byte and keeps a pointer to the stream, which must therefore outlive this
 * object. Another type is logged.
 */
#include "Libs/cstdzr/Streams/CompressionIStream.h"

#include "Libs/cstdzr/Debug.h"
#include "Libs/cstdzr/Streams/BinaryIStream.h"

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
