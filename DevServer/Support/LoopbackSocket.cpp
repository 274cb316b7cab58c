/*
 * Wraps one UDP network interface that is bound to loopback. Serve stores a handler under the
 * message's id, and handleMessage later finds it by the id in an incoming header. Stalling and
 * packet loss share the interface's single loss ratio, so both setters go through SetLossRatio.
 */
#include "DevServer/Support/LoopbackSocket.h"

#include <arpa/inet.h>

#include <stdexcept>

namespace DevServer
{
namespace
{
constexpr char kLoopback[] = "127.0.0.1";
}

LoopbackSocket::LoopbackSocket(Ostrel::EventDispatcher& dispatcher, std::uint16_t preferredPort)
    : network(&dispatcher, Ostrel::NETWORK_INTERFACE_EXTERNAL, htons(preferredPort), kLoopback)
{
    if (!network.isGood())
    {
        // Port 0 lets the system choose when the preferred port could not be opened.
        network.recreateListeningSocket(0, kLoopback);
    }

    std::uint16_t port = 0;
    std::uint32_t ip = 0;
    if (!network.isGood() || network.socket().getlocaladdress(&port, &ip) != 0 || ip != htonl(INADDR_LOOPBACK))
    {
        throw std::runtime_error("cannot open a UDP socket on the loopback interface");
    }
}

std::uint16_t LoopbackSocket::Port() const
{
    return ntohs(Address().port);
}

void LoopbackSocket::Serve(const Ostrel::InterfaceElement& message, Handler handler)
{
    // Stored before the message is registered, so that an arriving message finds its handler.
    handlers[message.id()] = std::move(handler);
    network.interfaceTable().serve(message, this);
}

void LoopbackSocket::Reply(const Ostrel::Address& destination, Ostrel::ReplyID replyID, std::string_view body)
{
    Ostrel::Bundle bundle;
    bundle.startReply(replyID, Ostrel::UNRELIABLE);
    bundle.addBlob(body.data(), static_cast<int>(body.size()));
    network.send(destination, bundle);
}

void LoopbackSocket::SetStalled(bool stalled)
{
    isStalled = stalled;
    // Applies the remembered ratio again: with 0.25 set, stalling gives the network 1 and ending
    // the stall restores 0.25.
    SetLossRatio(lossRatio);
}

void LoopbackSocket::SetLossRatio(float ratio)
{
    lossRatio = ratio;
    network.setLossRatio(isStalled ? 1.f : lossRatio);
}

void LoopbackSocket::handleMessage(const Ostrel::Address& source, Ostrel::UnpackedMessageHeader& header,
                                   BinaryIStream& data)
{
    // One request that goes wrong must not take the server from every other client.
    try
    {
        handlers[header.msgID](source, header, data);
    }
    catch (const std::exception& error)
    {
        ZR_ERROR("%s from %s failed: %s\n", header.pInterfaceElement->name(), source.c_str(), error.what());
    }
}
} // namespace DevServer
