/*
 * Writes what was reliable in a lost packet into a carrier's footers, laid out so that the
 * receiver can process it as a packet. The lost packet is kept alive meanwhile, because the orders
 * and nested piggybacks are copied from its memory only when packed.
 */
#include "Libs/network/Packets/BundlePiggyback.h"

#include <algorithm>

namespace Ostrel
{

BundlePiggyback::BundlePiggyback(PacketPtr pLostPacket, SeqNum seq, ReliableOrders orders)
    : pPacket_(std::move(pLostPacket))
    , seq_(seq)
    , length_(static_cast<Length>(recordLength(*pPacket_, orders)))
    , orders_(orders.begin(), orders.end())
{
}

int BundlePiggyback::recordLength(const Packet& lostPacket, ReliableOrders orders)
{
    // Must add up to exactly what packInto() writes apart from the length field, since the
    // receiver cuts the record out by this number.
    size_t length = sizeof(Packet::Flags) + sizeof(SeqNum) + lostPacket.piggyFooters().size();
    for (const ReliableOrder& order : orders)
    {
        length += order.length;
    }
    return static_cast<int>(length);
}

// In memory the record reads flags, orders, sequence number, nested piggybacks, length. With
// `isLast`, a length of 100 is stored as ~100 = -101, and the negative sign tells the receiver
// that no record follows. A complement marks even a length of 0, as -1.
void BundlePiggyback::packInto(Packet& carrier, bool isLast) const
{
    const auto packBytes = [&carrier](std::span<const char> bytes) {
        carrier.shrink(static_cast<int>(bytes.size()));
        std::ranges::copy(bytes, carrier.back());
    };

    // Like all footers, from the end backwards.
    carrier.packFooter(static_cast<Length>(isLast ? ~length_ : length_));
    packBytes(pPacket_->piggyFooters());
    carrier.packFooter(seq_);
    // Backwards, so that the orders end up in their original sequence.
    for (auto order = orders_.rbegin(); order != orders_.rend(); ++order)
    {
        packBytes({order->begin, order->length});
    }
    carrier.packFooter<Packet::Flags>(Packet::FLAG_ON_CHANNEL | Packet::FLAG_IS_RELIABLE |
                                      Packet::FLAG_HAS_SEQUENCE_NUMBER |
                                      (pPacket_->flags() & Packet::FLAG_HAS_PIGGYBACKS));
}

} // namespace Ostrel
