/*
 * Runs the chat session: it obtains a token, connects, keeps the contacts, joins the general room
 * and passes messages to the listeners or, if none takes them, to the stored conversations.
 * Connect() leads through the token request to DoConnect(); the client's callbacks then move
 * `state` on, and Update() drives the token timeout and the delayed retries. Library events come
 * in through GlooxSide, which works on the same roster, sessions and moderators. Changes of the
 * roster are mostly framed by OnRosterWillChange and OnRosterChange, and library objects must be
 * released while their client still exists.
 */
#include "Classes/ExternalChat/Logic/XChatInstance.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/ExternalChat/Logic/XChatBlockMan.h"
#include "Classes/ExternalChat/XChatListener.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Tokens/TXAAuthTokenProviderSingleton.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Utils/Dates/UTCDateTime.h"
#include "Classes/Utils/ValUtils.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/Core/Math/Random.h"
#include "Libs/pickle/Val.h"
#include "Libs/xmpp_client/details/BanInfoStanzaExt.h"
#include "Libs/xmpp_client/details/NicknameStanzaExt.h"
#include "Libs/xmpp_client/details/UserIdStanzaExt.h"

#include <gloox/client.h>
#include <gloox/delayeddelivery.h>
#include <gloox/message.h>
#include <gloox/messagehandler.h>
#include <gloox/messagesession.h>
#include <gloox/messagesessionhandler.h>
#include <gloox/mucroom.h>
#include <gloox/mucroomconfighandler.h>
#include <gloox/mucroomhandler.h>
#include <gloox/subscription.h>

#include "Classes/ExternalChat/Logic/BlockCmdStanzaExt.h"

#include <algorithm>
#include <csignal>
#include <ctime>
#include <filesystem>

using namespace Pelma;

namespace
{
constexpr char kResource[] = "frwti";
constexpr char kFriendRequestStatus[] = "empty msg frwtarvo";
/// The authority that signs the development server's chat certificate; it lies beside its public key.
constexpr char kServerAuthority[] = "~res:/xmpp_ca.pem";
constexpr char kSystemRoots[] = "/etc/ssl/certs/ca-certificates.crt";
/// The pause before the first new attempt after a failure; it doubles with each further failure, up to the longest.
constexpr float kFirstRetrySeconds = 1.0f;
constexpr float kLongestRetrySeconds = 30.0f;
/// How long an answer to a token request may take before it counts as lost.
constexpr float kTokenPatienceSeconds = 15.0f;

std::string BareOf(const std::string& jid)
{
    // Without a slash find() gives npos and the whole string is returned, so a bare JID passes
    // unchanged: "42@h/r" and "42@h" both give "42@h".
    return jid.substr(0, jid.find('/'));
}

std::int64_t Now()
{
    return static_cast<std::int64_t>(std::time(nullptr));
}

// A message that the server held back carries the time of its sending, and that time is preferred
// so that history and offline messages don't all appear to be new. Without a delay element, or
// with a stamp that can't be parsed, the time of arrival is used. The delay element is found only
// because onClientCreated() registers DelayedDelivery.
std::int64_t StampOf(const gloox::Message& message)
{
    if (const gloox::DelayedDelivery* delay = message.when())
    {
        UTCDateTime stamp;
        if (stamp.Parse(delay->stamp()))
        {
            return stamp.GetLocalTimestamp();
        }
    }
    return Now();
}

class TokenWaiter final : public BaseObject
{
};
} // namespace

