#include "DevServer/Xmpp/ChatBot.h"

#include "Libs/xmpp_client/details/XmppTlsSession.h"

#include <gloox/client.h>
#include <gloox/connectionlistener.h>
#include <gloox/connectiontcpbase.h>
#include <gloox/message.h>
#include <gloox/messagehandler.h>
#include <gloox/subscription.h>
#include <gloox/subscriptionhandler.h>
#include <gloox/tag.h>

namespace DevServer
{
class ChatBot::Impl final : public gloox::ConnectionListener,
                            public gloox::MessageHandler,
                            public gloox::SubscriptionHandler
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
    bool onTLSConnect(const gloox::CertInfo& info) override { return info.status == gloox::CertOk; }

    void handleMessage(const gloox::Message& message, gloox::MessageSession*) override
    {
        if (!message.body().empty())
        {
            bot.heard.push_back("message " + message.from().bare() + " " + message.body());
        }
    }

    void handleSubscription(const gloox::Subscription& subscription) override
    {
        static const char* const kinds[] = {"subscribe", "subscribed", "unsubscribe", "unsubscribed"};
        const int type = subscription.subtype();
        if (type >= 0 && type < 4)
        {
            bot.heard.push_back(std::string(kinds[type]) + " " + subscription.from().bare());
        }
    }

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
    bool online = false;
    bool inRoom = false;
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
    const std::string jid = std::to_string(accountId) + "@" + impl->domain + "/frwti";
    impl->client = std::make_unique<gloox::Client>(gloox::JID(jid), token, impl->port);
    gloox::Client& client = *impl->client;
    client.setServer("127.0.0.1");
    client.setTls(gloox::TLSRequired);
    client.setSASLMechanisms(gloox::SaslMechPlain);
    client.setCACerts({impl->authorityFile});
    auto* tls = new XmppTlsSession(&client, client.server());
    tls->init(std::string(), std::string(), {impl->authorityFile});
    client.setEncryptionImpl(tls);
    client.registerConnectionListener(impl.get());
    client.registerMessageHandler(impl.get());
    client.registerSubscriptionHandler(impl.get());
    client.connect(false);
}

void ChatBot::Disconnect()
{
    if (impl->client)
    {
        impl->client->disconnect();
        impl->client.reset();
    }
    impl->online = false;
    impl->inRoom = false;
}

bool ChatBot::IsOnline() const
{
    return impl->online;
}

void ChatBot::Process()
{
    if (impl->client && impl->client->state() != gloox::StateDisconnected)
    {
        impl->client->recv(0);
    }
}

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
    new gloox::Tag(message, "body", text);
    impl->Send(message);
}

void ChatBot::SayInRoom(const std::string& roomJid, const std::string& text)
{
    if (!impl->inRoom)
    {
        auto* presence = new gloox::Tag("presence");
        presence->addAttribute("to", roomJid + "/" + nickname);
        new gloox::Tag(presence, "x", "xmlns", "http://jabber.org/protocol/muc");
        impl->Send(presence);
        impl->inRoom = impl->online;
    }
    auto* message = new gloox::Tag("message");
    message->addAttribute("to", roomJid);
    message->addAttribute("type", "groupchat");
    new gloox::Tag(message, "body", text);
    impl->Send(message);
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
    auto* block = new gloox::Tag(iq, "block", "xmlns", "urn:xmpp:blocking");
    new gloox::Tag(block, "item", "jid", jid);
    impl->Send(iq);
}
} // namespace DevServer
