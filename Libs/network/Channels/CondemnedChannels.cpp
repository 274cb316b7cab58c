/*
 * Keeps channels that were given up alive until they have nothing left to wait for. add() takes a
 * channel over and starts the timer, each timeout drops the finished ones, and the timer is
 * cancelled once the list is empty. Removal goes through deleteIf(), which takes channels out of
 * the list before it destroys them.
 */
#include "Libs/network/Channels/CondemnedChannels.h"

#include "Libs/network/NetworkInterface.h"

#include <algorithm>

namespace Ostrel
{

namespace
{
constexpr TimeStamp AGE_LIMIT = 60 * stampsPerSecond();
constexpr int64_t CHECK_PERIOD = 60'000'000;

bool shouldDelete(const Channel& channel)
{
    // The limit runs from the later of the two events: a channel that sent reliably 10 seconds ago
    // stays, even if it last received something 5 minutes ago.
    const TimeStamp lastTraffic = std::max(channel.lastReceivedTime(), channel.lastReliableSendTime());
    return !channel.hasUnackedPackets() || channel.hasRemoteFailed() || timestamp() - lastTraffic > AGE_LIMIT;
}
} // namespace

template <class Predicate>
void CondemnedChannels::deleteIf(Predicate predicate)
{
    // Destroyed only once the list is whole again: the handlers of their requests may condemn other channels.
    std::vector<OwnedChannel> doomed;
    for (OwnedChannel& pChannel : channels_)
    {
        if (predicate(*pChannel))
        {
            doomed.push_back(std::move(pChannel));
        }
    }
    std::erase(channels_, nullptr);
}

void CondemnedChannels::add(OwnedChannel pChannel)
{
    if (shouldDelete(*pChannel))
    {
        return;
    }

    if (pChannel->isIndexed())
    {
        // A newcomer replaces the channel that holds the same id, so find() has one candidate at
        // most.
        deleteIf([id = pChannel->id()](const Channel& other) { return other.id() == id; });
    }
    if (!timer_.isSet())
    {
        timer_ = pChannel->networkInterface().dispatcher().addTimer(CHECK_PERIOD, this);
    }
    channels_.push_back(std::move(pChannel));
}

Channel* CondemnedChannels::find(ChannelID id) const
{
    const auto found = std::ranges::find(channels_, id, &Channel::id);
    return id != CHANNEL_ID_NULL && found != channels_.end() ? found->get() : nullptr;
}

bool CondemnedChannels::hasUnackedPackets() const
{
    return std::ranges::any_of(channels_, &Channel::hasUnackedPackets);
}

bool CondemnedChannels::deleteFinishedChannels()
{
    deleteIf(shouldDelete);
    if (channels_.empty())
    {
        timer_.cancel();
    }
    return channels_.empty();
}

void CondemnedChannels::deleteAllChannels()
{
    // The timer is left running; a timeout that finds the list empty cancels it.
    deleteIf([](const Channel&) { return true; });
}

void CondemnedChannels::handleTimeout(TimerHandle /*handle*/, void* /*arg*/)
{
    deleteFinishedChannels();
}

} // namespace Ostrel
