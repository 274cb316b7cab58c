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
    /// on its way and at most `seconds`. Throws when it does not accept it.
    void Connect(int seconds, const std::function<bool()>& starting);
    void Process();
    int Descriptor() const;

    /// `then` runs once the server has taken the items in.
    void Feed(const std::vector<FeedItem>& items, std::function<void()> then);

private:
    class Impl;
    std::unique_ptr<Impl> impl;
};
} // namespace DevServer
