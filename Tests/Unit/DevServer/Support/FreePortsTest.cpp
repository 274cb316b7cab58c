#include "DevServer/Support/FreePorts.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <set>

namespace
{
bool Listens(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(std::uint16_t(port));
    const bool listens =
        bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 && listen(fd, 1) == 0;
    close(fd);
    return listens;
}
} // namespace

// A port chosen and let go is often the next one handed out: chosen one after the other, two ports come out the same
// some five times in a hundred thousand, which on a machine that starts thousands of servers is sure to happen.
TEST(FreePorts, PortsChosenTogetherAreAlwaysDifferentAndFree)
{
    int same = 0;
    for (int round = 0; round < 100'000; ++round)
    {
        const std::vector<int> ports = DevServer::FreeLoopbackPorts(2);
        ASSERT_EQ(ports.size(), 2u);
        same += ports[0] == ports[1] ? 1 : 0;
    }
    EXPECT_EQ(same, 0);

    const std::vector<int> ports = DevServer::FreeLoopbackPorts(3);
    EXPECT_EQ(std::set<int>(ports.begin(), ports.end()).size(), 3u);
    for (const int port : ports)
    {
        EXPECT_GT(port, 0);
        EXPECT_TRUE(Listens(port)) << port;
    }
}
