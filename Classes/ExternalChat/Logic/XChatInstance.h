#pragma once

#include "Classes/ExternalChat/Logic/BlockListEntry.h"
#include "Classes/ExternalChat/Logic/XChatMessagesStorage.h"
#include "Classes/ExternalChat/Logic/XChatNotificationsHolder.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Libs/xmpp_client/KVXmppClient.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace gloox
{
class MessageSession;
} // namespace gloox

namespace Pelma
{
class KeyedArchive;
} // namespace Pelma

class XChatBlockMan;
class XChatListener;
struct AuthTokenResult;

/// The one XMPP chat session of the game: log-in with a token of the account service, the general room, private
/// talk, the contact list with friendships and blocking, and the session's counters. Main thread only.
class XChatInstance final : public KVXmppHandler, public XChatSessionStorage::Listener
{
public:
    enum eState : int
    {
        Disconnected = 0,
        WaitingForToken = 1,
        Connecting = 2,
        Connected = 3, ///< the roster has arrived
    };

    /// How a contact's presence is shown: only that of a mutual friend is.
    enum eOnlineStatus : int
    {
        NotMutualFriend = 0,
        Online = 1,
        Offline = 2,
    };

    /// One contact of the local list.
    struct LocalRosterItem
    {
        eOnlineStatus GetOnlineStatus() const;
        bool NotSubscribed() const { return subscriptionTo != KVXmppRosterItem::SUBSCRIPTION_SUBSCRIBED; }
        void MarkClicked();

        bool onServerRoster = false;
        std::string jid;
        std::string name;
        std::vector<std::string> groups;
        int subscriptionTo = KVXmppRosterItem::SUBSCRIPTION_NONE;
        int subscriptionFrom = KVXmppRosterItem::SUBSCRIPTION_NONE;
        bool isFriend = false; ///< asked for or accepted by the player
        bool hasIncomingRequest = false;
        bool isOnline = false;
        bool isClicked = false;
        std::int64_t createdAt = 0;
        XChatInstance* session = nullptr;
    };

    /// Entries keep their place, so pointers to them stay valid while others are added; removals erase them.
    using Roster = std::deque<LocalRosterItem>;

    XChatInstance();
    ~XChatInstance() override;

    // What the chat service calls.
    void InitSettingsFromServer(const std::string& pickled);
    void Connect();
    void Disconnect();
    void OnTXAAuthTokenUnavailable();
    /// Once a frame: a session that is meant to be up and lost its connection, could not make one or got no answer
    /// to its token request tries again, after a pause that grows with each failure in a row.
    void Update(float dt);
    /// Seconds until the next attempt; negative when none is due.
    float GetRetryIn() const { return retryIn; }
    eState GetState() const { return state; }
    void SetNickname(const std::string& value) { nickname = value; }

    void AddListener(XChatListener* listener);
    void RemoveListener(XChatListener* listener);

    void JoinRoom();
    void LeaveRoom();
    std::string GetGeneralRoomJid() const;
    bool IsInRoom() const;

    void SendMessageTo(const std::string& text, const std::string& jid);
    XChatSessionStorage* GetMsgSessionForContact(std::string jid);
    XChatSessionStorage* GetMsgSessionForRoom(std::string jid);
    bool NeedUnreadMessageNotification(const std::string& jid) const;

    bool IsModerator() const;
    bool IsBanned() const { return banned; }
    const std::string& GetNickname() const { return nickname; }
    std::string DbId2JId(std::string accountId, bool withResource) const;
    const std::string& GetOwnJid() const { return ownJid; }
    const std::string& GetHost() const { return host; }

    void AddNotificationsListener(XChatNotificationsHolder::Listener* listener);
    void RemoveNotificationsListener(XChatNotificationsHolder::Listener* listener);
    XChatNotificationsHolder& GetNotifications() { return notifications; }

