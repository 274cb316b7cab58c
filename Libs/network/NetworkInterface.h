#pragma once

#include "Libs/network/Channel.h"
#include "Libs/network/Channels/CondemnedChannels.h"
#include "Libs/network/Channels/DelayedChannels.h"
#include "Libs/network/Channels/IrregularChannels.h"
#include "Libs/network/Channels/KeepAliveChannels.h"
#include "Libs/network/Endpoint.h"
#include "Libs/network/EventDispatcher.h"
#include "Libs/network/Messages/InterfaceTable.h"
#include "Libs/network/NetworkCallbacks.h"
#include "Libs/network/OnceOff/OnceOffSender.h"
#include "Libs/network/Packets/PacketReceiver.h"
#include "Libs/network/Stats/SendingStats.h"

#include <map>
#include <memory>
#include <vector>

namespace Ostrel
{

class RequestManager;

enum NetworkInterfaceType
{
    NETWORK_INTERFACE_INTERNAL = 0, ///< Among servers: peers may open channels, and send reliably without one.
    NETWORK_INTERFACE_EXTERNAL = 1  ///< Facing the internet: they may do neither.
};

/// One UDP socket with its message table, channels and requests.
/// It must not be destroyed from inside one of its own handlers or timers, nor outlive its main dispatcher.
class NetworkInterface final : public TimerHandler
{
public:
    /// As an interface name: ask the machine daemon which address to bind to.
    static constexpr const char* USE_NQMACHINED = "nqmachined";

    enum IndexedChannelResult
    {
        INDEXED_CHANNEL_HANDLED = 0,
        INDEXED_CHANNEL_FOUND = 1,
        INDEXED_CHANNEL_CORRUPTED = 2
    };

    /// The port is in network byte order, 0 for any. `listeningInterface` is as for Endpoint::findIndicatedInterface;
    /// null, or one that is not found, listens on all. Without a main dispatcher, pump dispatcher() instead.
    NetworkInterface(EventDispatcher* pMainDispatcher, NetworkInterfaceType type, uint16_t listeningPort = 0,
                     const char* listeningInterface = nullptr);
    ~NetworkInterface() override;

    void attach(EventDispatcher& mainDispatcher);
    void detach();

    bool recreateListeningSocket(uint16_t listeningPort, const char* listeningInterface);
    void closeSocket();

    /// Whether there is a bound socket.
    bool isGood() const { return socket_.good(); }
    const Endpoint& socket() const { return socket_; }
    const Address& address() const { return address_; }
    bool isExternal() const { return isExternal_; }

    /// A verbose interface reports every datagram that it drops.
    bool isVerbose() const { return isVerbose_; }
    void isVerbose(bool isVerbose) { isVerbose_ = isVerbose; }
    void shouldUseChecksums(bool shouldUse) { shouldUseChecksums_ = shouldUse; }

    EventDispatcher& dispatcher() { return dispatcher_; }
    EventDispatcher* mainDispatcher() const { return pMainDispatcher_; }
    InterfaceTable& interfaceTable() { return interfaceTable_; }
    const InterfaceTable& interfaceTable() const { return interfaceTable_; }
    PacketReceiver& packetReceiver() { return packetReceiver_; }
    OnceOffSender& onceOffSender() { return onceOffSender_; }
    IrregularChannels& irregularChannels() { return irregularChannels_; }
    KeepAliveChannels& keepAliveChannels() { return keepAliveChannels_; }
    CondemnedChannels& condemnedChannels() { return condemnedChannels_; }
    DelayedChannels& delayedChannels() { return delayedChannels_; }
    const PacketReceiverStats& receivingStats() const { return packetReceiver_.stats(); }
    const SendingStats& sendingStats() const { return sendingStats_; }

    /// For the owner, whom message handlers can thus find from a header.
    void* pExtensionData() const { return pExtensionData_; }
    void pExtensionData(void* pData) { pExtensionData_ = pData; }

    void pChannelTimeOutHandler(ChannelTimeOutHandler* pHandler) { pChannelTimeOutHandler_ = pHandler; }
    void pChannelFinder(ChannelFinder* pFinder) { pChannelFinder_ = pFinder; }
    void setNoSuchPortCallback(INoSuchPort* pCallback) { packetReceiver_.setNoSuchPortCallback(pCallback); }
    void setConnectionLostCallback(IConnectionLost* pCallback) { packetReceiver_.setConnectionLostCallback(pCallback); }

    // Channels.

    Channel* findChannel(const Address& address, bool createAnonymous = false);
    IndexedChannelResult findIndexedChannel(ChannelID id, const Address& source, const Packet* pPacket,
                                            ChannelPtr& pResult) const;
    Channel* findCondemnedChannel(ChannelID id) const { return condemnedChannels_.find(id); }
    bool registerChannel(Channel& channel);
    bool deregisterChannel(Channel& channel);
    void delAnonymousChannel(const Address& address);
    void onChannelGone(Channel* pChannel) { cancelRequestsFor(pChannel); }
    void onChannelTimeOut(Channel* pChannel);
    bool hasUnackedPackets() const;

