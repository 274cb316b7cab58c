/*
 * Keeps one dispatcher for each channel number and hands a response first to the listeners on any
 * channel, then to those on its own. Dispatchers are made on first use and never removed, so the
 * one that is delivering stays in place while its callbacks subscribe elsewhere.
 */
#include "Classes/Chat/ClientChatCallbacks.h"

#include "Classes/Chat/ChatResponses.h"

using namespace Pelma;

void ClientChatCallbacks::SubscribeChatAction(ChatAction::type action, const Message& callback, int channel)
{
    EventDispatcher& dispatcher = channels[channel];
    bool present = false;
    dispatcher.ForEachEvent(
        [&](EventId id, const Message& message) { present = present || (id == action && message == callback); });
    // A repeated subscription keeps its place among the others.
    if (!present)
    {
        dispatcher.AddEvent(action, callback);
    }
}

void ClientChatCallbacks::UnsubscribeChatAction(ChatAction::type action, const Message& callback, int channel)
{
    channels[channel].RemoveEvent(action, callback);
}

void ClientChatCallbacks::Deliver(BaseObject* chat, BaseChatResponse* response)
{
    channels[ANY_CHANNEL].PerformEventWithData(response->action, chat, response);
    // Looked up only after the first delivery, so a listener that was just added on this channel
    // hears this response too. Channel 0 is left out because its listeners have already been
    // served.
    if (const auto own = channels.find(response->channel); own != channels.end() && own->first != ANY_CHANNEL)
    {
        own->second.PerformEventWithData(response->action, chat, response);
    }
}
