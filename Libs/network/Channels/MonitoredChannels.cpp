/*
 * Visits a set of channels on a shared timer. The first accepted channel starts it at the default
 * period, and each timeout calls startPass() before the visits.
 */
#include "Libs/network/Channels/MonitoredChannels.h"

#include "Libs/network/NetworkInterface.h"

namespace Ostrel
{

void MonitoredChannels::addIfNecessary(Channel& channel)
{
    if (!belongsHere(channel))
    {
        return;
    }

    channels_.insert(&channel);
    if (!timer_.isSet())
    {
        setPeriod(defaultPeriod(), channel.networkInterface().dispatcher());
    }
}

void MonitoredChannels::setPeriod(float seconds, EventDispatcher& dispatcher)
{
    timer_.cancel();
    timer_ = dispatcher.addTimer(secondsToStamps(seconds), this);
    period_ = seconds;
}

void MonitoredChannels::handleTimeout(TimerHandle /*handle*/, void* /*arg*/)
{
    startPass();

    // A visit may end any channel.
    for (const ChannelPtr& pChannel : std::vector<ChannelPtr>(channels_.begin(), channels_.end()))
    {
        // The loop runs over a copy, so visits can erase members freely; those erased earlier in
        // the pass are skipped here.
        if (channels_.contains(pChannel.get()))
        {
            visit(*pChannel);
        }
    }
}

} // namespace Ostrel
