/*
 * Delivers each finished stream to the subscriptions whose range of ids, both ends included, holds
 * its id. A single id is stored as a range with equal ends, so one test serves lasting and
 * one-shot subscribers alike.
 */
#include "Classes/NQ/Account/Commands/StreamEventPublisher.h"

#include "Classes/Utils/ValUtils.h"
#include "Engine/Core/Base/Logger.h"

#include <algorithm>

void StreamEventPublisher::AddSingleRequestSubscriber(int streamId, const StreamCallback& callback)
{
    oneShot.push_back({streamId, streamId, callback});
}

void StreamEventPublisher::AddStreamSubscriber(int streamId, const StreamCallback& callback)
{
    AddStreamsRangeSubscriber(streamId, streamId, callback);
}

void StreamEventPublisher::AddStreamsRangeSubscriber(int firstId, int lastId, const StreamCallback& callback)
{
    // A last id below the first is raised to it: (5, 3) subscribes to stream 5 alone.
    lasting.push_back({firstId, std::max(firstId, lastId), callback});
}

void StreamEventPublisher::OnStreamComplete(int streamId, const std::string& /*description*/, const std::string& data)
{
    const auto wantsIt = [streamId](const Subscription& subscription) {
        return subscription.firstId <= streamId && streamId <= subscription.lastId;
    };

    // Chosen before any is called, because a subscriber may add others.
    std::vector<Subscription> receivers;
    StreamResponse response{streamId, {}, data};
    if (data.empty() || ValUtils::TarvoLoadValFromString(data, response.data))
    {
        std::ranges::copy_if(lasting, std::back_inserter(receivers), wantsIt);
    }
    else
    {
        Pelma::Logger::Error("[StreamEventPublisher::OnStreamComplete] Wrong pickled data was recieved");
    }
    std::ranges::copy_if(oneShot, std::back_inserter(receivers), wantsIt);
    // Erased before the calls, so a callback that subscribes again to the same id keeps its new
    // subscription for the next stream.
    std::erase_if(oneShot, wantsIt);

    for (const Subscription& receiver : receivers)
    {
        receiver.callback(&response);
    }
}