/// The library's handlers of rooms, message sessions and the block list, handed on to the session.
class XChatInstance::GlooxSide final : public gloox::MessageSessionHandler,
                                       public gloox::MUCRoomHandler,
                                       public gloox::MUCRoomConfigHandler,
                                       public gloox::MessageHandler,
                                       public XChatBlockMan::Listener
{
public:
    explicit GlooxSide(XChatInstance& chat)
        : chat(chat)
    {
    }

    // Called by the library when a contact's message opens a new session. The session is
    // remembered so that GetGlooxSessionFor() answers through it and DisposeMessageSessions() can
    // release it; without the handler registered here its messages would not reach
    // handleMessage().
    void handleMessageSession(gloox::MessageSession* session) override
    {
        Logger::Debug("XChatInstance::handleMessageSession for %s", session->target().full());
        chat.messageSessions.push_back(session);
        session->registerMessageHandler(this);
    }

    void handleMUCParticipantPresence(gloox::MUCRoom*, const gloox::MUCRoomParticipant participant,
                                      const gloox::Presence& presence) override
    {
        Logger::Debug("%s", "handleMUCParticipantPresence");
        if (!participant.nick)
        {
            return;
        }
        // The key is the full room JID with the nickname as its resource. handleMUCMessage() looks
        // up the sender and IsModerator() the player in the same form, so the three must agree.
        const std::string key = participant.nick->full();
        const bool moderator = participant.role == gloox::RoleModerator ||
                               participant.affiliation == gloox::AffiliationOwner ||
                               participant.affiliation == gloox::AffiliationAdmin;
        if (presence.subtype() != gloox::Presence::Unavailable && moderator)
        {
            chat.moderators.insert(key);
        }
        else
        {
            // This also covers a participant who stays in the room but has lost the moderator's
            // rights, not just one who leaves.
            chat.moderators.erase(key);
        }
    }

    void handleMUCMessage(gloox::MUCRoom*, const gloox::Message& message, bool privateMessage) override
    {
        // A message to the player alone is no line of the room: shown there, everyone would seem to have read it.
        if (privateMessage)
        {
            Logger::Debug("XChatInstance::handleMUCMessage dropped a private message from %s",
                          message.from().resource());
            return;
        }
        // A blocked player is not heard in the room either.
        if (chat.IsBlockedInRoom(message.from().resource()))
        {
            return;
        }
        XChatMessagesStorage::CellDataItem item;
        item.from = message.from().resource();
        item.SetMsg(message.body("default"));
        item.SetTimeStamp(StampOf(message));
        item.type = XChatMessagesStorage::CellDataItem::TYPE_CHAT;
        item.fromModerator = chat.moderators.contains(message.from().full());
        chat.AddRoomMessage(std::move(item));
    }

    bool handleMUCRoomCreation(gloox::MUCRoom* room) override
    {
        // Joining a room that doesn't exist makes the server create it. The chat expects the
        // general room to be there already, so the creation is cancelled and reported to the
        // listeners as an error.
        Logger::Debug("%s", "XChatInstance::handleMUCRoomCreation cancelling room creation.");
        room->cancelRoomCreation();
        chat.Tell(&XChatListener::OnMUCError, std::string("Room not configured."));
        return false;
    }

    void handleMUCSubject(gloox::MUCRoom*, const std::string&, const std::string&) override
    {
        Logger::Debug("%s", "handleMUCSubject");
    }

    void handleMUCInviteDecline(gloox::MUCRoom*, const gloox::JID&, const std::string&) override
    {
        Logger::Debug("%s", "handleMUCInviteDecline");
    }

    void handleMUCError(gloox::MUCRoom*, gloox::StanzaError error) override
    {
        Logger::Debug("%s", "handleMUCError");
        chat.Tell(&XChatListener::OnMUCError, "StanzaError = " + std::to_string(static_cast<int>(error)));
    }

    void handleMUCInfo(gloox::MUCRoom*, int, const std::string&, const gloox::DataForm*) override
    {
        Logger::Debug("%s", "handleMUCInfo");
    }

    void handleMUCItems(gloox::MUCRoom*, const gloox::Disco::ItemList&) override
    {
        Logger::Debug("%s", "handleMUCItems");
    }

    void handleMUCConfigList(gloox::MUCRoom*, const gloox::MUCListItemList&, gloox::MUCOperation) override
    {
        Logger::Debug("%s", "handleMUCConfigList");
    }

    void handleMUCConfigForm(gloox::MUCRoom*, const gloox::DataForm&) override
    {
        Logger::Debug("%s", "handleMUCConfigForm");
    }

    void handleMUCConfigResult(gloox::MUCRoom*, bool success, gloox::MUCOperation operation) override
    {
        Logger::Debug("XChatInstance::handleMUCConfigResult, success = %d, operation = %d", success ? 1 : 0,
                      static_cast<int>(operation));
    }

    void handleMUCRequest(gloox::MUCRoom*, const gloox::DataForm&) override { Logger::Debug("%s", "handleMUCRequest"); }

    void handleMessage(const gloox::Message& message, gloox::MessageSession*) override
    {
        Logger::Debug("XChatInstance::handleMessage from %s = %s", message.from().resource(), message.body());
        const auto* nicknameExt = message.findExtension<NicknameStanzaExt>(EXT_NICKNAME);
        XChatMessagesStorage::CellDataItem item;
        item.from = nicknameExt ? nicknameExt->nickname : std::string();
        item.SetMsg(message.body("default"));
        item.SetTimeStamp(StampOf(message));
        item.type = XChatMessagesStorage::CellDataItem::TYPE_CHAT;
        const std::string contact = message.from().bare();
        {
            // The block ends the use of the roster reference before the listeners are asked, since
            // they may change the roster.
            LocalRosterItem& entry = chat.FindOrCreate(contact, true);
            entry.name = item.from;
        }
        // A listener that takes the message returns true and becomes responsible for it; otherwise
        // it is kept in the contact's stored conversation.
        if (chat.Ask(&XChatListener::OnNewPrivateMessage, contact, item))
        {
            return;
        }
        chat.GetMsgSessionForContact(contact)->AddItem(item, true);
    }

    void OnBlockedListUpdated(const std::set<BlockListEntry>& blocked) override { chat.OnBlockedListUpdated(blocked); }

    XChatInstance& chat;
    // Non-null from JoinRoom() until the room is left or the connection ends, so also while the
    // join is still under way.
    std::unique_ptr<gloox::MUCRoom> room;
};

XChatInstance::XChatInstance()
    : client(std::make_unique<KVXmppClient>())
    , gloox(std::make_unique<GlooxSide>(*this))
{
    // Writing to a socket that the other side has closed raises SIGPIPE, which ends the process by
    // default. Ignoring it turns this into an ordinary write error; the setting holds for the
    // whole process.
    std::signal(SIGPIPE, SIG_IGN);
    client->setXmppHandler(this);
}

// The order matters: the block manager, the message sessions and the room all use the library's
// client, so they go while it still exists. The handler is taken off before the client is
// destroyed, so that no callback reaches a half-destroyed session.
XChatInstance::~XChatInstance()
{
    blockMan.reset();
    DisposeMessageSessions();
    gloox->room.reset();
    client->setXmppHandler(nullptr);
    client.reset();
}

// Lists only the certificate files that exist on this device, so the result may hold two paths,
// one or none. The error_code overload makes a failed file check count as a missing file instead
// of throwing.
std::vector<std::string> XChatInstance::TrustedAuthorities()
{
    std::vector<std::string> files;
    const String authority = FilePath(kServerAuthority).GetAbsolutePathname();
    std::error_code error;
    if (!authority.empty() && std::filesystem::is_regular_file(authority, error))
    {
        files.push_back(authority);
    }
    if (std::filesystem::is_regular_file(kSystemRoots, error))
    {
        files.push_back(kSystemRoots);
    }
    return files;
}

template <class Method, class... Args>
void XChatInstance::Tell(Method method, const Args&... args)
{
    // A listener may add or remove listeners while it is told.
    const std::vector<XChatListener*> copy = listeners;
    for (XChatListener* listener : copy)
    {
        (listener->*method)(args...);
    }
}

template <class Method, class... Args>
bool XChatInstance::Ask(Method method, const Args&... args)
{
    // As in Tell(), the round runs over a copy, so a listener added meanwhile is not asked until
    // the next event.
    const std::vector<XChatListener*> copy = listeners;
    bool taken = false;
    for (XChatListener* listener : copy)
    {
        // The call stands before `|| taken` on purpose: the other way round, short-circuiting
        // would skip the remaining listeners once one had taken the message.
        taken = (listener->*method)(args...) || taken;
    }
    return taken;
}

