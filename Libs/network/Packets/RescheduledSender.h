#pragma once

#include "Libs/cstdzr/Time/TimerHandler.h"
#include "Libs/network/Address.h"
#include "Libs/network/Packets/Packet.h"

namespace Ostrel
{

class NetworkInterface;

/// Holds one packet back to simulate latency. It lives as long as its timer.
class RescheduledSender final : public TimerHandler
{
public:
    static void sendLater(NetworkInterface& networkInterface, const Address& address, Packet* pPacket,
                          int latencyMilliseconds);

private:
    RescheduledSender(NetworkInterface& networkInterface, const Address& address, Packet* pPacket);

    void handleTimeout(TimerHandle handle, void* arg) override;
    void onRelease(TimerHandle handle, void* arg) override;

    NetworkInterface& networkInterface_;
    Address address_;
    PacketPtr pPacket_;
};

} // namespace Ostrel
