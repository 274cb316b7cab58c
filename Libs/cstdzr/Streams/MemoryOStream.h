/*
 * A single buffer that is written through one base class and read through the other. Each side has
 * its own offset, so reads and writes can be mixed, and reading never removes bytes from the view.
 */
#pragma once

#include "Libs/cstdzr/Streams/BinaryIStream.h"
#include "Libs/cstdzr/Streams/BinaryOStream.h"

#include <string_view>
#include <vector>

/// A growing buffer from which what was written can be read back.
class MemoryOStream : public BinaryOStream, public BinaryIStream
{
public:
    explicit MemoryOStream(int initialCapacity = 64);

    void* reserve(int nBytes) override;
    int size() const override { return writeOffset_; }

    const void* retrieve(int nBytes) override;
    int remainingLength() const override { return writeOffset_ - readOffset_; }
    void finish() override { readOffset_ = writeOffset_; }
    char peek() override;

    char* data() { return buffer_.data(); }
    const char* data() const { return buffer_.data(); }
    int capacity() const { return static_cast<int>(buffer_.size()); }

    /// Everything written, read or not.
    std::string_view view() const { return {data(), static_cast<size_t>(writeOffset_)}; }

private:
    std::vector<char> buffer_;
    int writeOffset_ = 0;
    // Never beyond writeOffset_, since retrieve checks remainingLength. The bytes between the two
    // are the unread ones.
    int readOffset_ = 0;
};
