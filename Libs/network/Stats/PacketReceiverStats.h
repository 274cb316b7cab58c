#pragma once

#include "Libs/cstdzr/Time/Timestamp.h"
#include "Libs/math/IntrusiveStatWithRatesOfChange.h"

namespace Ostrel
{

/// What one interface has received. Byte counts include the IP and UDP headers.
class PacketReceiverStats
{
public:
    /// Updates the averages if a second has passed.
    void updateSocketStats();

    void incCorruptedPackets() { ++corruptedPackets_; }
    void incDuplicatePackets() { ++duplicatePackets_; }
    void incOffChannelPackets() { ++offChannelPackets_; }

    unsigned numBytesReceived() const { return bytes_.total(); }
    unsigned numPacketsReceived() const { return packets_.total(); }
    unsigned numDuplicatePacketsReceived() const { return duplicatePackets_.total(); }
    unsigned numOffChannelPacketsReceived() const { return offChannelPackets_.total(); }
    unsigned numBundlesReceived() const { return bundles_.total(); }
    unsigned numMessagesReceived() const { return messages_.total(); }
    unsigned numCorruptedPacketsReceived() const { return corruptedPackets_.total(); }
    unsigned numCorruptedBundlesReceived() const { return corruptedBundles_.total(); }

    /// Everything but the payloads of delivered messages.
    unsigned numOverheadBytesReceived() const { return overheadBytes_.total(); }

private:
    friend class ProcessSocketStatsHelper;
    using Stat = IntrusiveStatWithRatesOfChange<unsigned int>;

    Stat::Container all_;
    Stat bytes_{all_};
    Stat packets_{all_};
    Stat duplicatePackets_{all_};
    Stat offChannelPackets_{all_};
    Stat bundles_{all_};
    Stat messages_{all_};
    Stat overheadBytes_{all_};
    Stat corruptedPackets_{all_};
    Stat corruptedBundles_{all_};
    TimeStamp lastTickTime_ = timestamp();
};

} // namespace Ostrel
