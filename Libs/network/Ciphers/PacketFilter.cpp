/*
 * Ends the filtering in both directions: an outgoing packet goes to the network interface, an
 * incoming one back to the receiver, which processes it as already filtered.
 */
#include "Libs/network/Ciphers/PacketFilter.h"

#include "Libs/network/NetworkInterface.h"

namespace Ostrel
{

Reason PacketFilter::send(NetworkInterface& networkInterface, const Address& address, Packet* pPacket)
{
    return networkInterface.basicSendWithRetries(address, pPacket);
}

Reason PacketFilter::recv(PacketReceiver& receiver, const Address& address, Packet* pPacket,
                          ProcessSocketStatsHelper* pStatsHelper)
{
    return receiver.processFilteredPacket(address, pPacket, pStatsHelper);
}

} // namespace Ostrel
