// Reliable 64-byte messages over loopback on one thread: our transport beside ENet, and with its cipher beside the
// cipher alone. Each round sends a batch and waits until it is delivered and acknowledged. A fifth link leaves the
// cipher's room free in its packets but passes them as they are, which measures how close the ciphered road can come.

#include "Libs/cstdzr/Streams/BinaryIStream.h"
#include "Libs/network/Ciphers/EncryptionFilter.h"
#include "Libs/network/Messages/InputMessageHandler.h"
#include "Libs/network/NetworkInterface.h"

#define OPENSSL_SUPPRESS_DEPRECATED
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <enet/enet.h>
#include <openssl/blowfish.h>

using namespace Ostrel;

namespace
{
constexpr int MESSAGE_SIZE = 64;
constexpr int IN_FLIGHT = 256;
constexpr int TURNS = 180;
constexpr int BATCHES_A_TURN = 20;
constexpr char PAYLOAD[MESSAGE_SIZE] = "Sixty-four bytes, about what a vehicle's state takes";
constexpr std::string_view KEY = "0123456789abcdef";

void require(bool condition, const char* what)
{
    if (!condition)
    {
        std::fprintf(stderr, "transport benchmark: %s\n", what);
        std::exit(EXIT_FAILURE);
    }
}

/// Passes packets as they are, and has the bundles keep as much room free in each as the cipher does.
class RoomOnlyFilter final : public PacketFilter
{
public:
    int maxSpareSize() const override { return room_; }

private:
    int room_ = EncryptionFilter(std::string(KEY)).maxSpareSize();
};

class OurLink final : public InputMessageHandler
{
public:
    explicit OurLink(const PacketFilterPtr& pFilter)
        : pSending_(new Channel(sender_, receiver_.address(), Channel::EXTERNAL, 1.f, pFilter))
        , pReceiving_(new Channel(receiver_, sender_.address(), Channel::EXTERNAL, 1.f, pFilter))
    {
        require(sender_.isGood() && receiver_.isGood(), "no sockets");
        receiver_.interfaceTable().serve(MESSAGE, this);
        pSending_->isRemoteRegular(false);
    }

    void runBatch()
    {
        for (int i = 0; i < IN_FLIGHT; ++i)
        {
            pSending_->bundle().startMessage(MESSAGE);
            pSending_->bundle().addBlob(PAYLOAD, MESSAGE_SIZE);
        }

        for (numReceived_ = 0; numReceived_ < IN_FLIGHT || pSending_->hasUnackedPackets();)
        {
            pSending_->send();
            receiver_.dispatcher().processOnce();
            pReceiving_->send();
            sender_.dispatcher().processOnce();
        }
    }

    /// The bytes of the datagrams that both ends have sent, the acknowledgements' included, over the messages' own.
    double sentBytesOverPayload() const
    {
        double bytes = 0.0;
        for (const NetworkInterface* pInterface : {&sender_, &receiver_})
        {
            const SendingStats& stats = pInterface->sendingStats();
            bytes += stats.bytesSent.total() - static_cast<double>(UDP_OVERHEAD) * stats.packetsSent.total();
        }
        return bytes / (numDelivered_ * MESSAGE_SIZE);
    }

private:
    static constexpr InterfaceElement MESSAGE{"state", 0, VARIABLE_LENGTH_MESSAGE, 1};

    void handleMessage(const Address&, UnpackedMessageHeader& header, BinaryIStream& data) override
    {
        require(header.length == MESSAGE_SIZE && std::memcmp(data.retrieve(MESSAGE_SIZE), PAYLOAD, MESSAGE_SIZE) == 0,
                "a message was damaged");
        ++numReceived_;
        ++numDelivered_;
    }

    NetworkInterface sender_{nullptr, NETWORK_INTERFACE_EXTERNAL, 0, "127.0.0.1"};
    NetworkInterface receiver_{nullptr, NETWORK_INTERFACE_EXTERNAL, 0, "127.0.0.1"};
    OwnedChannel pSending_;
    OwnedChannel pReceiving_;
    int numReceived_ = 0;
    double numDelivered_ = 0;
};

class ENetLink
{
public:
    ENetLink()
    {
        ENetAddress address{};
        enet_address_set_host_ip(&address, "127.0.0.1");
        pReceiver_.reset(enet_host_create(&address, 1, 1, 0, 0));
        pSender_.reset(enet_host_create(nullptr, 1, 1, 0, 0));
        require(pReceiver_ && pSender_, "no ENet hosts");

        pPeer_ = enet_host_connect(pSender_.get(), &pReceiver_->address, 1, 0);
        while (pPeer_->state != ENET_PEER_STATE_CONNECTED || pReceiver_->connectedPeers == 0)
        {
            service(*pSender_);
            service(*pReceiver_);
        }
    }

