/*
 * Finds free TCP ports by binding sockets on loopback and asking the kernel which ports it chose.
 */
#include "DevServer/Support/FreePorts.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace DevServer
{
std::vector<int> FreeLoopbackPorts(std::size_t count)
{
    std::vector<int> held;
    std::vector<int> ports;
    bool failed = false;
    while (ports.size() < count && !failed)
    {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (fd >= 0)
        {
            // Recorded before bind, so that the loop below also closes a socket whose bind fails.
            held.push_back(fd);
        }
        // With the port left at 0, bind picks a free one and getsockname writes it back into
        // address. A failed socket call ends the chain before either.
        failed = fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
                 getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0;
        if (!failed)
        {
            ports.push_back(ntohs(address.sin_port));
        }
    }
    for (const int fd : held)
    {
        close(fd);
    }
    if (failed)
    {
        throw std::runtime_error("no free ports on loopback");
    }
    return ports;
}
} // namespace DevServer
