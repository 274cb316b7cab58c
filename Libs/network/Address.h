#pragma once

#include <compare>
#include <cstdint>

namespace Ostrel
{

/// An IPv4 address and port. Streams as its 8 bytes.
struct Address
{
    uint32_t ip = 0;   ///< Network byte order.
    uint16_t port = 0; ///< Network byte order.
    uint16_t tag = 0;  ///< Free for the sender's use; comparisons ignore it.

    /// No peer.
    static const Address NONE;

    constexpr Address() = default;
    constexpr Address(uint32_t ip, uint16_t port)
        : ip(ip)
        , port(port)
    {
    }

    /// "10.0.0.1:20013"; returns what snprintf does.
    int writeToString(char* buffer, int size) const;

    /// These two take turns in two buffers, so two results can go into one message.
    const char* c_str() const;
    const char* ipAsString() const;

    bool operator==(const Address& other) const { return ip == other.ip && port == other.port; }

    std::weak_ordering operator<=>(const Address& other) const
    {
        return ip != other.ip ? ip <=> other.ip : port <=> other.port;
    }
};

inline constexpr Address Address::NONE;

} // namespace Ostrel