    void runBatch()
    {
        for (int i = 0; i < IN_FLIGHT; ++i)
        {
            enet_peer_send(pPeer_, 0, enet_packet_create(PAYLOAD, MESSAGE_SIZE, ENET_PACKET_FLAG_RELIABLE));
        }

        for (numReceived_ = 0; numReceived_ < IN_FLIGHT || pPeer_->reliableDataInTransit > 0;)
        {
            enet_host_flush(pSender_.get());
            service(*pReceiver_);
            service(*pSender_);
        }
    }

private:
    using Host = std::unique_ptr<ENetHost, decltype(&enet_host_destroy)>;

    void service(ENetHost& host)
    {
        for (ENetEvent event; enet_host_service(&host, &event, 0) > 0;)
        {
            require(event.type != ENET_EVENT_TYPE_DISCONNECT, "ENet disconnected");
            if (event.type == ENET_EVENT_TYPE_RECEIVE)
            {
                require(event.packet->dataLength == MESSAGE_SIZE &&
                            std::memcmp(event.packet->data, PAYLOAD, MESSAGE_SIZE) == 0,
                        "a message was damaged");
                ++numReceived_;
                enet_packet_destroy(event.packet);
            }
        }
    }

    Host pSender_{nullptr, enet_host_destroy};
    Host pReceiver_{nullptr, enet_host_destroy};
    ENetPeer* pPeer_ = nullptr;
    int numReceived_ = 0;
};

/// Enciphers and deciphers the payloads of a batch, and does nothing else.
class BareCipher
{
public:
    BareCipher() { BF_set_key(&key_, KEY.size(), reinterpret_cast<const unsigned char*>(KEY.data())); }

    void runBatch()
    {
        for (const int direction : {BF_ENCRYPT, BF_DECRYPT})
        {
            for (size_t offset = 0; offset < sizeof(bytes_); offset += BF_BLOCK)
            {
                // The block function itself, as the transport calls it, without the byte-order wrapper around it.
                uint32_t halves[2];
                std::memcpy(halves, bytes_ + offset, sizeof(halves));
                BF_LONG words[2] = {__builtin_bswap32(halves[0]), __builtin_bswap32(halves[1])};
                (direction == BF_ENCRYPT ? BF_encrypt : BF_decrypt)(words, &key_);
                halves[0] = __builtin_bswap32(words[0]);
                halves[1] = __builtin_bswap32(words[1]);
                std::memcpy(bytes_ + offset, halves, sizeof(halves));
            }
        }
    }

private:
    BF_KEY key_;
    unsigned char bytes_[IN_FLIGHT * MESSAGE_SIZE] = {};
};

/// The processor time of a turn of batches, the kernel's included, so that other programs disturb it less.
template <class Link>
double turnSeconds(Link& link)
{
    timespec start{};
    timespec end{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
    for (int batch = 0; batch < BATCHES_A_TURN; ++batch)
    {
        link.runBatch();
    }
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
    return static_cast<double>(end.tv_sec - start.tv_sec) + static_cast<double>(end.tv_nsec - start.tv_nsec) * 1e-9;
}

/// The processor time that each link takes for a message. The links take short turns, and each one's time is summed
/// over all of its turns: on a shared machine a processor's pace changes by a third from one tenth of a second to the
/// next, and the best of longer trials, one link at a time, gave each link whichever stretch it happened to meet. A
/// turn is long enough for a link to find its data in the caches again. The first round warms up.
template <class... Links>
std::array<double, sizeof...(Links)> secondsPerMessage(Links&... links)
{
    (turnSeconds(links), ...);
    std::array<double, sizeof...(Links)> seconds{};
    for (int turn = 0; turn < TURNS; ++turn)
    {
        size_t index = 0;
        ((seconds[index++] += turnSeconds(links)), ...);
    }
    for (double& value : seconds)
    {
        value /= static_cast<double>(TURNS) * BATCHES_A_TURN * IN_FLIGHT;
    }
    return seconds;
}
} // namespace

int main()
{
    require(enet_initialize() == 0, "ENet does not start");
    OurLink plainLink(nullptr);
    OurLink cipheredLink(new EncryptionFilter(std::string(KEY)));
    OurLink roomLink(new RoomOnlyFilter);
    ENetLink enetLink;
    BareCipher bareCipher;

    const auto [plain, enet, ciphered, cipher, room] =
        secondsPerMessage(plainLink, enetLink, cipheredLink, bareCipher, roomLink);

    // The ratio that the ciphered road would reach if it cost only the road of the same packets unciphered, and the
    // blocks of its datagrams both ways at the bare cipher's pace: their padding, check words and headers, and the
    // acknowledgements, are blocks too.
    const double bound = cipher / (room + cipheredLink.sentBytesOverPayload() * cipher);

    std::printf("transport_messages_per_second %.0f\n", 1.0 / plain);
    std::printf("transport_ciphered_messages_per_second %.0f\n", 1.0 / ciphered);
    std::printf("transport_vs_enet %.3f\n", enet / plain);
    std::printf("transport_vs_cipher %.3f\n", cipher / ciphered);
    std::printf("transport_vs_cipher_bound %.3f\n", bound);
}
