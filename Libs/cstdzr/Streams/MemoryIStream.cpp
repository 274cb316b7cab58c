/*
 * Hands out pointers straight into the caller's memory and moves the read position past them.
 */
#include "Libs/cstdzr/Streams/MemoryIStream.h"

#include <utility>

const void* MemoryIStream::retrieve(int nBytes)
{
    if (nBytes < 0 || nBytes > pEnd_ - pCurr_)
    {
        // Being at the end makes later reads of one byte or more fail as well.
        pCurr_ = pEnd_;
        return overrun(nBytes);
    }
    return std::exchange(pCurr_, pCurr_ + nBytes);
}

char MemoryIStream::peek()
{
    if (pCurr_ == pEnd_)
    {
        error(true);
        return -1;
    }
    return *pCurr_;
}
