#include "Libs/network/Endpoint.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/udp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
constexpr int ADDRESS_BITS = 32;

sockaddr_in makeSocketAddress(uint16_t port, uint32_t addr)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = port;
    address.sin_addr.s_addr = addr;
    return address;
}

void splitSocketAddress(const sockaddr_in& address, uint16_t* pPort, uint32_t* pAddr)
{
    if (pPort)
    {
        *pPort = address.sin_port;
    }
    if (pAddr)
    {
        *pAddr = address.sin_addr.s_addr;
    }
}

uint32_t ipOf(const sockaddr& generic)
{
    sockaddr_in address;
    std::memcpy(&address, &generic, sizeof(address));
    return address.sin_addr.s_addr;
}

ifreq makeInterfaceRequest(const std::string& name)
{
    ifreq request{};
    name.copy(request.ifr_name, IFNAMSIZ - 1);
    return request;
}

std::vector<std::string> interfaceNames()
{
    std::vector<std::string> names;
    if (struct if_nameindex* const pList = if_nameindex())
    {
        for (const struct if_nameindex* pEntry = pList; pEntry->if_name; ++pEntry)
        {
            names.emplace_back(pEntry->if_name);
        }
        if_freenameindex(pList);
    }
    return names;
}

bool waitFor(int fd, short events, int milliseconds)
{
    pollfd request{fd, events, 0};
    return poll(&request, 1, milliseconds) > 0;
}
} // namespace

void Endpoint::socket(int type)
{
    socket_ = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
}

int Endpoint::detach()
{
    return std::exchange(socket_, NO_SOCKET);
}

int Endpoint::close()
{
    // The system releases the descriptor even when it reports a failure; a second try could close somebody else's.
    return good() ? ::close(detach()) : 0;
}

int Endpoint::setnonblocking(bool nonblocking)
{
    return fcntl(socket_, F_SETFL, nonblocking ? O_NONBLOCK : 0);
}

int Endpoint::setbroadcast(bool broadcast)
{
    const int value = broadcast;
    return setsockopt(socket_, SOL_SOCKET, SO_BROADCAST, &value, sizeof(value));
}

int Endpoint::bind(uint16_t port, uint32_t addr)
{
    const sockaddr_in address = makeSocketAddress(port, addr);
    return ::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
}

int Endpoint::getlocaladdress(uint16_t* pPort, uint32_t* pAddr) const
{
    sockaddr_in address{};
    socklen_t size = sizeof(address);
    const int result = getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    if (result == 0)
    {
        splitSocketAddress(address, pPort, pAddr);
    }
    return result;
}

int Endpoint::sendto(const void* data, int length, uint16_t port, uint32_t addr)
{
    const sockaddr_in address = makeSocketAddress(port, addr);
    return static_cast<int>(
        ::sendto(socket_, data, length, 0, reinterpret_cast<const sockaddr*>(&address), sizeof(address)));
}

int Endpoint::sendBurst(std::span<const Datagram> datagrams)
{
    datagrams = datagrams.first(std::min(datagrams.size(), MAX_BURST));
    if (canSegment_)
    {
        const int sent = sendSegmented(datagrams);
        if (sent != SEGMENTING_REFUSED)
        {
            return sent;
        }
        canSegment_ = false;
    }

    sockaddr_in receivers[MAX_BURST];
    iovec buffers[MAX_BURST];
    mmsghdr messages[MAX_BURST]{};
    for (size_t i = 0; i < datagrams.size(); ++i)
    {
        receivers[i] = makeSocketAddress(datagrams[i].port, datagrams[i].addr);
        buffers[i] = {datagrams[i].buffer, static_cast<size_t>(datagrams[i].length)};
        msghdr& header = messages[i].msg_hdr;
        header.msg_name = &receivers[i];
        header.msg_namelen = sizeof(receivers[i]);
        header.msg_iov = &buffers[i];
        header.msg_iovlen = 1;
    }
    return sendmmsg(socket_, messages, static_cast<unsigned int>(datagrams.size()), 0);
}

/// Datagrams to one address, all of one size but the last, which may be shorter, go through the system's network
/// stack as one: it cuts them apart again just before they leave, and each arrives as the datagram that it was.
int Endpoint::sendSegmented(std::span<const Datagram> datagrams)
{
    sockaddr_in receivers[MAX_BURST];
    iovec buffers[MAX_BURST];
    mmsghdr messages[MAX_BURST]{};
    union
    {
        cmsghdr header;
        char bytes[CMSG_SPACE(sizeof(uint16_t))];
    } controls[MAX_BURST];
    size_t firsts[MAX_BURST + 1];

    size_t numMessages = 0;
    for (size_t first = 0, end = 0; first < datagrams.size(); first = end, ++numMessages)
    {
        const Datagram& leader = datagrams[first];
        for (end = first + 1; end < datagrams.size() && datagrams[end - 1].length == leader.length &&
                              datagrams[end].length <= leader.length && datagrams[end].port == leader.port &&
                              datagrams[end].addr == leader.addr;
             ++end)
        {
        }

        for (size_t i = first; i < end; ++i)
        {
            buffers[i] = {datagrams[i].buffer, static_cast<size_t>(datagrams[i].length)};
        }
        receivers[numMessages] = makeSocketAddress(leader.port, leader.addr);
        msghdr& header = messages[numMessages].msg_hdr;
        header.msg_name = &receivers[numMessages];
        header.msg_namelen = sizeof(receivers[numMessages]);
        header.msg_iov = &buffers[first];
        header.msg_iovlen = end - first;
        if (end - first > 1)
        {
            header.msg_control = controls[numMessages].bytes;
            header.msg_controllen = sizeof(controls[numMessages].bytes);
            cmsghdr* const pControl = CMSG_FIRSTHDR(&header);
            pControl->cmsg_level = SOL_UDP;
            pControl->cmsg_type = UDP_SEGMENT;
            pControl->cmsg_len = CMSG_LEN(sizeof(uint16_t));
            const auto size = static_cast<uint16_t>(leader.length);
            std::memcpy(CMSG_DATA(pControl), &size, sizeof(size));
        }
        firsts[numMessages] = first;
    }
    firsts[numMessages] = datagrams.size();

    const int numSent = sendmmsg(socket_, messages, static_cast<unsigned int>(numMessages), 0);
    if (numSent < 0)
    {
        // A system, a device or a route that cannot cut datagrams apart says so at the first that it is given.
        const bool isRefused = messages[0].msg_hdr.msg_iovlen > 1 && (errno == EINVAL || errno == EIO);
        return isRefused ? SEGMENTING_REFUSED : -1;
    }
    return static_cast<int>(firsts[numSent]);
}

