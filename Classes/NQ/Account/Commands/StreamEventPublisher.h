#pragma once

#include "Classes/NQ/Account/Commands/StreamResponse.h"

#include <vector>

/// Hands the server's data streams to those who wait for them: first to the lasting subscribers of the stream's id,
/// then to the one-shot ones, each in the order they were added. The logic of each player entity owns one.
class StreamEventPublisher
{
public:
    /// For the next stream of that id only. One that does not decode arrives as None, so that nobody waits for ever.
    void AddSingleRequestSubscriber(int streamId, const StreamCallback& callback);

    /// These last as long as the publisher, and never see a stream that does not decode.
    void AddStreamSubscriber(int streamId, const StreamCallback& callback);
    void AddStreamsRangeSubscriber(int firstId, int lastId, const StreamCallback& callback);

    void OnStreamComplete(int streamId, const std::string& description, const std::string& data);

private:
    struct Subscription
    {
        int firstId;
        int lastId;
        StreamCallback callback;
    };

    std::vector<Subscription> lasting;
    std::vector<Subscription> oneShot;
};
