#pragma once

#include "DevServer/Xmpp/Certificates.h"

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gloox
{
class Component;
} // namespace gloox

namespace DevServer
{
class ChatBot;
class ChatComponent;
class Server;

/// The game's XMPP chat service: the system's chat server as a child process on loopback, with its own authority and
/// certificate, fed through a component of ours; and bots that play other players.
class ChatServer
{
public:
    static constexpr char kDomain[] = "chat.tarvo.test";
    static constexpr std::int64_t kWingmanAccount = 1'000'000;

    /// Throws when the chat server does not start.
    explicit ChatServer(Server& server);
    ~ChatServer();
    ChatServer(const ChatServer&) = delete;

    /// Handles what has arrived, without waiting. A chat server that has ended is started again, and once the
    /// component is back on it, it is told again of the accounts, moderators and bans.
    void Process();
    /// What Process reads from; while the component's link is down, also a timer that calls for another attempt.
    std::vector<int> Descriptors() const;

    int ClientPort() const { return clientPort; }

    /// A fresh one-time token for the account, known to the chat server when `then` runs.
    void IssueToken(std::int64_t accountId, const std::string& nickname, std::function<void(const std::string&)> then);
    /// Makes the account known by its nickname.
    void FeedAccount(std::int64_t accountId, const std::string& nickname);
    /// A chat ban until `expiresAt` (Unix seconds); 0 lifts it.
    void Ban(std::int64_t accountId, std::int64_t expiresAt, const std::string& reason);
    bool IsModerator(std::int64_t accountId) const;
    /// Whether the next answer to a request of a chat token is to be left out, as a lost message would be.
    bool LoseTokenAnswer();
    /// A moderator's ban, as the game server received it.
    void RecordBan(const std::string& nickname, std::int32_t channel, std::int64_t minutes, int type,
                   const std::string& reason);
    Server& GetServer() const { return server; }
    /// The bots whose nickname begins with `prefix`, in any case: other players too, though they have no account.
    std::vector<const ChatBot*> BotsNamed(const std::string& prefix) const;
    std::string Jid(std::int64_t accountId) const;

private:
    enum class CertificateKind
    {
        Proper,
        Foreign,  ///< signed by an authority the game does not know
        Misnamed, ///< for another host
    };

    void WriteCertificate(CertificateKind kind);
    void WriteConfiguration();
    void StartProsody();
    void StopProsody();
    /// Whether the chat server's process still runs; reaps it once it has ended.
    bool ProsodyRuns();
    /// Two free ports, one for the players and one for the component: a chat server told to listen twice on one port
    /// opens it for the players alone, and the component, turned away there, would try it again and again.
    void ChoosePorts();
    /// Starts the chat server and connects the component to it, on other ports when another program took one.
    void StartAndConnect();
    /// Whether the chat server's log, from byte `from` on, says it could not listen on one of its ports.
    bool PortTaken(std::size_t from) const;
    void Feed(const std::string& items, std::function<void()> then = {});
    /// Starts the chat server again when it has ended, and its component's link again when that is down.
    void KeepRunning();
    /// What the chat server is told of at start, and again when it has started anew.
    void FeedAll();
    void AddCommands();
    ChatBot& Bot(const std::string& name);

    Server& server;
    const std::string folder;
    const std::string componentSecret;
    int clientPort = 0;
    int componentPort = 0;
    pid_t prosody = -1;
    PemPair authority;
    std::unique_ptr<ChatComponent> component;
    std::map<std::string, std::unique_ptr<ChatBot>> bots;
    std::map<std::int64_t, bool> moderators;
    std::vector<std::string> bans;
    int tokensToLose = 0;
    /// Every account that the chat server has been told of, and the bans that are in force.
    std::map<std::int64_t, std::string> accounts;
    std::map<std::int64_t, std::pair<std::int64_t, std::string>> activeBans;
    /// Fires while the link to the chat server is being made again.
    int retryTimer = -1;
    bool retrying = false;
    std::chrono::steady_clock::time_point startedAt;
};
} // namespace DevServer
