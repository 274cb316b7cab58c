#include "Libs/network/Bundle.h"

#include "Libs/cstdzr/Streams/MemoryIStream.h"
#include "Libs/network/Messages/InputMessageHandler.h"
#include "Libs/network/Messages/ReplyMessageHandler.h"
#include "Libs/network/NetworkInterface.h"

#include <algorithm>

namespace Ostrel
{

Bundle::Bundle(uint8_t spareSize, Channel* pChannel)
    : pChannel_(pChannel)
    , filterSpare_(spareSize)
    , isOnExternalChannel_(pChannel && pChannel->isExternal())
{
    startPacket();
}

Bundle::Bundle(Packet* pFirst)
    : firstPacket_(pFirst)
    , currentPacket_(pFirst)
    , finalised_(true)
    , isSent_(true)
{
}

void Bundle::clear()
{
    replyOrders_.clear();
    reliableOrders_.clear();
    piggybacks_.clear();
    nextOrderIndex_ = 0;

    finalised_ = isSent_ = isReliable_ = isCritical_ = hasStrayData_ = false;
    ack_ = SEQ_NULL;
    numMessages_ = numReliableMessages_ = 0;
    messageStart_ = nullptr;

    firstPacket_ = nullptr;
    currentPacket_ = nullptr;
    startPacket();
}

void Bundle::startMessage(const InterfaceElement& ie, ReliableType reliable)
{
    newMessage(ie, reliable, false);
}

void Bundle::startReply(ReplyID replyID, ReliableType reliable)
{
    newMessage(InterfaceElement::REPLY, reliable, false);
    *this << replyID;
}

void Bundle::startRequest(const InterfaceElement& ie, ReplyMessageHandler* handler, void* arg, int timeout,
                          ReliableType reliable)
{
    ZR_ASSERT(handler);
    if (!newMessage(ie, reliable, true))
    {
        return;
    }

    char* const pReplyID = messageStart_ + ie.headerSize();
    storeUnaligned(pReplyID, REPLY_ID_NONE);
    currentPacket_->addRequest(static_cast<Packet::Offset>(rangeOffset_),
                               static_cast<Packet::Offset>(chunkOffset_ - sizeof(Packet::Offset)));
    if (handler)
    {
        replyOrders_.push_back({handler, arg, timeout, pReplyID});
    }
}

void* Bundle::startStructMessage(const InterfaceElement& ie, ReliableType reliable)
{
    startMessage(ie, reliable);
    return reserve(ie.lengthParam());
}

void Bundle::reliable(ReliableType reliable)
{
    if (messageStart_)
    {
        numReliableMessages_ += Ostrel::isReliable(reliable) - messageIsReliable_;
        messageIsReliable_ = Ostrel::isReliable(reliable);
    }
    isReliable_ |= isDriver(reliable);
}

bool Bundle::newMessage(const InterfaceElement& ie, ReliableType reliable, bool isRequest)
{
    ZR_ASSERT(ie.name() && *ie.name());
    endMessage();
    if (!ZR_VERIFY(!finalised_) || !ZR_VERIFY(piggybacks_.empty()))
    {
        return false;
    }
    if (ie.headerSize() < 1)
    {
        ZR_CRITICAL("Ostrel::Bundle::newMessage: tried to add a message with an unknown length format %d\n",
                    ie.lengthStyle());
        return false;
    }

    const int headerSize = ie.headerSize() + (isRequest ? InterfaceElement::REQUEST_FIELDS_SIZE : 0);
    messageStart_ = append(headerSize);
    if (!messageStart_)
    {
        return false;
    }
    storeUnaligned(messageStart_, ie.id());

    currentElement_ = ie;
    chunkOffset_ = currentPacket_->msgEndOffset();
    rangeOffset_ = chunkOffset_ - headerSize;
    messageLength_ = 0;
    messageIsRequest_ = isRequest;
    messageIsReliable_ = false;
    isCritical_ = reliable == RELIABLE_CRITICAL;
    ++numMessages_;
    this->reliable(reliable);
    return true;
}

void Bundle::endMessage()
{
    if (!messageStart_)
    {
        return;
    }

    // The length goes first: its escape appends bytes, which belong to the reliable range.
    const int length = messageLength_ + currentPacket_->msgEndOffset() - chunkOffset_;
    currentElement_.compressLength(messageStart_, length, *this, messageIsRequest_);
    addReliableOrder();
    messageStart_ = nullptr;
}

void Bundle::endChunk()
{
    if (messageStart_)
    {
        addReliableOrder();
        messageLength_ += currentPacket_->msgEndOffset() - chunkOffset_;
    }
    if (isOnExternalChannel_)
    {
        reliableOrders_.emplace_back();
    }
}

void Bundle::addReliableOrder()
{
    if (messageIsReliable_ && isOnExternalChannel_)
    {
        const auto length = static_cast<uint16_t>(currentPacket_->msgEndOffset() - rangeOffset_);
        reliableOrders_.emplace_back(currentPacket_->data() + rangeOffset_, length, messageIsRequest_);
    }
}

void Bundle::startPacket()
{
    Packet* const pPacket = new Packet;
    if (currentPacket_)
    {
        currentPacket_->chain(pPacket);
    }
    else
    {
        firstPacket_ = pPacket;
    }

    currentPacket_ = pPacket;
    pPacket->reserveFilterSpace(filterSpare_);
    pPacket->msgEndOffset(Packet::HEADER_SIZE);
    chunkOffset_ = rangeOffset_ = Packet::HEADER_SIZE;
}

char* Bundle::append(int nBytes)
{
    if (nBytes > currentPacket_->freeSpace() || nBytes < 0)
    {
        if (!ZR_VERIFY(nBytes >= 0 && nBytes <= currentPacket_->freeSpace() + currentPacket_->bodySize()))
        {
            return nullptr;
        }
        endChunk();
        startPacket();
    }

    char* const pBytes = currentPacket_->back();
    currentPacket_->grow(nBytes);
    return pBytes;
}

void* Bundle::discard(int nBytes)
{
    hasStrayData_ |= !messageStart_;
    discarded_.resize(std::max(nBytes, 1));
    return discarded_.data();
}

void* Bundle::reserve(int nBytes)
{
    char* const pBytes = messageStart_ ? append(nBytes) : nullptr;
    return pBytes ? pBytes : discard(nBytes);
}

void Bundle::addBlob(const void* pData, int size)
{
    const char* pNext = static_cast<const char*>(pData);
    while (size > 0)
    {
        // In a full packet, asking for one byte opens the next.
        const int pieceSize = std::clamp(currentPacket_->freeSpace(), 1, size);
        std::memcpy(reserve(pieceSize), pNext, pieceSize);
        pNext += pieceSize;
        size -= pieceSize;
    }
}

int Bundle::size() const
{
    int total = 0;
    for (const Packet* pPacket = firstPacket_.get(); pPacket; pPacket = pPacket->next())
    {
        total += pPacket->totalSize();
    }
    return total;
}

void Bundle::addAck(SeqNum seq)
{
    if (ZR_VERIFY(ack_ == SEQ_NULL))
    {
        ack_ = seq;
    }
}

SeqNum Bundle::getAck() const
{
    ZR_ASSERT(ack_ != SEQ_NULL);
    return ack_;
}

void Bundle::send(const Address& address, NetworkInterface& networkInterface, Channel* pChannel)
{
    networkInterface.send(address, *this, pChannel);
}

void Bundle::cancelRequests()
{
    for (const ReplyOrder& order : std::exchange(replyOrders_, {}))
    {
        order.handler->handleException(NubException(REASON_GENERAL_NETWORK), order.arg);
    }
}

void Bundle::finalise()
{
    if (std::exchange(finalised_, true))
    {
        return;
    }

    if (hasStrayData_)
    {
        ZR_CRITICAL("Bundle::finalise: data not part of message found at end of bundle!\n");
    }
    endMessage();

    // Riders without a driver are not resent.
    if (!isReliable_)
    {
        reliableOrders_.clear();
    }
}

void Bundle::writeFlags(Packet* pPacket) const
{
    if (isReliable_ || numReliableMessages_ > 0)
    {
        pPacket->enableFlags(Packet::FLAG_IS_RELIABLE);
    }
    if (pPacket->hasFlags(Packet::FLAG_HAS_REQUESTS))
    {
        pPacket->reserveFooter(sizeof(Packet::Offset));
    }
    if (isMultiPacket())
    {
        pPacket->enableFlags(Packet::FLAG_IS_FRAGMENT);
        pPacket->reserveFooter(2 * sizeof(SeqNum));
    }
}

ReliableOrders Bundle::reliableOrders(const Packet* pPacket)
{
    if (!isMultiPacket())
    {
        ZR_ASSERT(pPacket == currentPacket_);
        return reliableOrders_;
    }

    if (pPacket == firstPacket_.get())
    {
        nextOrderIndex_ = 0;
    }
    const ReliableOrders rest = ReliableOrders(reliableOrders_).subspan(nextOrderIndex_);
    const ReliableOrders orders(rest.begin(), std::ranges::find(rest, nullptr, &ReliableOrder::begin));
    nextOrderIndex_ = std::min(nextOrderIndex_ + orders.size() + 1, reliableOrders_.size());
    return orders;
}

bool Bundle::piggyback(SeqNum seq, ReliableOrders orders, Packet* pLostPacket)
{
    // Ending the message may still add bytes, or a packet.
    endMessage();

    const int size =
        BundlePiggyback::recordLength(*pLostPacket, orders) + static_cast<int>(sizeof(BundlePiggyback::Length));
    if (isSent_ || isMultiPacket() || size > currentPacket_->freeSpace() ||
        std::ranges::any_of(orders, &ReliableOrder::isRequest))
    {
        return false;
    }

    currentPacket_->enableFlags(Packet::FLAG_HAS_PIGGYBACKS | Packet::FLAG_IS_RELIABLE |
                                Packet::FLAG_HAS_SEQUENCE_NUMBER);
    currentPacket_->reserveFooter(size);
    piggybacks_.emplace_back(pLostPacket, seq, orders);
    return true;
}

Reason Bundle::dispatchMessages(InterfaceTable& table, const Address& source, Channel* pChannel,
                                NetworkInterface& networkInterface, ProcessSocketStatsHelper* pStatsHelper) const
{
    const auto fail = [pStatsHelper](Reason reason) {
        if (pStatsHelper)
        {
            pStatsHelper->onCorruptedBundle();
        }
        return reason;
    };

    bool shouldBreak = false;
    for (iterator message = begin(), last = end(); message != last && !shouldBreak; ++message)
    {
        InterfaceElementWithStats& slot = table[message.msgID()];
        if (!slot.pHandler())
        {
            return fail(REASON_NONEXISTENT_ENTRY);
        }

        InterfaceElement element = slot;
        element.updateLengthDetails(networkInterface);
        UnpackedMessageHeader header = message.unpack(element);
        const char* const pPayload = header.isCorrupted() ? nullptr : message.data();
        if (!pPayload)
        {
            return fail(REASON_CORRUPTED_PACKET);
        }

        header.pBreakLoop = &shouldBreak;
        header.pInterfaceElement = &slot;
        header.pChannel = pChannel;
        header.pInterface = &networkInterface;
        slot.onMessageReceived(header.length);
        if (pStatsHelper)
        {
            pStatsHelper->startMessageHandling(header.length);
        }

        MemoryIStream payload(pPayload, header.length);
        element.pHandler()->handleMessage(source, header, payload);
    }

    if (pStatsHelper)
    {
        pStatsHelper->onBundleFinished();
    }
    return REASON_SUCCESS;
}

} // namespace Ostrel
