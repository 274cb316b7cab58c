#include "Libs/network/Stats/SendingStats.h"

#include "Libs/network/EventDispatcher.h"
#include "Libs/network/Packets/Packet.h"

namespace Ostrel
{

void SendingStats::init(EventDispatcher& dispatcher)
{
    if (ZR_VERIFY(!timer_.isSet()))
    {
        timer_ = dispatcher.addTimer(stampsPerSecond(), this);
    }
}

void SendingStats::onDatagramSent(int size)
{
    bytesSent += size + UDP_OVERHEAD;
    ++packetsSent;
}

void SendingStats::handleTimeout(TimerHandle /*handle*/, void* /*arg*/)
{
    for (Stat* pStat : all_)
    {
        pStat->tick(1.0);
    }
}

} // namespace Ostrel
