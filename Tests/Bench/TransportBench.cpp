// Reliable 64-byte messages over loopback on one thread: our transport beside ENet, and with its cipher beside the
// cipher alone. Each round sends a batch and waits until it is delivered and acknowledged.

#include "Libs/cstdzr/Streams/BinaryIStream.h"
#include "Libs/network/Ciphers/EncryptionFilter.h"
#include "Libs/network/Messages/InputMessageHandler.h"
#include "Libs/network/NetworkInterface.h"

#define OPENSSL_SUPPRESS_DEPRECATED
#include <algorithm>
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
constexpr int BATCHES = 400;
constexpr int TRIALS = 9;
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

private:
    static constexpr InterfaceElement MESSAGE{"state", 0, VARIABLE_LENGTH_MESSAGE, 1};

    void handleMessage(const Address&, UnpackedMessageHeader& header, BinaryIStream& data) override
    {
        require(header.length == MESSAGE_SIZE && std::memcmp(data.retrieve(MESSAGE_SIZE), PAYLOAD, MESSAGE_SIZE) == 0,
                "a message was damaged");
        ++numReceived_;
    }

    NetworkInterface sender_{nullptr, NETWORK_INTERFACE_EXTERNAL, 0, "127.0.0.1"};
    NetworkInterface receiver_{nullptr, NETWORK_INTERFACE_EXTERNAL, 0, "127.0.0.1"};
    OwnedChannel pSending_;
    OwnedChannel pReceiving_;
    int numReceived_ = 0;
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

/// In processor time, the kernel's included, so that other programs disturb it less.
template <class Link>
void keepBestRate(Link& link, double& messagesPerSecond)
{
    const std::clock_t start = std::clock();
    for (int batch = 0; batch < BATCHES; ++batch)
    {
        link.runBatch();
    }
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    messagesPerSecond = std::max(messagesPerSecond, BATCHES * IN_FLIGHT / seconds);
}
} // namespace

int main()
{
    require(enet_initialize() == 0, "ENet does not start");
    OurLink plain(nullptr);
    OurLink ciphered(new EncryptionFilter(std::string(KEY)));
    ENetLink enet;
    BareCipher cipher;

    double plainRate = 0.0;
    double cipheredRate = 0.0;
    double enetRate = 0.0;
    double cipherRate = 0.0;
    for (int trial = 0; trial < TRIALS; ++trial)
    {
        keepBestRate(plain, plainRate);
        keepBestRate(enet, enetRate);
        keepBestRate(ciphered, cipheredRate);
        keepBestRate(cipher, cipherRate);
    }

    std::printf("transport_messages_per_second %.0f\n", plainRate);
    std::printf("transport_ciphered_messages_per_second %.0f\n", cipheredRate);
    std::printf("transport_vs_enet %.3f\n", plainRate / enetRate);
    std::printf("transport_vs_cipher %.3f\n", cipheredRate / cipherRate);
}
