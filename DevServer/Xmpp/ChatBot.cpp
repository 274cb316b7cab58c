/*
 * Drives one chat account over XMPP with the gloox library and records what it receives as lines
 * of text in `heard`. Connect only starts the connection; the caller must then call Process
 * repeatedly, since that is where incoming data is read and the callbacks run. Until IsOnline is
 * true, whatever is sent is dropped. Disconnect tears everything down, and Connect begins with it,
 * so a bot can be connected again.
 */
#include "DevServer/Xmpp/ChatBot.h"

#include "Libs/xmpp_client/details/BanInfoStanzaExt.h"
#include "Libs/xmpp_client/details/UserIdStanzaExt.h"
#include "Libs/xmpp_client/details/XmppTlsSession.h"

#include <gloox/client.h>
#include <gloox/connectionlistener.h>
#include <gloox/connectiontcpbase.h>
#include <gloox/message.h>
#include <gloox/messagehandler.h>
#include <gloox/mucroom.h>
#include <gloox/mucroomhandler.h>
#include <gloox/presence.h>
#include <gloox/presencehandler.h>
#include <gloox/subscription.h>
#include <gloox/subscriptionhandler.h>
#include <gloox/tag.h>

namespace DevServer
{
// Receives the library's callbacks and owns its objects, which keeps gloox out of the public
// class. It is registered as a raw pointer, so it must outlive the client and the room.
class ChatBot::Impl final : public gloox::ConnectionListener,
                            public gloox::MessageHandler,
                            public gloox::SubscriptionHandler,
                            public gloox::PresenceHandler,
                            public gloox::MUCRoomHandler
{
public:
    Impl(ChatBot& bot, const std::string& domain, int port, const std::string& authorityFile)
        : bot(bot)
        , domain(domain)
        , port(port)
        , authorityFile(authorityFile)
    {
    }

    void onConnect() override { online = true; }
    void onDisconnect(gloox::ConnectionError) override { online = false; }
    // Returning false makes gloox give up the connection, so any problem with the certificate, an
    // unknown issuer for one, keeps the bot offline.
    bool onTLSConnect(const gloox::CertInfo& info) override { return info.status == gloox::CertOk; }

    void handleMessage(const gloox::Message& message, gloox::MessageSession*) override
    {
        // Messages without a body, such as typing notices, are not recorded.
        if (!message.body().empty())
        {
            bot.heard.push_back("message " + message.from().bare() + " " + message.body());
        }
    }

    void handleSubscription(const gloox::Subscription& subscription) override
    {
        // Indexed by gloox's subscription type, so the order must follow that enumeration; the
        // range check leaves out its invalid value.
        static const char* const kinds[] = {"subscribe", "subscribed", "unsubscribe", "unsubscribed"};
        const int type = subscription.subtype();
        if (type >= 0 && type < 4)
        {
            bot.heard.push_back(std::string(kinds[type]) + " " + subscription.from().bare());
        }
    }

    /// The ban on its own presences.
    void handlePresence(const gloox::Presence& presence) override
    {
        // Compares bare addresses, so the account's other resources count as its own, while
        // presences of contacts are ignored.
        if (presence.from().bare() != client->jid().bare())
        {
            return;
        }
        // Found only because Connect registers this extension with the client.
        const auto* ban = presence.findExtension<BanInfoStanzaExt>(EXT_BAN_INFO);
        // A ban without an expiry text reads as "no ban", the same as a presence that carries no
        // ban at all.
        bot.heard.push_back(ban && !ban->expiresAtText.empty() ? "ban " + ban->reason + " " + ban->expiresAtText
                                                               : "no ban");
    }

    /// The roles of the room's occupants.
    void handleMUCParticipantPresence(gloox::MUCRoom*, const gloox::MUCRoomParticipant participant,
                                      const gloox::Presence& presence) override
    {
        // Occupants who leave also send a presence; those are skipped.
        if (participant.nick && presence.subtype() != gloox::Presence::Unavailable)
        {
            // In the order of gloox's role enumeration; a value beyond it is recorded as
            // "invalid".
            static const char* const roles[] = {"none", "visitor", "participant", "moderator"};
            const int role = participant.role;
            bot.heard.push_back("role " + participant.nick->resource() + " " +
                                (role >= 0 && role < 4 ? roles[role] : "invalid"));
        }
    }
    void handleMUCMessage(gloox::MUCRoom*, const gloox::Message& message, bool) override
    {
        // The bare address is the room's, so the line does not tell which occupant spoke.
        bot.heard.push_back("message " + message.from().bare() + " " + message.body());
    }
    bool handleMUCRoomCreation(gloox::MUCRoom*) override { return false; }
    void handleMUCSubject(gloox::MUCRoom*, const std::string&, const std::string&) override {}
    void handleMUCInviteDecline(gloox::MUCRoom*, const gloox::JID&, const std::string&) override {}
    void handleMUCError(gloox::MUCRoom*, gloox::StanzaError) override {}
    void handleMUCInfo(gloox::MUCRoom*, int, const std::string&, const gloox::DataForm*) override {}
    void handleMUCItems(gloox::MUCRoom*, const gloox::Disco::ItemList&) override {}

    // Takes ownership of `tag`: the client frees what it sends, and a tag that cannot be sent is
    // deleted here. Callers must not touch it afterwards.
    void Send(gloox::Tag* tag)
    {
        if (client && online)
        {
            client->send(tag);
        }
        else
        {
            delete tag;
        }
    }

    ChatBot& bot;
    std::string domain;
    int port;
    std::string authorityFile;
    std::unique_ptr<gloox::Client> client;
    // Declared after the client so that it is destroyed first, because the room keeps a pointer to
    // it.
    std::unique_ptr<gloox::MUCRoom> room;
    bool online = false;
};

ChatBot::ChatBot(std::int64_t accountId, const std::string& nickname, const std::string& domain, int port,
                 const std::string& authorityFile)
    : accountId(accountId)
    , nickname(nickname)
    , impl(std::make_unique<Impl>(*this, domain, port, authorityFile))
{
}

ChatBot::~ChatBot()
{
    Disconnect();
}

void ChatBot::Connect(const std::string& token)
{
    Disconnect();
    // Account 42 becomes "42@", the domain and the fixed resource.
    const std::string jid = std::to_string(accountId) + "@" + impl->domain + "/frwti";
    impl->client = std::make_unique<gloox::Client>(gloox::JID(jid), token, impl->port);
    gloox::Client& client = *impl->client;
    // The connection goes to this machine, whatever domain the address names.
    client.setServer("127.0.0.1");
    client.setTls(gloox::TLSRequired);
    // PLAIN sends the token itself as the password, which is why TLS is required above.
    client.setSASLMechanisms(gloox::SaslMechPlain);
    client.setCACerts({impl->authorityFile});
    auto* tls = new XmppTlsSession(&client, client.server());
    tls->init(std::string(), std::string(), {impl->authorityFile});
    // The client takes ownership of the session and deletes it.
    client.setEncryptionImpl(tls);
    client.registerConnectionListener(impl.get());
    client.registerMessageHandler(impl.get());
    client.registerSubscriptionHandler(impl.get());
    client.registerPresenceHandler(impl.get());
    client.registerStanzaExtension(new BanInfoStanzaExt());
    // False means not to block: the call returns at once and Process carries the login on.
    client.connect(false);
}

void ChatBot::Disconnect()
{
    // The room goes first, since its destructor still uses the client.
    impl->room.reset();
    if (impl->client)
    {
        impl->client->disconnect();
        impl->client.reset();
    }
    impl->online = false;
}

bool ChatBot::IsOnline() const
{
    return impl->online;
}

// Reads what has arrived without waiting. The callbacks run inside this call, on the caller's
// thread, so `heard` can grow during it.
void ChatBot::Process()
{
    if (impl->client && impl->client->state() != gloox::StateDisconnected)
    {
        impl->client->recv(0);
    }
}

// The socket to wait on before calling Process, or -1 when there is none. It changes with each
// connection, so ask again after a reconnect.
int ChatBot::Descriptor() const
{
    if (!impl->client || impl->client->state() == gloox::StateDisconnected)
    {
        return -1;
    }
    const auto* connection = dynamic_cast<const gloox::ConnectionTCPBase*>(impl->client->connectionImpl());
    return connection ? connection->socket() : -1;
}

void ChatBot::Say(const std::string& toJid, const std::string& text)
{
    auto* message = new gloox::Tag("message");
    message->addAttribute("to", toJid);
    message->addAttribute("type", "chat");
    // Not a leak: a tag built with a parent attaches itself to it and is freed with it.
    new gloox::Tag(message, "body", text);
    impl->Send(message);
}

void ChatBot::SayInRoom(const std::string& roomJid, const std::string& text)
{
    if (!impl->client || !impl->online)
    {
        return;
    }
    // The first call after a connect joins under the bot's nickname; later calls reuse that room
    // until Disconnect.
    if (!impl->room)
    {
        impl->room =
            std::make_unique<gloox::MUCRoom>(impl->client.get(), gloox::JID(roomJid + "/" + nickname), impl.get());
        impl->room->join();
    }
    impl->room->send(text);
}

void ChatBot::Ask(const std::string& jid)
{
    auto* presence = new gloox::Tag("presence");
    presence->addAttribute("to", jid);
    presence->addAttribute("type", "subscribe");
    impl->Send(presence);
}

void ChatBot::Accept(const std::string& jid)
{
    // "subscribed" grants the other side's request and "subscribe" asks for the same in return, so
    // that both end up seeing each other.
    for (const char* type : {"subscribed", "subscribe"})
    {
        auto* presence = new gloox::Tag("presence");
        presence->addAttribute("to", jid);
        presence->addAttribute("type", type);
        impl->Send(presence);
    }
}

void ChatBot::Block(const std::string& jid)
{
    auto* iq = new gloox::Tag("iq");
    iq->addAttribute("type", "set");
    iq->addAttribute("id", "block-" + jid);
    // Builds iq > block > item, the form of the XMPP blocking command. Sending the outermost tag
    // hands over all three.
    auto* block = new gloox::Tag(iq, "block", "xmlns", "urn:xmpp:blocking");
    new gloox::Tag(block, "item", "jid", jid);
    impl->Send(iq);
}
} // namespace DevServer
