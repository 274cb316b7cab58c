/*
 * Drains a socket in bursts and takes each datagram through its channel's filter, if there is one,
 * then through its footers and on to the message handlers. Footers come off from the end
 * backwards: checksum, piggybacks, channel ID and version, acknowledgements, sequence number,
 * request offset, fragment range. Reliable packets are put in order by their channel, or checked
 * for repeats if they have none. A step that returns a Verdict ends the processing with that
 * reason, or lets it go on if empty. Handlers run inside these calls and may close the socket or
 * end the channel, so both are checked again.
 */
#include "Libs/network/Packets/PacketReceiver.h"

#include "Libs/network/Events/ErrorReporter.h"
#include "Libs/network/NetworkInterface.h"

#include <algorithm>
#include <cerrno>

namespace Ostrel
{

namespace
{
/// Processes each piggyback as a packet of its own.
class PiggybackProcessor final : public PacketVisitor
{
public:
    PiggybackProcessor(PacketReceiver& receiver, const Address& source, ProcessSocketStatsHelper* pStatsHelper)
        : receiver_(receiver)
        , source_(source)
        , pStatsHelper_(pStatsHelper)
    {
    }

    // Enters behind the filter, which the carrier has already passed. A full receive window is
    // noted but does not keep the remaining piggybacks from being tried; only a corrupted one
    // stops the carrier.
    bool onPacket(PacketPtr pPacket) override
    {
        const Reason result = receiver_.processFilteredPacket(source_, pPacket.get(), pStatsHelper_);
        hasDroppedOne_ |= result == REASON_WINDOW_OVERFLOW;
        return result != REASON_CORRUPTED_PACKET;
    }