bool XChatInstance::AskNewPrivateMessage(const std::string& jid, const XChatMessagesStorage::CellDataItem& item)
{
    return Ask(&XChatListener::OnNewPrivateMessage, jid, item);
}

// Starts from a clean state for a new set of server settings. The token, server list, contacts and
// friend requests are dropped before parsing, so they are gone even if the data turns out to be
// unreadable. Host and port keep their former values when the dictionary lacks them or holds
// another type.
void XChatInstance::InitSettingsFromServer(const std::string& pickled)
{
    tokenReceived = false;
    servers.clear();
    roster.clear();
    notifications.ClearFriendRequests();
    announcedRequests.clear();
    seenRequests.clear();

    OC::Val settings;
    if (!ValUtils::TarvoLoadValFromString(pickled, settings))
    {
        Logger::Error("%s", "[XChatInstance::InitSettingsFromServer] Wrong pickled data was recieved");
        return;
    }
    resource = kResource;
    if (settings.isDictionary())
    {
        if (const OC::Val* value = settings.find("xmpp_host"); value && value->isString())
        {
            host = value->string();
        }
        if (const OC::Val* value = settings.find("xmpp_port"); value && value->isNumeric())
        {
            port = static_cast<int>(value->as<int>());
        }
        if (const OC::Val* value = settings.find("xmpp_connections"); value && value->isSequence())
        {
            for (const OC::Val& pair : value->sequence())
            {
                // An entry has to be a sequence that begins with a host string and a numeric port.
                // Others are skipped one by one, so a malformed entry doesn't cost the valid ones.
                if (!pair.isSequence() || pair.entries() < 2 || !pair[0].isString() || !pair[1].isNumeric())
                {
                    continue;
                }
                servers.emplace_back(pair[0].string(), static_cast<int>(pair[1].as<int>()));
                Logger::Debug("xmpp_connections: %s, %i", servers.back().first, servers.back().second);
            }
        }
    }
    Logger::Debug("XChatInstance settings: host = %s, port = %i, resource = %s", host, port, resource);
}

// Connects at once while a token is held, else asks for one and leaves the rest to
// OnTXAAuthTokenReceived(). Since onDisconnect() and Disconnect() both discard the token, a
// connection after either of them begins with a new request.
void XChatInstance::Connect()
{
    // A negative value means that no retry is pending; an explicit call replaces a scheduled one.
    retryIn = -1.0f;
    if (tokenReceived)
    {
        keepConnected = true;
        DoConnect();
        return;
    }
    Logger::Debug("%s", "XChatInstance::Connect - requesting token");
    TXAAuthTokenProviderSingleton* provider = TXAAuthTokenProviderSingleton::Instance();
    tokenWaiter = MakeRef<TokenWaiter>();
    const auto onToken = [this](BaseObject*, void*, void* data) {
        if (data)
        {
            OnTXAAuthTokenReceived(*static_cast<const AuthTokenResult*>(data));
        }
    };
    if (!provider || !provider->RequestTXAAuthToken(KV_TOKEN_TYPE::XMPP_CHAT, {tokenWaiter.Get(), onToken}))
    {
        Logger::Debug("%s", "XChatInstance::Connect - no requestProvider is set!");
        // Without an account there is nobody to connect for: the next log-on connects again.
        keepConnected = false;
        return;
    }
    // Replies count only from here on, because OnTXAAuthTokenReceived() ignores them in other
    // states. The provider therefore has to deliver its answer after RequestTXAAuthToken() has
    // returned.
    keepConnected = true;
    waitedForToken = 0.0f;
    state = WaitingForToken;
}

// Has to be called regularly with the seconds passed since the last call. It runs one of two
// clocks: the patience for an outstanding token request or, outside that state, the countdown to
// the next connection attempt.
void XChatInstance::Update(float dt)
{
    if (state == WaitingForToken)
    {
        waitedForToken += dt;
        if (waitedForToken >= kTokenPatienceSeconds)
        {
            Logger::Warning("%s", "XChatInstance: the token request went unanswered; asking again later.");
            tokenWaiter.Reset();
            state = Disconnected;
            RetryLater();
        }
        return;
    }
    if (retryIn < 0.0f)
    {
        return;
    }
    retryIn -= dt;
    // If a connection is under way or established by the time the countdown ends, the retry simply
    // lapses.
    if (retryIn <= 0.0f && state == Disconnected)
    {
        Logger::Debug("%s", "XChatInstance: trying to connect again.");
        Connect();
    }
}

// Schedules the next attempt, which Update() carries out, unless the connection is no longer
// wanted. Each failure doubles the pause: 1, 2, 4, 8 and 16 seconds, then 32, which is cut to 30.
// Capping the shift at 5 keeps it from overflowing however long the server stays away. onConnect()
// sets the count back to zero.
void XChatInstance::RetryLater()
{
    if (!keepConnected)
    {
        return;
    }
    retryIn = std::min(kFirstRetrySeconds * static_cast<float>(1 << std::min(failuresInARow, 5)), kLongestRetrySeconds);
    ++failuresInARow;
    Logger::Debug("XChatInstance: connecting again in %.0f s.", retryIn);
}

void XChatInstance::OnTXAAuthTokenReceived(const AuthTokenResult& result)
{
    // A reply that arrives after a disconnect, or for a wait that was given up, connects nothing.
    if (state != WaitingForToken)
    {
        return;
    }
    token = result.token;
    accountId = result.databaseId;
    if (result.error.empty())
    {
        Logger::Debug("%s", "XChatInstance::OnTXAAuthTokenReceived");
        tokenReceived = true;
        DoConnect();
        return;
    }
    tokenReceived = false;
    token.clear();
    // A refused token is not retried by the timer: RetryLater() does nothing until Connect() is
    // called again.
    keepConnected = false;
    Logger::Error("OnTXAAuthTokenReceived error: %s", result.error);
    Tell(&XChatListener::OnTokenFailed, result.error);
    state = Disconnected;
}

