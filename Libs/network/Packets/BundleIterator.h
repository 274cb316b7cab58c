#pragma once

#include "Libs/network/Messages/InterfaceElement.h"
#include "Libs/network/Packets/Packet.h"

#include <vector>

namespace Ostrel
{

/// Walks the messages of a received chain. For each: msgID(), unpack() once, data(), then ++.
class BundleIterator
{
public:
    /// Null gives the end.
    explicit BundleIterator(Packet* pFirst);

    MessageID msgID() const { return static_cast<MessageID>(cursor_->data()[offset_]); }

    /// Reads the header, which comes back marked as corrupted if it does not fit.
    UnpackedMessageHeader unpack(const InterfaceElement& ie);

    /// The payload in one piece, valid until the iterator moves; null if the chain ends first.
    const char* data();

    void operator++();

    bool operator==(const BundleIterator& other) const
    {
        return cursor_ == other.cursor_ && (!cursor_ || offset_ == other.offset_);
    }

private:
    void enterPacket(Packet* pPacket);
    void seek(int64_t offset);

    Packet* cursor_ = nullptr;
    int offset_ = Packet::HEADER_SIZE; ///< Of the current message's header.
    int dataOffset_ = 0;
    int dataLength_ = 0; ///< With the four extra bytes of an escaped length.
    Packet::Offset nextRequestOffset_ = 0;
    std::vector<char> dataBuffer_; ///< For payloads that span packets.
};

} // namespace Ostrel
