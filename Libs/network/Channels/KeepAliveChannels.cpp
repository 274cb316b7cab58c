#include "Libs/network/Channels/KeepAliveChannels.h"

#include "Libs/network/Channel.h"

namespace Ostrel
{

bool KeepAliveChannels::belongsHere(const Channel& channel) const
{
    return channel.isAnonymous();
}

void KeepAliveChannels::startPass()
{
    // If this process was suspended, the silence is not the peers' fault: they get a whole time-out to answer.
    const TimeStamp now = timestamp();
    if (2 * (now - lastInvocationTime_) > s_timeoutPeriod)
    {
        lastStallTime_ = now;
    }
    lastInvocationTime_ = now;
}

void KeepAliveChannels::visit(Channel& channel)
{
    const TimeStamp now = timestamp();
    const TimeStamp silence = now - channel.lastReceivedTime();
    if (silence > s_timeoutPeriod && now - lastStallTime_ >= s_timeoutPeriod)
    {
        delIfNecessary(channel);
        channel.hasRemoteFailed(true);
    }
    else if (silence > secondsToStamps(2 * period()))
    {
        channel.sendEmptyBundle(RELIABLE_DRIVER);
    }
}

} // namespace Ostrel
