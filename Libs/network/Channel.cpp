#include "Libs/network/Channel.h"

#include "Libs/network/NetworkInterface.h"

#include <cstdio>

namespace Ostrel
{

namespace
{
/// The ring of unacknowledged packets doubles from here as needed.
constexpr uint32_t INITIAL_UNACKED_SLOTS = 16;

constexpr uint64_t MAX_ROUND_TRIP_SAMPLES = 10;

/// One send resends at most this fraction of the window, so that a burst of losses is not answered by another.
constexpr uint32_t RESEND_WINDOW_DIVISOR = 8;
} // namespace

Channel::Limits Channel::limitsFor(Traits traits, ChannelID id)
{
    constexpr Limits EXTERNAL_LIMITS{256, 1024, stampsPerSecond()};
    constexpr Limits INTERNAL_LIMITS{4096, 8192, stampsPerSecond() / 10};
    constexpr Limits INDEXED_LIMITS{512, 4096, stampsPerSecond() / 10};
    return traits == EXTERNAL ? EXTERNAL_LIMITS : id == CHANNEL_ID_NULL ? INTERNAL_LIMITS : INDEXED_LIMITS;
}

Channel::Channel(NetworkInterface& networkInterface, const Address& address, Traits traits,
                 float minInactivityResendDelay, PacketFilterPtr pFilter, ChannelID id)
    : pNetworkInterface_(&networkInterface)
    , traits_(traits)
    , id_(id)
    , limits_(limitsFor(traits, id))
    , minResendDelay_(secondsToStamps(minInactivityResendDelay))
    , pFilter_(std::move(pFilter))
    , bundle_(filterSpareSize(), this)
    , unackedPackets_(INITIAL_UNACKED_SLOTS)
    , roundTripTime_(limits_.initialRoundTripTime)
    , receiveWindow_(windowSize(), maxWindowSize())
    , lastReceivedTime_(timestamp())
{
    // The owner's reference, which destroy() drops.
    incRef();

    if (pFilter_ && isIndexed())
    {
        ZR_CRITICAL("Channel::Channel: PacketFilters are not supported on indexed channels (id:%d)\n", id_);
    }
    addr(address);
}

void Channel::destroy()
{
    if (!ZR_VERIFY(!isDestroyed_))
    {
        return;
    }

    isDestroyed_ = true;
    leaveInterface();
    decRef();
}

void Channel::condemn()
{
    if (isDead())
    {
        return;
    }
    if (!pNetworkInterface_)
    {
        destroy();
        return;
    }

    if (isEstablished() && hasUnsentData())
    {
        send();
    }
    isLocalRegular(false);
    isRemoteRegular(false);
    isCondemned_ = true;

    // The primer belongs to the owner, who is letting go.
    pBundlePrimer_ = nullptr;
    bundle_.clear();
    pNetworkInterface_->condemnedChannels().add(OwnedChannel(this));
}

void Channel::leaveInterface()
{
    if (!pNetworkInterface_)
    {
        return;
    }

    NetworkInterface& networkInterface = *pNetworkInterface_;
    clearState();
    pNetworkInterface_ = nullptr;

    // Last, as the handlers of the failed requests may do anything, to this channel too.
    networkInterface.onChannelGone(this);
}

void Channel::clearState()
{
    pNetworkInterface_->irregularChannels().delIfNecessary(*this);
    pNetworkInterface_->keepAliveChannels().delIfNecessary(*this);
    inactivityTimer_.cancel();
    addr(Address::NONE);

    pBundlePrimer_ = nullptr;
    pFragments_ = nullptr;
    unackedPackets_ = CircularArray<UnackedPacket>(1);
    oldestUnackedSeq_ = unackedCriticalSeq_ = SEQ_NULL;
    firstUnsentSeq_ = nextSeq_;
    if (isIndexed())
    {
        creationVersion_ = version_ = seqNext(version_);
    }
}

void Channel::addr(const Address& address)
{
    if (address == addr_ || !pNetworkInterface_)
    {
        return;
    }

    lastReceivedTime_ = timestamp();
    if (!isIndexed() && addr_ != Address::NONE)
    {
        ZR_ASSERT(pNetworkInterface_->deregisterChannel(*this));
    }
    addr_ = address;
    if (!isIndexed() && addr_ != Address::NONE)
    {
        ZR_ASSERT(pNetworkInterface_->registerChannel(*this));
    }
}

void Channel::startSequenceAt(SeqNum first)
{
    if (ZR_VERIFY(isValidSeq(first) && counters_.bundlesSent == 0 && counters_.packetsReceived == 0))
    {
        firstUnsentSeq_ = nextSeq_ = first;
        highestAckedSeq_ = seqMask(first - 1);
        receiveWindow_ = ReceiveWindow(windowSize(), maxWindowSize(), first);
    }
}

void Channel::isLocalRegular(bool isRegular)
{
    isLocalRegular_ = isRegular;
    if (pNetworkInterface_)
    {
        pNetworkInterface_->irregularChannels().addIfNecessary(*this);
    }
}

void Channel::isAnonymous(bool isAnonymous)
{
    isAnonymous_ = isAnonymous;
    if (!pNetworkInterface_)
    {
        return;
    }

    if (isAnonymous)
    {
        pNetworkInterface_->keepAliveChannels().addIfNecessary(*this);
        isLocalRegular(false);
        isRemoteRegular(false);
    }
    else
    {
        pNetworkInterface_->keepAliveChannels().delIfNecessary(*this);
    }
}

void Channel::hasRemoteFailed(bool hasFailed)
{
    hasRemoteFailed_ = hasFailed;
    if (hasFailed && isAnonymous_ && pNetworkInterface_)
    {
        pNetworkInterface_->delAnonymousChannel(addr_);
    }
}

const char* Channel::c_str() const
{
    thread_local char text[40];
    char idText[16] = "";
    if (isIndexed())
    {
        std::snprintf(idText, sizeof(idText), "/%d", id_);
    }
    std::snprintf(text, sizeof(text), "%s%s%s", addr_.c_str(), idText, isCondemned_ ? "!" : "");
    return text;
}

// Sending

void Channel::send(Bundle* pBundle)
{
    if (hasRemoteFailed_ || !pNetworkInterface_)
    {
        return;
    }

    const ChannelPtr pKeepAlive = this;
    const NetworkInterface::Batch batch(*pNetworkInterface_); // resends and the bundle in as few system calls as can be
    const bool isOwnBundle = !pBundle || pBundle == &bundle_;
    Bundle& bundle = isOwnBundle ? bundle_ : *pBundle;
    if (!isOwnBundle && bundle.numMessages() > 0)
    {
        ZR_ASSERT(!isIndexed());
        ZR_ASSERT(!pBundlePrimer_);
    }

    if (ZR_VERIFY(isEstablished()))
    {
        ZR_ASSERT(isExternal() || bundle.isReliable() || bundle.numMessages() == 0);
        checkResendTimers(bundle);
        if (isOwnBundle && !hasUnsentData())
        {
            return;
        }
        transmit(bundle);
    }
    else
    {
        bundle.cancelRequests();
    }

    if (isOwnBundle)
    {
        clearBundle();
    }
    else
    {
        bundle.clear();
    }
}

void Channel::transmit(Bundle& bundle)
{
    bundle.send(addr_, *pNetworkInterface_, this);

    ++counters_.bundlesSent;
    counters_.bytesSent += bundle.size();
    counters_.reliableBundlesSent += bundle.isReliable();
    pNetworkInterface_->irregularChannels().addIfNecessary(*this);
    if (bundle.isCritical())
    {
        unackedCriticalSeq_ = seqMask(bundle.firstPacket()->seq() + bundle.sizeInPackets() - 1);
    }
}

void Channel::delayedSend()
{
    if (pNetworkInterface_)
    {
        pNetworkInterface_->delayedChannels().add(*this);
    }
}

void Channel::sendEmptyBundle(ReliableType reliable)
{
    Bundle empty(filterSpareSize(), this);
    empty.reliable(reliable);
    send(&empty);
}

bool Channel::hasUnsentData() const
{
    const int numPrimed = pBundlePrimer_ ? pBundlePrimer_->numUnreliableMessages() : 0;
    return bundle_.numMessages() > numPrimed || bundle_.hasDataFooters() || bundle_.isReliable() || hasAcks();
}

void Channel::bundlePrimer(BundlePrimer* pPrimer)
{
    pBundlePrimer_ = pPrimer;
    if (pPrimer && bundle_.numMessages() == 0)
    {
        pPrimer->primeBundle(bundle_);
    }
}

void Channel::clearBundle()
{
    bundle_.clear();
    if (pBundlePrimer_)
    {
        pBundlePrimer_->primeBundle(bundle_);
    }
}

uint8_t Channel::filterSpareSize() const
{
    return pFilter_ ? static_cast<uint8_t>(pFilter_->maxSpareSize()) : 0;
}

void Channel::writeFlags(Packet* pPacket)
{
    pPacket->enableFlags(Packet::FLAG_ON_CHANNEL);
    if (isIndexed())
    {
        pPacket->enableFlags(Packet::FLAG_INDEXED_CHANNEL);
        pPacket->channelID() = id_;
        pPacket->channelVersion() = version_;
        pPacket->reserveFooter(sizeof(ChannelID) + sizeof(ChannelVersion));
    }

    receiveWindow_.writeFlags(*pPacket);

    if (isInternal() && pPacket->hasFlags(Packet::FLAG_IS_RELIABLE) && nextSeq_ == 0 &&
        counters_.reliableBundlesSent == 0)
    {
        pPacket->enableFlags(Packet::FLAG_CREATE_CHANNEL);
    }
}

void Channel::writeFooter(Packet* pPacket)
{
    if (pPacket->hasFlags(Packet::FLAG_INDEXED_CHANNEL))
    {
        pPacket->packFooter(pPacket->channelID());
        pPacket->packFooter(pPacket->channelVersion());
    }
    receiveWindow_.writeFooter(*pPacket);
}

// The send window

bool Channel::addResendTimer(SeqNum seq, Packet* pPacket, std::optional<ReliableOrders> orders)
{
    if (!hasUnackedPackets())
    {
        oldestUnackedSeq_ = seq;
    }
    while (seqDistance(oldestUnackedSeq_, seq) >= unackedPackets_.size())
    {
        unackedPackets_.doubleSize(oldestUnackedSeq_);
    }

    const TimeStamp now = timestamp();
    lastReliableSendTime_ = now;

    UnackedPacket& entry = unackedPackets_[seq];
    ZR_ASSERT(!entry.pPacket && pPacket->seq() == seq);
    entry.pPacket = pPacket;
    entry.lastSentAtSeq = seq;
    entry.lastSentTime = now;
    entry.wasResent = false;

    // A piggyback record has no place for fragment or index footers.
    entry.canPiggyback = orders && !pPacket->hasFlags(Packet::FLAG_IS_FRAGMENT) && !isIndexed();
    if (entry.canPiggyback)
    {
        entry.orders.assign(orders->begin(), orders->end());
    }

    if (seqDistance(oldestUnackedSeq_, nextSeq_) < windowSize())
    {
        firstUnsentSeq_ = nextSeq_;
        return true;
    }

    // A trickle gets past a full window: its acknowledgement is what proves the earlier packets lost.
    const UnackedPacket* const pLastSent = findUnacked(seqMask(firstUnsentSeq_ - 1));
    if (!pLastSent || now - pLastSent->lastSentTime > minResendDelay_)
    {
        sendFirstHeldBack();
    }
    return false;
}

Channel::UnackedPacket* Channel::findUnacked(SeqNum seq)
{
    const bool isInSentWindow =
        hasUnackedPackets() && seqDistance(oldestUnackedSeq_, seq) < seqDistance(oldestUnackedSeq_, firstUnsentSeq_);
    return isInSentWindow && unackedPackets_[seq].pPacket ? &unackedPackets_[seq] : nullptr;
}

void Channel::sendFirstHeldBack()
{
    sendUnacked(unackedPackets_[firstUnsentSeq_]);
    firstUnsentSeq_ = seqNext(firstUnsentSeq_);
}

void Channel::sendUnacked(UnackedPacket& entry)
{
    entry.pPacket->updateChannelVersion(version_, id_);
    pNetworkInterface_->sendPacket(addr_, entry.pPacket.get(), this, true);
    entry.lastSentAtSeq = firstUnsentSeq_;
    entry.wasResent = true;
    entry.lastSentTime = lastReliableResendTime_ = timestamp();
}

void Channel::checkResendTimers(Bundle& bundle)
{
    if (!hasUnackedPackets())
    {
        return;
    }

    const TimeStamp now = timestamp();
    const TimeStamp resendPeriod = std::max(2 * roundTripTime_, minResendDelay_);
    const SeqNum endSeq = isRemoteRegular_ ? highestAckedSeq_ : firstUnsentSeq_;
    uint32_t resendsLeft = windowSize() / RESEND_WINDOW_DIVISOR;

    for (SeqNum seq = oldestUnackedSeq_; seqLessThan(seq, endSeq) && resendsLeft > 0; seq = seqNext(seq))
    {
        const UnackedPacket& entry = unackedPackets_[seq];
        const bool wasOvertaken = seqLessThan(entry.lastSentAtSeq, highestAckedSeq_);
        const bool isOverdue = !isRemoteRegular_ && entry.lastSentTime + resendPeriod < now;
        if (entry.pPacket && (wasOvertaken || isOverdue))
        {
            resend(seq, bundle);
            --resendsLeft;
        }
    }
}

void Channel::resend(SeqNum seq, Bundle& bundle)
{
    ++counters_.packetsResent;

    UnackedPacket& entry = unackedPackets_[seq];
    if (entry.canPiggyback && !hasHeldBackPackets() && bundle.piggyback(seq, entry.orders, entry.pPacket.get()))
    {
        // From here on the carrier answers for it.
        entry.wasResent = true;
        handleAck(seq);
    }
    else
    {
        sendUnacked(entry);
    }
}

bool Channel::handleAck(SeqNum seq)
{
    if (!isValidSeq(seq))
    {
        return false;
    }

    if (findUnacked(seq))
    {
        retire(seq, timestamp());
    }
    return true;
}

void Channel::retire(SeqNum seq, TimeStamp now)
{
    UnackedPacket& entry = unackedPackets_[seq];

    // After a resend there is no telling which copy was acknowledged.
    if (!entry.wasResent)
    {
        sampleRoundTrip(now - entry.lastSentTime);
    }
    entry.pPacket = nullptr;

    if (seq == unackedCriticalSeq_)
    {
        unackedCriticalSeq_ = SEQ_NULL;
    }
    if (seqLessThan(highestAckedSeq_, seq))
    {
        highestAckedSeq_ = seq;
    }
    while (hasUnackedPackets() && !unackedPackets_[oldestUnackedSeq_].pPacket)
    {
        const SeqNum next = seqNext(oldestUnackedSeq_);
        oldestUnackedSeq_ = next == nextSeq_ ? SEQ_NULL : next;
    }

    while (hasHeldBackPackets() && seqDistance(oldestUnackedSeq_, firstUnsentSeq_) < windowSize())
    {
        sendFirstHeldBack();
    }
}

bool Channel::handleCumulativeAck(SeqNum endSeq)
{
    if (!isValidSeq(endSeq))
    {
        return false;
    }
    if (!hasUnackedPackets())
    {
        return true;
    }
    if (seqLessThan(firstUnsentSeq_, endSeq))
    {
        if (isInternal())
        {
            ZR_CRITICAL(
                "Channel::handleCumulativeAck( %s ): Received ACK for packets not yet sent. endSeq: #%u outSeq: #%u\n",
                c_str(), endSeq, firstUnsentSeq_);
        }
        return false;
    }

    const TimeStamp now = timestamp();
    while (hasUnackedPackets() && seqLessThan(oldestUnackedSeq_, endSeq) && findUnacked(oldestUnackedSeq_))
    {
        retire(oldestUnackedSeq_, now);
    }
    return true;
}

void Channel::sampleRoundTrip(TimeStamp sample)
{
    roundTripSamples_ = std::min(roundTripSamples_ + 1, MAX_ROUND_TRIP_SAMPLES);
    roundTripTime_ = (roundTripTime_ * (roundTripSamples_ - 1) + sample) / roundTripSamples_;
}

// Receiving

void Channel::onPacketReceived(int bytes)
{
    lastReceivedTime_ = timestamp();
    ++counters_.packetsReceived;
    counters_.bytesReceived += bytes;
}

ReceiveWindow::Result Channel::addToReceiveWindow(Packet* pPacket, const Address& source, PacketReceiverStats& stats)
{
    const ReceiveWindow::Result result = source == addr_ ? receiveWindow_.add(pPacket) : ReceiveWindow::BAD;
    if (result == ReceiveWindow::DUPLICATE)
    {
        stats.incDuplicatePackets();
    }
    return result;
}

bool Channel::validateUnreliableSeqNum(SeqNum seq)
{
    if (!isValidSeq(seq) || (lastUnreliableSeq_ != SEQ_NULL && seqLessThan(seq, lastUnreliableSeq_)))
    {
        return false;
    }
    lastUnreliableSeq_ = seq;
    return true;
}

void Channel::startInactivityDetection(float period, float checkPeriod)
{
    inactivityTimer_.cancel();
    inactivityPeriod_ = secondsToStamps(period);
    lastReceivedTime_ = timestamp();
    if (pNetworkInterface_)
    {
        inactivityTimer_ = pNetworkInterface_->dispatcher().addTimer(secondsToStamps(checkPeriod), this);
    }
}

void Channel::handleTimeout(TimerHandle /*handle*/, void* /*arg*/)
{
    // A condemned channel has no owner left to tell.
    if (!isCondemned_ && timestamp() - lastReceivedTime_ > inactivityPeriod_)
    {
        const ChannelPtr pKeepAlive = this;
        pNetworkInterface_->onChannelTimeOut(this);
    }
}

} // namespace Ostrel
