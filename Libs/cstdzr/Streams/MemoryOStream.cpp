/*
 * Implements a buffer with separate write and read offsets. Writing grows the buffer as needed;
 * reading moves the read offset and leaves the bytes in place.
 */
#include "Libs/cstdzr/Streams/MemoryOStream.h"

#include "Libs/cstdzr/Debug.h"

#include <algorithm>
#include <utility>

MemoryOStream::MemoryOStream(int initialCapacity)
    : buffer_(std::max(initialCapacity, 1))
{
}

void* MemoryOStream::reserve(int nBytes)
{
    if (!ZR_VERIFY(nBytes >= 0))
    {
        nBytes = 0;
    }

    const size_t needed = static_cast<size_t>(writeOffset_) + nBytes;
    if (needed > buffer_.size())
    {
        // Whole multiples of the capacity, so it at least doubles.
        const size_t step = std::max<size_t>(buffer_.size(), 1);
        // With a capacity of 64, a need of 70 gives 128 and a need of 200 gives 256. Resizing may
        // move the buffer, so pointers from earlier calls become invalid.
        buffer_.resize(step * (needed / step + 1));
    }
    return data() + std::exchange(writeOffset_, static_cast<int>(needed));
}

const void* MemoryOStream::retrieve(int nBytes)
{
    if (!ZR_VERIFY_DEV(nBytes >= 0 && nBytes <= remainingLength()))
    {
        // Skips to the end first, so that further reads fail too.
        finish();
        return overrun(nBytes);
    }
    return data() + std::exchange(readOffset_, readOffset_ + nBytes);
}

char MemoryOStream::peek()
{
    if (!ZR_VERIFY_DEV(remainingLength() > 0))
    {
        error(true);
        return -1;
    }
    return buffer_[readOffset_];
}
