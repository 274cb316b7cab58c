#pragma once

#include <cstdint>

class BinaryOStream;

/// Writes bit fields to a stream, most significant bit first, as `BitReader` reads them. A byte goes to the stream once
/// it is full; `flush` writes a last, partly filled one, its unused bits zero.
class BitWriter
{
public:
    explicit BitWriter(BinaryOStream& stream)
        : stream_(stream)
    {
    }

    /// The low `nBits` bits of `value`.
    void add(int nBits, uint32_t value);
    void flush();

private:
    BinaryOStream& stream_;
    int bitsUsed_ = 0;
    uint8_t byte_ = 0;
};
