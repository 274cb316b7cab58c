/*
 * Runs an XMPP session over gloox and reports it to a handler. Connecting creates the client and
 * dials on a background thread; later calls of handle() pick up the open socket, add encryption,
 * start the stream, and from then on send queued changes and read what has arrived. Once the
 * session is bound the roster is requested, and the handler hears of the connection only after the
 * answer, with presences held back until then. Roster removals and subscription changes wait in
 * maps until the next synchronize(). A disconnect may come from inside a gloox callback or during
 * the dial, so the client's deletion is put off in those cases.
 */
#include "Libs/xmpp_client/KVXmppClient.h"

#include "Libs/cstdzr/Debug.h"
#include "Libs/xmpp_client/details/BanInfoStanzaExt.h"
#include "Libs/xmpp_client/details/DeferredCallback.h"
#include "Libs/xmpp_client/details/KVXmppRosterQuery.h"
#include "Libs/xmpp_client/details/NicknameStanzaExt.h"
#include "Libs/xmpp_client/details/UserIdStanzaExt.h"
#include "Libs/xmpp_client/details/XmppTlsSession.h"

#include <gloox/client.h>
#include <gloox/connectiondatahandler.h>
#include <gloox/connectionlistener.h>
#include <gloox/connectiontcpclient.h>
#include <gloox/error.h>
#include <gloox/iq.h>
#include <gloox/iqhandler.h>
#include <gloox/presence.h>
#include <gloox/presencehandler.h>
#include <gloox/privatexml.h>
#include <gloox/privatexmlhandler.h>
#include <gloox/subscription.h>
#include <gloox/subscriptionhandler.h>

#include <sys/socket.h>

#include <condition_variable>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#define XMPP_DEBUG(...) DebugMessageHelper(0, MESSAGE_PRIORITY_DEBUG).message(__VA_ARGS__)

namespace
{
// Sent along with a request and handed back to handleIqID, where an error ends the session for the
// query but is merely logged for the other two.
enum RosterContext : int
{
    CONTEXT_ROSTER_QUERY = 0,
    CONTEXT_ROSTER_SET = 1,
    CONTEXT_ROSTER_REMOVE = 2,
};

/// The blocking TCP connect of one attempt, on a thread of its own. Only that thread touches the connection, the
/// result and the received data until `done` is set; the main thread looks at them only afterwards.
class BackgroundXmppConnectionTask final : public gloox::ConnectionDataHandler
{
public:
    // Server and port are read from the client here, so they must be set before the task is
    // created.
    BackgroundXmppConnectionTask(gloox::Client* client)
        : client(client)
        , connection(new gloox::ConnectionTCPClient(this, client->logInstance(), client->server(), client->port()))
    {
    }

    // Joining comes first because the thread uses the connection, and it blocks until the connect
    // call returns. The connection goes before the client, whose log instance it was given.
    ~BackgroundXmppConnectionTask() override
    {
        if (thread.joinable())
        {
            thread.join();
        }
        delete connection;
        if (ownsClient)
        {
            delete client;
        }
    }

    void Start()
    {
        thread = std::thread([this] {
            const gloox::ConnectionError error = connection->connect();
            {
                // The result is written under the same lock as `done`, so whoever sees IsDone()
                // return true also sees the final result and received data.
                std::lock_guard lock(mutex);
                result = error;
                done = true;
            }
            finished.notify_all();
        });
    }

    bool IsDone()
    {
        std::lock_guard lock(mutex);
        return done;
    }

    void handleReceivedData(const gloox::ConnectionBase*, const std::string& data) override
    {
        // Bytes that arrive before the client takes over the connection are kept here, and
        // handle() passes them on after the stream has started.
        receivedData += data;
        ZR_ERROR("%s", "handleReceivedData");
    }

    void handleConnect(const gloox::ConnectionBase*) override
    {
#ifdef SO_NOSIGPIPE
        // Where this option exists, writing to a socket the peer has closed gives an error instead
        // of a SIGPIPE, which would end the process by default.
        const int on = 1;
        setsockopt(connection->socket(), SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof(on));
#endif
    }

