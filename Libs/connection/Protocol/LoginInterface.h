#pragma once

#include "Libs/network/Address.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Ostrel
{
class InterfaceElement;
} // namespace Ostrel

/// The requests that a client sends to a login server.
namespace LoginInterface
{
constexpr std::uint16_t DEFAULT_PORT = 20013;

extern const Ostrel::InterfaceElement& login;
extern const Ostrel::InterfaceElement& probe;
extern const Ostrel::InterfaceElement& ping;

/// Looks up "host" or "host:port", which may block. May be called on any thread.
std::optional<Ostrel::Address> resolveServer(const std::string& server, std::uint16_t defaultPort = DEFAULT_PORT);
} // namespace LoginInterface
