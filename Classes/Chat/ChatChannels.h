#pragma once

#include "Engine/Core/Base/ListenerSet.h"

#include <cstdint>
#include <ctime>
#include <map>
#include <set>
#include <string>

class BaseChatResponse;
class ClientChatCallbacks;
struct ChatResponse_Broadcast;
struct ChatResponse_RequestChannels;

/// The channels that the server has listed, and which of them the player is in. A part of its `ClientChat`.
class ChatChannels
{
public:
    static constexpr int NO_CHANNEL = -1;

    struct ChatMessage
    {
        std::time_t time; ///< of its arrival
        std::int64_t originator;
        std::wstring text;
    };

    struct Channel
    {
        class MessageReceivedListener
        {
        public:
            virtual void MessageReceived(int channelId, const ChatMessage& message) = 0;

        protected:
            ~MessageReceivedListener() = default;
        };

        /// Tells the listeners of one message of this channel, stamped with the time it arrived.
        void AddMessage(const ChatResponse_Broadcast& broadcast);

        std::int32_t id;
        std::int32_t flags;
        Pelma::ListenerSet<MessageReceivedListener> messageListeners;
    };

    class OnChannelComesLeavesListener
    {
    public:
        virtual void OnChannelComes(Channel& channel) = 0;
        virtual void OnChannelLeaves(Channel& channel) = 0;

    protected:
        ~OnChannelComesLeavesListener() = default;
    };

    /// It stays subscribed for as long as `callbacks` lives.
    explicit ChatChannels(ClientChatCallbacks& callbacks);
    ChatChannels(const ChatChannels&) = delete;

    /// Null for one that is not known.
    Channel* GetChannelByID(int id);
    // Each is `NO_CHANNEL` unless the player is in such a channel.
    int GetTeamChannelId() const { return teamChannelId; }
    int GetCommonChannelId() const { return commonChannelId; }
    int GetSquadChannelId() const { return squadChannelId; }

    void LeaveChannel(int id);
    /// Forgets every channel, without telling the listeners.
    void Clear();

    Pelma::ListenerSet<OnChannelComesLeavesListener> comesLeavesListeners;

private:
    void OnChannelListReceived(const ChatResponse_RequestChannels& list);
    void OnChannelSelfEntered(const BaseChatResponse& response);
    void OnChannelSelfLeft(const BaseChatResponse& response);
    void OnChannelDestroyed(const BaseChatResponse& response);
    void OnBroadcastMessageReceived(const ChatResponse_Broadcast& broadcast);

    /// Which of the three ids a channel of this kind fills; null for any other kind.
    int* FindSlot(const Channel& channel);

    std::map<int, Channel> knownChannels;
    std::set<int> enteredChannels;
    int teamChannelId = NO_CHANNEL;
    int commonChannelId = NO_CHANNEL;
    int squadChannelId = NO_CHANNEL;
};