    void handleDisconnect(const gloox::ConnectionBase*, gloox::ConnectionError error) override
    {
        ZR_ERROR("xchat disconnect %i reason.", static_cast<int>(error));
    }

    gloox::Client* client;
    gloox::ConnectionTCPClient* connection; // null once the client owns it
    gloox::ConnectionError result = gloox::ConnNotConnected;
    std::string receivedData;
    std::thread thread;
    std::condition_variable finished;
    std::mutex mutex;
    bool done = false;
    // Set when disconnect() gives up a running attempt: the client must then outlive the thread,
    // so it is deleted with the task.
    bool ownsClient = false;
};

using SubscriptionQueue = std::map<std::string, std::pair<gloox::Subscription::S10nType, std::string>>;

// Returns null for a code not listed, and the caller then puts the number into the text instead.
const char* AuthErrorText(int error)
{
    switch (error)
    {
    case gloox::AuthErrorUndefined:
        return "undefined error";
    case gloox::SaslAborted:
        return "aborted";
    case gloox::SaslIncorrectEncoding:
        return "incorrect encoding";
    case gloox::SaslInvalidAuthzid:
        return "invalid authzid";
    case gloox::SaslInvalidMechanism:
        return "mechanism is not supported";
    case gloox::SaslMalformedRequest:
        return "malformed request";
    case gloox::SaslMechanismTooWeak:
        return "mechanism is too weak";
    case gloox::SaslNotAuthorized:
        return "SASL: not authorized";
    case gloox::SaslTemporaryAuthFailure:
        return "temporary authentication failure";
    case gloox::NonSaslConflict:
        return "resource conflict";
    case gloox::NonSaslNotAcceptable:
        return "required information not provided";
    case gloox::NonSaslNotAuthorized:
        return "not authorized";
    default:
        return nullptr;
    }
}
} // namespace