    // Contacts, friendships and blocking.
    const Roster& GetRoster() const { return roster; }
    LocalRosterItem* FindRosterItem(std::string jid);
    LocalRosterItem& FindOrCreate(std::string jid, bool notify);
    void AddToLocalRoster(std::string jid, std::string name);
    void RemoveRosterItem(const std::string& jid);
    void RequestFriendship(std::string jid, std::string name);
    void AcceptFriendship(std::string jid, bool countAsHandled);
    void DenyFriendship(std::string jid);
    void RemoveFriend(std::string jid, bool notify);
    eOnlineStatus GetOnlineStatus(std::string jid) const;
    bool IsBlocked(const std::string& jid) const;
    /// Whether the player who speaks in the general room under this nickname is blocked.
    bool IsBlockedInRoom(const std::string& roomNickname) const;
    void BlockJID(const std::string& jid, const std::string& name);
    void UnblockJID(const std::string& jid);
    bool IsBlockListEmpty() const;
    bool IsUnblockedContactsEmpty() const;
    bool WasFriendRequestAnnounced(const std::string& jid) const { return announcedRequests.contains(jid); }
    /// Each friend's bare JID, true; kept per account on the device.
    Pelma::KeyedArchive* GetFriendsArchive();

    // The wrapper's events.
    void onClientCreated() override;
    void onConnect() override;
    void onDisconnect(KVXmppClient::DisconnectReason reason, const std::string& text) override;
    void onNewRosterItem(const KVXmppRosterItem& item) override;
    void onRosterItemRemove(const std::string& jid) override;
    void onNewRosterResource(const KVXmppResource& resource, const std::string& nickname) override;
    void onRosterResourceRemove(const std::string& fullJid) override;
    void onSubscribe(const gloox::Subscription& subscription) override;
    void onBanInfo(const std::string& bareJid, const BanInfoStanzaExt* banInfo) override;
    void onIncomingRosterHandled() override;

    void OnUnreadCountClear(const std::string& id, int count) override;
    void OnNewUnreadMessage(const std::string& id) override;
    void OnBlockedListUpdated(const std::set<BlockListEntry>& blocked);

    /// For tests: the wrapper that carries the session.
    KVXmppClient& GetClient() { return *client; }
    /// The token reply, as the token provider delivers it.
    void OnTXAAuthTokenReceived(const AuthTokenResult& result);
    /// Offers a private message or system line to every listener; true when one of them took it.
    bool AskNewPrivateMessage(const std::string& jid, const XChatMessagesStorage::CellDataItem& item);
    /// The CA files the server's certificate is checked against.
    static std::vector<std::string> TrustedAuthorities();

private:
    class GlooxSide;
    friend class GlooxSide;

    void DoConnect();
    void RetryLater();
    void SaveFriends();
    void AddRoomMessage(XChatMessagesStorage::CellDataItem item);
    template <class Method, class... Args>
    void Tell(Method method, const Args&... args);
    template <class Method, class... Args>
    bool Ask(Method method, const Args&... args);
    void DisposeMessageSessions();
    gloox::MessageSession* GetGlooxSessionFor(const std::string& jid);

    std::vector<XChatListener*> listeners;
    bool tokenReceived = false;
    int port = 0;
    std::string host;
    std::string resource;
    std::string token;
    std::string accountId;
    std::string nickname;
    std::string lastAccountId;
    std::string ownJid;
    std::vector<std::pair<std::string, int>> servers;
    std::unique_ptr<KVXmppClient> client;
    std::unique_ptr<GlooxSide> gloox;
    int reconnectCount = 0;
    bool keepConnected = false; ///< a connect was asked for and no disconnect since
    int failuresInARow = 0;
    float retryIn = -1.0f;
    float waitedForToken = 0.0f;
    eState state = Disconnected;
    Roster roster;
    std::deque<XChatSessionStorage> roomSessions;
    std::deque<XChatSessionStorage> contactSessions;
    std::vector<gloox::MessageSession*> messageSessions;
    XChatNotificationsHolder notifications;
    bool banned = false;
    std::set<std::string> moderators;
    std::unique_ptr<XChatBlockMan> blockMan;
    std::set<std::string> announcedRequests;
    std::set<std::string> seenRequests;
    Pelma::RefPtr<Pelma::BaseObject> tokenWaiter; // the token reply reaches only the request of its own waiter
};