int Endpoint::recvfrom(void* buffer, int size, uint16_t* pPort, uint32_t* pAddr)
{
    sockaddr_in address{};
    socklen_t addressSize = sizeof(address);
    const auto length = ::recvfrom(socket_, buffer, size, 0, reinterpret_cast<sockaddr*>(&address), &addressSize);
    if (length >= 0)
    {
        splitSocketAddress(address, pPort, pAddr);
    }
    return static_cast<int>(length);
}

int Endpoint::recvBurst(std::span<Datagram, MAX_BURST> datagrams)
{
    sockaddr_in senders[MAX_BURST];
    iovec buffers[MAX_BURST];
    mmsghdr messages[MAX_BURST]{};
    for (size_t i = 0; i < MAX_BURST; ++i)
    {
        buffers[i] = {datagrams[i].buffer, static_cast<size_t>(datagrams[i].length)};
        msghdr& header = messages[i].msg_hdr;
        header.msg_name = &senders[i];
        header.msg_namelen = sizeof(senders[i]);
        header.msg_iov = &buffers[i];
        header.msg_iovlen = 1;
    }

    const int count = recvmmsg(socket_, messages, MAX_BURST, MSG_WAITFORONE, nullptr);
    for (int i = 0; i < count; ++i)
    {
        datagrams[i].length = static_cast<int>(messages[i].msg_len);
        splitSocketAddress(senders[i], &datagrams[i].port, &datagrams[i].addr);
    }
    return count;
}

bool Endpoint::waitUntilReadable(int milliseconds) const
{
    return good() && waitFor(socket_, POLLIN, milliseconds);
}

bool Endpoint::waitUntilWritable(int milliseconds) const
{
    return good() && waitFor(socket_, POLLOUT, milliseconds);
}

int Endpoint::getInterfaceFlags(const std::string& name, int& flags) const
{
    ifreq request = makeInterfaceRequest(name);
    if (ioctl(socket_, SIOCGIFFLAGS, &request) != 0)
    {
        return -1;
    }
    flags = request.ifr_flags;
    return 0;
}

int Endpoint::getInterfaceAddress(const std::string& name, uint32_t& addr) const
{
    ifreq request = makeInterfaceRequest(name);
    if (ioctl(socket_, SIOCGIFADDR, &request) != 0 || request.ifr_addr.sa_family != AF_INET)
    {
        return -1;
    }
    addr = ipOf(request.ifr_addr);
    return 0;
}

int Endpoint::findDefaultInterface(std::string& name) const
{
    constexpr int USABLE = IFF_UP | IFF_RUNNING;
    int result = -1;
    for (const std::string& candidate : interfaceNames())
    {
        int flags = 0;
        uint32_t addr = 0;
        if (getInterfaceFlags(candidate, flags) == 0 && (flags & USABLE) == USABLE &&
            getInterfaceAddress(candidate, addr) == 0)
        {
            name = candidate;
            result = 0;
            if (!(flags & IFF_LOOPBACK))
            {
                break;
            }
        }
    }
    return result;
}

int Endpoint::findIndicatedInterface(const char* spec, std::string& name) const
{
    name.clear();
    if (!spec || !*spec)
    {
        return -1;
    }

    std::string host = spec;
    long netmaskBits = ADDRESS_BITS;
    uint32_t wanted = 0;
    if (const size_t slash = host.find('/'); slash <= IFNAMSIZ)
    {
        netmaskBits = std::strtol(spec + slash + 1, nullptr, 10);
        host.resize(slash);
    }
    else if (getInterfaceAddress(host, wanted) == 0)
    {
        name = host.substr(0, IFNAMSIZ);
        return 0;
    }

    if (netmaskBits < 1 || netmaskBits > ADDRESS_BITS || convertAddress(host.c_str(), wanted) != 0)
    {
        return -1;
    }

    for (const std::string& candidate : interfaceNames())
    {
        uint32_t addr = 0;
        if (getInterfaceAddress(candidate, addr) == 0 && ntohl(addr ^ wanted) >> (ADDRESS_BITS - netmaskBits) == 0)
        {
            name = candidate;
            return 0;
        }
    }
    return NO_MATCHING_INTERFACE;
}

int Endpoint::convertAddress(const char* text, uint32_t& addr)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* pResults = nullptr;
    if (!text || getaddrinfo(text, nullptr, &hints, &pResults) != 0)
    {
        return -1;
    }
    addr = ipOf(*pResults->ai_addr);
    freeaddrinfo(pResults);
    return 0;
}