// Receives gloox's callbacks and drives its client from handle(). A handler may call disconnect()
// from inside a notification, which sets `client` to null, so a check made before a handler call
// no longer holds after it.
class KVXmppClientPrivate final : public gloox::ConnectionListener,
                                  public gloox::IqHandler,
                                  public gloox::PresenceHandler,
                                  public gloox::SubscriptionHandler,
                                  public gloox::PrivateXMLHandler,
                                  public DeferredCallback
{
public:
    KVXmppClientPrivate() { DeferredCallbackManager::g_instance.add(this); }

    ~KVXmppClientPrivate() override
    {
        // Unregistering comes first so that handle() isn't called on a half-destroyed object. The
        // two lists are emptied last because disconnect() may still add the client or its task to
        // them.
        DeferredCallbackManager::g_instance.remove(this);
        disconnect();
        retiredClients.clear();
        // Releasing a task whose thread still runs waits for it.
        abandonedTasks.clear();
    }

    // The session is bound but not yet usable for the handler: its own onConnect follows in
    // handleIqID, when the roster has come.
    void onConnect() override
    {
        ZR_WARNING("%s", "KVXmppClientPrivate::onConnect");
        gloox::IQ iq(gloox::IQ::Get, gloox::JID(), client->getID());
        iq.addExtension(new KVXmppRosterQuery());
        client->send(iq, this, CONTEXT_ROSTER_QUERY);
    }

    void onDisconnect(gloox::ConnectionError error) override
    {
        KVXmppClient::DisconnectReason reason = KVXmppClient::DISCONNECT_ERROR;
        std::string text;
        // During our own disconnect() `client` is already null, so the error details are read from
        // the client kept in `current`.
        KVXmppClient::translateConnectionError(error, ClientForTexts(), disconnectReasonText, reason, text);
        ZR_ERROR("%s", text.c_str());
        // These are failures that a later attempt may not meet again, unlike a rejected
        // certificate or password. The flag is set before the handler is called, so the handler
        // can already ask for it.
        lastDisconnectMayPass = error == gloox::ConnIoError || error == gloox::ConnConnectionRefused ||
                                error == gloox::ConnDnsError || error == gloox::ConnStreamClosed ||
                                error == gloox::ConnNotConnected;
        if (handler)
        {
            handler->onDisconnect(reason, text);
        }
    }

    // A certificate with even one problem flag is turned down, and gloox then drops the connection
    // with a TLS error.
    bool onTLSConnect(const gloox::CertInfo& info) override { return info.status == gloox::CertOk; }

    // Handles roster pushes, which are IQs of type Set. The sender is compared without its
    // resource: a push with no sender or from our own account passes, while one from another
    // account on the same server does not.
    bool handleIq(const gloox::IQ& iq) override
    {
        if (!client || iq.subtype() != gloox::IQ::Set)
        {
            return false;
        }
        // Only our own server may push roster changes; anyone else's push is swallowed unanswered.
        if (iq.from() && iq.from().bareJID() != client->jid().bareJID())
        {
            return true;
        }
        if (const auto* query = iq.findExtension<KVXmppRosterQuery>(gloox::ExtRoster))
        {
            Dispatch(*query);
        }
        if (handler)
        {
            handler->onIncomingRosterHandled();
        }
        // The handler may have disconnected during the calls above. The reply repeats the push's
        // id so that the server can match it.
        if (client)
        {
            gloox::IQ reply(gloox::IQ::Result, iq.from(), iq.id());
            client->send(reply);
        }
        return true;
    }

    // Receives the answers to the IQs that were sent with `this` and a RosterContext.
    void handleIqID(const gloox::IQ& iq, int context) override
    {
        if (!client)
        {
            return;
        }
        if (iq.subtype() == gloox::IQ::Error)
        {
            if (context == CONTEXT_ROSTER_QUERY)
            {
                // The text must be set before disconnecting: gloox reports this as a user
                // disconnect, and the non-empty text makes it reach the handler as an error. The
                // client object stays, in its disconnected state, until disconnect() or connect()
                // is called.
                disconnectReasonText = "roster query failed";
                client->disconnect();
            }
            else
            {
                ZR_ERROR("KVXmppClientPrivate::handleIqID StanzaError %i",
                         iq.error() ? static_cast<int>(iq.error()->error()) : -1);
            }
            return;
        }
        if (iq.subtype() != gloox::IQ::Result)
        {
            return;
        }
        if (const auto* query = iq.findExtension<KVXmppRosterQuery>(gloox::ExtRoster))
        {
            Dispatch(*query);
            if (handler)
            {
                handler->onIncomingRosterHandled();
            }
        }
        if (client && !rosterReceived)
        {
            // Set before the held presences are told, so that it already holds when the handler is
            // called. The handler gets the roster items first, then the presences, then onConnect.
            // Taking the list out by exchange keeps the loop valid if a handler calls
            // disconnect(), which clears the member.
            rosterReceived = true;
            for (const HeldPresence& held : std::exchange(heldPresences, {}))
            {
                Deliver(held);
            }
            if (client && handler)
            {
                handler->onConnect();
            }
        }
    }

    // Copies what the handler will need out of the stanza, since a held presence outlives this
    // call.
    void handlePresence(const gloox::Presence& presence) override
    {
        if (presence.subtype() == gloox::Presence::Error)
        {
            return;
        }
        const auto* banInfo = presence.findExtension<BanInfoStanzaExt>(EXT_BAN_INFO);
        if (banInfo)
        {
            XMPP_DEBUG("BanInfoStanzaExt, reason = %s, expires_at = %s, from = %s, to = %s", banInfo->reason.c_str(),
                       banInfo->expiresAtText.c_str(), presence.from().bare().c_str(), presence.to().bare().c_str());
        }
        const auto* nicknameExt = presence.findExtension<NicknameStanzaExt>(EXT_NICKNAME);
        HeldPresence held;
        held.from = presence.from();
        held.type = presence.subtype();
        held.priority = presence.priority();
        held.status = presence.status("default");
        held.nickname = nicknameExt ? nicknameExt->nickname : std::string();
        if (banInfo)
        {
            // The extension belongs to the stanza, so a held presence needs a copy of its own.
            held.banInfo.reset(static_cast<BanInfoStanzaExt*>(banInfo->clone()));
        }
        // The library announces the session as soon as it is bound, before the roster is asked for, and the
        // server answers with the presences of the contacts who are online: those wait for the roster, which
        // tells who the contacts are.
        if (!rosterReceived)
        {
            heldPresences.push_back(std::move(held));
            return;
        }
        Deliver(held);
    }

    /// A presence as it arrived, kept until it can be told.
    struct HeldPresence
    {
        gloox::JID from;
        gloox::Presence::PresenceType type = gloox::Presence::Invalid;
        int priority = 0;
        std::string status;
        std::string nickname;
        std::unique_ptr<BanInfoStanzaExt> banInfo;
    };

    // Tells the handler about one presence, either at once or after the roster has come.
    void Deliver(const HeldPresence& presence)
    {
        if (!handler)
        {
            return;
        }
        // Called for each presence, with null when it carries no ban information. The object stays
        // owned by the presence.
        handler->onBanInfo(presence.from.bare(), presence.banInfo.get());
        if (presence.type == gloox::Presence::Available || presence.type == gloox::Presence::Chat)
        {
            KVXmppResource resource;
            resource.fullJid = presence.from.full();
            resource.priority = presence.priority;
            resource.status = presence.status;
            resource.presence = presence.type == gloox::Presence::Available ? KVXmppClient::PRESENCE_AVAILABLE
                                                                            : KVXmppClient::PRESENCE_CHAT;
            handler->onNewRosterResource(resource, presence.nickname);
        }
        else
        {
            // Presences such as away, do-not-disturb and unavailable all end up here, so only
            // available and chat count as an online resource.
            handler->onRosterResourceRemove(presence.from.full());
        }
    }

    void handleSubscription(const gloox::Subscription& subscription) override
    {
        if (handler)
        {
            handler->onSubscribe(subscription);
        }
    }

    void handlePrivateXML(const gloox::Tag* xml) override { privateXmlText = xml ? xml->cdata() : std::string(); }
    void handlePrivateXMLResult(const std::string&, gloox::PrivateXMLHandler::PrivateXMLResult) override {}

    // Moves the session on by one step: it cleans up, then waits for the dial, takes over its
    // socket, or sends and reads on a running stream. It doesn't wait for the network when there
    // is nothing to read.
    void handle() override
    {
        // The clients retired inside one of their own callbacks are deleted here, outside them.
        retiredClients.clear();

        for (auto it = abandonedTasks.begin(); it != abandonedTasks.end();)
        {
            // Only finished attempts are released, because destroying a task joins its thread and
            // would otherwise hold up this one for the rest of the dial.
            it = (*it)->IsDone() ? abandonedTasks.erase(it) : std::next(it);
        }
        if (!client)
        {
            return;
        }
        if (!pendingTask)
        {
            if (client->state() == gloox::StateDisconnected)
            {
                return;
            }
            synchronize();
            // While this is set, a disconnect() made from a callback retires the client instead of
            // deleting it under gloox's running code. The zero timeout makes recv return at once
            // when no data is waiting.
            inReceive = true;
            client->recv(0);
            inReceive = false;
            return;
        }
        if (!pendingTask->IsDone())
        {
            return;
        }
        // Moving the task out leaves `pendingTask` null, so a disconnect() from here on treats the
        // client as ours and not as used by the thread. The local pointer keeps the task alive to
        // the end of this function.
        std::shared_ptr<BackgroundXmppConnectionTask> task = std::move(pendingTask);
        if (task->result != gloox::ConnNoError)
        {
            // Only the error is reported: connecting the client now would dial again, on this thread.
            onDisconnect(task->result);
            return;
        }
        // Taking the pointer out of the task keeps its destructor from deleting the connection,
        // which belongs to the client from setConnectionImpl on. Data must also be routed to the
        // client, as the task is about to go.
        gloox::ConnectionTCPClient* connection = std::exchange(task->connection, nullptr);
        connection->registerConnectionDataHandler(client);
        client->setConnectionImpl(connection);
        // The library makes its encryption only when it dials itself; with a handed-over socket it would skip
        // STARTTLS altogether. So it is installed, with the trusted authorities, before the stream starts.
        InstallEncryption();
        // The library may report a disconnect from inside these calls; the client outlives them all the same.
        inReceive = true;
        // The socket is already open, so the client is told of it by hand, and that starts the XML
        // stream. Passing false keeps connect from staying in a receive loop.
        client->connect(false);
        client->handleConnect(connection);
        // Early data makes sense only after the stream has started. A disconnect reported by the
        // calls above may have cleared `client`.
        if (client && !task->receivedData.empty())
        {
            client->handleReceivedData(connection, task->receivedData);
        }
        inReceive = false;
        task->client = nullptr;
    }

    void InstallEncryption()
    {
        client->setTls(gloox::TLSRequired);
        client->setCACerts(trustedAuthorities);
        auto* tls = new XmppTlsSession(client, client->server());
        // The empty strings mean that no client key or certificate is presented; only the server
        // proves its identity.
        if (!tls->init(std::string(), std::string(), trustedAuthorities))
        {
            delete tls;
            return; // without encryption the required TLS fails the connection
        }
        // The client owns the session from here on, whereas after a failed init it has to be
        // deleted above.
        client->setEncryptionImpl(tls);
    }

    // Prepares a new client before the dial starts and resets what belongs to a single session.
    // Queued roster and subscription changes are left in place.
    void Adopt(gloox::Client* newClient)
    {
        client = newClient;
        // The roster is handled by this class through KVXmppRosterQuery, so gloox's own roster
        // manager is switched off.
        client->disableRoster();
        // PLAIN sends the password itself, which is why TLS is required on the next line.
        client->setSASLMechanisms(gloox::SaslMechPlain);
        client->setTls(gloox::TLSRequired);
        client->registerConnectionListener(this);
        client->registerIqHandler(this, gloox::ExtRoster);
        // gloox builds extensions from registered prototypes; without this one, findExtension
        // would find no roster query in incoming IQs.
        client->registerStanzaExtension(new KVXmppRosterQuery());
        client->registerPresenceHandler(this);
        client->registerSubscriptionHandler(this);
        privateXml = new gloox::PrivateXML(client);
        disconnectReasonText.clear();
        rosterReceived = false;
        heldPresences.clear();
        privateXmlText.clear();
    }

    // Ends the current session, then creates a client and starts dialling. It returns before the
    // outcome is known, which handle() reports later.
    void connect(const std::string& jid, const std::string& password, const std::string& server, int port)
    {
        disconnect();
        if (client)
        {
            ZR_CRITICAL("ASSERTION FAILED: client_ == NULL (%s, %i)", "Libs/xmpp_client/KVXmppClient", __LINE__);
            return;
        }
        Adopt(new gloox::Client(gloox::JID(jid), password, port));
        // The handler can still set up the new client here, since the background thread has not
        // been started.
        if (handler)
        {
            handler->onClientCreated();
        }
        // With an empty server the client keeps the domain of the JID. This has to precede the
        // task, which reads the server when it is created.
        if (!server.empty())
        {
            client->setServer(server);
        }
        pendingTask = std::make_shared<BackgroundXmppConnectionTask>(client);
        pendingTask->Start();
    }

    // Ends the session or gives up the dial without waiting for its thread. Calling it with no
    // client does nothing.
    void disconnect()
    {
        if (!client)
        {
            return;
        }
        bool abandoned = false;
        if (pendingTask)
        {
            // The thread may still be dialling with this client's data, so the task takes the
            // client over and handle() releases both once the dial is done.
            pendingTask->ownsClient = true;
            abandonedTasks.push_back(std::move(pendingTask));
            abandoned = true;
        }
        // With the member cleared first, a disconnect() called from the handler returns at once
        // instead of ending the same client twice.
        gloox::Client* old = std::exchange(client, nullptr);
        // The client reports onDisconnect synchronously, with `client` already null for the handler's sake.
        current = old;
        old->disconnect();
        current = nullptr;
        // PrivateXML unregisters itself from its client when destroyed, so it must go before the
        // client does.
        delete std::exchange(privateXml, nullptr);
        // The old client may live on in a task or in `retiredClients`, and must not call back into
        // this object from there.
        old->removeConnectionListener(this);
        old->removePresenceHandler(this);
        old->removeSubscriptionHandler(this);
        old->removeIqHandler(this, gloox::ExtRoster);
        if (!abandoned)
        {
            // A callback of this client may still be on the stack, in which case the next handle()
            // deletes it.
            if (inReceive)
            {
                retiredClients.emplace_back(old);
            }
            else
            {
                delete old;
            }
        }
        // Session state is reset, but the queued changes stay and go out with the next session.
        disconnectReasonText.clear();
        rosterReceived = false;
        heldPresences.clear();
        privateXmlText.clear();
    }

    // Sends the queued changes. Without a client it returns early and the queues keep their
    // entries.
    void synchronize()
    {
        if (!client)
        {
            return;
        }
        for (SubscriptionQueue* queue : {&pendingSubscriptionRequests, &pendingSubscriptionAnswers})
        {
            // The queue is emptied before sending, so an entry added meanwhile waits for the next
            // call and doesn't disturb the loop.
            for (const auto& [jid, request] : std::exchange(*queue, {}))
            {
                gloox::Subscription subscription(request.first, gloox::JID(jid), request.second);
                client->send(subscription);
            }
        }
        for (const auto& [jid, item] : std::exchange(pendingRosterChanges, {}))
        {
            gloox::IQ iq(gloox::IQ::Set, gloox::JID(), client->getID());
            // An item with an empty JID marks a removal: remove() stores a default item under the
            // contact's JID, so the key still tells whom to remove.
            if (item.jid.empty())
            {
                iq.addExtension(new KVXmppRosterQuery(jid));
                client->send(iq, this, CONTEXT_ROSTER_REMOVE);
            }
            else
            {
                iq.addExtension(new KVXmppRosterQuery(item));
                client->send(iq, this, CONTEXT_ROSTER_SET);
            }
        }
    }

    // Passes roster items on one by one, using the same mark for removals as synchronize(). The
    // handler is checked each time round because a call may have unset it.
    void Dispatch(const KVXmppRosterQuery& query)
    {
        for (const auto& [jid, item] : query.items())
        {
            if (!handler)
            {
                return;
            }
            if (item.jid.empty())
            {
                handler->onRosterItemRemove(jid);
            }
            else
            {
                handler->onNewRosterItem(item);
            }
        }
    }

    /// The client during its own disconnect, whose error texts may still be read.
    const gloox::Client* ClientForTexts() const { return client ? client : current; }

    // Owned here, except while an abandoned task has taken it over; null between sessions.
    gloox::Client* client = nullptr;
    gloox::PrivateXML* privateXml = nullptr;
    // Set from the start of the dial until handle() has picked up its result.
    std::shared_ptr<BackgroundXmppConnectionTask> pendingTask;
    std::list<std::shared_ptr<BackgroundXmppConnectionTask>> abandonedTasks;
    // Not owned and may be null, in which case events are dropped.
    KVXmppHandler* handler = nullptr;
    // Set before a disconnect that the program itself decides on, so that it isn't reported as the
    // user's wish.
    std::string disconnectReasonText;
    bool rosterReceived = false;
    std::vector<HeldPresence> heldPresences;
    // Kept across disconnect(), so it can still be asked for between sessions; the next reported
    // disconnect overwrites it.
    bool lastDisconnectMayPass = false;
    std::string privateXmlText;
    // Keyed by the contact's JID, so a later change for the same contact replaces the earlier one.
    std::map<std::string, KVXmppRosterItem> pendingRosterChanges;
    // Requests and answers have a map each, so that asking a contact for a subscription and
    // answering theirs don't overwrite each other.
    SubscriptionQueue pendingSubscriptionRequests;
    SubscriptionQueue pendingSubscriptionAnswers;
    gloox::StringList trustedAuthorities;
    std::list<std::unique_ptr<gloox::Client>> retiredClients;
    const gloox::Client* current = nullptr;
    bool inReceive = false;
};

