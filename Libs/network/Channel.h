#pragma once

#include "Libs/cstdzr/Time/TimerHandler.h"
#include "Libs/network/Bundle.h"
#include "Libs/network/BundlePrimer.h"
#include "Libs/network/Channels/ReceiveWindow.h"
#include "Libs/network/Ciphers/PacketFilter.h"
#include "Libs/network/Packets/FragmentedBundle.h"

#include <memory>
#include <optional>

namespace Ostrel
{

class PacketReceiverStats;

/// A reliable, ordered conversation with one address.
///
/// Its creator owns it (see OwnedChannel) and ends it, before the interface goes, with destroy() or condemn().
/// A ChannelPtr only keeps the object from being freed.
///
/// A side is *regular* if it sends all the time anyway. A channel that is not locally regular acknowledges at once
/// and resends on a timer; one whose remote side is not regular resends overdue packets, not only proven losses.
class Channel final : public TimerHandler, public ReferenceCount
{
public:
    enum Traits
    {
        INTERNAL = 0, ///< Between servers: a large window, lost packets are resent whole.
        EXTERNAL = 1  ///< Over the internet: lost messages ride on later packets.
    };

    Channel(NetworkInterface& networkInterface, const Address& address, Traits traits,
            float minInactivityResendDelay = 1.f, PacketFilterPtr pFilter = nullptr, ChannelID id = CHANNEL_ID_NULL);

    /// Ends the channel now. Its requests fail with REASON_CHANNEL_LOST.
    void destroy();

    /// Sends what is unsent and hands the channel to the interface, which destroys it once that is acknowledged.
    void condemn();

    /// The bundle to write messages into; it leaves with the next send().
    Bundle& bundle() { return bundle_; }

    /// Resends what is lost, and sends the given bundle or else the channel's own.
    void send(Bundle* pBundle = nullptr);

    /// Sends at the next pass of the main dispatcher.
    void delayedSend();

    /// Sends acknowledgements, and leaves the channel's own bundle alone. A reliable one makes the peer answer.
    void sendEmptyBundle(ReliableType reliable = UNRELIABLE);

    bool hasUnsentData() const;
    void bundlePrimer(BundlePrimer* pPrimer);

    /// Tells the interface's ChannelTimeOutHandler when nothing has arrived for `period` seconds.
    void startInactivityDetection(float period, float checkPeriod = 1.f);

    /// Numbers both directions from here instead of 0. Both peers must do so before any traffic.
    void startSequenceAt(SeqNum first);

    const Address& addr() const { return addr_; }
    void addr(const Address& address);
    NetworkInterface& networkInterface() const { return *pNetworkInterface_; }
    const PacketFilterPtr& pFilter() const { return pFilter_; }
    ChannelID id() const { return id_; }
    ChannelVersion creationVersion() const { return creationVersion_; }

    bool isLocalRegular() const { return isLocalRegular_; }
    void isLocalRegular(bool isRegular);
    bool isRemoteRegular() const { return isRemoteRegular_; }
    void isRemoteRegular(bool isRegular) { isRemoteRegular_ = isRegular; }

    /// An anonymous channel was opened by the peer and belongs to the interface.
    bool isAnonymous() const { return isAnonymous_; }
    void isAnonymous(bool isAnonymous);
    bool hasRemoteFailed() const { return hasRemoteFailed_; }
    void hasRemoteFailed(bool hasFailed);

    bool isExternal() const { return traits_ == EXTERNAL; }
    bool isInternal() const { return traits_ == INTERNAL; }
    bool isIndexed() const { return id_ != CHANNEL_ID_NULL; }
    bool isEstablished() const { return addr_.ip != 0; }
    bool isCondemned() const { return isCondemned_; }
    bool isDestroyed() const { return isDestroyed_; }
    bool isDead() const { return isCondemned_ || isDestroyed_; }
    bool isOwnedByInterface() const { return !isDestroyed_ && (isAnonymous_ || isCondemned_); }

    bool hasAcks() const { return receiveWindow_.hasAcks(); }
    bool hasUnackedPackets() const { return oldestUnackedSeq_ != SEQ_NULL; }
    bool hasUnackedCriticals() const { return unackedCriticalSeq_ != SEQ_NULL; }
    int sendWindowUsage() const { return hasUnackedPackets() ? seqDistance(oldestUnackedSeq_, nextSeq_) : 0; }
    uint32_t windowSize() const { return limits_.windowSize; }
    uint32_t maxWindowSize() const { return limits_.windowSize + limits_.maxOverflowPackets; }

    double roundTripTimeInSeconds() const { return stampsToSeconds(roundTripTime_); }
    TimeStamp lastReceivedTime() const { return lastReceivedTime_; }
    TimeStamp lastReliableSendTime() const { return lastReliableSendTime_; }
    TimeStamp lastReliableSendOrResendTime() const { return std::max(lastReliableSendTime_, lastReliableResendTime_); }

    struct Counters
    {
        uint32_t bundlesSent = 0;
        uint32_t reliableBundlesSent = 0;
        uint32_t bytesSent = 0;
        uint32_t packetsResent = 0;
        uint32_t packetsReceived = 0;
        uint32_t bytesReceived = 0;
    };

