#pragma once

class BinaryIStream;

/// Opens a stream that starts with a compression type. Only uncompressed data are supported.
class CompressionIStream
{
public:
    static constexpr int COMPRESSION_NONE = 0;

    explicit CompressionIStream(BinaryIStream& stream);

    operator BinaryIStream&() { return *pStream_; }

private:
    BinaryIStream* pStream_;
};
