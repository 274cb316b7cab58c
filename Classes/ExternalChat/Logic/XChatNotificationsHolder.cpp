/*
 * Keeps the totals of unread messages and waiting friend requests and tells its listeners about
 * them. Sessions feed the unread total: one up for each new message, and the session's whole count
 * down when it is cleared. Friend requests are tracked by JID in a waiting and a handled set, and
 * their total equals the size of the waiting set. A total is updated before the listeners hear of
 * it, while Clear and ClearFriendRequests tell no one.
 */
#include "Classes/ExternalChat/Logic/XChatNotificationsHolder.h"

#include "Engine/Core/Base/Logger.h"

#include <algorithm>

using Pelma::Logger;

void XChatNotificationsHolder::Tell(void (Listener::*event)(const std::string&, int), const std::string& jid, int total)
{
    // A listener may remove itself or others while it is told.
    const std::vector<Listener*> copy = listeners;
    for (Listener* listener : copy)
    {
        (listener->*event)(jid, total);
    }
}

void XChatNotificationsHolder::AddListener(Listener* listener)
{
    listeners.push_back(listener);
}

void XChatNotificationsHolder::RemoveListener(Listener* listener)
{
    const auto found = std::find(listeners.begin(), listeners.end(), listener);
    if (found != listeners.end())
    {
        listeners.erase(found);
    }
}

void XChatNotificationsHolder::OnNewUnreadMessage(const std::string& jid)
{
    ++unreadCount;
    Tell(&Listener::OnNewUnreadMessage, jid, unreadCount);
    Logger::Debug("XChatNotificationsHolder::OnNewUnreadMessage %s, newTotal = %i", jid, unreadCount);
}

void XChatNotificationsHolder::OnUnreadCountClear(const std::string& jid, int count)
{
    // After Clear a session may still hold its own count: taking 3 off a total of 0 gives 0, not
    // -3.
    unreadCount = std::max(0, unreadCount - count);
    Tell(&Listener::OnUnreadCountClear, jid, unreadCount);
    Logger::Debug("XChatNotificationsHolder::OnUnreadCountClear %s, %i, newTotal = %i", jid, count, unreadCount);
}

void XChatNotificationsHolder::OnNewFriendRequest(const std::string& jid)
{
    // A new request reopens the JID, so that its next answer is not ignored as a repeat.
    handledRequests.erase(jid);
    // A request repeated while it waits is still one request.
    if (waitingRequests.insert(jid).second)
    {
        ++friendRequestCount;
    }
    Tell(&Listener::OnNewFriendRequest, jid, friendRequestCount);
    Logger::Debug("XChatNotificationsHolder::OnNewFriendRequest %s, newTotal = %i", jid, friendRequestCount);
}

void XChatNotificationsHolder::OnFriendRequestHandled(const std::string& jid)
{
    if (handledRequests.contains(jid))
    {
        Logger::Debug("%s", "XChatNotificationsHolder::OnFriendRequestHandled ignored");
        return;
    }
    // Only a request that is counted lowers the count: one cleared with the counters is not.
    if (waitingRequests.erase(jid) != 0)
    {
        --friendRequestCount;
    }
    // Remembered even when nothing was waiting, so a second answer is ignored until the JID asks
    // again.
    handledRequests.insert(jid);
    Tell(&Listener::OnFriendRequestHandled, jid, friendRequestCount);
    Logger::Debug("XChatNotificationsHolder::OnFriendRequestHandled %s, newTotal = %i", jid, friendRequestCount);
}

void XChatNotificationsHolder::Clear()
{
    unreadCount = 0;
    ClearFriendRequests();
}

void XChatNotificationsHolder::ClearFriendRequests()
{
    // `handledRequests` is kept, so an answer given before the clear still counts as given.
    friendRequestCount = 0;
    waitingRequests.clear();
}
