/*
 * Puts incoming packets in sequence and collects the acknowledgements owed for them. In add(), the
 * expected packet pulls the buffered ones behind it, while an early one waits in the circular
 * array. Acknowledgements leave in two steps: writeFlags() reserves the footer space and
 * writeFooter() fills it from the same state. No add() may come between the two, since it can
 * shrink acks_ below the count already written.
 */
#include "Libs/network/Channels/ReceiveWindow.h"

#include <algorithm>

namespace Ostrel
{

namespace
{
constexpr int ACK_SIZE = sizeof(SeqNum);
} // namespace

ReceiveWindow::ReceiveWindow(uint32_t initialSize, uint32_t maxSize, SeqNum expectedSeq)
    : expectedSeq_(expectedSeq)
    , maxSize_(maxSize)
    , bufferedReceives_(initialSize)
{
}

ReceiveWindow::Result ReceiveWindow::add(Packet* pPacket)
{
    const SeqNum seq = pPacket->seq();
    if (!isValidSeq(seq))
    {
        return BAD;
    }

    // The sender has stopped waiting for a piggybacked packet; it wants to hear of the carrier.
    const bool wantsAck = !pPacket->isPiggyback();
    if (seq == expectedSeq_)
    {
        chainBufferedBehind(pPacket);
        // The cumulative acknowledgement covers early packets that are now in order. If 5 is
        // expected and 6, 7 and 9 are waiting, the arrival of 5 moves expectedSeq_ to 8: 6 and 7
        // leave acks_, 9 stays.
        const auto covered = std::ranges::lower_bound(acks_, expectedSeq_, seqLessThan);
        owesCumulativeAck_ |= wantsAck || covered != acks_.begin();
        acks_.erase(acks_.begin(), covered);
        return NEXT_IN_ORDER;
    }
    if (seqLessThan(seq, expectedSeq_))
    {
        // A repeat can mean that the first acknowledgement was lost, so it is owed again.
        owesCumulativeAck_ |= wantsAck;
        return DUPLICATE;
    }

    const Result result = store(pPacket);
    if (result != TOO_FAR_AHEAD && wantsAck)
    {
        const auto place = std::ranges::lower_bound(acks_, seq, seqLessThan);
        if (place == acks_.end() || *place != seq)
        {
            acks_.insert(place, seq);
        }
    }
    return result;
}

ReceiveWindow::Result ReceiveWindow::store(Packet* pPacket)
{
    const uint32_t distance = seqDistance(expectedSeq_, pPacket->seq());
    // One doubling must be enough. With 8 slots and a maximum of 32, distances 9 to 16 double the
    // array, and 17 is refused although it is below the maximum.
    if (distance > std::min(2 * bufferedReceives_.size(), maxSize_))
    {
        return TOO_FAR_AHEAD;
    }
    if (distance > bufferedReceives_.size())
    {
        bufferedReceives_.doubleSize(expectedSeq_ + 1);
    }

    PacketPtr& slot = bufferedReceives_[pPacket->seq()];
    if (slot)
    {
        return DUPLICATE;
    }
    slot = pPacket;
    ++numBufferedReceives_;
    return BUFFERED;
}

void ReceiveWindow::chainBufferedBehind(Packet* pPacket)
{
    for (expectedSeq_ = seqNext(expectedSeq_); bufferedReceives_[expectedSeq_]; expectedSeq_ = seqNext(expectedSeq_))
    {
        pPacket->chain(std::move(bufferedReceives_[expectedSeq_]));
        pPacket = pPacket->next();
        --numBufferedReceives_;
    }
}

void ReceiveWindow::writeFlags(Packet& packet)
{
    // The cumulative number goes along whenever it fits, owed or not. If it does not fit, the debt
    // stays for a later packet.
    if (packet.freeSpace() >= ACK_SIZE)
    {
        packet.enableFlags(Packet::FLAG_HAS_CUMULATIVE_ACK);
        packet.reserveFooter(ACK_SIZE);
        owesCumulativeAck_ = false;
    }

    if (!acks_.empty() && packet.freeSpace() > ACK_SIZE)
    {
        packet.enableFlags(Packet::FLAG_HAS_ACKS);
        packet.reserveFooter(sizeof(Packet::AckCount));
        // The lowest numbers go first; those beyond the count stay in acks_ for a later packet.
        const int count = std::min({Packet::MAX_ACKS, static_cast<int>(acks_.size()), packet.freeSpace() / ACK_SIZE});
        packet.nAcks() = static_cast<Packet::AckCount>(count);
        packet.reserveFooter(count * ACK_SIZE);
    }
}

void ReceiveWindow::writeFooter(Packet& packet)
{
    if (packet.hasFlags(Packet::FLAG_HAS_CUMULATIVE_ACK))
    {
        packet.packFooter(expectedSeq_);
    }

    if (packet.hasFlags(Packet::FLAG_HAS_ACKS))
    {
        packet.packFooter(packet.nAcks());
        for (const SeqNum seq : std::span(acks_).first(packet.nAcks()))
        {
            packet.packFooter(seq);
        }
        acks_.erase(acks_.begin(), acks_.begin() + packet.nAcks());
    }
}

} // namespace Ostrel
