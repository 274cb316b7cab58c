#pragma once

#include "Libs/network/Channel.h"
#include "Libs/network/EventDispatcher.h"

#include <set>

namespace Ostrel
{

/// Sends each channel that was added, once, at the next pass of a dispatcher.
class DelayedChannels final : public FrequentTask
{
public:
    void init(EventDispatcher& dispatcher) { dispatcher.addFrequentTask(this); }
    void fini(EventDispatcher& dispatcher) { dispatcher.cancelFrequentTask(this); }
    void add(Channel& channel) { channels_.insert(&channel); }

private:
    void doTask() override;

    std::set<ChannelPtr> channels_;
};

} // namespace Ostrel