void XChatInstance::OnTXAAuthTokenUnavailable()
{
    // Without the account no token can be had: connecting waits for the next time it is there.
    retryIn = -1.0f;
    if (state == WaitingForToken)
    {
        state = Disconnected;
    }
}

// Opens the connection with the token and account received before. If the settings listed servers,
// one is picked at random for the network address; the JID is still built from `host`, so the
// chosen server affects only where the client connects, not who the player is.
void XChatInstance::DoConnect()
{
    std::string serverHost = host;
    int serverPort = port;
    if (!servers.empty())
    {
        const auto& chosen = servers[Random::Rand() % servers.size()];
        serverHost = chosen.first;
        serverPort = chosen.second;
    }
    // Conversations and notifications survive a reconnect of the same account but must not be
    // shown to another one, so they are dropped when the account differs from that of the last
    // connection.
    if (accountId != lastAccountId)
    {
        roomSessions.clear();
        contactSessions.clear();
        notifications.Clear();
        lastAccountId = accountId;
    }
    const std::string jid = DbId2JId(accountId, true);
    ownJid = BareOf(jid);
    Logger::Debug("XChatInstance::DoConnect %s via %s:%i", jid, serverHost, serverPort);
    // The list is set before connect() so that this very attempt can use it.
    client->setTrustedAuthorities(TrustedAuthorities());
    client->connect(jid, token, serverHost, serverPort);
    // The library parses an extension only if its prototype is registered. Without these,
    // findExtension() would return null for nicknames and block lists, and friend requests would
    // be turned away in onSubscribe().
    if (gloox::Client* library = client->client())
    {
        library->registerStanzaExtension(new NicknameStanzaExt());
        library->registerStanzaExtension(new BanInfoStanzaExt());
        library->registerStanzaExtension(new BlockCmdStanzaExt());
    }
    state = Connecting;
}

// Sets up everything that is bound to one library client. The block manager is made anew because
// it holds that client's pointer, and so it starts with an empty list until the answer to
// RequestBlockList() arrives.
void XChatInstance::onClientCreated()
{
    Logger::Debug("%s", "onClientCreated");
    gloox::Client* library = client->client();
    library->registerMessageSessionHandler(gloox.get(),
                                           gloox::Message::Chat | gloox::Message::Normal | gloox::Message::Error);
    library->registerStanzaExtension(new gloox::DelayedDelivery());
    blockMan = std::make_unique<XChatBlockMan>(library, gloox.get());
    // Session pointers belong to the client they were made with, so those left from an earlier one
    // are just forgotten here, not disposed of through the new one.
    messageSessions.clear();
}

void XChatInstance::onConnect()
{
    // Both counters restart on success: a later refusal gets its one immediate retry again, and a
    // later failure begins with the shortest pause.
    reconnectCount = 0;
    failuresInARow = 0;
    state = Connected;
    Logger::Debug("%s", "onConnect");
    Logger::Debug("presence = %d, conn state = %d", static_cast<int>(client->presence()), client->connectionState());
    Tell(&XChatListener::OnConnected);
    if (blockMan)
    {
        blockMan->RequestBlockList();
    }
}

// Resets the session and decides whether to try again. A refused log-on gets one immediate attempt
// with a fresh token, as the old one may have expired; a second refusal in a row ends it. An error
// that the client considers passing goes to RetryLater(). Other reasons lead to no new attempt.
void XChatInstance::onDisconnect(KVXmppClient::DisconnectReason reason, const std::string&)
{
    Logger::Debug("%s", "onDisconnect");
    state = Disconnected;
    tokenReceived = false;
    token.clear();
    Tell(&XChatListener::OnDisconnected);
    notifications.ClearFriendRequests();
    gloox->room.reset();
    DisposeMessageSessions();
    if (reason == KVXmppClient::DISCONNECT_AUTH_REFUSED)
    {
        Logger::Debug("%s", "XChatInstance::onDisconnect by authentication.");
        if (reconnectCount == 0)
        {
            Logger::Debug("%s", "XChatInstance::onDisconnect trying to reconnect.");
            // Set before Connect(), so that a second refusal finds the one attempt already used.
            reconnectCount = 1;
            Connect();
        }
    }
    else if (reason == KVXmppClient::DISCONNECT_ERROR && client->lastDisconnectMayPass())
    {
        RetryLater();
    }
}

void XChatInstance::Disconnect()
{
    // Cleared first, so that an onDisconnect() that follows from closing the connection can't
    // schedule a retry through RetryLater().
    keepConnected = false;
    retryIn = -1.0f;
    state = Disconnected;
    gloox->room.reset();
    tokenReceived = false;
    token.clear();
    tokenWaiter.Reset();
    client->setPresence(KVXmppClient::PRESENCE_UNAVAILABLE);
    DisposeMessageSessions();
    client->disconnect();
}

void XChatInstance::DisposeMessageSessions()
{
    gloox::Client* library = client ? client->client() : nullptr;
    // The member is emptied before the loop, so the list never holds a session that has already
    // been disposed of. The library deletes each session in disposeMessageSession(); nothing here
    // may use the pointers afterwards.
    for (gloox::MessageSession* session : std::exchange(messageSessions, {}))
    {
        if (library)
        {
            library->disposeMessageSession(session);
        }
    }
}

void XChatInstance::AddListener(XChatListener* listener)
{
    listeners.push_back(listener);
}

void XChatInstance::RemoveListener(XChatListener* listener)
{
    std::erase(listeners, listener);
}

std::string XChatInstance::GetGeneralRoomJid() const
{
    return "general@standard." + host;
}

bool XChatInstance::IsInRoom() const
{
    return gloox->room != nullptr;
}

