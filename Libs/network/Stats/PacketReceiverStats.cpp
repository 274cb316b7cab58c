#include "Libs/network/Stats/PacketReceiverStats.h"

namespace Ostrel
{

void PacketReceiverStats::updateSocketStats()
{
    const TimeStamp now = timestamp();
    if (now < lastTickTime_ + stampsPerSecond())
    {
        return;
    }

    for (Stat* pStat : all_)
    {
        pStat->tick(stampsToSeconds(now - lastTickTime_));
    }
    lastTickTime_ = now;
}

} // namespace Ostrel
