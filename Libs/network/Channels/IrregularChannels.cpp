/*
 * Sends for channels that are not locally regular while they have unacknowledged packets, and
 * drops them once that ends or their remote has failed.
 */
#include "Libs/network/Channels/IrregularChannels.h"

#include "Libs/network/Channel.h"

namespace Ostrel
{

bool IrregularChannels::belongsHere(const Channel& channel) const
{
    return !channel.isLocalRegular() && channel.hasUnackedPackets();
}

void IrregularChannels::visit(Channel& channel)
{
    if (belongsHere(channel) && !channel.hasRemoteFailed())
    {
        channel.send();
    }
    else
    {
        delIfNecessary(channel);
    }
}

} // namespace Ostrel