// Enters the general room afresh: the stored room conversation, the old room object and the
// moderators are dropped first. The moderators are gathered again from the presences that the
// server sends for the participants on entry. Without a library client it stops after this
// clean-up.
void XChatInstance::JoinRoom()
{
    roomSessions.clear();
    gloox->room.reset();
    moderators.clear();
    gloox::Client* library = client->client();
    if (!library)
    {
        return;
    }
    // The nickname from the player's own presence, set in onNewRosterResource(), has priority; the
    // account's player name only fills the gap.
    if (nickname.empty() && AccountSingleton::Instance())
    {
        nickname = AccountSingleton::Instance()->GetPlayerName();
    }
    const std::string roomJid = GetGeneralRoomJid() + "/" + nickname;
    gloox->room = std::make_unique<gloox::MUCRoom>(library, gloox::JID(roomJid), gloox.get(), gloox.get());
    Logger::Debug("Joining room %s", roomJid);
    gloox->room->join(gloox::Presence::Available, std::string(), 0);
}

void XChatInstance::LeaveRoom()
{
    // The library's room object leaves the room by itself when it is destroyed.
    gloox->room.reset();
}

void XChatInstance::AddRoomMessage(XChatMessagesStorage::CellDataItem item)
{
    if (Ask(&XChatListener::OnNewMessage, item))
    {
        return;
    }
    GetMsgSessionForRoom(GetGeneralRoomJid())->AddItem(item, true);
}

bool XChatInstance::IsModerator() const
{
    return moderators.contains(GetGeneralRoomJid() + "/" + nickname);
}

// Returns the session for a contact, making and remembering one if there is none, or null without
// a library client. The JID must be bare: it is compared with the bare target, so one with a
// resource would match no session and get a new one at each call.
gloox::MessageSession* XChatInstance::GetGlooxSessionFor(const std::string& jid)
{
    for (gloox::MessageSession* session : messageSessions)
    {
        if (session->target().bare() == jid)
        {
            return session;
        }
    }
    gloox::Client* library = client->client();
    if (!library)
    {
        return nullptr;
    }
    auto* session = new gloox::MessageSession(library, gloox::JID(jid), true, 0, true);
    session->registerMessageHandler(gloox.get());
    messageSessions.push_back(session);
    return session;
}

// Sends to the general room or to a single contact, depending on the JID. It stores nothing
// itself. Text for the room is dropped while the player is not in it, and text for a contact while
// there is no library client.
void XChatInstance::SendMessageTo(const std::string& text, const std::string& jid)
{
    Logger::Debug("XChatInstance::SendMessageTo %s, %s", text, jid);
    if (text.empty())
    {
        Logger::Debug("%s", "XChatInstance, skipped empty msg");
        return;
    }
    if (jid == GetGeneralRoomJid())
    {
        if (gloox->room)
        {
            gloox->room->send(text);
        }
        return;
    }
    if (gloox::MessageSession* session = GetGlooxSessionFor(jid))
    {
        // Addresses the message to the bare JID again. The library otherwise sticks to the
        // resource that last answered, which may be gone after the contact has reconnected.
        session->resetResource();
        session->send(text, std::string());
    }
}

// Finds the stored conversation by exact JID and creates an empty one if needed, so the result is
// never null. Storage for contacts and rooms is kept apart because JoinRoom() empties only the
// latter.
XChatSessionStorage* XChatInstance::GetMsgSessionForContact(std::string jid)
{
    for (XChatSessionStorage& session : contactSessions)
    {
        if (session.GetId() == jid)
        {
            return &session;
        }
    }
    return &contactSessions.emplace_back(XChatSessionStorage::VARIANT_CONTACT, jid, this);
}

XChatSessionStorage* XChatInstance::GetMsgSessionForRoom(std::string jid)
{
    for (XChatSessionStorage& session : roomSessions)
    {
        if (session.GetId() == jid)
        {
            return &session;
        }
    }
    return &roomSessions.emplace_back(XChatSessionStorage::VARIANT_ROOM, jid, this);
}

bool XChatInstance::NeedUnreadMessageNotification(const std::string& jid) const
{
    // The general room would raise notifications all the time, so unread messages count only for
    // other conversations. Both the increase and the clearing pass through this test, which keeps
    // the counts in step.
    return jid != GetGeneralRoomJid();
}

void XChatInstance::OnUnreadCountClear(const std::string& id, int count)
{
    if (NeedUnreadMessageNotification(id))
    {
        notifications.OnUnreadCountClear(id, count);
    }
}

void XChatInstance::OnNewUnreadMessage(const std::string& id)
{
    if (NeedUnreadMessageNotification(id))
    {
        notifications.OnNewUnreadMessage(id);
    }
}

void XChatInstance::onBanInfo(const std::string& bareJid, const BanInfoStanzaExt* banInfo)
{
    if (bareJid == ownJid)
    {
        // Only information about the player's own account matters here. No ban information, or one
        // without an expiry text, lifts the ban.
        banned = banInfo != nullptr && !banInfo->expiresAtText.empty();
    }
    Logger::Debug("%s", "XChatInstance::onBanInfo");
}

// For the id "42" and the host "h" this gives "42@h", and with the resource "42@h/" followed by
// `resource`. The roster uses the short form as its key; the long form is for logging on.
std::string XChatInstance::DbId2JId(std::string id, bool withResource) const
{
    std::string jid = id + "@" + host;
    return withResource ? jid + "/" + resource : jid;
}

void XChatInstance::AddNotificationsListener(XChatNotificationsHolder::Listener* listener)
{
    notifications.AddListener(listener);
}

void XChatInstance::RemoveNotificationsListener(XChatNotificationsHolder::Listener* listener)
{
    notifications.RemoveListener(listener);
}

// Contacts ---------------------------------------------------------------------------------------------------------

XChatInstance::eOnlineStatus XChatInstance::LocalRosterItem::GetOnlineStatus() const
{
    // Online state is shown only for a mutual friendship: if one of the two directions is missing,
    // the contact counts as NotMutualFriend even when a presence has been received.
    if (subscriptionTo != KVXmppRosterItem::SUBSCRIPTION_SUBSCRIBED ||
        subscriptionFrom != KVXmppRosterItem::SUBSCRIPTION_SUBSCRIBED)
    {
        return NotMutualFriend;
    }
    return isOnline ? Online : Offline;
}

