/*
 * Turns bundles into UDP datagrams and looks after the socket, the channel map and the pending
 * requests. On the way out, send registers the expected replies, then gives the packets their
 * footers and arranges for the reliable ones to be resent. A packet next passes the simulated loss
 * and latency, then its channel's filter if there is one, and reaches the socket directly or
 * through the queue of an open batch. Timers sit on two dispatchers, the interface's own and the
 * main one, so teardown has to clear both.
 */
#include "Libs/network/NetworkInterface.h"

#include "Libs/network/Machined/MachineDaemon.h"
#include "Libs/network/Messages/RequestManager.h"
#include "Libs/network/Packets/RescheduledSender.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>
#include <string_view>

namespace Ostrel
{

namespace
{
// Microseconds, so an address stays listed for one minute.
constexpr int64_t RECENTLY_DEAD_PERIOD = 60'000'000;
// Counts the first try too, so sendWithRetries waits at most three times, about 30 ms in all,
// before giving up.
constexpr int MAX_SEND_TRIES = 4;
constexpr int SEND_RETRY_WAIT_MILLISECONDS = 10;
constexpr int MILLION = 1'000'000;

/// A shorter simulated latency is not worth a timer.
constexpr int MIN_LATENCY_MILLISECONDS = 2;

// Sorts errors by what sendWithRetries does next: it waits after EAGAIN, repeats at once after
// ECONNREFUSED and gives up on the rest.
Reason reasonForSendError(int error)
{
    switch (error)
    {
    case EAGAIN:
        return REASON_RESOURCE_UNAVAILABLE;
    case ENOBUFS:
        return REASON_TRANSMIT_QUEUE_FULL;
    case ECONNREFUSED:
        return REASON_NO_SUCH_PORT;
    default:
        return REASON_GENERAL_NETWORK;
    }
}
} // namespace

NetworkInterface::NetworkInterface(EventDispatcher* pMainDispatcher, NetworkInterfaceType type, uint16_t listeningPort,
                                   const char* listeningInterface)
    : isExternal_(type == NETWORK_INTERFACE_EXTERNAL)
    , interfaceTable_(dispatcher_)
    , pRequestManager_(std::make_unique<RequestManager>(isExternal_, dispatcher_))
    , onceOffSender_(*this)
    , packetReceiver_(socket_, *this)
{
    recreateListeningSocket(listeningPort, listeningInterface);
    if (pMainDispatcher)
    {
        attach(*pMainDispatcher);
    }
    interfaceTable_.serve(InterfaceElement::REPLY, pRequestManager_.get());
}

// The order matters. Requests fail first, while the channels and the socket still exist. Channels
// go before detach, because deregistering an external one can still start a timer on the main
// dispatcher, which detach then cancels.
NetworkInterface::~NetworkInterface()
{
    finaliseRequestManager();
    releaseChannels();
    detach();
    closeSocket();
    dispatcher_.cancelAllTimers();
}

void NetworkInterface::releaseChannels()
{
    condemnedChannels_.deleteAllChannels();
    // Relies on destroy and leaveInterface each taking the channel out of the map, or the loop
    // would not end. Starting from begin() again avoids an invalidated iterator.
    while (!channelMap_.empty())
    {
        Channel& channel = *channelMap_.begin()->second;
        if (channel.isOwnedByInterface())
        {
            channel.destroy();
        }
        else
        {
            // Its owner will still destroy it, and it must not come looking for us then.
            channel.leaveInterface();
        }
    }
}

void NetworkInterface::attach(EventDispatcher& mainDispatcher)
{
    if (!ZR_VERIFY(!pMainDispatcher_))
    {
        return;
    }

    pMainDispatcher_ = &mainDispatcher;
    mainDispatcher.attach(dispatcher_);
    delayedChannels_.init(mainDispatcher);
    sendingStats_.init(mainDispatcher);
}

void NetworkInterface::detach()
{
    if (!pMainDispatcher_)
    {
        return;
    }

    sendingStats_.fini();
    delayedChannels_.fini(*pMainDispatcher_);
    pMainDispatcher_->detach(dispatcher_);
    // These timers run on the main dispatcher, which could otherwise call handleTimeout on an
    // interface that is gone.
    for (auto& [address, timer] : recentlyDeadChannels_)
    {
        timer.cancel();
    }
    pMainDispatcher_ = nullptr;
}

// The socket

bool NetworkInterface::recreateListeningSocket(uint16_t listeningPort, const char* listeningInterface)
{
    // Must come before the address is cleared, because closeSocket deregisters under the old one.
    closeSocket();
    address_ = Address::NONE;

    socket_.socket(SOCK_DGRAM);
    if (!socket_.good() || !bindSocket(listeningPort, chooseBindAddress(listeningInterface)) ||
        socket_.setnonblocking(true) != 0 || !dispatcher_.registerFileDescriptor(socket_.fileno(), &packetReceiver_))
    {
        socket_.close();
        address_ = Address::NONE;
        return false;
    }

    interfaceTable_.registerWithMachined(address_);
    return true;
}

uint32_t NetworkInterface::chooseBindAddress(const char* listeningInterface) const
{
    uint32_t ip = INADDR_ANY;
    if (listeningInterface && std::string_view(listeningInterface) == USE_NQMACHINED)
    {
        MachineDaemon::queryForInternalInterface(ip);
    }
    else if (std::string name; socket_.findIndicatedInterface(listeningInterface, name) == 0)
    {
        socket_.getInterfaceAddress(name, ip);
    }
    return ip;
}

// Reads the address back after binding, since port 0 lets the system choose. A socket on all
// interfaces reports ip 0, which tells peers nothing, so the default interface's address replaces
// it; without one, the bind counts as failed.
bool NetworkInterface::bindSocket(uint16_t port, uint32_t ip)
{
    if (socket_.bind(port, ip) != 0 || socket_.getlocaladdress(&address_.port, &address_.ip) != 0)
    {
        return false;
    }

    std::string name;
    return address_.ip != INADDR_ANY ||
           (socket_.findDefaultInterface(name) == 0 && socket_.getInterfaceAddress(name, address_.ip) == 0);
}

void NetworkInterface::closeSocket()
{
    if (socket_.good())
    {
        interfaceTable_.deregisterWithMachined(address_);
        dispatcher_.deregisterFileDescriptor(socket_.fileno());
        socket_.close();
    }
}

// Channels

Channel* NetworkInterface::findChannel(const Address& address, bool createAnonymous)
{
    if (address.ip == 0)
    {
        ZR_ASSERT(!createAnonymous);
        return nullptr;
    }
    if (const auto found = channelMap_.find(address); found != channelMap_.end())
    {
        return found->second;
    }
    if (!createAnonymous)
    {
        return nullptr;
    }

    // Marked anonymous because that is what delAnonymousChannel checks before it condemns the
    // channel found at an address.
    Channel* const pChannel = new Channel(*this, address, Channel::INTERNAL);
    pChannel->isAnonymous(true);
    return pChannel;
}

NetworkInterface::IndexedChannelResult NetworkInterface::findIndexedChannel(ChannelID id, const Address& source,
                                                                            const Packet* pPacket,
                                                                            ChannelPtr& pResult) const
{
    if (!pChannelFinder_)
    {
        return INDEXED_CHANNEL_CORRUPTED;
    }

    bool hasBeenHandled = false;
    pResult = pChannelFinder_->find(id, source, pPacket, hasBeenHandled);
    // FOUND says only that the finder left the packet to the caller; pResult is whatever it
    // returned, even null.
    return hasBeenHandled ? INDEXED_CHANNEL_HANDLED : INDEXED_CHANNEL_FOUND;
}

bool NetworkInterface::registerChannel(Channel& channel)
{
    if (!ZR_VERIFY(channel.addr() != Address::NONE) || !ZR_VERIFY(channel.pNetworkInterface_ == this))
    {
        return false;
    }

    // emplace leaves an existing entry alone, so the first channel at an address keeps it and a
    // newcomer is refused.
    const bool isAddressFree = channelMap_.emplace(channel.addr(), &channel).second;
    return ZR_VERIFY_DEV(isAddressFree);
}

bool NetworkInterface::deregisterChannel(Channel& channel)
{
    // A channel that was refused must not take its rival out.
    const auto found = channelMap_.find(channel.addr());
    if (found == channelMap_.end() || found->second != &channel)
    {
        ZR_CRITICAL("NetworkInterface::deregisterChannel: Channel not found %s!\n", channel.addr().c_str());
        return false;
    }
    channelMap_.erase(found);

    // An address that dies at 0 s and again at 40 s stays listed until 100 s. The earlier timer is
    // cancelled first, because once its handle is overwritten detach could no longer reach it.
    if (channel.isExternal() && pMainDispatcher_)
    {
        TimerHandle& timer = recentlyDeadChannels_[channel.addr()];
        timer.cancel();
        timer = pMainDispatcher_->addOnceOffTimer(RECENTLY_DEAD_PERIOD, this);
    }
    return true;
}

void NetworkInterface::handleTimeout(TimerHandle handle, void* /*arg*/)
{
    std::erase_if(recentlyDeadChannels_, [&handle](const auto& entry) { return entry.second == handle; });
}

void NetworkInterface::delAnonymousChannel(const Address& address)
{
    if (Channel* const pChannel = findChannel(address); pChannel && pChannel->isAnonymous())
    {
        pChannel->condemn();
    }
}

void NetworkInterface::onChannelTimeOut(Channel* pChannel)
{
    if (pChannelTimeOutHandler_)
    {
        pChannelTimeOutHandler_->onTimeOut(pChannel);
    }
}

bool NetworkInterface::hasUnackedPackets() const
{
    return onceOffSender_.hasUnackedPackets() || condemnedChannels_.hasUnackedPackets() ||
           std::ranges::any_of(channelMap_, [](const auto& entry) { return entry.second->hasUnackedPackets(); });
}

// Requests

void NetworkInterface::cancelRequestsFor(Channel* pChannel)
{
    // Null once finaliseRequestManager has run, and already while the manager is being destroyed:
    // unique_ptr::reset clears the pointer before deleting, so a handler that cancels requests
    // then does nothing.
    if (pRequestManager_)
    {
        pRequestManager_->cancelRequestsFor(pChannel);
    }
}

void NetworkInterface::cancelRequestsFor(ReplyMessageHandler* pHandler, Reason reason)
{
    if (pRequestManager_)
    {
        pRequestManager_->cancelRequestsFor(pHandler, reason);
    }
}

void NetworkInterface::finaliseRequestManager()
{
    // The table must let go of the manager before it is deleted, or a late reply would reach freed
    // memory.
    interfaceTable_.serve(InterfaceElement::REPLY, nullptr);
    pRequestManager_.reset();
}

// From a bundle to packets

void NetworkInterface::send(const Address& address, Bundle& bundle, Channel* pChannel)
{
    if (!ZR_VERIFY(address != Address::NONE) || !ZR_VERIFY(!pChannel || pChannel->addr() == address) ||
        !ZR_VERIFY(!bundle.pChannel() || bundle.pChannel() == pChannel))
    {
        bundle.cancelRequests();
        return;
    }

    // A second set of footers would not fit.
    if (!ZR_VERIFY(bundle.markSent()))
    {
        return;
    }

    bundle.finalise();
    if (pRequestManager_)
    {
        // Done before the first packet leaves, so that no reply can arrive ahead of its handler.
        pRequestManager_->addReplyOrders(bundle.replyOrders(), address, pChannel);
    }

    const int numPackets = bundle.sizeInPackets();
    // Lives to the end of the function, so a bundle's packets leave together; within a caller's
    // batch they wait for that one.
    const Batch batch(*this);
    for (Packet* pPacket = bundle.firstPacket(); pPacket; pPacket = pPacket->next())
    {
        writeFlags(*pPacket, bundle, pChannel);
        writeFooters(*pPacket, bundle, pChannel, numPackets);
        // A reliable packet that cannot be kept for resending is not sent at all. Keeping it comes
        // after the footers, which give it its sequence number.
        if (!pPacket->hasFlags(Packet::FLAG_IS_RELIABLE) || keepForResending(address, *pPacket, bundle, pChannel))
        {
            sendPacket(address, pPacket, pChannel, false);
        }
    }

    ++sendingStats_.bundlesSent;
    sendingStats_.messagesSent += bundle.numMessages();
    sendingStats_.reliableMessagesSent += bundle.numReliableOrders();
}

// Chooses footers and reserves their size; writeFooters must later write the same ones under the
// same conditions.
void NetworkInterface::writeFlags(Packet& packet, const Bundle& bundle, Channel* pChannel) const
{
    if (shouldUseChecksums_)
    {
        packet.enableFlags(Packet::FLAG_HAS_CHECKSUM);
        packet.reserveFooter(sizeof(Packet::Checksum));
    }

    bundle.writeFlags(&packet);
    if (pChannel)
    {
        pChannel->writeFlags(&packet);
    }
    else if (bundle.hasAck())
    {
        packet.enableFlags(Packet::FLAG_HAS_ACKS);
        packet.reserveFooter(sizeof(Packet::AckCount) + sizeof(SeqNum));
    }

    // An unreliable, unfragmented packet is thus given a number on an external channel, but not on
    // an internal one or off-channel.
    if ((pChannel && pChannel->isExternal()) ||
        (packet.flags() & (Packet::FLAG_IS_RELIABLE | Packet::FLAG_IS_FRAGMENT)))
    {
        packet.enableFlags(Packet::FLAG_HAS_SEQUENCE_NUMBER);
        packet.reserveFooter(sizeof(SeqNum));
    }
}

// Grows the packet by the reserved size, then packs footers from its end towards the message, so
// the first one packed lies outermost. The closing assert holds only if the reservations match
// what is written. The order is part of the wire format and must not change on one side alone.
void NetworkInterface::writeFooters(Packet& packet, const Bundle& bundle, Channel* pChannel, int numPackets)
{
    const int messageEnd = packet.msgEndOffset();
    packet.grow(packet.footerSize());

    char* pChecksum = nullptr;
    if (packet.hasFlags(Packet::FLAG_HAS_CHECKSUM))
    {
        packet.packFooter(Packet::Checksum{});
        pChecksum = packet.back();
    }
    if (packet.hasFlags(Packet::FLAG_HAS_PIGGYBACKS))
    {
        writePiggybacks(packet, bundle);
    }

    if (pChannel)
    {
        pChannel->writeFooter(&packet);
    }
    else if (bundle.hasAck())
    {
        packet.packFooter(Packet::AckCount{1});
        packet.packFooter(bundle.getAck());
    }

    if (packet.hasFlags(Packet::FLAG_HAS_SEQUENCE_NUMBER))
    {
        // Reliable packets on a channel use its own sequence; the others share the interface's
        // counter.
        const bool isNumberedByChannel = pChannel && packet.hasFlags(Packet::FLAG_IS_RELIABLE);
        packet.seq() = isNumberedByChannel ? pChannel->useNextSequenceID() : getNextSequenceID();
        packet.packFooter(packet.seq());
    }
    if (packet.hasFlags(Packet::FLAG_HAS_REQUESTS))
    {
        packet.packFooter(packet.firstRequestOffset());
    }
    if (packet.hasFlags(Packet::FLAG_IS_FRAGMENT))
    {
        // Already set, because send handles the packets in order. The range assumes consecutive
        // numbers: three fragments that start at 100 carry 102 as the last and 100 as the first.
        const SeqNum first = bundle.firstPacket()->seq();
        packet.packFooter(seqMask(first + numPackets - 1));
        packet.packFooter(first);
    }

    ZR_ASSERT(packet.msgEndOffset() == messageEnd);
    packet.writeChecksum(pChecksum);
}

void NetworkInterface::writePiggybacks(Packet& packet, const Bundle& bundle)
{
    // Footers are packed downwards, so back() is the region's end now and its start after the
    // loop.
    const char* const pRegionEnd = packet.back();
    for (const BundlePiggyback& piggyback : bundle.piggybacks())
    {
        piggyback.packInto(packet, &piggyback == &bundle.piggybacks().back());
        ++sendingStats_.piggybacksSent;
        sendingStats_.piggybackBytes += piggyback.length();
        // A lost packet of 500 bytes that rides along as 120 saves 380.
        sendingStats_.resendBytesAvoided += piggyback.lostPacketSize() - piggyback.length();
    }
    packet.piggyFooters({static_cast<const char*>(packet.back()), pRegionEnd});
}

// Returns whether the packet may go out. Off-channel it always may, while a channel can refuse it.
// Only external channels receive the reliable orders.
bool NetworkInterface::keepForResending(const Address& address, Packet& packet, Bundle& bundle, Channel* pChannel)
{
    if (!pChannel)
    {
        onceOffSender_.addOnceOffResendTimer(address, packet.seq(), &packet);
        return true;
    }

    const auto orders = bundle.isOnExternalChannel() ? std::optional(bundle.reliableOrders(&packet)) : std::nullopt;
    return pChannel->addResendTimer(packet.seq(), &packet, orders);
}

// From a packet to the socket

void NetworkInterface::sendPacket(const Address& address, Packet* pPacket, Channel* pChannel, bool isResend)
{
    if (isResend)
    {
        sendingStats_.bytesResent += pPacket->totalSize();
        ++sendingStats_.packetsResent;
    }
    else if (!pPacket->hasFlags(Packet::FLAG_ON_CHANNEL))
    {
        ++sendingStats_.offChannelPacketsSent;
    }

    if (!rescheduleSend(address, pPacket))
    {
        sendRescheduledPacket(address, pPacket, pChannel);
    }
}

bool NetworkInterface::rescheduleSend(const Address& address, Packet* pPacket)
{
    // The exchange clears the flag, so dropNextSend costs a single packet. The loss still counts
    // as sent, and a reliable packet already has its resend timer from send.
    if (std::exchange(shouldDropNextSend_, false) || (lossPerMillion_ > 0 && std::rand() % MILLION < lossPerMillion_))
    {
        sendingStats_.onDatagramSent(pPacket->totalSize());
        return true;
    }
    if (maxLatencyMilliseconds_ == 0)
    {
        return false;
    }

    const int spread = maxLatencyMilliseconds_ - minLatencyMilliseconds_;
    // Limits of 10 and 30 ms give 10 to 29; equal limits give the minimum.
    const int latency = minLatencyMilliseconds_ + (spread > 0 ? std::rand() % spread : 0);
    if (latency < MIN_LATENCY_MILLISECONDS)
    {
        return false;
    }
    RescheduledSender::sendLater(*this, address, pPacket, latency);
    return true;
}

Reason NetworkInterface::sendRescheduledPacket(const Address& address, Packet* pPacket, Channel* pChannel)
{
    const auto sendOne = [&] {
        return pChannel && pChannel->pFilter() ? pChannel->pFilter()->send(*this, address, pPacket)
                                               : basicSendWithRetries(address, pPacket);
    };
    const Reason reason = sendOne();
    if (reason == REASON_SUCCESS && duplicatePerMillion_ > 0 && std::rand() % MILLION < duplicatePerMillion_)
    {
        sendOne();
    }
    return reason;
}

// Queuing copies the bytes, so the packet may change afterwards; success then means queued, not
// sent.
Reason NetworkInterface::basicSendWithRetries(const Address& address, Packet* pPacket)
{
    if (openBatches_ > 0)
    {
        queue(address, pPacket->data(), pPacket->totalSize());
        return REASON_SUCCESS;
    }
    return sendWithRetries(address, pPacket->data(), pPacket->totalSize());
}

Reason NetworkInterface::basicSendSingleTry(const Address& address, Packet* pPacket)
{
    return sendOnce(address, pPacket->data(), pPacket->totalSize());
}

Reason NetworkInterface::sendWithRetries(const Address& address, const char* pBytes, int length)
{
    Reason result = sendOnce(address, pBytes, length);
    for (int tries = 1; tries < MAX_SEND_TRIES; ++tries)
    {
        if (result == REASON_RESOURCE_UNAVAILABLE)
        {
            socket_.waitUntilWritable(SEND_RETRY_WAIT_MILLISECONDS);
        }
        else if (result != REASON_NO_SUCH_PORT) // That one is news of an earlier datagram.
        {
            break;
        }
        result = sendOnce(address, pBytes, length);
    }

    Address offender;
    while (result != REASON_SUCCESS && socket_.getClosedPort(offender))
    {
    }
    return result;
}

Reason NetworkInterface::sendOnce(const Address& address, const char* pBytes, int length)
{
    const int sent = socket_.sendto(pBytes, length, address.port, address.ip);
    if (sent != length)
    {
        ++sendingStats_.sendFailures;
        // errno means something only after a negative result, not after a short count. Four failed
        // tries add four to sendFailures.
        return sent < 0 ? reasonForSendError(errno) : REASON_GENERAL_NETWORK;
    }

    sendingStats_.onDatagramSent(length);
    return REASON_SUCCESS;
}

void NetworkInterface::queue(const Address& address, const char* pBytes, int length)
{
    if (!ZR_VERIFY(length >= 0 && length <= PACKET_MAX_SIZE))
    {
        ++sendingStats_.sendFailures;
        return;
    }
    // A full queue goes out even though the batch is still open, so queued_ never exceeds
    // MAX_BURST slots.
    if (numQueued_ == Endpoint::MAX_BURST)
    {
        sendQueued();
    }
    if (numQueued_ == queued_.size())
    {
        queued_.emplace_back();
    }
    Queued& entry = queued_[numQueued_++];
    std::memcpy(entry.bytes, pBytes, length);
    entry.address = address;
    entry.length = length;
}

void NetworkInterface::sendQueued()
{
    Endpoint::Datagram datagrams[Endpoint::MAX_BURST];
    for (size_t i = 0; i < numQueued_; ++i)
    {
        datagrams[i] = {queued_[i].bytes, queued_[i].length, queued_[i].address.port, queued_[i].address.ip};
    }

    // What the burst did not take goes one by one, with the retries and the reasons of a single datagram.
    const int numSent = numQueued_ > 0 ? socket_.sendBurst({datagrams, numQueued_}) : 0;
    // If the burst took five of eight, those five are counted here and the other three go singly,
    // counted by sendOnce.
    for (size_t i = 0; i < numQueued_; ++i)
    {
        if (static_cast<int>(i) < numSent)
        {
            sendingStats_.onDatagramSent(queued_[i].length);
        }
        else
        {
            sendWithRetries(queued_[i].address, queued_[i].bytes, queued_[i].length);
        }
    }
    numQueued_ = 0;
}

NetworkInterface::Batch::Batch(NetworkInterface& networkInterface)
    : networkInterface_(networkInterface)
{
    ++networkInterface_.openBatches_;
}

// Batches nest, and only the last to close sends.
NetworkInterface::Batch::~Batch()
{
    if (--networkInterface_.openBatches_ == 0)
    {
        networkInterface_.sendQueued();
    }
}

// Fractions of a millisecond are cut off. A maximum of 0 disables the delay, whatever the minimum.
void NetworkInterface::setLatency(float minSeconds, float maxSeconds)
{
    minLatencyMilliseconds_ = static_cast<int>(minSeconds * 1000.f);
    maxLatencyMilliseconds_ = static_cast<int>(maxSeconds * 1000.f);
}

// Kept as a whole number to compare with a random draw: 0.25 becomes 250,000, so draws from 0 to
// 249,999 lose the packet.
void NetworkInterface::setLossRatio(float ratio)
{
    lossPerMillion_ = static_cast<int>(ratio * MILLION);
}

void NetworkInterface::setDuplicateRatio(float ratio)
{
    duplicatePerMillion_ = static_cast<int>(ratio * MILLION);
}

} // namespace Ostrel
