/*
 * Holds the parts of a packet that go beyond plain access: its life count, the checks and removal
 * of footers, and the links between requests and between packets. Stripping moves the message end
 * down and counts the bytes as footer, so the total size stays the same and the next footer is at
 * the end of the body. Footers must therefore be stripped in the reverse of the order in which
 * they lie in memory.
 */
#include "Libs/network/Packets/Packet.h"

#include "Libs/cstdzr/Debug.h"
#include "Libs/network/Packets/BundlePiggyback.h"

#include <algorithm>
#include <atomic>

namespace Ostrel
{

namespace
{
std::atomic<int> s_numLive = 0;
std::atomic<int> s_peakNumLive = 0;
} // namespace

Packet::Packet()
{
    // The buffer is not cleared, so the flags need a value before anything reads them.
    setFlags(0);
    const int numLive = s_numLive.fetch_add(1, std::memory_order_relaxed) + 1;
    if (numLive > peakNumLive())
    {
        s_peakNumLive.store(numLive, std::memory_order_relaxed);
    }
}

Packet::Packet(const void* bytes, int length)
    : Packet()
{
    // A negative length gives an empty packet and an oversized one is cut off. Fewer bytes than a
    // flags word leave bodySize() negative, which the receiver checks for.
    msgEndOffset_ = std::clamp(length, 0, MAX_SIZE);
    std::copy_n(static_cast<const char*>(bytes), msgEndOffset_, data_);
}

Packet::~Packet()
{
    s_numLive.fetch_sub(1, std::memory_order_relaxed);

    // In a loop: the peer decides how long a chain gets, and recursion would let it exhaust the stack.
    PacketPtr pRest = unchain();
    // Each step takes the next packet out before its owner is released, so no destructor finds a
    // chain to descend into. The loop stops at a packet that someone else still holds, whose own
    // destructor will deal with the rest.
    while (pRest && pRest->refCount() == 1)
    {
        pRest = pRest->unchain();
    }
}

int Packet::numLive()
{
    return s_numLive.load(std::memory_order_relaxed);
}

int Packet::peakNumLive()
{
    return s_peakNumLive.load(std::memory_order_relaxed);
}

bool Packet::shouldCreateAnonymous() const
{
    return hasFlags(FLAG_ON_CHANNEL | FLAG_CREATE_CHANNEL) && !hasFlags(FLAG_INDEXED_CHANNEL);
}

bool Packet::stripFragInfo()
{
    // The sequence number must have been stripped already, as it has to lie within the range. For
    // 10 to 13, number 14 is refused because its distance of 4 exceeds 3. A range of a single
    // packet is refused too.
    return stripFooter(fragEnd_) && stripFooter(fragBegin_) && isValidSeq(fragBegin_) && isValidSeq(fragEnd_) &&
           isValidSeq(seq_) && seqLessThan(fragBegin_, fragEnd_) &&
           seqDistance(fragBegin_, seq_) <= seqDistance(fragBegin_, fragEnd_);
}

bool Packet::validateChecksum()
{
    Checksum checksum = 0;
    // Stripping first moves the message end below the checksum, so the sum covers exactly the
    // bytes before it. This has to happen before other footers are stripped.
    return !hasFlags(FLAG_HAS_CHECKSUM) || (stripFooter(checksum) && checksum == checksumOfFirst(msgEndOffset_));
}

void Packet::writeChecksum(char* position)
{
    if (position && ZR_VERIFY(position >= body() && position + sizeof(Checksum) <= data_ + MAX_SIZE) &&
        ZR_VERIFY(hasFlags(FLAG_HAS_CHECKSUM)))
    {
        storeUnaligned(position, checksumOfFirst(static_cast<int>(position - data_)));
    }
}

Packet::Checksum Packet::checksumOfFirst(int nBytes) const
{
    Checksum sum = 0;
    for (int offset = 0; offset < nBytes; offset += sizeof(Checksum))
    {
        Checksum word = 0;
        // A short last word is filled up with zeros: 10 bytes give two full words and one with 2
        // bytes of data.
        std::memcpy(&word, data_ + offset, std::min<size_t>(sizeof(word), nBytes - offset));
        sum ^= word;
    }
    return sum;
}

void Packet::updateChannelVersion(ChannelVersion version, ChannelID id)
{
    // Piggyback records would lie between the channel ID and the checksum, and the positions
    // worked out below would then be wrong.
    if (version == channelVersion_ || !hasFlags(FLAG_INDEXED_CHANNEL) || !ZR_VERIFY(!hasFlags(FLAG_HAS_PIGGYBACKS)))
    {
        return;
    }

    char* const pEnd = data_ + totalSize();
    char* const pChecksum = hasFlags(FLAG_HAS_CHECKSUM) ? pEnd - sizeof(Checksum) : nullptr;
    char* const pID = (pChecksum ? pChecksum : pEnd) - sizeof(ChannelID);
    if (ZR_VERIFY(loadUnaligned<ChannelID>(pID) == id))
    {
        storeUnaligned(pID - sizeof(ChannelVersion), version);
        channelVersion_ = version;
        // Comes last, because the checksum covers the version just changed.
        writeChecksum(pChecksum);
    }
}

bool Packet::processPiggybackPackets(PacketVisitor& visitor)
{
    bool isLast = !hasFlags(FLAG_HAS_PIGGYBACKS);
    while (!isLast)
    {
        BundlePiggyback::Length field = 0;
        if (!stripFooter(field))
        {
            return false;
        }

        // The last record has its length complemented: -101 means 100 bytes and no more records,
        // while 100 means that another follows.
        isLast = field < 0;
        const int length = isLast ? ~field : field;
        if (!stripBytes(length))
        {
            return false;
        }

        // The bytes are copied, so the piggyback does not depend on the carrier's buffer and can
        // itself be stripped.
        PacketPtr pPiggyback = new Packet(back(), length);
        pPiggyback->isPiggyback(true);
        if (!visitor.onPacket(std::move(pPiggyback)))
        {
            return false;
        }
    }
    return true;
}

void Packet::addRequest(Offset messageOffset, Offset nextLinkOffset)
{
    // With requests at offsets 2 and 40, the first offset becomes 2, the link in the first request
    // becomes 40, and the link in the second stays 0, which ends the list.
    if (firstRequestOffset_ == 0)
    {
        firstRequestOffset_ = messageOffset;
    }
    else
    {
        storeUnaligned(data_ + lastRequestLinkOffset_, messageOffset);
    }
    lastRequestLinkOffset_ = nextLinkOffset;
    storeUnaligned<Offset>(data_ + nextLinkOffset, 0);
    enableFlags(FLAG_HAS_REQUESTS);
}

int Packet::chainLength() const
{
    int length = 0;
    for (const Packet* pPacket = this; pPacket; pPacket = pPacket->next())
    {
        ++length;
    }
    return length;
}

} // namespace Ostrel
