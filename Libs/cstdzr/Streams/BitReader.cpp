/*
 * Collects bit fields from successive stream bytes, keeping the unread bits of the current byte
 * between calls.
 */
#include "Libs/cstdzr/Streams/BitReader.h"

#include "Libs/cstdzr/Streams/BinaryIStream.h"

#include <algorithm>
#include <bit>

int BitReader::get(int nBits)
{
    uint32_t result = 0;
    while (nBits > 0)
    {
        if (bitsLeft_ == 0)
        {
            stream_ >> byte_;
            bitsLeft_ = 8;
        }

        const int taken = std::min(bitsLeft_, nBits);
        // With 10110100 in byte_, taking 3 bits yields 101, and 10100 moves up to the top.
        result = (result << taken) | (byte_ >> (8 - taken));
        byte_ = static_cast<uint8_t>(byte_ << taken);
        bitsLeft_ -= taken;
        nBits -= taken;
    }
    return static_cast<int>(result);
}

int BitReader::bitsRequired(unsigned numValues)
{
    // 5 values need bit_width(4) = 3 bits. For 0 values the subtraction would wrap.
    return numValues <= 1 ? 0 : static_cast<int>(std::bit_width(numValues - 1));
}
