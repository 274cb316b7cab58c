/*
 * Packs bit fields into bytes; call flush after the last field, or its leftover bits never reach
 * the stream.
 */
#include "Libs/cstdzr/Streams/BitWriter.h"

#include "Libs/cstdzr/Streams/BinaryOStream.h"

#include <algorithm>

void BitWriter::add(int nBits, uint32_t value)
{
    while (nBits > 0)
    {
        const int taken = std::min(8 - bitsUsed_, nBits);
        // Highest remaining bits first: with 3 bits used, a 7-bit field puts its top 5 here and 2
        // in the next byte.
        const uint32_t bits = (value >> (nBits - taken)) & ((1u << taken) - 1);
        byte_ = static_cast<uint8_t>(byte_ | (bits << (8 - bitsUsed_ - taken)));
        bitsUsed_ += taken;
        nBits -= taken;
        if (bitsUsed_ == 8)
        {
            flush();
        }
    }
}

void BitWriter::flush()
{
    if (bitsUsed_ > 0)
    {
        stream_ << byte_;
        byte_ = 0;
        bitsUsed_ = 0;
    }
}