void XChatInstance::LocalRosterItem::MarkClicked()
{
    isClicked = true;
    if (hasIncomingRequest && session)
    {
        session->notifications.OnFriendRequestHandled(jid);
        // The server delivers an unanswered request again at a later log-on. Remembering it here
        // lets onSubscribe() mark the repeat as handled instead of announcing it to the player as
        // new.
        session->seenRequests.insert(jid);
    }
}

KeyedArchive* XChatInstance::GetFriendsArchive()
{
    GameOptions* options = GameOptions::Instance();
    if (!options)
    {
        return nullptr;
    }
    // Each account has its own archive, in which the JID is the key and a flag marks a friend. It
    // is made on first access; null means that the options are not available, and callers then go
    // on without stored flags.
    return options->GetApplicationData()->GetOrCreateArchive(std::string(GameOptions::XMPP_FRIENDS) + accountId);
}

void XChatInstance::SaveFriends()
{
    if (GameOptions* options = GameOptions::Instance())
    {
        options->SaveApplicationData();
    }
}

// Expects the bare JID and returns null for an unknown contact. The pointer is good only until an
// entry is removed from the roster, so it must be looked up again after listeners have been told.
XChatInstance::LocalRosterItem* XChatInstance::FindRosterItem(std::string jid)
{
    for (LocalRosterItem& item : roster)
    {
        if (item.jid == jid)
        {
            return &item;
        }
    }
    return nullptr;
}

// Returns the contact's entry, adding one if it is unknown. A new entry takes its friend flag from
// the stored archive, which is how friendships are recognised after a restart. Pass false for
// `notify` when the caller sends the pair of roster events itself; for an existing entry nothing
// is sent in either case.
XChatInstance::LocalRosterItem& XChatInstance::FindOrCreate(std::string jid, bool notify)
{
    if (LocalRosterItem* found = FindRosterItem(jid))
    {
        return *found;
    }
    LocalRosterItem item;
    item.jid = jid;
    const KeyedArchive* friends = GetFriendsArchive();
    item.isFriend = friends && friends->GetBool(jid, false);
    item.createdAt = Now();
    item.session = this;
    if (notify)
    {
        Tell(&XChatListener::OnRosterWillChange);
    }
    LocalRosterItem& created = roster.emplace_back(std::move(item));
    if (notify)
    {
        Tell(&XChatListener::OnRosterChange);
    }
    // Entries of a deque stay where they are while others are added.
    return created;
}

void XChatInstance::AddToLocalRoster(std::string jid, std::string name)
{
    FindOrCreate(jid, true).name = name;
}

// Removes the contact from the local roster and its flag from the stored friends, so
// FindOrCreate() will later treat it as a stranger. Erasing from a deque can move other entries,
// so references to them end here. It tells no listener; that is the caller's part.
void XChatInstance::RemoveRosterItem(const std::string& jid)
{
    const auto found = std::find_if(roster.begin(), roster.end(), [&](const auto& item) { return item.jid == jid; });
    if (found == roster.end())
    {
        return;
    }
    roster.erase(found);
    if (KeyedArchive* friends = GetFriendsArchive())
    {
        friends->DeleteKey(jid);
        SaveFriends();
    }
}

void XChatInstance::onNewRosterItem(const KVXmppRosterItem& item)
{
    Logger::Debug("XChatInstance::onNewRosterItem %s as %s subscr from %i, subscr to %i", item.jid, item.name,
                  item.subscriptionFrom, item.subscriptionTo);
    Tell(&XChatListener::OnRosterWillChange);
    bool acceptNow = false;
    {
        LocalRosterItem& entry = FindOrCreate(item.jid, false);
        const std::string oldName = entry.name;
        entry.jid = item.jid;
        entry.name = item.name;
        entry.groups = item.groups;
        entry.subscriptionTo = item.subscriptionTo;
        entry.subscriptionFrom = item.subscriptionFrom;
        if (item.name.empty())
        {
            Logger::Debug("%s", "empty name for item. trying to preserve old.");
            // The server's entry may come without a name. The one learned earlier, from a presence
            // or a message, is then kept so that the contact doesn't turn nameless in the list.
            entry.name = oldName;
            if (oldName.empty())
            {
                Logger::Debug("%s", "Old name is empty too!");
            }
        }
        entry.onServerRoster = true;
        // The contact has asked for friendship and the player is already subscribed to him, so
        // both sides want it and no question to the player is needed. The acceptance waits until
        // the entry's reference is out of use, because it tells listeners and looks the entry up
        // itself.
        acceptNow = entry.hasIncomingRequest && entry.subscriptionTo == KVXmppRosterItem::SUBSCRIPTION_SUBSCRIBED;
    }
    if (acceptNow)
    {
        AcceptFriendship(item.jid, true);
    }
    Tell(&XChatListener::OnRosterChange);
}

void XChatInstance::onRosterItemRemove(const std::string& jid)
{
    Logger::Debug("XChatInstance::onRosterItemRemove %s", jid);
    Tell(&XChatListener::OnRosterWillChange);
    // BlockJID() removes the contact from the server's roster, which leads here. A blocked contact
    // keeps its local entry so that it can still be listed, named and unblocked.
    if (!IsBlocked(jid))
    {
        RemoveRosterItem(jid);
    }
    Tell(&XChatListener::OnRosterChange);
}

void XChatInstance::onNewRosterResource(const KVXmppResource& resourceInfo, const std::string& nick)
{
    Logger::Debug("XChatInstance::onNewRosterResource %s", resourceInfo.fullJid);
    const std::string bare = BareOf(resourceInfo.fullJid);
    // The player's own presence comes in like that of a contact and tells the nickname under which
    // JoinRoom() enters the room.
    if (bare == ownJid && !nick.empty())
    {
        nickname = nick;
    }
    LocalRosterItem* entry = FindRosterItem(bare);
    if (!entry)
    {
        return;
    }
    Logger::Debug("update online for %s", bare);
    Tell(&XChatListener::OnRosterWillChange);
    // Looked up again because a listener may have changed the roster during the call before.
    if ((entry = FindRosterItem(bare)))
    {
        entry->isOnline = true;
        if (!nick.empty())
        {
            entry->name = nick;
        }
    }
    Tell(&XChatListener::OnRosterChange);
}

