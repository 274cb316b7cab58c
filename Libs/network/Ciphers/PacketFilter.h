#pragma once

#include "Libs/cstdzr/SmartPointer.h"
#include "Libs/network/Reason.h"

namespace Ostrel
{

class NetworkInterface;
class Packet;
class PacketReceiver;
class ProcessSocketStatsHelper;
struct Address;

/// Stands between a channel and the socket. A subclass transforms the packet, then calls the base operation.
class PacketFilter : public SafeReferenceCount
{
public:
    /// Must leave the packet's content as it is: it may have to be sent again.
    virtual Reason send(NetworkInterface& networkInterface, const Address& address, Packet* pPacket);

    virtual Reason recv(PacketReceiver& receiver, const Address& address, Packet* pPacket,
                        ProcessSocketStatsHelper* pStatsHelper);

    /// Bytes that every packet must leave free for this filter, at most 255.
    virtual int maxSpareSize() const { return 0; }
};

using PacketFilterPtr = SmartPointer<PacketFilter>;

} // namespace Ostrel
