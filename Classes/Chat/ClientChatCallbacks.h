#pragma once

#include "Classes/Chat/ChatAction.h"
#include "Engine/Core/Base/EventDispatcher.h"

#include <map>

class BaseChatResponse;

/// Who hears of which chat action. A callback gets the chat as its caller and the response as its caller data, and may
/// subscribe and unsubscribe while it runs.
class ClientChatCallbacks
{
public:
    static constexpr int ANY_CHANNEL = 0;

    /// Subscribing twice delivers once.
    void SubscribeChatAction(ChatAction::type action, const Pelma::Message& callback, int channel = ANY_CHANNEL);
    void UnsubscribeChatAction(ChatAction::type action, const Pelma::Message& callback, int channel = ANY_CHANNEL);

    /// To those who listen on any channel, and then to those of the response's own.
    void Deliver(Pelma::BaseObject* chat, BaseChatResponse* response);

private:
    std::map<int, Pelma::EventDispatcher> channels;
};

/// The same for the actions that have failed, on whichever channel.
class ClientChatErrorCallbacks : private ClientChatCallbacks
{
public:
    void SubscribeChatActionError(ChatAction::type action, const Pelma::Message& callback)
    {
        SubscribeChatAction(action, callback);
    }

    void UnsubscribeChatActionError(ChatAction::type action, const Pelma::Message& callback)
    {
        UnsubscribeChatAction(action, callback);
    }

    using ClientChatCallbacks::Deliver;
};