    const Counters& counters() const { return counters_; }

    /// The address, "/id" if indexed, "!" if condemned. Valid until the next call.
    const char* c_str() const;

    // For the network interface, while it sends.

    void writeFlags(Packet* pPacket);
    void writeFooter(Packet* pPacket);
    SeqNum useNextSequenceID() { return std::exchange(nextSeq_, seqNext(nextSeq_)); }

    /// Keeps a packet until it is acknowledged. Without `orders` it can only be resent whole.
    /// Returns false if the window is full; the channel then sends the packet when it can.
    bool addResendTimer(SeqNum seq, Packet* pPacket, std::optional<ReliableOrders> orders);

    // For the packet receiver.

    void onPacketReceived(int bytes);
    ReceiveWindow::Result addToReceiveWindow(Packet* pPacket, const Address& source, PacketReceiverStats& stats);
    bool validateUnreliableSeqNum(SeqNum seq);

    /// These two return false for a number that cannot be right.
    bool handleAck(SeqNum seq);
    bool handleCumulativeAck(SeqNum endSeq);

    const FragmentedBundlePtr& pFragments() const { return pFragments_; }
    void pFragments(FragmentedBundlePtr pFragments) { pFragments_ = std::move(pFragments); }

    /// An anonymous channel takes nothing before the packet that opens it.
    bool wantsFirstPacket() const { return isAnonymous_ && !hasFirstPacket_; }
    void gotFirstPacket() { hasFirstPacket_ = true; }

private:
    friend class NetworkInterface;

    struct Limits
    {
        uint32_t windowSize;
        uint32_t maxOverflowPackets;
        TimeStamp initialRoundTripTime;
    };

    /// Slots are reused, so that `orders` rarely allocates.
    struct UnackedPacket
    {
        PacketPtr pPacket; ///< Null in an empty slot.
        SeqNum lastSentAtSeq = SEQ_NULL;
        TimeStamp lastSentTime = 0;
        bool wasResent = false;
        bool canPiggyback = false;
        std::vector<ReliableOrder> orders;
    };

    ~Channel() override = default;

    static Limits limitsFor(Traits traits, ChannelID id);

    UnackedPacket* findUnacked(SeqNum seq);
    bool hasHeldBackPackets() const { return firstUnsentSeq_ != nextSeq_; }
    void sendFirstHeldBack();
    void sendUnacked(UnackedPacket& entry);
    void checkResendTimers(Bundle& bundle);
    void resend(SeqNum seq, Bundle& bundle);
    void retire(SeqNum seq, TimeStamp now);
    void sampleRoundTrip(TimeStamp sample);
    void transmit(Bundle& bundle);
    void clearBundle();
    void clearState();
    void leaveInterface();
    uint8_t filterSpareSize() const;
    void handleTimeout(TimerHandle handle, void* arg) override;

    NetworkInterface* pNetworkInterface_; ///< Null once destroyed.
    const Traits traits_;
    const ChannelID id_;
    const Limits limits_;
    const TimeStamp minResendDelay_;
    const PacketFilterPtr pFilter_;
    Address addr_;
    ChannelVersion version_ = 0;
    ChannelVersion creationVersion_ = 0;
    Bundle bundle_;
    BundlePrimer* pBundlePrimer_ = nullptr;

    // Sending. In circular order: oldestUnackedSeq_ <= firstUnsentSeq_ <= nextSeq_.
    CircularArray<UnackedPacket> unackedPackets_;
    SeqNum oldestUnackedSeq_ = SEQ_NULL;
    SeqNum firstUnsentSeq_ = 0; ///< Packets from here to nextSeq_ wait for the window to open.
    SeqNum nextSeq_ = 0;
    SeqNum highestAckedSeq_ = SEQ_MASK;
    SeqNum unackedCriticalSeq_ = SEQ_NULL;
    TimeStamp lastReliableSendTime_ = 0;
    TimeStamp lastReliableResendTime_ = 0;
    TimeStamp roundTripTime_;
    uint64_t roundTripSamples_ = 0;

    // Receiving.
    ReceiveWindow receiveWindow_;
    SeqNum lastUnreliableSeq_ = SEQ_NULL;
    FragmentedBundlePtr pFragments_;
    TimeStamp lastReceivedTime_;
    TimeStamp inactivityPeriod_ = 0;
    TimerHandle inactivityTimer_;

    bool isLocalRegular_ = true;
    bool isRemoteRegular_ = true;
    bool isAnonymous_ = false;
    bool isCondemned_ = false;
    bool isDestroyed_ = false;
    bool hasRemoteFailed_ = false;
    bool hasFirstPacket_ = false;
    Counters counters_;
};

using ChannelPtr = SmartPointer<Channel>;

struct ChannelDestroyer
{
    void operator()(Channel* pChannel) const { pChannel->destroy(); }
};

/// The owner's hold on a channel. To condemn it instead: `pChannel.release()->condemn()`.
using OwnedChannel = std::unique_ptr<Channel, ChannelDestroyer>;

} // namespace Ostrel
