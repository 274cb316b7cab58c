/*
 * Defines the login messages by adding them to one minder, and turns a server name into an
 * address. The minder stands above the messages because the initialisers run in file order and use
 * it.
 */
#include "Libs/connection/Protocol/LoginInterface.h"

#include "Libs/network/Endpoint.h"
#include "Libs/network/Messages/InterfaceMinder.h"

#include <arpa/inet.h>

#include <cstdlib>

using Ostrel::InterfaceElement;

namespace LoginInterface
{
namespace
{
Ostrel::InterfaceMinder gMinder("LoginInterface");
} // namespace

// Each definition takes the next id, so their order is the protocol.
const InterfaceElement& login = gMinder.add("login", Ostrel::VARIABLE_LENGTH_MESSAGE, 2, nullptr);
const InterfaceElement& probe = gMinder.add("probe", Ostrel::FIXED_LENGTH_MESSAGE, 0, nullptr);
const InterfaceElement& ping = gMinder.add("ping", Ostrel::FIXED_LENGTH_MESSAGE, 1, nullptr);

std::optional<Ostrel::Address> resolveServer(const std::string& server, std::uint16_t defaultPort)
{
    const std::size_t colon = server.find(':');
    const auto port = colon == std::string::npos
                          ? defaultPort
                          : static_cast<std::uint16_t>(std::strtol(server.c_str() + colon + 1, nullptr, 10));

    std::uint32_t ip = 0;
    // An ip of 0 counts as a failed lookup too.
    if (Endpoint::convertAddress(server.substr(0, colon).c_str(), ip) != 0 || ip == 0)
    {
        return std::nullopt;
    }
    // The port was parsed in host order, but the address takes it in network order.
    return Ostrel::Address(ip, htons(port));
}
} // namespace LoginInterface
