#pragma once

#include "Libs/network/Endpoint.h"
#include "Libs/network/Events/InputNotificationHandler.h"
#include "Libs/network/NetworkCallbacks.h"
#include "Libs/network/OnceOff/OnceOffReceiver.h"
#include "Libs/network/Reason.h"
#include "Libs/network/Stats/ProcessSocketStatsHelper.h"

#include <array>
#include <optional>

namespace Ostrel
{

class NetworkInterface;

/// Reads the datagrams of one interface, takes their footers apart and delivers their messages.
/// Whatever is malformed is counted and dropped.
class PacketReceiver final : public InputNotificationHandler
{
public:
    PacketReceiver(Endpoint& socket, NetworkInterface& networkInterface);

    /// Reads until the socket is empty.
    int handleInputNotification(int fd) override;

    /// Reads a burst of datagrams. Returns whether more may be waiting.
    bool processSocket(bool expectingPacket);

    /// Takes a datagram as it came off the wire. The helper may be null.
    Reason processPacket(const Address& source, Packet* pPacket, ProcessSocketStatsHelper* pStatsHelper);

    /// Takes a datagram that has passed its channel's filter.
    Reason processFilteredPacket(const Address& source, Packet* pPacket, ProcessSocketStatsHelper* pStatsHelper);

    void setNoSuchPortCallback(INoSuchPort* pCallback) { pNoSuchPortCallback_ = pCallback; }
    void setConnectionLostCallback(IConnectionLost* pCallback) { pConnectionLostCallback_ = pCallback; }

    PacketReceiverStats& stats() { return stats_; }
    const PacketReceiverStats& stats() const { return stats_; }
    EventDispatcher& dispatcher();

private:
    /// One packet on its way through the stages below.
    struct Arrival
    {
        Address source;
        PacketPtr pPacket;
        SmartPointer<Channel> pChannel; ///< Held, as a message handler may destroy it.
        ProcessSocketStatsHelper* pStatsHelper;
    };

    /// Set when a stage has finished with the packet, for good or ill.
    using Verdict = std::optional<Reason>;

    void processDatagram(const Address& source, Packet& packet);
    bool checkSocketErrors(int error, bool expectingPacket);
    void onPortClosed(const Address& address);

    Verdict processPiggybacks(Arrival& arrival);
    Verdict findChannel(Arrival& arrival);
    Verdict findIndexedChannel(Arrival& arrival);
    bool processAcks(Arrival& arrival);
    Reason processReliableOnChannel(Arrival& arrival);
    Reason processReliableOffChannel(Arrival& arrival);
    Reason deliver(Arrival& arrival);
    Reason processOrderedPacket(const Arrival& arrival, PacketPtr pPacket);
    Verdict reassembleOnChannel(Channel& channel, PacketPtr& pPacket);
    Verdict reassembleOffChannel(const Address& source, PacketPtr& pPacket);
    Reason corrupted();

    /// A datagram from a filtered channel's address, and its size as it arrived, until the filter has passed it.
    struct FilteredArrival
    {
        Channel* pChannel = nullptr; ///< Held by the caller of the filter.
        int size = 0;
    };

    Endpoint& socket_;
    NetworkInterface& networkInterface_;
    std::array<PacketPtr, Endpoint::MAX_BURST> sparePackets_; ///< Datagrams are read straight into these.
    PacketReceiverStats stats_;
    OnceOffReceiver onceOffReceiver_;
    INoSuchPort* pNoSuchPortCallback_ = nullptr;
    IConnectionLost* pConnectionLostCallback_ = nullptr;
    FilteredArrival filteredArrival_;
};

} // namespace Ostrel
