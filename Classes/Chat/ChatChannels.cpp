/*
 * Keeps a registry of chat channels up to date from the server's chat actions and passes entries,
 * departures and messages on to listeners. A channel must be listed before it can be entered or
 * its messages delivered; anything about an unlisted one is ignored. Entered channels are always a
 * subset of the known ones, and the team, common and squad ids point at the latest entered channel
 * of each kind.
 */
#include "Classes/Chat/ChatChannels.h"

#include "Classes/Chat/ChatResponses.h"
#include "Classes/Chat/ClientChatCallbacks.h"
#include "Engine/Core/Time/DateTime.h"

using namespace Pelma;

namespace
{
constexpr int32 kTeamFlag = 0x1; // only together with the next
constexpr int32 kBattleFlag = 0x2;
constexpr int32 kSquadFlag = 0x40;

template <class Response>
Message Handler(ChatChannels* channels, void (ChatChannels::*method)(const Response&))
{
    // The pointer must lead to a BaseChatResponse, and the downcast is unchecked, so the method's
    // parameter has to match the class that ChatAction names for the action, or be the base
    // itself. The handler holds a bare pointer to the registry.
    return [=](BaseObject*, void*, void* response) {
        (channels->*method)(static_cast<const Response&>(*static_cast<const BaseChatResponse*>(response)));
    };
}
} // namespace

ChatChannels::ChatChannels(ClientChatCallbacks& callbacks)
{
    callbacks.SubscribeChatAction(ChatAction::REQUEST_CHANNELS, Handler(this, &ChatChannels::OnChannelListReceived));
    callbacks.SubscribeChatAction(ChatAction::SELF_ENTER, Handler(this, &ChatChannels::OnChannelSelfEntered));
    callbacks.SubscribeChatAction(ChatAction::SELF_LEAVE, Handler(this, &ChatChannels::OnChannelSelfLeft));
    callbacks.SubscribeChatAction(ChatAction::CHANNEL_DESTROYED, Handler(this, &ChatChannels::OnChannelDestroyed));
    callbacks.SubscribeChatAction(ChatAction::BROADCAST, Handler(this, &ChatChannels::OnBroadcastMessageReceived));
}

// The pointer stays good while other channels come and go, since map nodes do not move. It ends
// when this channel is destroyed or the registry cleared.
ChatChannels::Channel* ChatChannels::GetChannelByID(int id)
{
    const auto found = knownChannels.find(id);
    return found != knownChannels.end() ? &found->second : nullptr;
}

int* ChatChannels::FindSlot(const Channel& channel)
{
    // The battle flag is tested first: 0x3 is the team channel, 0x2 the common one and 0x40 the
    // squad's, while 0x1 alone has no slot.
    if (channel.flags & kBattleFlag)
    {
        return channel.flags & kTeamFlag ? &teamChannelId : &commonChannelId;
    }
    return channel.flags & kSquadFlag ? &squadChannelId : nullptr;
}

void ChatChannels::OnChannelListReceived(const ChatResponse_RequestChannels& list)
{
    for (const ChatResponse_RequestChannels::Channel& listed : list.channels)
    {
        // A channel already known keeps its flags and its message listeners when it is listed
        // again.
        knownChannels.try_emplace(listed.id, Channel{listed.id, listed.flags, {}});
    }
}

void ChatChannels::OnChannelSelfEntered(const BaseChatResponse& response)
{
    Channel* channel = GetChannelByID(response.channel);
    // A repeated entry stops here, so listeners hear of each stay once.
    if (!channel || !enteredChannels.insert(channel->id).second)
    {
        return;
    }
    // Filled before the listeners are told, so they can already find the channel by its kind.
    if (int* slot = FindSlot(*channel))
    {
        *slot = channel->id;
    }
    comesLeavesListeners.Notify(&OnChannelComesLeavesListener::OnChannelComes, std::ref(*channel));
}

void ChatChannels::LeaveChannel(int id)
{
    // Erasing first makes a second leave, even one made by a listener during the notice below, do
    // nothing.
    if (enteredChannels.erase(id) == 0)
    {
        return;
    }
    // Cannot throw, as an entered channel is dropped from the known ones only after it has been
    // left, or together with the entered set.
    Channel& channel = knownChannels.at(id);
    comesLeavesListeners.Notify(&OnChannelComesLeavesListener::OnChannelLeaves, std::ref(channel));
    // The next battle's channel may have been entered before the last one's is left.
    if (int* slot = FindSlot(channel); slot && *slot == id)
    {
        *slot = NO_CHANNEL;
    }
}

void ChatChannels::OnChannelSelfLeft(const BaseChatResponse& response)
{
    LeaveChannel(response.channel);
}

void ChatChannels::OnChannelDestroyed(const BaseChatResponse& response)
{
    // Leaving comes first because it needs the channel's entry, which the erase then removes along
    // with its message listeners.
    LeaveChannel(response.channel);
    knownChannels.erase(response.channel);
}

void ChatChannels::OnBroadcastMessageReceived(const ChatResponse_Broadcast& broadcast)
{
    // The registry keeps no history: a message of a channel that nobody listed is dropped.
    if (Channel* channel = GetChannelByID(broadcast.channel))
    {
        channel->AddMessage(broadcast);
    }
}

void ChatChannels::Channel::AddMessage(const ChatResponse_Broadcast& broadcast)
{
    const ChatMessage message{DateTime::Now().GetTimestamp(), broadcast.originator, broadcast.message};
    messageListeners.Notify(&MessageReceivedListener::MessageReceived, id, message);
}

// The listeners for entries and departures stay registered; those for messages go with their
// channels.
void ChatChannels::Clear()
{
    teamChannelId = commonChannelId = squadChannelId = NO_CHANNEL;
    knownChannels.clear();
    enteredChannels.clear();
}