KVXmppClient::KVXmppClient()
    : d(std::make_unique<KVXmppClientPrivate>())
{
}

KVXmppClient::~KVXmppClient()
{
    // The handler hears of the disconnect while `d` is still intact.
    d->disconnect();
}

void KVXmppClient::connect(const std::string& jid, const std::string& password, const std::string& server, int port)
{
    d->connect(jid, password, server, port);
}

void KVXmppClient::disconnect()
{
    d->disconnect();
}

void KVXmppClient::setTrustedAuthorities(const std::vector<std::string>& files)
{
    // Read when encryption is installed, so a change made later applies from the next connection.
    d->trustedAuthorities.assign(files.begin(), files.end());
}

void KVXmppClient::setXmppHandler(KVXmppHandler* handler)
{
    d->handler = handler;
}

gloox::Client* KVXmppClient::client() const
{
    return d->client;
}

KVXmppClient::Presence KVXmppClient::presence() const
{
    if (!d->client)
    {
        return PRESENCE_UNAVAILABLE;
    }
    const int type = d->client->presence().subtype();
    // Our values lie one above gloox's: its Available is 0 and becomes 1, its Unavailable is 5 and
    // becomes 6. Values outside that range give PRESENCE_INVALID.
    return type >= gloox::Presence::Available && type <= gloox::Presence::Unavailable ? static_cast<Presence>(type + 1)
                                                                                      : PRESENCE_INVALID;
}

