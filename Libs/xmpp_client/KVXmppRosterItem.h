#pragma once

#include <string>
#include <vector>

/// One contact of the server roster. An item whose `jid` is empty stands for the removal of the JID it is kept under.
struct KVXmppRosterItem
{
    /// Values of both subscriptions.
    enum Subscription : int
    {
        SUBSCRIPTION_NONE = 0,
        SUBSCRIPTION_ASKED = 1, ///< a request of ours waits for the contact's answer
        SUBSCRIPTION_SUBSCRIBED = 2,
    };

    std::string jid;
    std::string name;
    std::vector<std::string> groups;
    int subscriptionTo = SUBSCRIPTION_NONE;   ///< ours to the contact's presence
    int subscriptionFrom = SUBSCRIPTION_NONE; ///< the contact's to ours

    bool operator==(const KVXmppRosterItem&) const = default;
};
