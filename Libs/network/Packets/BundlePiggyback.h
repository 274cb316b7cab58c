#pragma once

#include "Libs/network/Packets/Packet.h"
#include "Libs/network/Packets/ReliableOrder.h"

#include <vector>

namespace Ostrel
{

/// The reliable content of a lost packet, to be carried in the footer of a new one as a small packet of its own.
class BundlePiggyback
{
public:
    /// Follows each record. The lowest record of a packet has it complemented.
    using Length = int16_t;

    BundlePiggyback(PacketPtr pLostPacket, SeqNum seq, ReliableOrders orders);

    /// The size of the record for such a packet, without the length field.
    static int recordLength(const Packet& lostPacket, ReliableOrders orders);

    int length() const { return length_; }
    int lostPacketSize() const { return pPacket_->totalSize(); }

    void packInto(Packet& carrier, bool isLast) const;

private:
    PacketPtr pPacket_; ///< Keeps the ranges alive.
    SeqNum seq_;
    Length length_;
    std::vector<ReliableOrder> orders_;
};

} // namespace Ostrel
