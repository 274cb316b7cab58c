/*
 * Gathers the packets of one bundle into a chain sorted by sequence number, and counts down how
 * many are still to come. The first packet's fragment range identifies the bundle, and later
 * packets are measured against it. The chain owns the packets, while pLast_ merely points at its
 * end to make arrival in order cheap.
 */
#include "Libs/network/Packets/FragmentedBundle.h"

#include "Libs/cstdzr/Debug.h"

namespace Ostrel
{

// A range of 10 to 13 means four packets. This one is already held, so the distance, 3, is the
// number still missing.
FragmentedBundle::FragmentedBundle(Packet* pPacket)
    : pChain_(pPacket)
    , pLast_(pPacket)
    , remaining_(static_cast<int>(seqDistance(pPacket->fragBegin(), pPacket->fragEnd())))
    , touched_(timestamp())
{
}

bool FragmentedBundle::addPacket(Packet* pPacket, bool isExternal, const char* sourceText)
{
    if (pPacket->fragBegin() == pChain_->fragBegin() && pPacket->fragEnd() == pChain_->fragEnd())
    {
        // Even a duplicate counts as a sign of life and puts off the bundle's expiry, but it is
        // not counted as a packet.
        touched_ = timestamp();
        if (insert(pPacket))
        {
            ZR_ASSERT(remaining_ > 0);
            --remaining_;
            ++numPackets_;
        }
        return true;
    }

    if (!pPacket->hasFlags(Packet::FLAG_IS_RELIABLE))
    {
        ZR_ASSERT(isExternal || isReliable());
        return true;
    }

    if (!isExternal)
    {
        ZR_CRITICAL("FragmentedBundle::addPacket( %s ): Mangled fragment footers on packet #%u, got [%u,%u], expecting "
                    "[%u,%u]\n",
                    sourceText, pPacket->seq(), pPacket->fragBegin(), pPacket->fragEnd(), pChain_->fragBegin(),
                    pChain_->fragEnd());
    }
    return false;
}

bool FragmentedBundle::isOld() const
{
    constexpr TimeStamp MAX_AGE = 10 * stampsPerSecond();
    return timestamp() - touched_ > MAX_AGE;
}

bool FragmentedBundle::insert(Packet* pPacket)
{
    const SeqNum seq = pPacket->seq();
    if (seqLessThan(pLast_->seq(), seq))
    {
        std::exchange(pLast_, pPacket)->chain(pPacket);
        return true;
    }

    Packet* pBefore = nullptr;
    Packet* pAfter = pChain_.get();
    // Needs no check for the end of the chain: the last packet's number is not below `seq`, so the
    // loop stops there at the latest.
    while (seqLessThan(pAfter->seq(), seq))
    {
        pBefore = std::exchange(pAfter, pAfter->next());
    }
    if (pAfter->seq() == seq)
    {
        return false;
    }

    // The tail must be attached to the new packet before the old link to it is replaced, as that
    // link may be its only owner. With 10 and 12 held, 11 first takes hold of 12, and then 10
    // takes hold of 11.
    pPacket->chain(pAfter);
    if (pBefore)
    {
        pBefore->chain(pPacket);
    }
    else
    {
        pChain_ = pPacket;
    }
    return true;
}

} // namespace Ostrel
