#include "Libs/network/Address.h"

#include <arpa/inet.h>
#include <cstdio>
#include <cstring>

namespace Ostrel
{

namespace
{
constexpr int STRING_BUFFER_SIZE = 32;

char* nextStringBuf()
{
    thread_local char s_stringBuf[2][STRING_BUFFER_SIZE];
    thread_local int s_currStringBuf = 0;
    s_currStringBuf = (s_currStringBuf + 1) % 2;
    return s_stringBuf[s_currStringBuf];
}
} // namespace

int Address::writeToString(char* buffer, int size) const
{
    uint8_t octets[sizeof(ip)];
    std::memcpy(octets, &ip, sizeof(ip));
    return std::snprintf(buffer, size, "%d.%d.%d.%d:%d", octets[0], octets[1], octets[2], octets[3], ntohs(port));
}

const char* Address::c_str() const
{
    char* const buffer = nextStringBuf();
    writeToString(buffer, STRING_BUFFER_SIZE);
    return buffer;
}

const char* Address::ipAsString() const
{
    return inet_ntop(AF_INET, &ip, nextStringBuf(), STRING_BUFFER_SIZE);
}

} // namespace Ostrel
