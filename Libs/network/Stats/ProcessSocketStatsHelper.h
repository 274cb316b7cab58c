#pragma once

#include "Libs/network/Packets/Packet.h"
#include "Libs/network/Stats/PacketReceiverStats.h"

namespace Ostrel
{

/// Goes down the receive path with one datagram, and counts what becomes of it.
class ProcessSocketStatsHelper
{
public:
    explicit ProcessSocketStatsHelper(PacketReceiverStats& stats)
        : stats_(stats)
    {
    }

    void socketReadFinished(int length)
    {
        if (length > 0)
        {
            ++stats_.packets_;
            stats_.bytes_ += length + UDP_OVERHEAD;
            stats_.overheadBytes_ += length + UDP_OVERHEAD;
        }
    }

    void startMessageHandling(int length)
    {
        ++stats_.messages_;
        stats_.overheadBytes_ -= length;
    }

    void onBundleFinished() { ++stats_.bundles_; }
    void onCorruptedBundle() { ++stats_.corruptedBundles_; }

private:
    PacketReceiverStats& stats_;
};

} // namespace Ostrel
