#pragma once

#include "Libs/network/Messages/InputMessageHandler.h"
#include "Libs/network/NetworkInterface.h"

#include <array>
#include <functional>
#include <string>

namespace DevServer
{
/// The UDP socket of one remote party, on a free port that only this machine can reach.
class LoopbackSocket final : private Ostrel::InputMessageHandler
{
public:
    using Handler =
        std::function<void(const Ostrel::Address& source, Ostrel::UnpackedMessageHeader& header, BinaryIStream& data)>;

    /// Takes any free port when the preferred one is 0 or in use. Throws when there is no socket to be had.
    explicit LoopbackSocket(Ostrel::EventDispatcher& dispatcher, std::uint16_t preferredPort = 0);

    void Serve(const Ostrel::InterfaceElement& message, Handler handler);

    /// Answers a request that came off any channel.
    void Reply(const Ostrel::Address& destination, Ostrel::ReplyID replyID, std::string_view body);

    // Faults. They act on what the socket sends.
    void SetStalled(bool stalled);
    void SetLossRatio(float ratio);
    void SetDelay(float seconds) { network.setLatency(seconds, seconds); }
    void SetDuplicateRatio(float ratio) { network.setDuplicateRatio(ratio); }

    Ostrel::NetworkInterface& Interface() { return network; }
    const Ostrel::Address& Address() const { return network.address(); }

    std::uint16_t Port() const;
    /// "127.0.0.1:port"
    std::string Host() const { return Address().c_str(); }

private:
    void handleMessage(const Ostrel::Address& source, Ostrel::UnpackedMessageHeader& header,
                       BinaryIStream& data) override;

    std::array<Handler, 256> handlers;
    Ostrel::NetworkInterface network;
    bool isStalled = false;
    float lossRatio = 0.f;
};
} // namespace DevServer