// Returns 0 when the presence was handed to the client, or -1 with no client or a value out of
// range. The priority is fixed at 1.
int KVXmppClient::setPresence(Presence presence)
{
    if (!d->client)
    {
        ZR_ERROR("%s", "can't set presence for offline client");
        return -1;
    }
    // The check keeps the subtraction below within gloox's presences, for instance 1 becomes 0,
    // its Available.
    if (presence < PRESENCE_AVAILABLE || presence > PRESENCE_UNAVAILABLE)
    {
        ZR_ERROR("presence value is invalid: %i", static_cast<int>(presence));
        return -1;
    }
    d->client->setPresence(static_cast<gloox::Presence::PresenceType>(presence - 1), 1);
    return 0;
}

bool KVXmppClient::lastDisconnectMayPass() const
{
    return d->lastDisconnectMayPass;
}

int KVXmppClient::connectionState() const
{
    if (!d->client)
    {
        return STATE_DISCONNECTED;
    }
    // Must be tested before the client's state, because during the dial the client has no
    // connection yet and would count as disconnected.
    if (d->pendingTask)
    {
        return STATE_TCP_CONNECTING;
    }
    switch (d->client->state())
    {
    case gloox::StateConnecting:
        return STATE_TCP_CONNECTING;
    case gloox::StateConnected:
        // The furthest stage is tested first, since a session whose roster has come is also
        // authenticated.
        return d->rosterReceived     ? STATE_ROSTER_RECEIVED
               : d->client->authed() ? STATE_AUTHENTICATED
                                     : STATE_STREAM_CONNECTED;
    default:
        return STATE_DISCONNECTED;
    }
}

