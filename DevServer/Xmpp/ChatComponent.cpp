/*
 * Keeps one gloox component link to a chat server on loopback and sends feed items over it as IQ
 * stanzas, each with an optional callback for the server's answer. Feed sends at once while the
 * link is up and queues otherwise. A sent request stays in the waiting map under a context number
 * until its answer comes, and goes back to the queue when the link breaks. Answers arrive only
 * while Connect or Process reads the socket. After a break the caller dials with TryConnect, reads
 * with Process and then calls SendWaiting.
 */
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
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace DevServer
{
namespace
{
constexpr char kFeedNs[] = "urn:tarvo:devserver";
/// How long a link that the chat server has taken may wait for its handshake, once the server is up.
constexpr auto kLinkPatience = std::chrono::seconds(10);

/// What ended a link, in words for the development server's log.
std::string Describe(gloox::ConnectionError error, gloox::StreamError streamError, const std::string& streamText)
{
    switch (error)
    {
    case gloox::ConnStreamError:
        return "a stream error (" + std::to_string(streamError) + (streamText.empty() ? "" : ": " + streamText) + ")";
    case gloox::ConnStreamClosed:
        return "the chat server closing the stream";
    case gloox::ConnIoError:
        return "an input or output error";
    case gloox::ConnParseError:
        return "what the chat server sent not being XML";
    case gloox::ConnConnectionRefused:
        return "the port refusing the connection";
    case gloox::ConnAuthenticationFailed:
        return "the component's secret being refused";
    default:
        return "connection error " + std::to_string(error);
    }
}

/// Carries a ready element in an IQ; it is only ever sent.
class FeedExtension final : public gloox::StanzaExtension
{
public:
    // Takes ownership of the element, which the destructor deletes, so the caller must not delete
    // it as well.
    explicit FeedExtension(gloox::Tag* element)
        : StanzaExtension(gloox::ExtUser + 50)
        , element(element)
    {
    }
    ~FeedExtension() override { delete element; }

    const std::string& filterString() const override
    {
        // The base class demands a filter for incoming stanzas, though this extension is never
        // registered to read one. It is static because the method returns a reference.
        static const std::string nothing = "/iq/nothing[@xmlns='" + std::string(kFeedNs) + "']";
        return nothing;
    }
    gloox::StanzaExtension* newInstance(const gloox::Tag*) const override { return nullptr; }
    // Hands out a copy, because gloox puts the tag into the stanza it builds and deletes it there,
    // while this object still owns the original.
    gloox::Tag* tag() const override { return element->clone(); }
    gloox::StanzaExtension* clone() const override { return new FeedExtension(element->clone()); }

private:
    gloox::Tag* element;
};
} // namespace

class ChatComponent::Impl final : public gloox::ConnectionListener, public gloox::IqHandler
{
public:
    struct Request
    {
        // Kept after sending too, so that the stanza can be built again when the link breaks
        // before the answer.
        std::vector<FeedItem> items;
        std::function<void()> then;
    };

    Impl(const std::string& jid, const std::string& domain, const std::string& secret, int port)
        : component(gloox::XMLNS_COMPONENT_ACCEPT, "127.0.0.1", jid, secret, port)
        , jid(jid)
        , domain(domain)
    {
        component.registerConnectionListener(this);
        // The component's stream stays on loopback, and has no encryption to offer.
        component.setTls(gloox::TLSDisabled);
    }

    void onConnect() override
    {
        // gloox reports this once the server has accepted the handshake, not when the port merely
        // takes the connection.
        connected = true;
        reconnected = true;
    }
    void onDisconnect(gloox::ConnectionError error) override
    {
        connected = false;
        lastError = error;
        // What the server has not answered may be lost with it: it goes again once the link is back.
        for (auto& [context, request] : std::exchange(waiting, {}))
        {
            queued.push_back(std::move(request));
        }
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
        // Moved out and erased before it runs, because the callback may call Feed and so change
        // the waiting map. A result runs it; an error answer ends the request without running it.
        std::function<void()> then = std::move(found->second.then);
        waiting.erase(found);
        if (iq.subtype() == gloox::IQ::Result && then)
        {
            then();
        }
    }

    void Send(Request request)
    {
        auto* feed = new gloox::Tag("feed");
        feed->setXmlns(kFeedNs);
        for (const FeedItem& item : request.items)
        {
            // Built with its parent, each element belongs to the feed tag and is deleted with it.
            auto* element = new gloox::Tag(feed, item.name, item.text);
            for (const auto& [name, value] : item.attributes)
            {
                element->addAttribute(name, value);
            }
        }
        gloox::IQ iq(gloox::IQ::Set, gloox::JID(domain), component.getID());
        // A component has to name its own address as the sender; the server does not fill it in as
        // it does for a client.
        iq.setFrom(gloox::JID(jid));
        iq.addExtension(new FeedExtension(feed));
        // Numbers are not used again after a break: a request sent as 5 may go out again as 8, so
        // an answer to 5 finds nothing in the waiting map.
        const int context = nextContext++;
        // Filed before the send, so that an answer or a break finds the request. The items must
        // have been read by now, as the request is moved away here.
        waiting[context] = std::move(request);
        component.send(iq, this, context);
    }

    gloox::Component component;
    std::string jid;
    std::string domain;
    bool connected = false;
    bool reconnected = false;
    gloox::ConnectionError lastError = gloox::ConnNoError;
    std::map<int, Request> waiting;
    std::vector<Request> queued;
    int nextContext = 1;
    /// When a link made by TryConnect is given up if the chat server has not taken the component on it.
    std::chrono::steady_clock::time_point linkDeadline;
};

ChatComponent::ChatComponent(const std::string& jid, const std::string& domain, const std::string& secret, int port)
    : impl(std::make_unique<Impl>(jid, domain, secret, port))
{
}

ChatComponent::~ChatComponent()
{
    // The listener goes first, so that closing the link no longer calls back into an object that
    // is being torn down. Callbacks still waiting are dropped without running.
    impl->component.removeConnectionListener(impl.get());
    impl->component.disconnect();
}

void ChatComponent::Connect(int seconds, const std::function<bool()>& starting, int linkSeconds)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    int attempts = 0;
    int links = 0;
    std::string ended = "nothing";
    Clock::time_point linkDeadline;
    while (Clock::now() < deadline && starting())
    {
        if (impl->component.state() == gloox::StateDisconnected)
        {
            ++attempts;
            if (!impl->component.connect(false))
            {
                ended = Describe(gloox::ConnConnectionRefused, {}, {});
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                continue;
            }
            ++links;
            linkDeadline = Clock::now() + std::chrono::seconds(linkSeconds);
        }
        // Cleared before each read, so that an error left over from dropping an unanswered link
        // does not replace the description of how that link ended.
        impl->lastError = gloox::ConnNoError;
        // Waits at most 100,000 microseconds, a tenth of a second, so that the deadline and the
        // starting check are looked at again soon.
        const gloox::ConnectionError error = impl->component.recv(100'000);
        if (impl->connected)
        {
            // The first link is no reconnection: HasReconnected must report only the links made
            // after this one.
            impl->reconnected = false;
            return;
        }
        if (error != gloox::ConnNoError || impl->lastError != gloox::ConnNoError)
        {
            ended = Describe(error != gloox::ConnNoError ? error : impl->lastError, impl->component.streamError(),
                             impl->component.streamErrorText());
        }
        // A link that the port took and nobody answers, as from a chat server that has stalled or a program that
        // holds the port and speaks something else, would be waited on for good: it is dropped for a new one.
        if (impl->component.state() != gloox::StateDisconnected && Clock::now() >= linkDeadline)
        {
            ended = "no answer in " + std::to_string(linkSeconds) + " s";
            impl->component.disconnect();
        }
    }
    throw std::runtime_error(
        "the chat server did not accept the development server's component: " + std::to_string(attempts) +
        " attempts, " + std::to_string(links) + " of them taken on the port, and the last ended with " + ended);
}

void ChatComponent::TryConnect()
{
    // As in Connect: a link that has waited too long for the handshake is dropped for another.
    if (!impl->connected && impl->component.state() != gloox::StateDisconnected &&
        std::chrono::steady_clock::now() >= impl->linkDeadline)
    {
        impl->component.disconnect();
    }
    if (impl->component.state() == gloox::StateDisconnected && impl->component.connect(false))
    {
        impl->linkDeadline = std::chrono::steady_clock::now() + kLinkPatience;
    }
}

bool ChatComponent::IsConnected() const
{
    return impl->connected;
}

bool ChatComponent::HasReconnected()
{
    return std::exchange(impl->reconnected, false);
}

void ChatComponent::SendWaiting()
{
    // The queue is emptied before the first send: if the link breaks meanwhile, onDisconnect adds
    // to a fresh queue and not to the one being walked.
    for (Impl::Request& request : std::exchange(impl->queued, {}))
    {
        impl->Send(std::move(request));
    }
}

void ChatComponent::Process()
{
    if (impl->component.state() != gloox::StateDisconnected)
    {
        // A timeout of zero handles what has already arrived and returns without waiting.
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
    Impl::Request request{items, std::move(then)};
    if (!impl->connected)
    {
        impl->queued.push_back(std::move(request));
        return;
    }
    impl->Send(std::move(request));
}
} // namespace DevServer
