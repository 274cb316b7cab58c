/*
 * A read stream over a block of memory, bounded by two pointers into it. Nothing is copied, so the
 * memory must outlive the stream and the pointers it hands out.
 */
#pragma once

#include "Libs/cstdzr/Streams/BinaryIStream.h"

#include <string_view>

/// Reads from memory that it does not own.
class MemoryIStream : public BinaryIStream
{
public:
    MemoryIStream(const void* pData, int length)
        : pCurr_(pData ? static_cast<const char*>(pData) : "")
        , pEnd_(pCurr_ + (pData && length > 0 ? length : 0))
    {
    }

    explicit MemoryIStream(std::string_view bytes)
        : MemoryIStream(bytes.data(), static_cast<int>(bytes.size()))
    {
    }

    const void* retrieve(int nBytes) override;
    int remainingLength() const override { return static_cast<int>(pEnd_ - pCurr_); }
    void finish() override { pCurr_ = pEnd_; }
    char peek() override;

    /// The next unread byte.
    const char* data() const { return pCurr_; }

private:
    const char* pCurr_;
    const char* pEnd_;
};
