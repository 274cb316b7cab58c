#pragma once

#include "Libs/network/Packets/SequenceNumber.h"

namespace Ostrel
{

class Channel;
class Packet;
struct Address;

class INoSuchPort
{
public:
    virtual ~INoSuchPort() = default;
    virtual void onNoSuchPort(const Address& address) = 0;
};

/// Told when the system has taken the socket away and a new one had to be opened.
class IConnectionLost
{
public:
    virtual ~IConnectionLost() = default;
    virtual void onConnectionLost() = 0;
};

/// Told, on every check, of a channel that has been silent for too long. May destroy the channel.
class ChannelTimeOutHandler
{
public:
    virtual ~ChannelTimeOutHandler() = default;
    virtual void onTimeOut(Channel* pChannel) = 0;
};

/// Resolves the ids of indexed channels, several of which may share one address.
class ChannelFinder
{
public:
    virtual ~ChannelFinder() = default;

    /// Sets `hasBeenHandled` if it has dealt with the packet itself.
    virtual Channel* find(ChannelID id, const Address& source, const Packet* pPacket, bool& hasBeenHandled) = 0;
};

} // namespace Ostrel
