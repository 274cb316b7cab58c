/*
 * Lets a test stand in for the peer of one network interface and deal with it in raw datagrams.
 * What the interface sends crosses the loopback to `peer`, where `sent()` picks it up; what a test
 * passes to `receive` goes straight to the packet receiver, without a socket, and its messages end
 * up in `inbox`. The clock moves when `passSeconds` moves it. `openChannel` has to come before
 * `send`, which writes through the channel.
 */
#pragma once

#include "Libs/cstdzr/Streams/BinaryIStream.h"
#include "Libs/network/Messages/InputMessageHandler.h"
#include "Libs/network/Messages/ReplyMessageHandler.h"
#include "Libs/network/NetworkInterface.h"
#include "Tests/Unit/Libs/cstdzr/WireTest.h"

#include <netinet/in.h>

namespace Ostrel
{

// Id 0 carries two bytes and no length; ids 1 and 2 put a length of one or two bytes before the
// payload.
inline constexpr InterfaceElement FIXED("fixed", 0, FIXED_LENGTH_MESSAGE, 2);
inline constexpr InterfaceElement TINY("tiny", 1, VARIABLE_LENGTH_MESSAGE, 1);
inline constexpr InterfaceElement SHORT("short", 2, VARIABLE_LENGTH_MESSAGE, 2);

using Strings = std::vector<std::string>;

inline std::string readRest(BinaryIStream& stream)
{
    return std::string(stream.retrieveRest());
}

inline void addMessage(Bundle& bundle, std::string_view payload, ReliableType reliable = RELIABLE_DRIVER,
                       const InterfaceElement& ie = TINY)
{
    bundle.startMessage(ie, reliable);
    bundle.addBlob(payload.data(), static_cast<int>(payload.size()));
}

inline std::string le32(uint32_t value)
{
    return std::string(reinterpret_cast<const char*>(&value), sizeof(value));
}

/// Bytes in which a shift or a swap shows.
inline std::string pattern(size_t size, unsigned salt = 0)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
    {
        // The extra i / 251 breaks the period of 256 that a plain counter would have: byte 0 is 0,
        // but byte 256 is 257, cut to 1.
        bytes[i] = static_cast<char>(salt + i + i / 251);
    }
    return bytes;
}

/// A bare socket on the loopback.
struct RawSocket : Endpoint
{
    RawSocket()
    {
        socket(SOCK_DGRAM);
        // Port 0 lets the system pick a free one, so the address has to be read back after the
        // bind.
        bind(0, htonl(INADDR_LOOPBACK));
        setnonblocking(true);
        getlocaladdress(&address.port, &address.ip);
    }

    /// Empty if nothing comes in time.
    std::string receive(int milliseconds = 30'000, Address* pSource = nullptr)
    {
        char buffer[2 * PACKET_MAX_SIZE];
        Address source;
        waitUntilReadable(milliseconds);
        const int length = recvfrom(buffer, sizeof(buffer), &source.port, &source.ip);
        if (pSource)
        {
            *pSource = source;
        }
        // On a timeout the non-blocking read returns a negative length, which becomes an empty
        // string.
        return std::string(buffer, std::max(length, 0));
    }

    void send(std::string_view bytes, const Address& to)
    {
        sendto(bytes.data(), static_cast<int>(bytes.size()), to.port, to.ip);
    }

    Address address;
};

/// Collects the payloads of messages.
struct Inbox : InputMessageHandler
{
    void handleMessage(const Address&, UnpackedMessageHeader& header, BinaryIStream& data) override
    {
        payloads.push_back(readRest(data));
        // The payload is stored first, so it is kept even if the hook ends the dispatch.
        onMessage(header);
    }

    int getMessageStreamSize(const NetworkInterface&, MessageID) const override { return streamSize; }
    Strings take() { return std::exchange(payloads, {}); }

    Strings payloads;
    int streamSize = 0;
    std::function<void(UnpackedMessageHeader&)> onMessage = [](UnpackedMessageHeader&) {};
};

/// Collects the payloads of replies, and the names of failures.
struct Outcomes : ShutdownSafeReplyMessageHandler
{
    void handleMessage(const Address&, UnpackedMessageHeader&, BinaryIStream& data, void*) override
    {
        log.push_back(readRest(data));
    }
    void handleException(const NubException& exception, void*) override
    {
        log.push_back(reasonToString(exception.reason()));
    }

    Strings log;
};

/// One interface on a clock that stands still. The test plays its peer, in bytes.
template <NetworkInterfaceType TYPE>
struct TransportTest : WireTest
{
    TransportTest()
    {
        for (const InterfaceElement& ie : {FIXED, TINY, SHORT})
        {
            net.interfaceTable().serve(ie, &inbox);
        }
    }

    Channel& openChannel(PacketFilterPtr pFilter = nullptr)
    {
        pChannel.reset(
            new Channel(net, peer.address, net.isExternal() ? Channel::EXTERNAL : Channel::INTERNAL, 1.f, pFilter));
        return *pChannel;
    }

    void send(std::string_view payload, ReliableType reliable = RELIABLE_DRIVER, const InterfaceElement& ie = TINY)
    {
        addMessage(pChannel->bundle(), payload, reliable, ie);
        pChannel->send();
    }

    /// The datagrams that have left since the last call.
    Strings sent()
    {
        Strings datagrams;
        // The interface's own count says how many datagrams to wait for, so nothing is waited for
        // when nothing was sent. One that gets lost shows up as an empty string once `receive` has
        // timed out.
        for (; numSeen < net.sendingStats().packetsSent.total(); ++numSeen)
        {
            datagrams.push_back(peer.receive());
        }
        return datagrams;
    }

    Reason receive(std::string_view bytes) { return receive(bytes, peer.address); }

    Reason receive(std::string_view bytes, const Address& source)
    {
        const PacketPtr pPacket = new Packet(bytes.data(), static_cast<int>(bytes.size()));
        return net.packetReceiver().processPacket(source, pPacket.get(), nullptr);
    }

    // Two bytes of flags, the id and length of TINY, one byte of payload, then the sequence number
    // as a footer.
    Reason receiveReliable(SeqNum seq, char payload) { return receive(hex("5800 0101") + payload + le32(seq)); }
    // An empty packet of number 1: the acknowledged number follows its own, and the count of acks
    // comes last.
    Reason receiveAck(SeqNum seq) { return receive(hex("4C00 01000000") + le32(seq) + hex("01")); }
    Reason receiveCumulativeAck(SeqNum end) { return receive(hex("4804 01000000") + le32(end)); }

    void passSeconds(double seconds)
    {
        constexpr TimeStamp STEP = stampsPerSecond() / 10;
        // The dispatcher runs after each tenth of a second, so timers fire near their due time;
        // 0.25 seconds round to three steps.
        for (long steps = std::lround(seconds * 10); steps > 0; --steps)
        {
            clock.advance(STEP);
            dispatcher.processOnce();
        }
    }

    /// At this time, the first reply id is 10101: 75 27 00 00.
    ManualClock clock{1000 * stampsPerSecond()};
    Inbox inbox;
    Outcomes outcomes;
    RawSocket peer;
    EventDispatcher dispatcher;
    // Declared before the channel, so that the channel is destroyed while the interface still
    // exists.
    NetworkInterface net{&dispatcher, TYPE, 0, "127.0.0.1"};
    OwnedChannel pChannel;
    unsigned numSeen = 0;
};

using ExternalTest = TransportTest<NETWORK_INTERFACE_EXTERNAL>;
using InternalTest = TransportTest<NETWORK_INTERFACE_INTERNAL>;

} // namespace Ostrel
