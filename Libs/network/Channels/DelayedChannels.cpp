/*
 * Empties the set before it sends, so a channel added during the loop waits for the next pass.
 */
#include "Libs/network/Channels/DelayedChannels.h"

namespace Ostrel
{

void DelayedChannels::doTask()
{
    for (const ChannelPtr& pChannel : std::exchange(channels_, {}))
    {
        if (!pChannel->isDead() && pChannel->isEstablished())
        {
            pChannel->send();
        }
    }
}

} // namespace Ostrel
