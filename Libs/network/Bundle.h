#pragma once

#include "Libs/cstdzr/Streams/BinaryOStream.h"
#include "Libs/network/Address.h"
#include "Libs/network/Messages/InterfaceElement.h"
#include "Libs/network/Messages/ReplyOrder.h"
#include "Libs/network/Packets/BundleIterator.h"
#include "Libs/network/Packets/BundlePiggyback.h"
#include "Libs/network/Reason.h"
#include "Libs/network/ReliableType.h"

#include <vector>

namespace Ostrel
{

class InterfaceTable;
class ProcessSocketStatsHelper;

/// The messages for one destination, laid out in a chain of packets. Start a message, then stream its payload; it
/// ends where the next begins. A bundle is sent once, and can be used again after clear().
class Bundle final : public BinaryOStream
{
public:
    using iterator = BundleIterator;

    static constexpr int DEFAULT_REQUEST_TIMEOUT = 5'000'000;

    /// For sending. `spareSize` bytes of each packet stay free for the channel's filter.
    explicit Bundle(uint8_t spareSize = 0, Channel* pChannel = nullptr);

    /// Over a received chain.
    explicit Bundle(Packet* pFirst);

    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    void clear();

    // Off a channel, an external interface ignores what is reliable: send it UNRELIABLE.
    void startMessage(const InterfaceElement& ie, ReliableType reliable = RELIABLE_DRIVER);
    void startReply(ReplyID replyID, ReliableType reliable = RELIABLE_DRIVER);

    /// The time-out is in microseconds, and applies only off a channel.
    void startRequest(const InterfaceElement& ie, ReplyMessageHandler* handler, void* arg = nullptr,
                      int timeout = DEFAULT_REQUEST_TIMEOUT, ReliableType reliable = RELIABLE_DRIVER);

    /// Starts a fixed-length message and returns its payload, unaligned, for the caller to fill.
    void* startStructMessage(const InterfaceElement& ie, ReliableType reliable = RELIABLE_DRIVER);

    /// Changes the reliability of the open message. With none open, a driver makes an empty bundle reliable.
    void reliable(ReliableType reliable);

    /// One reservation must fit in an empty packet; addBlob takes any size.
    void* reserve(int nBytes) override;
    void addBlob(const void* pData, int size) override;

    /// Of all packets, with their footers.
    int size() const override;

    int sizeInPackets() const { return firstPacket_->chainLength(); }
    bool isMultiPacket() const { return firstPacket_->next() != nullptr; }
    int freeBytesInPacket() const { return currentPacket_->freeSpace(); }
    int numMessages() const { return numMessages_; }
    bool isReliable() const { return isReliable_; }
    bool isCritical() const { return isCritical_; }
    bool hasDataFooters() const { return !piggybacks_.empty() || hasAck(); }
    bool isOnExternalChannel() const { return isOnExternalChannel_; }
    Channel* pChannel() const { return pChannel_; }
    Packet* firstPacket() const { return firstPacket_.get(); }

    /// The one acknowledgement that a bundle can carry off a channel.
    void addAck(SeqNum seq);
    bool hasAck() const { return ack_ != SEQ_NULL; }
    SeqNum getAck() const;

    void send(const Address& address, NetworkInterface& networkInterface, Channel* pChannel = nullptr);

    /// Fails the requests of a bundle that cannot be sent, with REASON_GENERAL_NETWORK.
    void cancelRequests();

    // For the channel and the network interface, while they send.

    void finalise();
    void writeFlags(Packet* pPacket) const;

    /// Returns false if the bundle has been sent before.
    bool markSent() { return !std::exchange(isSent_, true); }

    /// To be asked for each packet in turn.
    ReliableOrders reliableOrders(const Packet* pPacket);
    int numReliableOrders() const { return static_cast<int>(reliableOrders_.size()); }

    /// Takes the reliable ranges of a lost packet along, if they fit and hold no request.
    bool piggyback(SeqNum seq, ReliableOrders orders, Packet* pLostPacket);

    std::span<const BundlePiggyback> piggybacks() const { return piggybacks_; }
    std::span<const ReplyOrder> replyOrders() const { return replyOrders_; }

    // For a received bundle.

    iterator begin() const { return iterator(firstPacket_.get()); }
    iterator end() const { return iterator(nullptr); }

    /// Hands each message to its handler. Stops at the first that is unknown or malformed.
    Reason dispatchMessages(InterfaceTable& table, const Address& source, Channel* pChannel,
                            NetworkInterface& networkInterface, ProcessSocketStatsHelper* pStatsHelper) const;

private:
    bool newMessage(const InterfaceElement& ie, ReliableType reliable, bool isRequest);
    void endMessage();
    void endChunk();
    void addReliableOrder();
    void startPacket();
    char* append(int nBytes);
    void* discard(int nBytes);

    PacketPtr firstPacket_;
    Packet* currentPacket_ = nullptr;
    Channel* pChannel_ = nullptr;
    uint8_t filterSpare_ = 0;
    bool isOnExternalChannel_ = false;

    bool finalised_ = false;
    bool isSent_ = false;
    bool isReliable_ = false;
    bool isCritical_ = false;
    bool hasStrayData_ = false;
    SeqNum ack_ = SEQ_NULL;
    int numMessages_ = 0;
    int numReliableMessages_ = 0;

    std::vector<ReplyOrder> replyOrders_;
    std::vector<ReliableOrder> reliableOrders_;
    size_t nextOrderIndex_ = 0;
    std::vector<BundlePiggyback> piggybacks_;
    std::vector<char> discarded_; ///< Where writes go that have no place in a packet.

    // The open message.
    InterfaceElement currentElement_;
    char* messageStart_ = nullptr; ///< Null when there is none.
    int messageLength_ = 0;        ///< Payload bytes before chunkOffset_.
    int chunkOffset_ = 0;          ///< Where in the current packet its uncounted payload begins.
    int rangeOffset_ = 0;          ///< Where in the current packet it begins, with its header.
    bool messageIsReliable_ = false;
    bool messageIsRequest_ = false;
};

} // namespace Ostrel
