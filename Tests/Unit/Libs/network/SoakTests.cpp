#include "Libs/network/Ciphers/EncryptionFilter.h"
#include "Tests/Unit/Libs/network/TransportTest.h"

#include <map>
#include <random>

using namespace Ostrel;

namespace
{
constexpr TimeStamp TICK = 10'000;

/// Few enough that the first message, the largest, is cut into fragments on both sides of the wrap.
constexpr SeqNum NUMBERS_BEFORE_THE_WRAP = 30;

/// The payload of a message follows from its index, so the receiver can tell any loss, repeat or swap.
std::string payloadOf(unsigned index)
{
    const unsigned mixed = index * 2'654'435'761u >> 8;
    const size_t limit = index % 2000 == 0 ? 100'000 : index % 50 == 0 ? 2000 : 40;
    return le32(index) + pattern(index == 0 ? limit : mixed % limit, index);
}

/// Loses 30 % of the datagrams, doubles 25 % of the rest and delays each by up to 150 ms.
class Relay
{
public:
    const Address& address() const { return socket_.address; }

    void collect()
    {
        Address source;
        for (std::string bytes; !(bytes = socket_.receive(0, &source)).empty();)
        {
            largest = std::max(largest, bytes.size());
            for (int copies = chance(30) ? 0 : chance(25) ? 2 : 1; copies > 0; --copies)
            {
                inFlight_.insert({timestamp() + random_() % (15 * TICK), {source, bytes}});
            }
        }
    }

    /// One at a time, so that no socket's buffer overflows.
    void forwardDue(NetworkInterface& a, NetworkInterface& b)
    {
        while (!inFlight_.empty() && inFlight_.begin()->first <= timestamp())
        {
            const auto [source, bytes] = std::move(inFlight_.extract(inFlight_.begin()).mapped());
            NetworkInterface& destination = source == a.address() ? b : a;
            socket_.send(bytes, destination.address());
            destination.dispatcher().processOnce();
            collect();
        }
    }

    size_t largest = 0;

private:
    bool chance(unsigned percent) { return random_() % 100 < percent; }

    RawSocket socket_;
    std::mt19937 random_{20013};
    std::multimap<TimeStamp, std::pair<Address, std::string>> inFlight_;
};

struct Party : InputMessageHandler
{
    Party(const Address& peer, bool isRegular, unsigned numToSend)
        : pChannel(new Channel(net, peer, Channel::EXTERNAL, 0.3f, new EncryptionFilter(std::string("the soak's key"))))
        , numToSend(numToSend)
    {
        pChannel->startSequenceAt(SEQ_MASK - NUMBERS_BEFORE_THE_WRAP);
        pChannel->isLocalRegular(isRegular);
        pChannel->isRemoteRegular(isRegular);
        net.interfaceTable().serve(TINY, this);
        net.interfaceTable().serve(SHORT, this);
    }

    void tick()
    {
        // Now and then a large message takes this past the window.
        const bool hasRoom = pChannel->sendWindowUsage() < static_cast<int>(pChannel->windowSize());
        for (unsigned burst = hasRoom ? random() % 50 : 0; burst > 0 && numSent < numToSend; --burst, ++numSent)
        {
            addMessage(pChannel->bundle(), payloadOf(numSent), RELIABLE_DRIVER, numSent % 3 ? TINY : SHORT);
        }

        // A regular channel learns of a loss only from the acknowledgement of a later packet.
        if (pChannel->isLocalRegular() && (hasRoom || random() % 20 == 0))
        {
            pChannel->bundle().reliable(RELIABLE_DRIVER);
        }
        pChannel->send();
        net.dispatcher().processOnce();
    }

    void handleMessage(const Address&, UnpackedMessageHeader&, BinaryIStream& data) override
    {
        numWrong += readRest(data) != payloadOf(numReceived++);
    }

    NetworkInterface net{nullptr, NETWORK_INTERFACE_EXTERNAL, 0, "127.0.0.1"};
    OwnedChannel pChannel;
    std::mt19937 random{1472};
    unsigned numToSend;
    unsigned numSent = 0;
    unsigned numReceived = 0;
    unsigned numWrong = 0;
};

struct Soak : WireTest, testing::WithParamInterface<bool>
{
};
} // namespace

TEST_P(Soak, EveryMessageArrivesOnceAndInOrderOverATerribleNetwork)
{
    constexpr TimeStamp PATIENCE = 3600 * stampsPerSecond();

    ManualClock clock;
    Relay relay;
    Party a(relay.address(), GetParam(), 100'000);
    Party b(relay.address(), GetParam(), 20'000);
    const TimeStamp deadline = timestamp() + PATIENCE;
    while ((b.numReceived < a.numToSend || a.numReceived < b.numToSend) && timestamp() < deadline)
    {
        clock.advance(TICK);
        for (Party* pParty : {&a, &b})
        {
            pParty->tick();
            relay.collect();
        }
        relay.forwardDue(a.net, b.net);
    }

    EXPECT_EQ(b.numReceived, a.numToSend);
    EXPECT_EQ(a.numReceived, b.numToSend);
    EXPECT_EQ(a.numWrong + b.numWrong, 0u);
    EXPECT_LE(relay.largest, 1472u);

    // The run has met what it is meant to.
    for (const Party* pParty : {&a, &b})
    {
        EXPECT_GT(pParty->pChannel->counters().reliableBundlesSent, NUMBERS_BEFORE_THE_WRAP);
    }
    EXPECT_GT(a.net.sendingStats().piggybacksSent.total(), 0u);
    EXPECT_GT(b.net.receivingStats().numDuplicatePacketsReceived(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Channels, Soak, testing::Bool(),
                         [](const auto& info) { return info.param ? "Regular" : "Irregular"; });