    /// An external channel to this address ended within the last minute. Its stragglers, still enciphered, would only
    /// look corrupt, so an external interface ignores the address.
    bool isDead(const Address& address) const { return recentlyDeadChannels_.contains(address); }

    // Requests.

    void cancelRequestsFor(Channel* pChannel);
    void cancelRequestsFor(ReplyMessageHandler* pHandler, Reason reason);

    /// Fails all requests with REASON_SHUTTING_DOWN; no reply is accepted afterwards.
    void finaliseRequestManager();

    // Sending, from the top down.

    /// For a channel's bundle, call Channel::send instead.
    void send(const Address& address, Bundle& bundle, Channel* pChannel = nullptr);
    void sendPacket(const Address& address, Packet* pPacket, Channel* pChannel, bool isResend);

    /// Applies the simulated loss and latency. Returns whether they took the packet. The simulated duplicates are sent
    /// with the packet, whenever it goes.
    bool rescheduleSend(const Address& address, Packet* pPacket);

    Reason sendRescheduledPacket(const Address& address, Packet* pPacket, Channel* pChannel);
    /// While a batch is open, the datagram is only queued, and its failures are counted when the batch is sent.
    Reason basicSendWithRetries(const Address& address, Packet* pPacket);
    Reason basicSendSingleTry(const Address& address, Packet* pPacket);

    /// Holds back the datagrams sent while it lives, and then sends them in as few system calls as it can.
    class Batch
    {
    public:
        explicit Batch(NetworkInterface& networkInterface);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        NetworkInterface& networkInterface_;
    };

    /// Numbers the packets that a channel does not.
    SeqNum getNextSequenceID() { return std::exchange(nextSequenceID_, seqNext(nextSequenceID_)); }

    // A simulated bad network, for outgoing packets.

    void setLatency(float minSeconds, float maxSeconds);
    void setLossRatio(float ratio);
    /// The share of the datagrams that arrive twice.
    void setDuplicateRatio(float ratio);
    void dropNextSend(bool shouldDrop = true) { shouldDropNextSend_ = shouldDrop; }
    bool isDroppingNextSend() const { return shouldDropNextSend_; }

private:
    uint32_t chooseBindAddress(const char* listeningInterface) const;
    bool bindSocket(uint16_t port, uint32_t ip);
    void releaseChannels();

    void writeFlags(Packet& packet, const Bundle& bundle, Channel* pChannel) const;
    void writeFooters(Packet& packet, const Bundle& bundle, Channel* pChannel, int numPackets);
    void writePiggybacks(Packet& packet, const Bundle& bundle);
    bool keepForResending(const Address& address, Packet& packet, Bundle& bundle, Channel* pChannel);

    void handleTimeout(TimerHandle handle, void* arg) override;

    Reason sendWithRetries(const Address& address, const char* pBytes, int length);
    Reason sendOnce(const Address& address, const char* pBytes, int length);
    void queue(const Address& address, const char* pBytes, int length);
    void sendQueued();

    struct Queued
    {
        char bytes[PACKET_MAX_SIZE];
        Address address;
        int length;
    };

    const bool isExternal_;
    bool isVerbose_ = false;
    bool shouldUseChecksums_ = false;
    Endpoint socket_;
    Address address_;
    SeqNum nextSequenceID_ = 1;

    EventDispatcher dispatcher_; ///< Before everything that has a timer on it.
    EventDispatcher* pMainDispatcher_ = nullptr;
    InterfaceTable interfaceTable_;
    std::unique_ptr<RequestManager> pRequestManager_;
    OnceOffSender onceOffSender_;
    SendingStats sendingStats_;
    PacketReceiver packetReceiver_;

    std::map<Address, Channel*> channelMap_; ///< Indexed channels are not in here.
    std::map<Address, TimerHandle> recentlyDeadChannels_;
    IrregularChannels irregularChannels_;
    KeepAliveChannels keepAliveChannels_;
    CondemnedChannels condemnedChannels_;
    DelayedChannels delayedChannels_;

    ChannelFinder* pChannelFinder_ = nullptr;
    ChannelTimeOutHandler* pChannelTimeOutHandler_ = nullptr;
    void* pExtensionData_ = nullptr;

    int openBatches_ = 0;
    std::vector<Queued> queued_; ///< Keeps its capacity, at most a burst.
    size_t numQueued_ = 0;

    bool shouldDropNextSend_ = false;
    int lossPerMillion_ = 0;
    int duplicatePerMillion_ = 0;
    int minLatencyMilliseconds_ = 0;
    int maxLatencyMilliseconds_ = 0;
};

} // namespace Ostrel