void KVXmppClient::remove(const std::string& jid)
{
    d->pendingRosterChanges[jid] = KVXmppRosterItem{};
}

// Only queues the request; it goes out with the next handle() on a running stream or with
// ForceSync(). An unsubscribe for the same JID before that replaces it.
void KVXmppClient::subscribe(const std::string& jid, const std::string& status)
{
    d->pendingSubscriptionRequests[jid] = {gloox::Subscription::Subscribe, status};
}

void KVXmppClient::unsubscribe(const std::string& jid, const std::string& status)
{
    d->pendingSubscriptionRequests[jid] = {gloox::Subscription::Unsubscribe, status};
}

// Answers a contact's request by way of the second queue, where setUnsubscribed() for the same JID
// replaces it.
void KVXmppClient::setSubscribed(const std::string& jid, const std::string& status)
{
    d->pendingSubscriptionAnswers[jid] = {gloox::Subscription::Subscribed, status};
}

void KVXmppClient::setUnsubscribed(const std::string& jid, const std::string& status)
{
    d->pendingSubscriptionAnswers[jid] = {gloox::Subscription::Unsubscribed, status};
}

void KVXmppClient::ForceSync()
{
    d->synchronize();
}

// Turns a gloox connection error into a reason and a readable text. The reason stays
// DISCONNECT_ERROR except for refused credentials and a plain user disconnect. `client` may be
// null, and the details then read "unknown".
void KVXmppClient::translateConnectionError(int error, const gloox::Client* client, const std::string& userReasonText,
                                            DisconnectReason& reason, std::string& text)
{
    reason = DISCONNECT_ERROR;
    switch (error)
    {
    case gloox::ConnNoError:
        text = "no error";
        break;
    case gloox::ConnStreamError:
        text = "stream error (" + (client ? std::to_string(static_cast<int>(client->streamError())) : "unknown") + ")";
        break;
    case gloox::ConnStreamVersionError:
        text = "incoming stream's version is not supported";
        break;
    case gloox::ConnStreamClosed:
        text = "stream has been closed by the server";
        break;
    case gloox::ConnProxyAuthRequired:
        text = "HTTP/SOCKS5 proxy requires authentication";
        break;
    case gloox::ConnProxyAuthFailed:
        text = "HTTP/SOCKS5 proxy authentication failed";
        break;
    case gloox::ConnProxyNoSupportedAuth:
        text = "HTTP/SOCKS5 proxy requires an unsupported auth mechanism";
        break;
    case gloox::ConnIoError:
        text = "I/O error";
        break;
    case gloox::ConnParseError:
        text = "XML parse error";
        break;
    case gloox::ConnConnectionRefused:
        text = "connection was refused by the server (on the socket level)";
        break;
    case gloox::ConnDnsError:
        text = "resolving the server's hostname failed";
        break;
    case gloox::ConnOutOfMemory:
        text = "out of memory";
        break;
    case gloox::ConnNoSupportedAuth:
        text = "auth mechanisms the server offers are not supported or the server offered no auth mechanisms at all";
        break;
    case gloox::ConnTlsFailed:
        text = "server's certificate could not be verified or the TLS handshake did not complete successfully";
        break;
    case gloox::ConnTlsNotAvailable:
        text = "server didn't offer TLS while it was set to be required or TLS was not compiled in";
        break;
    case gloox::ConnCompressionFailed:
        text = "negotiating/initializing compression failed";
        break;
    case gloox::ConnAuthenticationFailed:
    {
        std::string detail = "unknown error";
        if (client)
        {
            const int authError = client->authError();
            const char* known = AuthErrorText(authError);
            detail = known ? known : "unknown error " + std::to_string(authError);
            // Only these codes count as refused credentials. Others, such as a mechanism that is
            // too weak, keep the general error reason but still show their text.
            if (authError == gloox::SaslNotAuthorized || authError == gloox::SaslTemporaryAuthFailure ||
                authError == gloox::NonSaslNotAuthorized)
            {
                reason = DISCONNECT_AUTH_REFUSED;
            }
        }
        text = "authentication failed (" + detail + ")";
        break;
    }
    case gloox::ConnUserDisconnected:
        // gloox gives the same code whether the user or the program disconnected, and the text
        // tells them apart: with "roster query failed" set, for example, the reason stays
        // DISCONNECT_ERROR.
        if (userReasonText.empty())
        {
            text = "disconnected by user request";
            reason = DISCONNECT_BY_USER;
        }
        else
        {
            text = userReasonText;
        }
        break;
    case gloox::ConnNotConnected:
        text = "there is no active connection";
        break;
    default:
        text = "unexpected error " + std::to_string(error);
        break;
    }
}
