#pragma once

#include "Classes/ExternalChat/Logic/XChatMessagesStorage.h"

#include <set>
#include <string>
#include <vector>

/// The session's counters of unread private messages and of friend requests that wait for an answer.
class XChatNotificationsHolder final : public XChatSessionStorage::Listener
{
public:
    class Listener
    {
    public:
        virtual void OnUnreadCountClear(const std::string& jid, int newTotal) = 0;
        virtual void OnNewUnreadMessage(const std::string& jid, int newTotal) = 0;
        virtual void OnNewFriendRequest(const std::string& jid, int newTotal) = 0;
        virtual void OnFriendRequestHandled(const std::string& jid, int newTotal) = 0;

    protected:
        ~Listener() = default;
    };

    void AddListener(Listener* listener);
    /// Removes the first equal entry.
    void RemoveListener(Listener* listener);

    void OnUnreadCountClear(const std::string& jid, int count) override;
    void OnNewUnreadMessage(const std::string& jid) override;
    void OnNewFriendRequest(const std::string& jid);
    /// Counts a JID's request as handled once, until it asks again.
    void OnFriendRequestHandled(const std::string& jid);

    /// Both counters to 0.
    void Clear();
    void ClearFriendRequests();

    int GetUnreadCount() const { return unreadCount; }
    int GetFriendRequestCount() const { return friendRequestCount; }

private:
    void Tell(void (Listener::*event)(const std::string&, int), const std::string& jid, int total);

    std::vector<Listener*> listeners;
    int unreadCount = 0;
    int friendRequestCount = 0;
    std::set<std::string> handledRequests;
    std::set<std::string> waitingRequests; // counted and not yet handled
};