void XChatInstance::onRosterResourceRemove(const std::string& fullJid)
{
    Logger::Debug("XChatInstance::onRosterResourceRemove %s", fullJid);
    const std::string bare = BareOf(fullJid);
    if (!FindRosterItem(bare))
    {
        return;
    }
    Logger::Debug("update offline for %s", bare);
    Tell(&XChatListener::OnRosterWillChange);
    if (LocalRosterItem* entry = FindRosterItem(bare))
    {
        entry->isOnline = false;
    }
    Tell(&XChatListener::OnRosterChange);
}

// Handles the steps of a friendship that the other side takes. The contact gets a roster entry
// first, whatever the subtype, so that the cases below have one to work on.
void XChatInstance::onSubscribe(const gloox::Subscription& subscription)
{
    const std::string jid = subscription.from().bare();
    FindOrCreate(jid, true);
    switch (subscription.subtype())
    {
    case gloox::Subscription::Subscribe:
    {
        const auto* nicknameExt = subscription.findExtension<NicknameStanzaExt>(EXT_NICKNAME);
        if (!nicknameExt)
        {
            Logger::Error("%s", "XChatInstance::onSubscribe without nickname ext!");
            return;
        }
        Logger::Debug("XChatInstance::onSubscribe from %s, name = %s", jid, nicknameExt->nickname);
        LocalRosterItem* entry = FindRosterItem(jid);
        if (!entry)
        {
            return;
        }
        entry->hasIncomingRequest = true;
        entry->name = nicknameExt->nickname;
        // The player asked for this friendship before, or already follows the contact, so the
        // request is accepted without asking. False is passed because no notification has been
        // raised for it yet; there is nothing to mark as handled.
        if (entry->isFriend || entry->subscriptionTo == KVXmppRosterItem::SUBSCRIPTION_SUBSCRIBED)
        {
            AcceptFriendship(jid, false);
            return;
        }
        notifications.OnNewFriendRequest(jid);
        // Applies to a request that the player has already clicked on, now delivered again: it is
        // entered and at once marked as handled.
        if (seenRequests.contains(jid))
        {
            notifications.OnFriendRequestHandled(jid);
        }
        Tell(&XChatListener::OnRosterWillChange);
        Tell(&XChatListener::OnSubscribe, jid);
        Tell(&XChatListener::OnRosterChange);
        announcedRequests.insert(jid);
        break;
    }
    case gloox::Subscription::Subscribed:
        Logger::Debug("subscribed! from %s", jid);
        if (LocalRosterItem* entry = FindRosterItem(jid))
        {
            // The contact has granted the player's request. The friendship becomes mutual only
            // when subscriptionFrom is subscribed as well.
            entry->subscriptionTo = KVXmppRosterItem::SUBSCRIPTION_SUBSCRIBED;
        }
        Tell(&XChatListener::OnRosterChange);
        break;
    case gloox::Subscription::Unsubscribe:
        Logger::Debug("unsubscribe! from %s", jid);
        if (LocalRosterItem* entry = FindRosterItem(jid);
            entry && entry->subscriptionTo == KVXmppRosterItem::SUBSCRIPTION_SUBSCRIBED)
        {
            entry->subscriptionTo = KVXmppRosterItem::SUBSCRIPTION_NONE;
            entry->subscriptionFrom = KVXmppRosterItem::SUBSCRIPTION_NONE;
            entry->isFriend = true;
            Tell(&XChatListener::OnRosterChange);
        }
        break;
    case gloox::Subscription::Unsubscribed:
        Logger::Debug("unsubscribed! from %s", jid);
        break;
    default:
        break;
    }
}

void XChatInstance::onIncomingRosterHandled()
{
    // Presence is announced only after the roster has been taken in. The server answers it with
    // the presences of the contacts, and onNewRosterResource() ignores those that have no entry
    // yet, so an earlier announcement would leave friends shown as offline.
    client->setPresence(KVXmppClient::PRESENCE_AVAILABLE);
}

// Asks a contact for friendship and marks him as a friend right away, both in the entry and in the
// stored archive. The mark doesn't make him mutual; it lets onSubscribe() accept his own request
// without asking, even after a restart. An empty name leaves the known one alone.
void XChatInstance::RequestFriendship(std::string jid, std::string name)
{
    Logger::Debug("XChatInstance::RequestFriendship for %s", jid);
    Tell(&XChatListener::OnRosterWillChange);
    {
        LocalRosterItem& entry = FindOrCreate(jid, false);
        entry.isFriend = true;
        if (!name.empty())
        {
            entry.name = name;
        }
    }
    client->subscribe(jid, kFriendRequestStatus);
    if (KeyedArchive* friends = GetFriendsArchive())
    {
        friends->SetBool(jid, true);
        SaveFriends();
    }
    Tell(&XChatListener::OnRosterChange);
    if (AnalyticsBridge* analytics = AnalyticsBridge::Instance())
    {
        analytics->LogFriendshipRequest();
    }
}

void XChatInstance::AcceptFriendship(std::string jid, bool countAsHandled)
{
    Logger::Debug("%s", "XChatInstance::AcceptFriendship");
    // Friendship needs both directions: the first call grants the contact's request, the second
    // asks for the same in return.
    client->setSubscribed(jid, std::string());
    client->subscribe(jid, std::string());
    if (KeyedArchive* friends = GetFriendsArchive())
    {
        friends->SetBool(jid, true);
        SaveFriends();
    }
    Tell(&XChatListener::OnRosterWillChange);
    {
        LocalRosterItem& entry = FindOrCreate(jid, false);
        entry.hasIncomingRequest = false;
        entry.isFriend = true;
        // Both directions are set without waiting for the server, so the contact shows as a mutual
        // friend at once; a later roster item overwrites them with the server's values.
        entry.subscriptionTo = KVXmppRosterItem::SUBSCRIPTION_SUBSCRIBED;
        entry.subscriptionFrom = KVXmppRosterItem::SUBSCRIPTION_SUBSCRIBED;
    }
    Tell(&XChatListener::OnRosterChange);
    if (countAsHandled)
    {
        notifications.OnFriendRequestHandled(jid);
    }
    if (AnalyticsBridge* analytics = AnalyticsBridge::Instance())
    {
        analytics->LogFriendshipAccepted();
    }
}

