#pragma once

#include "Libs/network/Channels/CircularArray.h"
#include "Libs/network/Packets/Packet.h"

#include <vector>

namespace Ostrel
{

/// The receiving half of a channel: puts reliable packets back in order, and remembers what to acknowledge.
class ReceiveWindow
{
public:
    enum Result
    {
        NEXT_IN_ORDER, ///< Deliver it now, and the packets that have been chained behind it.
        BUFFERED,
        DUPLICATE,
        TOO_FAR_AHEAD, ///< Dropped unacknowledged, so that the peer sends it again.
        BAD
    };

    ReceiveWindow(uint32_t initialSize, uint32_t maxSize, SeqNum expectedSeq = 0);

    Result add(Packet* pPacket);

    /// Everything below this has arrived.
    SeqNum expectedSeq() const { return expectedSeq_; }
    bool hasAcks() const { return owesCumulativeAck_ || !acks_.empty(); }

    /// Reserves room for as many acknowledgements as fit; writeFooter() must follow.
    void writeFlags(Packet& packet);
    void writeFooter(Packet& packet);

private:
    Result store(Packet* pPacket);
    void chainBufferedBehind(Packet* pPacket);

    SeqNum expectedSeq_;
    uint32_t maxSize_;
    CircularArray<PacketPtr> bufferedReceives_; ///< Covers the numbers after expectedSeq_.
    int numBufferedReceives_ = 0;
    bool owesCumulativeAck_ = false;
    std::vector<SeqNum> acks_; ///< Of early packets, sorted.
};

} // namespace Ostrel
