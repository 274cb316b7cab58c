/*
 * Steps through the messages of a packet chain, where a payload may run on into later packets but
 * a header may not. unpack() works out where the payload lies and how long it is; data() and the
 * increment both rely on that, so it has to come before them. Each packet has its own linked list
 * of requests, which is followed alongside the messages.
 */
#include "Libs/network/Packets/BundleIterator.h"

#include "Libs/network/Packets/BundleDataPos.h"

namespace Ostrel
{

BundleIterator::BundleIterator(Packet* pFirst)
{
    enterPacket(pFirst);
    seek(Packet::HEADER_SIZE);
}

UnpackedMessageHeader BundleIterator::unpack(const InterfaceElement& ie)
{
    UnpackedMessageHeader header;
    header.msgID = msgID();
    header.flags = UnpackedMessageHeader::FLAG_IS_CORRUPTED;

    // A request is recognised only by its offset being the next link. A link is replaced below
    // once it is used, which is why a message may be unpacked only once.
    const bool isRequest = offset_ == nextRequestOffset_;
    const int headerSize = ie.headerSize();
    const int requestSize = isRequest ? InterfaceElement::REQUEST_FIELDS_SIZE : 0;
    // The header and the request fields must lie wholly within this packet, or the loads below
    // would read past the message end.
    if (headerSize < 1 || headerSize > cursor_->msgEndOffset() - offset_ - requestSize)
    {
        return header;
    }

    char* const pHeader = cursor_->data() + offset_;
    bool wasEscaped = false;
    header.length = ie.expandLength(pHeader, cursor_, isRequest, &wasEscaped);
    if (header.length < 0)
    {
        return header;
    }

    dataOffset_ = offset_ + headerSize + requestSize;
    dataLength_ = header.length + (wasEscaped ? InterfaceElement::ESCAPED_LENGTH_SIZE : 0);
    // This only rules out a payload with nowhere to continue. Whether the rest of the chain is
    // long enough is found out in data().
    if (dataLength_ > cursor_->msgEndOffset() - dataOffset_ && !cursor_->next())
    {
        return header;
    }

    header.flags = 0;
    if (isRequest)
    {
        header.flags = UnpackedMessageHeader::FLAG_IS_REQUEST;
        header.replyID = loadUnaligned<ReplyID>(pHeader + headerSize);
        nextRequestOffset_ = loadUnaligned<Packet::Offset>(pHeader + headerSize + sizeof(ReplyID));
    }
    return header;
}

const char* BundleIterator::data()
{
    const int bytesHere = cursor_->msgEndOffset() - dataOffset_;
    if (dataLength_ <= bytesHere)
    {
        return cursor_->data() + dataOffset_;
    }

    // The header may be the last thing in its packet. If the whole payload then lies in the next
    // one, it needs no copy.
    if (Packet* const pNext = cursor_->next(); bytesHere == 0 && pNext && dataLength_ <= pNext->bodySize())
    {
        return pNext->body();
    }

    // The length is the peer's word: see that the bytes exist before making room for them.
    const BundleDataPos position(cursor_, cursor_->data() + dataOffset_);
    if (!position.has(dataLength_))
    {
        return nullptr;
    }
    dataBuffer_.resize(dataLength_);
    return position.read(dataBuffer_.data(), dataLength_) ? dataBuffer_.data() : nullptr;
}

void BundleIterator::operator++()
{
    // Added in 64 bits, since the length comes from the peer and the sum could overflow an int.
    seek(int64_t{dataOffset_} + dataLength_);
}

void BundleIterator::enterPacket(Packet* pPacket)
{
    cursor_ = pPacket;
    // Zero means no request. It matches no message, as these start at HEADER_SIZE or later.
    nextRequestOffset_ = pPacket ? pPacket->firstRequestOffset() : 0;
}

void BundleIterator::seek(int64_t offset)
{
    // Turns an offset past this packet's end into one in the next. With a message end of 100,
    // offset 130 becomes 130 - 98 = 32, which is 30 bytes into the next body. Packets with empty
    // bodies are passed over in the same way.
    while (cursor_ && offset >= cursor_->msgEndOffset())
    {
        offset -= cursor_->bodySize();
        enterPacket(cursor_->next());
    }
    offset_ = cursor_ ? static_cast<int>(offset) : 0;
}

} // namespace Ostrel
