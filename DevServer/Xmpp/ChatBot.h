#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace DevServer
{
/// Another player on the chat, played by a script: it goes on- and offline, talks, asks for friendship, accepts and
/// blocks.
class ChatBot
{
public:
    ChatBot(std::int64_t accountId, const std::string& nickname, const std::string& domain, int port,
            const std::string& authorityFile);
    ~ChatBot();

    std::int64_t AccountId() const { return accountId; }
    const std::string& Nickname() const { return nickname; }

    void Connect(const std::string& token);
    void Disconnect();
    bool IsOnline() const;
    void Process();
    int Descriptor() const;

    void Say(const std::string& toJid, const std::string& text);
    /// Joins the general room first, when it has not.
    void SayInRoom(const std::string& roomJid, const std::string& text);
    void Ask(const std::string& jid);
    void Accept(const std::string& jid);
    void Block(const std::string& jid);

    /// What it has received, one line each: "message <from> <text>", "subscribe <from>", ...
    const std::vector<std::string>& Heard() const { return heard; }

private:
    class Impl;

    std::int64_t accountId;
    std::string nickname;
    std::unique_ptr<Impl> impl;
    std::vector<std::string> heard;
};
} // namespace DevServer
