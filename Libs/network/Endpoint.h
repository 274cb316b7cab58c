#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Ostrel
{
struct Address;
}

/// One IPv4 socket. Addresses and ports are in network byte order. Results are those of the system calls: -1 for a
/// failure, with the cause left in errno.
class Endpoint
{
public:
    static constexpr int NO_SOCKET = -1;

    /// findIndicatedInterface understood the request, but no interface fits it.
    static constexpr int NO_MATCHING_INTERFACE = -2;

    static constexpr size_t MAX_BURST = 16;

    /// Room for one datagram and, once it is filled, its length and sender.
    struct Datagram
    {
        char* buffer = nullptr;
        int length = 0;
        uint16_t port = 0;
        uint32_t addr = 0;
    };

    Endpoint() = default;
    ~Endpoint() { close(); }

    Endpoint(const Endpoint&) = delete;
    Endpoint& operator=(const Endpoint&) = delete;

    void socket(int type);
    bool good() const { return socket_ != NO_SOCKET; }
    int fileno() const { return socket_; }

    /// These two leave the old descriptor open.
    void setFileDescriptor(int fd) { socket_ = fd; }
    int detach();

    int close();

    int setnonblocking(bool nonblocking);
    int setbroadcast(bool broadcast);
    int bind(uint16_t port = 0, uint32_t addr = 0);
    int getlocaladdress(uint16_t* pPort, uint32_t* pAddr) const;

    int sendto(const void* data, int length, uint16_t port, uint32_t addr);

    /// Sends the datagrams in order, in one system call, and returns how many went: -1 if the first failed, and fewer
    /// than all if a later one did.
    int sendBurst(std::span<const Datagram> datagrams);
    int recvfrom(void* buffer, int size, uint16_t* pPort, uint32_t* pAddr);

    /// Takes as many waiting datagrams as there is room for in one system call, and returns their number.
    int recvBurst(std::span<Datagram, MAX_BURST> datagrams);

    /// False if the time ran out first.
    bool waitUntilReadable(int milliseconds) const;
    bool waitUntilWritable(int milliseconds) const;

    int getInterfaceFlags(const std::string& name, int& flags) const;
    int getInterfaceAddress(const std::string& name, uint32_t& addr) const;

    /// The first running interface with an address; the loopback only if there is no other.
    int findDefaultInterface(std::string& name) const;

    /// `spec` is an interface name, an address or host name, or one of those two with "/netmask length".
    int findIndicatedInterface(const char* spec, std::string& name) const;

    /// Not supported on this platform: always -1 and false.
    int getQueueSizes(int& /*tx*/, int& /*rx*/) const { return -1; }
    bool getClosedPort(Ostrel::Address& /*address*/) { return false; }

    /// Resolves a dotted address or a host name. May block; safe on any thread.
    static int convertAddress(const char* text, uint32_t& addr);

private:
    static constexpr int SEGMENTING_REFUSED = -2;

    int sendSegmented(std::span<const Datagram> datagrams);

    int socket_ = NO_SOCKET;
    bool canSegment_ = true; ///< Until the system refuses to cut a burst into datagrams.
};
