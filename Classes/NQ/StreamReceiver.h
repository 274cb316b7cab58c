#pragma once

#include <string>

/// The ids of the streams that the server sends unasked. One that answers a command has that command's request id.
enum eStreamId
{
    STREAM_CHAT_FIRST = 1,
    STREAM_CHAT_LAST = 99,
    STREAM_BATTLE_RESULTS = 100,
    STREAM_PREBATTLE_ROSTER = 201,
};

/// Game logic that takes the server's data streams while its entity is the player.
class StreamReceiver
{
public:
    /// The payload is inflated, and empty when the stream was empty or damaged.
    virtual void OnStreamComplete(int streamId, const std::string& description, const std::string& payload) = 0;

protected:
    ~StreamReceiver() = default;
};
