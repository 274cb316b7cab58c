#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace DevServer
{
/// One element of what the component feeds to the chat server.
struct FeedItem
{
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;
};

/// The development server's component on the chat server, through which it tells the server's modules of
/// accounts, tokens, bans and moderators.
class ChatComponent
{
public:
    ChatComponent(const std::string& jid, const std::string& domain, const std::string& secret, int port);
    ~ChatComponent();

    /// Waits until the chat server has accepted the component, for as long as `starting` says the server is still
    /// on its way and at most `seconds`. A link that is taken on the port and not answered within `linkSeconds` is
    /// dropped for another. Throws when the server does not accept the component, saying how the links went.
    void Connect(int seconds, const std::function<bool()>& starting, int linkSeconds = 10);
    /// Dials the chat server again without waiting, when the link is down; Process takes the answer.
    void TryConnect();
    /// Whether the link is up: false from the time it broke until TryConnect and Process have made it again.
    bool IsConnected() const;
    /// Whether the link has come up since the last call.
    bool HasReconnected();
    void Process();
    int Descriptor() const;

    /// `then` runs once the server has taken the items in. While the link is down the items wait; those that were
    /// sent and not answered when it broke are sent again, after the link is made anew and SendWaiting is called.
    void Feed(const std::vector<FeedItem>& items, std::function<void()> then);
    void SendWaiting();

private:
    class Impl;
    std::unique_ptr<Impl> impl;
};
} // namespace DevServer
