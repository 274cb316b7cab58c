#pragma once

#include <cstdint>

class BinaryIStream;

/// Reads bit fields from a stream, most significant bit first. Takes a byte only when it needs one.
class BitReader
{
public:
    explicit BitReader(BinaryIStream& stream)
        : stream_(stream)
    {
    }

    int get(int nBits);

    /// Bits needed for the values 0 to `numValues` - 1.
    static int bitsRequired(unsigned numValues);

private:
    BinaryIStream& stream_;
    int bitsLeft_ = 0;
    uint8_t byte_ = 0; ///< The next bit to read is the top one.
};