    bool hasDroppedOne() const { return hasDroppedOne_; }

private:
    PacketReceiver& receiver_;
    const Address& source_;
    ProcessSocketStatsHelper* pStatsHelper_;
    bool hasDroppedOne_ = false;
};

/// A channel that sends regularly has its acknowledgements ride on its next packet.
bool mustAckAtOnce(const Channel& channel)
{
    return !channel.isLocalRegular() && channel.isEstablished();
}
} // namespace

PacketReceiver::PacketReceiver(Endpoint& socket, NetworkInterface& networkInterface)
    : socket_(socket)
    , networkInterface_(networkInterface)
    , onceOffReceiver_(networkInterface.dispatcher())
{
    // No slot may ever be empty, since the socket reads straight into these packets.
    std::ranges::generate(sparePackets_, [] { return new Packet; });
}

EventDispatcher& PacketReceiver::dispatcher()
{
    return networkInterface_.dispatcher();
}

// Only the first pass expects a packet. On later ones, finding nothing just means that the queue
// has been emptied.
int PacketReceiver::handleInputNotification(int /*fd*/)
{
    // A message handler may close the socket.
    for (bool expectingPacket = true; socket_.good() && processSocket(expectingPacket);)
    {
        expectingPacket = false;
    }
    return 0;
}

// Returns whether to read again at once.
bool PacketReceiver::processSocket(bool expectingPacket)
{
    stats_.updateSocketStats();

    std::array<Endpoint::Datagram, Endpoint::MAX_BURST> datagrams;
    std::ranges::transform(sparePackets_, datagrams.begin(), [](const PacketPtr& pSpare) {
        return Endpoint::Datagram{pSpare->data(), Packet::MAX_SIZE};
    });
    const int count = socket_.recvBurst(datagrams);
    if (count < 0)
    {
        return checkSocketErrors(errno, expectingPacket);
    }

    // All are taken before any is processed, in case a message handler reads the socket too.
    std::array<PacketPtr, Endpoint::MAX_BURST> packets;
    for (int i = 0; i < count; ++i)
    {
        // The filled packet is taken out and a fresh one put in its place, so a nested read cannot
        // overwrite it.
        packets[i] = std::exchange(sparePackets_[i], new Packet);
        packets[i]->msgEndOffset(datagrams[i].length);
    }
    // If a handler closes the socket, the rest of the burst is dropped.
    for (int i = 0; i < count && socket_.good(); ++i)
    {
        processDatagram({datagrams[i].addr, datagrams[i].port}, *packets[i]);
    }
    // A full burst suggests that more is waiting. A shorter one has emptied the queue.
    return count == std::ssize(datagrams);
}

void PacketReceiver::processDatagram(const Address& source, Packet& packet)
{
    // An empty datagram has not even a flags word, so it is reported and goes no further.
    if (packet.totalSize() == 0)
    {
        dispatcher().errorReporter().reportException(REASON_GENERAL_NETWORK);
        return;
    }

    ProcessSocketStatsHelper statsHelper(stats_);
    statsHelper.socketReadFinished(packet.totalSize());
    const Reason result = processPacket(source, &packet, &statsHelper);
    if (result != REASON_SUCCESS && networkInterface_.isVerbose())
    {
        dispatcher().errorReporter().reportException(result, source);
    }
}

// Returns true only if the error has been put down to one peer's closed port, so that reading on
// makes sense.
bool PacketReceiver::checkSocketErrors(int error, bool expectingPacket)
{
    ErrorReporter& reporter = dispatcher().errorReporter();
    if (error == EAGAIN && !expectingPacket)
    {
        return false;
    }

    Address offender;
    // After replacing the socket and telling the callback, this still goes on to report the error
    // and end the reading.
    if (error == ENOTCONN)
    {
        networkInterface_.recreateListeningSocket(0, nullptr);
        if (pConnectionLostCallback_)
        {
            pConnectionLostCallback_->onConnectionLost();
        }
    }
    else if ((error == EAGAIN || error == ECONNREFUSED || error == EHOSTUNREACH) && socket_.getClosedPort(offender))
    {
        // The other two errors are reported against the address as well, but do not count as proof
        // that its port is closed.
        if (error == ECONNREFUSED)
        {
            onPortClosed(offender);
        }
        reporter.reportException(REASON_NO_SUCH_PORT, offender);
        return true;
    }

    // The error may last, and reading on would then never end. What is still queued waits for the next pass.
    reporter.reportException(REASON_GENERAL_NETWORK);
    return false;
}

void PacketReceiver::onPortClosed(const Address& address)
{
    Channel* const pChannel = networkInterface_.findChannel(address);
    // Once marked, the channel's packets bypass its filter and are refused in findChannel().
    // External channels are not marked.
    if (pChannel && pChannel->isInternal() && !pChannel->hasRemoteFailed())
    {
        pChannel->hasRemoteFailed(true);
    }
    if (pNoSuchPortCallback_)
    {
        pNoSuchPortCallback_->onNoSuchPort(address);
    }
}

Reason PacketReceiver::processPacket(const Address& source, Packet* pPacket, ProcessSocketStatsHelper* pStatsHelper)
{
    // A channel is created for an unknown sender only on an internal interface, and only if the
    // packet is flagged both as on a channel and as creating one, without a channel index.
    const bool createAnonymous = !networkInterface_.isExternal() && source.ip != 0 && pPacket->shouldCreateAnonymous();
    if (const ChannelPtr pChannel = networkInterface_.findChannel(source, createAnonymous))
    {
        if (pChannel->pFilter() && !pChannel->hasRemoteFailed())
        {
            // Anyone can send from the peer's address. Only what the filter lets through shows the peer alive.
            filteredArrival_ = {pChannel.get(), pPacket->totalSize()};
            const Reason result = pChannel->pFilter()->recv(*this, source, pPacket, pStatsHelper);
            // If the filter held the packet back, the note is still set. Left in place, it would
            // credit this channel with the next packet to come through.
            filteredArrival_ = {};
            return result;
        }
        // Without a filter there is nothing to wait for, so the arrival counts at once.
        pChannel->onPacketReceived(pPacket->totalSize());
    }
    else if (networkInterface_.isExternal() && networkInterface_.isDead(source))
    {
        // Stragglers of a channel that has gone. A new one to the address takes what comes from there.
        return REASON_SUCCESS;
    }
    return processFilteredPacket(source, pPacket, pStatsHelper);
}

// Works on one packet that is past any filter, whether it came as a datagram or inside a carrier.
// The footers are stripped here in the order in which they lie from the end, so moving a step
// would make the later ones read the wrong bytes.
Reason PacketReceiver::processFilteredPacket(const Address& source, Packet* pPacket,
                                             ProcessSocketStatsHelper* pStatsHelper)
{
    // Emptied as it is read, so the piggybacks of this packet, which pass through here too, do not
    // count as further arrivals.
    if (const auto [pChannel, size] = std::exchange(filteredArrival_, {}); pChannel)
    {
        pChannel->onPacketReceived(size);
    }

    Packet& packet = *pPacket;
    // A negative body size means that the flags word itself is incomplete. An unknown flag is
    // refused because it could stand for a footer that would not be stripped.
    if (packet.bodySize() < 0 || (packet.flags() & ~Packet::KNOWN_FLAGS))
    {
        return corrupted();
    }
    if (!packet.hasFlags(Packet::FLAG_ON_CHANNEL))
    {
        stats_.incOffChannelPackets();
    }
    // The checksum test has to be the last of these, since it strips the field and so shortens the
    // body.
    if ((networkInterface_.isExternal() && packet.hasFlags(Packet::FLAG_CREATE_CHANNEL)) || packet.bodySize() == 0 ||
        !packet.validateChecksum())
    {
        return corrupted();
    }

    Arrival arrival{source, pPacket, nullptr, pStatsHelper};
    // Piggybacks lie nearest the end after the checksum, and their content is handled before the
    // carrier's own messages.
    if (const Verdict verdict = processPiggybacks(arrival))
    {
        return *verdict;
    }
    if (const Verdict verdict = findChannel(arrival))
    {
        return *verdict;
    }
    if (!processAcks(arrival) ||
        (packet.hasFlags(Packet::FLAG_HAS_SEQUENCE_NUMBER) && !packet.stripFooter(packet.seq())))
    {
        return corrupted();
    }

    const ChannelPtr& pChannel = arrival.pChannel;
    if (packet.hasFlags(Packet::FLAG_IS_RELIABLE))
    {
        // A packet may claim to be reliable without bringing a sequence number. It then still has
        // SEQ_NULL and is refused here.
        if (!isValidSeq(packet.seq()))
        {
            return corrupted();
        }
        return pChannel ? processReliableOnChannel(arrival) : processReliableOffChannel(arrival);
    }

    if (pChannel && pChannel->isExternal() && !pChannel->validateUnreliableSeqNum(packet.seq()))
    {
        return corrupted();
    }
    return deliver(arrival);
}

// Each piggyback runs through the whole of processFilteredPacket(), including any piggybacks
// nested in it.
PacketReceiver::Verdict PacketReceiver::processPiggybacks(Arrival& arrival)
{
    PiggybackProcessor processor(*this, arrival.source, arrival.pStatsHelper);
    if (!arrival.pPacket->processPiggybackPackets(processor))
    {
        return corrupted();
    }

    // To the sender, an acknowledged carrier means that all its piggybacks have arrived.
    return processor.hasDroppedOne() ? Verdict(REASON_WINDOW_OVERFLOW) : std::nullopt;
}

PacketReceiver::Verdict PacketReceiver::findChannel(Arrival& arrival)
{
    Packet& packet = *arrival.pPacket;
    // An indexed channel is named by footers and an ordinary one by the sender's address. A packet
    // with neither flag goes on without a channel.
    if (packet.hasFlags(Packet::FLAG_INDEXED_CHANNEL))
    {
        if (const Verdict verdict = findIndexedChannel(arrival))
        {
            return verdict;
        }
    }
    else if (packet.hasFlags(Packet::FLAG_ON_CHANNEL))
    {
        arrival.pChannel = networkInterface_.findChannel(arrival.source);
    }
    else
    {
        return std::nullopt;
    }

    Channel* const pChannel = arrival.pChannel.get();
    if (!pChannel || pChannel->hasRemoteFailed())
    {
        return REASON_GENERAL_NETWORK;
    }
    // Sent for an earlier channel that had the same ID. It is dropped without an error, as late
    // packets of that kind are to be expected.
    if (seqLessThan(packet.channelVersion(), pChannel->creationVersion()))
    {
        return REASON_SUCCESS;
    }
    // A channel in this state accepts nothing until a packet with the create flag has come.
    // Whatever overtakes that packet is refused, and goes unacknowledged.
    if (pChannel->wantsFirstPacket())
    {
        if (!packet.hasFlags(Packet::FLAG_CREATE_CHANNEL))
        {
            return REASON_GENERAL_NETWORK;
        }
        pChannel->gotFirstPacket();
    }
    return std::nullopt;
}

PacketReceiver::Verdict PacketReceiver::findIndexedChannel(Arrival& arrival)
{
    Packet& packet = *arrival.pPacket;
    // The ID lies behind the version in memory, so it comes off first.
    // Packet::updateChannelVersion() relies on the same layout.
    if (!packet.stripFooter(packet.channelID()) || !packet.stripFooter(packet.channelVersion()))
    {
        return corrupted();
    }

    const auto result =
        networkInterface_.findIndexedChannel(packet.channelID(), arrival.source, &packet, arrival.pChannel);
    // If the lookup has dealt with the packet itself, success here ends its processing without an
    // error.
    if (result != NetworkInterface::INDEXED_CHANNEL_FOUND)
    {
        return result == NetworkInterface::INDEXED_CHANNEL_HANDLED ? REASON_SUCCESS : corrupted();
    }

    // The lookup can succeed without giving a channel. One that is already condemned is then still
    // accepted for this packet.
    if (!arrival.pChannel)
    {
        arrival.pChannel = networkInterface_.findCondemnedChannel(packet.channelID());
    }
    if (!arrival.pChannel)
    {
        return REASON_SUCCESS;
    }
    // Stripping footers has not changed the total size, so the full datagram is counted.
    arrival.pChannel->onPacketReceived(packet.totalSize());
    return std::nullopt;
}

bool PacketReceiver::processAcks(Arrival& arrival)
{
    Packet& packet = *arrival.pPacket;
    Channel* const pChannel = arrival.pChannel.get();
    SeqNum seq = SEQ_NULL;
    // A cumulative acknowledgement has a meaning only on a channel; without one the packet counts
    // as corrupted.
    if (packet.hasFlags(Packet::FLAG_HAS_CUMULATIVE_ACK) &&
        !(pChannel && packet.stripFooter(seq) && pChannel->handleCumulativeAck(seq)))
    {
        return false;
    }
    if (!packet.hasFlags(Packet::FLAG_HAS_ACKS))
    {
        return true;
    }

    // The count is compared with the bytes present before any acknowledgement is applied, so a
    // packet that claims too many changes nothing here. A count of 0 contradicts the flag and is
    // refused.
    if (!packet.stripFooter(packet.nAcks()) || packet.nAcks() == 0 ||
        packet.bodySize() < packet.nAcks() * static_cast<int>(sizeof(SeqNum)))
    {
        return false;
    }
    for (int i = 0; i < packet.nAcks() && packet.stripFooter(seq); ++i)
    {
        if (!pChannel)
        {
            // Without a channel, the sender's address and the number together identify the packet
            // whose resending can stop.
            networkInterface_.onceOffSender().delOnceOffResendTimer(arrival.source, seq);
        }
        else if (!pChannel->handleAck(seq))
        {
            return false;
        }
    }
    return true;
}

Reason PacketReceiver::processReliableOnChannel(Arrival& arrival)
{
    Channel& channel = *arrival.pChannel;
    // The window decides whether the packet can be delivered now. Only NEXT_IN_ORDER leads to
    // delivery here.
    const ReceiveWindow::Result fate = channel.addToReceiveWindow(arrival.pPacket.get(), arrival.source, stats_);
    if (fate == ReceiveWindow::BAD)
    {
        return corrupted();
    }

    // For a piggyback, the overflow result also keeps its carrier from being processed further,
    // and so from being acknowledged.
    Reason result = fate == ReceiveWindow::TOO_FAR_AHEAD ? REASON_WINDOW_OVERFLOW : REASON_SUCCESS;
    // Settled before delivery, during which handlers may change the channel. A piggyback triggers
    // no reply of its own, since its carrier is answered.
    const bool shouldAck = mustAckAtOnce(channel) && !arrival.pPacket->isPiggyback();
    if (fate == ReceiveWindow::NEXT_IN_ORDER)
    {
        result = deliver(arrival);
        // A handler may have ended the channel, or have sent something that took the
        // acknowledgements along. In both cases there is nothing left to send.
        if (channel.isDead() || !channel.hasAcks())
        {
            return result;
        }
    }

    if (shouldAck)
    {
        channel.sendEmptyBundle();
    }
    return result;
}

Reason PacketReceiver::processReliableOffChannel(Arrival& arrival)
{
    // Answering strangers would let them aim our packets at a third party.
    if (networkInterface_.isExternal())
    {
        return REASON_SUCCESS;
    }

    // The acknowledgement goes out before the check for repeats. A repeat often means that the
    // first one was lost, and without another the peer would keep resending.
    Bundle ack;
    ack.addAck(arrival.pPacket->seq());
    networkInterface_.send(arrival.source, ack);

    const bool isRepeat = onceOffReceiver_.onReliableReceived(arrival.source, arrival.pPacket->seq());
    return isRepeat ? REASON_SUCCESS : deliver(arrival);
}

// Takes a chain such as 5, 6, 7 apart and processes each packet singly. A failure does not stop
// the ones behind it, but the first one is what gets returned. A channel that dies on the way does
// stop them.
Reason PacketReceiver::deliver(Arrival& arrival)
{
    Reason firstFailure = REASON_SUCCESS;
    PacketPtr pPacket = arrival.pPacket;
    while (pPacket && !(arrival.pChannel && arrival.pChannel->isDead()))
    {
        // Detached first, because reassembly links packets into chains of its own.
        PacketPtr pNext = pPacket->unchain();
        ZR_ASSERT(!pNext || pNext->seq() == seqNext(pPacket->seq()));

        const Reason result = processOrderedPacket(arrival, std::exchange(pPacket, std::move(pNext)));
        if (firstFailure == REASON_SUCCESS)
        {
            firstFailure = result;
        }
    }
    return firstFailure;
}

Reason PacketReceiver::processOrderedPacket(const Arrival& arrival, PacketPtr pPacket)
{
    const bool isFragment = pPacket->hasFlags(Packet::FLAG_IS_FRAGMENT);
    // The request offset lies behind the fragment range, so it has to be stripped first.
    if ((pPacket->hasFlags(Packet::FLAG_HAS_REQUESTS) && !pPacket->stripFooter(pPacket->firstRequestOffset())) ||
        (isFragment && !pPacket->stripFragInfo()))
    {
        return corrupted();
    }

    Verdict verdict;
    // This includes reliable packets that are not fragments, so that one turning up in the middle
    // of an unfinished bundle is noticed.
    if (arrival.pChannel && pPacket->hasFlags(Packet::FLAG_IS_RELIABLE))
    {
        verdict = reassembleOnChannel(*arrival.pChannel, pPacket);
    }
    else if (isFragment)
    {
        verdict = reassembleOffChannel(arrival.source, pPacket);
    }
    // Either the packet was bad or its bundle still lacks some fragments. Otherwise `pPacket` is
    // now the start of a whole bundle.
    if (verdict)
    {
        return *verdict;
    }

    const Reason result = Bundle(pPacket.get())
                              .dispatchMessages(networkInterface_.interfaceTable(), arrival.source,
                                                arrival.pChannel.get(), networkInterface_, arrival.pStatsHelper);
    // Corruption found while dispatching has not been counted yet, so it goes through corrupted()
    // as well.
    return result == REASON_CORRUPTED_PACKET ? corrupted() : result;
}

// An empty result means that `pPacket` can be dispatched: it is either a packet that was never
// split or the chain of a bundle just completed.
PacketReceiver::Verdict PacketReceiver::reassembleOnChannel(Channel& channel, PacketPtr& pPacket)
{
    const bool isFragment = pPacket->hasFlags(Packet::FLAG_IS_FRAGMENT);
    const FragmentedBundlePtr pFragments = channel.pFragments();
    if (!pFragments)
    {
        if (!isFragment)
        {
            return std::nullopt;
        }
        // Channel packets come in order, so a bundle has to begin with its first fragment. With a
        // range of 10 to 13, starting at 11 would mean that 10 can no longer come.
        if (pPacket->seq() != pPacket->fragBegin())
        {
            return corrupted();
        }
        channel.pFragments(new FragmentedBundle(pPacket.get()));
        return REASON_SUCCESS;
    }

    const bool isExternal = networkInterface_.isExternal();
    if (!isFragment && !isExternal)
    {
        ZR_CRITICAL("Nub::processOrderedPacket( %s ): got non-fragment packet, when expecting fragment (#%u)\n",
                    channel.c_str(), pPacket->seq());
    }
    if (!isFragment || !pFragments->addPacket(pPacket.get(), isExternal, isExternal ? "" : channel.c_str()))
    {
        // Packets come in order here, so that bundle can never be whole. Keeping it would block all later ones.
        channel.pFragments(nullptr);
        return corrupted();
    }
    if (!pFragments->isComplete())
    {
        return REASON_SUCCESS;
    }

    // The chain is taken over before the channel lets go of the bundle. The channel has to be free
    // of it before dispatch, or the next packet would be added to a finished bundle.
    pPacket = pFragments->pChain();
    channel.pFragments(nullptr);
    return std::nullopt;
}

// Without a channel, fragments may come in any order and are gathered by sender in the once-off
// receiver.
PacketReceiver::Verdict PacketReceiver::reassembleOffChannel(const Address& source, PacketPtr& pPacket)
{
    PacketPtr pWhole;
    if (!onceOffReceiver_.addFragment(source, pPacket.get(), networkInterface_.isExternal(), pWhole))
    {
        return corrupted();
    }
    pPacket = std::move(pWhole);
    // No chain yet means that fragments are missing, so the caller stops here with success and
    // waits for more.
    return pPacket ? std::nullopt : Verdict(REASON_SUCCESS);
}

// Refusals go through here, so that the statistics keep in step with the reason returned.
Reason PacketReceiver::corrupted()
{
    stats_.incCorruptedPackets();
    return REASON_CORRUPTED_PACKET;
}

} // namespace Ostrel
