#pragma once

#include "Libs/cstdzr/Time/TimerHandler.h"
#include "Libs/network/Channel.h"

#include <vector>

namespace Ostrel
{

/// Owns the channels that were given up, until their last packets are acknowledged or their peers stay silent.
class CondemnedChannels final : public TimerHandler
{
public:
    ~CondemnedChannels() override { timer_.cancel(); }

    void add(OwnedChannel pChannel);

    /// Among the indexed channels.
    Channel* find(ChannelID id) const;

    bool hasUnackedPackets() const;

    /// Returns whether none is left.
    bool deleteFinishedChannels();
    void deleteAllChannels();

private:
    template <class Predicate>
    void deleteIf(Predicate predicate);

    void handleTimeout(TimerHandle handle, void* arg) override;

    std::vector<OwnedChannel> channels_;
    TimerHandle timer_;
};

} // namespace Ostrel