// Refuses the contact's subscription and ends the player's own. The entry stays in the local
// roster as a contact who is no friend, and the request no longer counts as open.
void XChatInstance::DenyFriendship(std::string jid)
{
    Logger::Debug("%s", "XChatInstance::DenyFriendship");
    Tell(&XChatListener::OnRosterWillChange);
    client->setUnsubscribed(jid, std::string());
    client->unsubscribe(jid, std::string());
    {
        LocalRosterItem& entry = FindOrCreate(jid, false);
        entry.isFriend = false;
        entry.hasIncomingRequest = false;
    }
    Tell(&XChatListener::OnRosterChange);
    notifications.OnFriendRequestHandled(jid);
}

// Ends the friendship on the server and removes the contact locally. For a JID without a roster
// entry only the remembered requests are cleared, and nothing is sent. Pass false for `notify` if
// the caller frames the change with its own roster events, as BlockJID() does.
void XChatInstance::RemoveFriend(std::string jid, bool notify)
{
    announcedRequests.erase(jid);
    seenRequests.erase(jid);
    LocalRosterItem* entry = FindRosterItem(jid);
    if (!entry)
    {
        return;
    }
    if (notify)
    {
        Tell(&XChatListener::OnRosterWillChange);
    }
    if ((entry = FindRosterItem(jid)))
    {
        // Only a direction that exists or is under way is cancelled, so the server gets no
        // needless command.
        if (entry->subscriptionFrom != KVXmppRosterItem::SUBSCRIPTION_NONE)
        {
            client->setUnsubscribed(jid, std::string());
        }
        if (entry->subscriptionTo != KVXmppRosterItem::SUBSCRIPTION_NONE)
        {
            client->unsubscribe(jid, std::string());
        }
    }
    client->remove(jid);
    RemoveRosterItem(jid);
    if (notify)
    {
        Tell(&XChatListener::OnRosterChange);
    }
}

XChatInstance::eOnlineStatus XChatInstance::GetOnlineStatus(std::string jid) const
{
    for (const LocalRosterItem& item : roster)
    {
        if (item.jid == jid)
        {
            return item.GetOnlineStatus();
        }
    }
    // A contact without an entry is treated like one who is no friend.
    return NotMutualFriend;
}

bool XChatInstance::IsBlocked(const std::string& jid) const
{
    // Before the first library client exists there is no block manager, and nobody counts as
    // blocked.
    return blockMan && blockMan->IsBlocked(jid);
}

bool XChatInstance::IsBlockedInRoom(const std::string& roomNickname) const
{
    // Entries blocked in this session carry an empty nickname, which would match a message without
    // a sender's nickname, such as one from the room itself.
    if (!blockMan || roomNickname.empty())
    {
        return false;
    }
    // Each player is in the room under his account's nickname, which the block list and the contacts know him by.
    for (const BlockListEntry& entry : blockMan->GetBlocked())
    {
        if (entry.nickname == roomNickname)
        {
            return true;
        }
    }
    // The list above knows nicknames only from the server's answer. A player blocked since then is
    // found by the name that BlockJID() has kept in his roster entry.
    return std::any_of(roster.begin(), roster.end(),
                       [&](const auto& item) { return item.name == roomNickname && IsBlocked(item.jid); });
}

// Blocks a contact, which also ends the friendship. The name is saved first because RemoveFriend()
// deletes the entry that holds it; the entry is then made anew under the same name, for the list
// of blocked contacts and for IsBlockedInRoom(). The inner calls stay silent, so the listeners get
// a single pair of roster events for the whole change.
void XChatInstance::BlockJID(const std::string& jid, const std::string& name)
{
    Tell(&XChatListener::OnRosterWillChange);
    std::string kept = name;
    if (kept.empty())
    {
        if (const LocalRosterItem* entry = FindRosterItem(jid))
        {
            kept = entry->name;
        }
    }
    RemoveFriend(jid, false);
    client->ForceSync();
    if (blockMan)
    {
        blockMan->Block(jid);
    }
    FindOrCreate(jid, false).name = kept;
    Tell(&XChatListener::OnRosterChange);
}

// Only lifts the block. The contact's entry stays in the roster, and a friendship that BlockJID()
// ended has to be requested again.
void XChatInstance::UnblockJID(const std::string& jid)
{
    Tell(&XChatListener::OnRosterWillChange);
    if (blockMan)
    {
        blockMan->Unblock(jid);
    }
    Tell(&XChatListener::OnRosterChange);
}

bool XChatInstance::IsBlockListEmpty() const
{
    return !blockMan || blockMan->GetBlocked().empty();
}

// Tells whether there is nobody to show outside the block list. With two contacts it is true if
// both are blocked and false if only one is; an empty roster gives true.
bool XChatInstance::IsUnblockedContactsEmpty() const
{
    if (roster.empty())
    {
        return true;
    }
    if (!blockMan || blockMan->GetBlocked().empty())
    {
        return false;
    }
    return std::all_of(roster.begin(), roster.end(), [this](const auto& item) { return IsBlocked(item.jid); });
}

// Gives each blocked player a roster entry, even one who is no contact, so that he can be listed
// and unblocked. The name from the server's list replaces the local one.
void XChatInstance::OnBlockedListUpdated(const std::set<BlockListEntry>& blocked)
{
    Logger::Debug("%s", "XChatInstance::OnBlockedListUpdated");
    Tell(&XChatListener::OnRosterWillChange);
    for (const BlockListEntry& entry : blocked)
    {
        Logger::Debug("item = %s", entry.jid);
        FindOrCreate(entry.jid, false).name = entry.nickname;
    }
    Tell(&XChatListener::OnRosterChange);
}
