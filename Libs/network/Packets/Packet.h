#pragma once

#include "Libs/cstdzr/SmartPointer.h"
#include "Libs/cstdzr/Streams/WireFormat.h"
#include "Libs/network/Packets/SequenceNumber.h"

#include <span>

namespace Ostrel
{

class Packet;

using PacketPtr = SmartPointer<Packet>;

/// An Ethernet frame less the IP and UDP headers.
constexpr int PACKET_MAX_SIZE = 1472;
constexpr int UDP_OVERHEAD = 28;

class PacketVisitor
{
public:
    virtual ~PacketVisitor() = default;

    /// Returns whether to go on.
    virtual bool onPacket(PacketPtr pPacket) = 0;
};

/// One datagram: a flags word, messages, and footers that are written and read from the end backwards.
/// Docs/Transport.md has the layout.
class Packet final : public ReferenceCount
{
public:
    using Flags = uint16_t;
    using Offset = uint16_t;
    using AckCount = uint8_t;
    using Checksum = uint32_t;

    static constexpr Flags FLAG_HAS_REQUESTS = 0x0001;
    static constexpr Flags FLAG_HAS_PIGGYBACKS = 0x0002;
    static constexpr Flags FLAG_HAS_ACKS = 0x0004;
    static constexpr Flags FLAG_ON_CHANNEL = 0x0008;
    static constexpr Flags FLAG_IS_RELIABLE = 0x0010;
    static constexpr Flags FLAG_IS_FRAGMENT = 0x0020;
    static constexpr Flags FLAG_HAS_SEQUENCE_NUMBER = 0x0040;
    static constexpr Flags FLAG_INDEXED_CHANNEL = 0x0080;
    static constexpr Flags FLAG_HAS_CHECKSUM = 0x0100;
    static constexpr Flags FLAG_CREATE_CHANNEL = 0x0200;
    static constexpr Flags FLAG_HAS_CUMULATIVE_ACK = 0x0400;
    static constexpr Flags KNOWN_FLAGS = 0x07FF;

    static constexpr int MAX_SIZE = PACKET_MAX_SIZE;
    static constexpr int HEADER_SIZE = sizeof(Flags);
    static constexpr int MAX_ACKS = 255;

    /// Held back from messages for the footers that are only decided when the packet is sent.
    static constexpr int RESERVED_FOOTER_SIZE = 27;

    Packet();

    /// A received packet with these bytes, of which at most MAX_SIZE are taken.
    Packet(const void* bytes, int length);

    ~Packet() override;

    Packet(const Packet&) = delete;
    Packet& operator=(const Packet&) = delete;

    /// Packets alive in this process, and the most there have been.
    static int numLive();
    static int peakNumLive();

    Flags flags() const { return loadUnaligned<Flags>(data_); }
    void setFlags(Flags flags) { storeUnaligned(data_, flags); }
    void enableFlags(Flags flags) { setFlags(this->flags() | flags); }
    bool hasFlags(Flags flags) const { return (this->flags() & flags) == flags; }
    bool shouldCreateAnonymous() const;

    char* data() { return data_; }
    const char* data() const { return data_; }
    char* body() { return data_ + HEADER_SIZE; }
    char* back() { return data_ + msgEndOffset_; }

    int msgEndOffset() const { return msgEndOffset_; }
    void msgEndOffset(int offset) { msgEndOffset_ = offset; }
    void grow(int nBytes) { msgEndOffset_ += nBytes; }
    void shrink(int nBytes) { msgEndOffset_ -= nBytes; }

    int bodySize() const { return msgEndOffset_ - HEADER_SIZE; }
    int footerSize() const { return footerSize_; }
    int totalSize() const { return msgEndOffset_ + footerSize_; }

    /// Negative once late footers have eaten into the reserve.
    int freeSpace() const { return MAX_SIZE - RESERVED_FOOTER_SIZE - totalSize() - filterSpare_; }

    void reserveFilterSpace(int nBytes) { filterSpare_ = nBytes; }
    void reserveFooter(int nBytes) { footerSize_ += nBytes; }

    /// Stores a value just below the message end, and moves that down. Packing starts with the message end grown over
    /// all reserved footers.
    template <PlainValue T>
    void packFooter(T value)
    {
        shrink(sizeof(T));
        storeUnaligned(back(), value);
    }

    /// Takes a value off the end of the body; fails if the body is too short.
    template <PlainValue T>
    [[nodiscard]] bool stripFooter(T& value)
    {
        if (!stripBytes(sizeof(T)))
        {
            return false;
        }
        value = loadUnaligned<T>(back());
        return true;
    }

    /// Leaves the stripped bytes at back().
    [[nodiscard]] bool stripBytes(int nBytes)
    {
        if (bodySize() < nBytes)
        {
            return false;
        }
        shrink(nBytes);
        reserveFooter(nBytes);
        return true;
    }

    [[nodiscard]] bool stripFragInfo();
    [[nodiscard]] bool validateChecksum();
    void writeChecksum(char* position);

    /// Rewrites the version footer of a finished packet on an indexed channel.
    void updateChannelVersion(ChannelVersion version, ChannelID id);

    /// Strips the piggyback records and hands each over as a packet. False if one is malformed or refused.
    [[nodiscard]] bool processPiggybackPackets(PacketVisitor& visitor);

    /// Links a request into this packet's list; `nextLinkOffset` is where its next-request field lies.
    void addRequest(Offset messageOffset, Offset nextLinkOffset);

    Packet* next() const { return pNext_.get(); }
    void chain(PacketPtr pNext) { pNext_ = std::move(pNext); }
    PacketPtr unchain() { return std::move(pNext_); }
    int chainLength() const;

    // The values of the footers, once decided or stripped.
    SeqNum& seq() { return seq_; }
    SeqNum seq() const { return seq_; }
    ChannelID& channelID() { return channelID_; }
    ChannelVersion& channelVersion() { return channelVersion_; }
    AckCount& nAcks() { return nAcks_; }
    Offset& firstRequestOffset() { return firstRequestOffset_; }
    SeqNum fragBegin() const { return fragBegin_; }
    SeqNum fragEnd() const { return fragEnd_; }

    /// The piggyback records of a sent packet, to be nested whole if it is lost in turn.
    std::span<const char> piggyFooters() const { return piggyFooters_; }
    void piggyFooters(std::span<const char> region) { piggyFooters_ = region; }

    /// Whether this packet arrived inside another.
    bool isPiggyback() const { return isPiggyback_; }
    void isPiggyback(bool isPiggyback) { isPiggyback_ = isPiggyback; }

private:
    Checksum checksumOfFirst(int nBytes) const;

    PacketPtr pNext_;
    int msgEndOffset_ = 0;
    int footerSize_ = 0;
    int filterSpare_ = 0;
    Offset firstRequestOffset_ = 0;
    Offset lastRequestLinkOffset_ = 0;
    AckCount nAcks_ = 0;
    bool isPiggyback_ = false;
    std::span<const char> piggyFooters_;
    SeqNum seq_ = SEQ_NULL;
    ChannelID channelID_ = CHANNEL_ID_NULL;
    ChannelVersion channelVersion_ = 0;
    SeqNum fragBegin_ = SEQ_NULL;
    SeqNum fragEnd_ = SEQ_NULL;
    alignas(8) char data_[MAX_SIZE]; ///< Not cleared: only what has been written is ever sent.
};

} // namespace Ostrel
