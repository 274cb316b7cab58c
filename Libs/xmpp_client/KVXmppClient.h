#pragma once

#include "Libs/xmpp_client/KVXmppRosterItem.h"

#include <memory>
#include <string>
#include <vector>

namespace gloox
{
class Client;
class Subscription;
} // namespace gloox

class BanInfoStanzaExt;
class KVXmppClientPrivate;
class KVXmppHandler;

/// The game's thin layer over the XMPP library: one client at a time, its TCP connect on a worker thread and
/// everything else on the main thread, pumped each frame by the DeferredCallbackManager.
class KVXmppClient
{
public:
    enum Presence : int
    {
        PRESENCE_INVALID = 0,
        PRESENCE_AVAILABLE = 1,
        PRESENCE_CHAT = 2,
        PRESENCE_AWAY = 3,
        PRESENCE_DND = 4,
        PRESENCE_XA = 5,
        PRESENCE_UNAVAILABLE = 6,
    };

    enum DisconnectReason : int
    {
        DISCONNECT_BY_USER = 0,
        DISCONNECT_AUTH_REFUSED = 1,
        DISCONNECT_ERROR = 2,
    };

    /// What connectionState() answers.
    enum ConnectionState : int
    {
        STATE_DISCONNECTED = 0,
        STATE_TCP_CONNECTING = 1,
        STATE_STREAM_CONNECTED = 2,
        STATE_AUTHENTICATED = 3,
        STATE_ROSTER_RECEIVED = 4,
    };

    KVXmppClient();
    ~KVXmppClient();
    KVXmppClient(const KVXmppClient&) = delete;
    KVXmppClient& operator=(const KVXmppClient&) = delete;

    /// Returns at once; the handler hears of the outcome on a later frame. An empty `server` keeps the JID's host.
    /// The stream is always encrypted before the password goes out, and the server's certificate must be valid for
    /// the host dialled and signed by one of the trusted authorities.
    void connect(const std::string& jid, const std::string& password, const std::string& server, int port);
    void disconnect();

    /// Files of PEM certificates of the authorities that the server's certificate may be signed by.
    void setTrustedAuthorities(const std::vector<std::string>& files);

    void setXmppHandler(KVXmppHandler* handler);
    /// The current library client, null when disconnected.
    gloox::Client* client() const;

    Presence presence() const;
    /// 0 on success, -1 without a client or for a value outside 1 to 6.
    int setPresence(Presence presence);
    int connectionState() const;
    /// Whether the last disconnect reported to the handler came from the network (a refused, dropped or closed
    /// connection) rather than from the server's answer, the certificate, the data or a disconnect() of ours: such a
    /// failure may pass, and trying again makes sense.
    bool lastDisconnectMayPass() const;

    /// Queued; they leave on the next frame, or at ForceSync(). A later call for one JID replaces an earlier one.
    void remove(const std::string& jid);
    void subscribe(const std::string& jid, const std::string& status);
    void unsubscribe(const std::string& jid, const std::string& status);
    void setSubscribed(const std::string& jid, const std::string& status);
    void setUnsubscribed(const std::string& jid, const std::string& status);
    void ForceSync();

    /// The readable text and the reason of a library connection error, as the handler receives them.
    static void translateConnectionError(int error, const gloox::Client* client, const std::string& userReasonText,
                                         DisconnectReason& reason, std::string& text);

private:
    std::unique_ptr<KVXmppClientPrivate> d;
};

/// One resource of a contact that has announced its presence.
struct KVXmppResource
{
    std::string fullJid;
    int priority = 0;
    std::string status;
    KVXmppClient::Presence presence = KVXmppClient::PRESENCE_INVALID;
};

/// The single receiver of a KVXmppClient's events, on the main thread.
class KVXmppHandler
{
public:
    virtual void onClientCreated() = 0;
    /// The roster of the new connection has arrived.
    virtual void onConnect() = 0;
    virtual void onDisconnect(KVXmppClient::DisconnectReason reason, const std::string& text) = 0;
    virtual void onNewRosterItem(const KVXmppRosterItem& item) = 0;
    virtual void onRosterItemRemove(const std::string& jid) = 0;
    virtual void onNewRosterResource(const KVXmppResource& resource, const std::string& nickname) = 0;
    virtual void onRosterResourceRemove(const std::string& fullJid) = 0;
    virtual void onSubscribe(const gloox::Subscription& subscription) = 0;
    /// For every presence; `banInfo` is null when the presence carries none.
    virtual void onBanInfo(const std::string& bareJid, const BanInfoStanzaExt* banInfo) = 0;
    virtual void onIncomingRosterHandled() = 0;
    virtual ~KVXmppHandler() = default;
};
