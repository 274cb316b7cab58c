#include "DevServer/Xmpp/ChatComponent.h"

#include <gloox/component.h>
#include <gloox/connectionlistener.h>
#include <gloox/connectiontcpbase.h>
#include <gloox/gloox.h>
#include <gloox/iq.h>
#include <gloox/iqhandler.h>
#include <gloox/stanzaextension.h>
#include <gloox/tag.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace DevServer
{
namespace
{
constexpr char kFeedNs[] = "urn:tarvo:devserver";

/// Carries a ready element in an IQ; it is only ever sent.
class FeedExtension final : public gloox::StanzaExtension
{
public:
    explicit FeedExtension(gloox::Tag* element)
        : StanzaExtension(gloox::ExtUser + 50)
        , element(element)
    {
    }
    ~FeedExtension() override { delete element; }

    const std::string& filterString() const override
    {
        static const std::string nothing = "/iq/nothing[@xmlns='" + std::string(kFeedNs) + "']";
        return nothing;
    }
    gloox::StanzaExtension* newInstance(const gloox::Tag*) const override { return nullptr; }
    gloox::Tag* tag() const override { return element->clone(); }
    gloox::StanzaExtension* clone() const override { return new FeedExtension(element->clone()); }

private:
    gloox::Tag* element;
};
} // namespace

class ChatComponent::Impl final : public gloox::ConnectionListener, public gloox::IqHandler
{
public:
    Impl(const std::string& jid, const std::string& domain, const std::string& secret, int port)
        : component(gloox::XMLNS_COMPONENT_ACCEPT, "127.0.0.1", jid, secret, port)
        , jid(jid)
        , domain(domain)
    {
        component.registerConnectionListener(this);
        // The component's stream stays on loopback, and has no encryption to offer.
        component.setTls(gloox::TLSDisabled);
    }

    void onConnect() override { connected = true; }
    void onDisconnect(gloox::ConnectionError error) override
    {
        connected = false;
        lastError = error;
    }
    bool onTLSConnect(const gloox::CertInfo&) override { return true; }
    bool handleIq(const gloox::IQ&) override { return false; }

    void handleIqID(const gloox::IQ& iq, int context) override
    {
        const auto found = waiting.find(context);
        if (found == waiting.end())
        {
            return;
        }
        std::function<void()> then = std::move(found->second);
        waiting.erase(found);
        if (iq.subtype() == gloox::IQ::Result && then)
        {
            then();
        }
    }

    gloox::Component component;
    std::string jid;
    std::string domain;
    bool connected = false;
    gloox::ConnectionError lastError = gloox::ConnNoError;
    std::map<int, std::function<void()>> waiting;
    int nextContext = 1;
};

ChatComponent::ChatComponent(const std::string& jid, const std::string& domain, const std::string& secret, int port)
    : impl(std::make_unique<Impl>(jid, domain, secret, port))
{
}

ChatComponent::~ChatComponent()
{
    impl->component.removeConnectionListener(impl.get());
    impl->component.disconnect();
}

void ChatComponent::Connect(int seconds, const std::function<bool()>& starting)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline && starting())
    {
        if (impl->component.state() == gloox::StateDisconnected && !impl->component.connect(false))
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            continue;
        }
        impl->component.recv(100'000);
        if (impl->connected)
        {
            return;
        }
    }
    throw std::runtime_error("the chat server did not accept the development server's component");
}

void ChatComponent::Process()
{
    if (impl->component.state() != gloox::StateDisconnected)
    {
        impl->component.recv(0);
    }
}

int ChatComponent::Descriptor() const
{
    const auto* connection = dynamic_cast<const gloox::ConnectionTCPBase*>(impl->component.connectionImpl());
    return connection && impl->component.state() != gloox::StateDisconnected ? connection->socket() : -1;
}

void ChatComponent::Feed(const std::vector<FeedItem>& items, std::function<void()> then)
{
    auto* feed = new gloox::Tag("feed");
    feed->setXmlns(kFeedNs);
    for (const FeedItem& item : items)
    {
        auto* element = new gloox::Tag(feed, item.name, item.text);
        for (const auto& [name, value] : item.attributes)
        {
            element->addAttribute(name, value);
        }
    }
    gloox::IQ iq(gloox::IQ::Set, gloox::JID(impl->domain), impl->component.getID());
    iq.setFrom(gloox::JID(impl->jid));
    iq.addExtension(new FeedExtension(feed));
    const int context = impl->nextContext++;
    impl->waiting[context] = std::move(then);
    impl->component.send(iq, impl.get(), context);
}
} // namespace DevServer
