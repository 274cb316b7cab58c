/*
 * Turns scripted JSON requests into network faults, changes to how log-ons go, and actions on
 * running sessions. Where a command has targets, its handler picks them through ChosenSockets or
 * ChosenSessions and then makes one call on each. Bad or missing arguments surface as exceptions,
 * which is how a handler refuses. The handlers keep no state of their own: they capture the
 * servers and the account store by reference, so those objects must be alive whenever a command
 * runs.
 */
#include "DevServer/Script/ConnectionCommands.h"

#include "DevServer/Base/BaseServer.h"
#include "DevServer/Login/LoginServer.h"
#include "DevServer/Script/CommandRegistry.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

using nlohmann::json;

namespace DevServer
{
namespace
{
/// The ban expiry by which a client knows that a kick is no ban.
constexpr std::uint32_t kNoBan = 1;

// "host" matters for the login party alone and is ignored for the base, which has one socket. With
// three login hosts, host 1 yields the second socket, and no host yields all three in index order.
// The pointers are borrowed.
std::vector<LoopbackSocket*> ChosenSockets(const json& request, LoginServer& login, BaseServer& base)
{
    const std::string party = request.at("party");
    if (party == "base")
    {
        return {&base.Socket()};
    }
    if (party != "login")
    {
        throw std::runtime_error("unknown party " + party);
    }
    if (request.contains("host"))
    {
        // The checked at() throws for an index past the last host, so a wrong number refuses the
        // command.
        return {login.Hosts().at(request["host"].get<std::size_t>()).get()};
    }
    std::vector<LoopbackSocket*> sockets;
    for (const auto& host : login.Hosts())
    {
        sockets.push_back(host.get());
    }
    return sockets;
}

void AddNetworkFaults(CommandRegistry& commands, LoginServer& login, BaseServer& base)
{
    commands.Add("stall", "party (login or base), [host: index], [on: true]. The party falls silent.",
                 [&](const json& request, json&) {
                     for (LoopbackSocket* socket : ChosenSockets(request, login, base))
                     {
                         // A request without "on" starts the silence, and "on": false ends it. A
                         // loss ratio set by "drop" survives both, since the socket remembers it
                         // separately.
                         socket->SetStalled(request.value("on", true));
                     }
                 });

    commands.Add("drop", "party (login or base), [host: index], ratio. Loses that share of the party's packets.",
                 [&](const json& request, json&) {
                     // The ratio is required and is read before a socket is touched. 1.5 becomes
                     // 1, which loses everything, and -0.2 becomes 0, which loses nothing.
                     const float ratio = std::clamp(request.at("ratio").get<float>(), 0.f, 1.f);
                     for (LoopbackSocket* socket : ChosenSockets(request, login, base))
                     {
                         socket->SetLossRatio(ratio);
                     }
                 });

    commands.Add("duplicate",
                 "party (login or base), [host: index], ratio. Sends that share of the party's packets twice.",
                 [&](const json& request, json&) {
                     const float ratio = std::clamp(request.at("ratio").get<float>(), 0.f, 1.f);
                     for (LoopbackSocket* socket : ChosenSockets(request, login, base))
                     {
                         socket->SetDuplicateRatio(ratio);
                     }
                 });

    commands.Add("delay", "party (login or base), [host: index], seconds. Holds the party's packets back.",
                 [&](const json& request, json&) {
                     for (LoopbackSocket* socket : ChosenSockets(request, login, base))
                     {
                         // Only the lower end is limited: -2 becomes 0, while a long delay passes
                         // unchanged.
                         socket->SetDelay(std::max(request.at("seconds").get<float>(), 0.f));
                     }
                 });

    commands.Add("corrupt", "what (login_reply or stream), [login]. Damages the next one.",
                 [&](const json& request, json&) {
                     const std::string what = request.at("what");
                     if (what == "login_reply")
                     {
                         login.CorruptNextReply();
                         // Leaves before sessions are looked up, so this works with nobody logged
                         // on, whereas the stream case below throws then.
                         return;
                     }
                     if (what != "stream")
                     {
                         throw std::runtime_error("cannot corrupt " + what);
                     }
                     for (Session* session : ChosenSessions(request, base))
                     {
                         session->CorruptNextStream();
                     }
                 });
}

void AddLogOnCommands(CommandRegistry& commands, LoginServer& login, AccountStore& accounts)
{
    commands.Add("refuse", "status, [message], [times: 1]. Refuses the next log-ons; 0 times ends that.",
                 [&](const json& request, json&) {
                     const int status = request.at("status");
                     // The check runs on the plain int, before the conversion to LogOnStatus, so
                     // 300 is refused and never converted. LOGGED_ON is kept out because it is no
                     // refusal.
                     if (status < 0 || status > UINT8_MAX || status == LogOnStatus::LOGGED_ON)
                     {
                         throw std::runtime_error("no status of a refusal");
                     }
                     login.Refuse(LogOnStatus(status), request.value("message", ""), request.value("times", 1));
                 });

    commands.Add("last_log_on", "Tells the index of the host that let the last client in, and the log-on message.",
                 [&](const json&, json& answer) {
                     // Merges the fields of the stored JSON message into the answer. The host
                     // index is written afterwards, so it wins over a field of the same name.
                     answer.update(json::parse(login.LastAdmitted().message));
                     answer["host"] = login.LastAdmitted().host;
                 });

    commands.Add("revoke_tokens", "login. Its accounts, in every region, need their passwords again.",
                 [&](const json& request, json&) {
                     // One login can have an account in several realms, so tokens are revoked
                     // account by account, by id. An empty result is an error, so that a misspelt
                     // login does not pass for success.
                     const std::vector<AccountRecord> found = accounts.FindEveryByLogin(request.at("login"));
                     if (found.empty())
                     {
                         throw std::runtime_error("no such account");
                     }
                     for (const AccountRecord& account : found)
                     {
                         accounts.RevokeTokens(account.id);
                     }
                 });
}

void AddSessionCommands(CommandRegistry& commands, BaseServer& base)
{
    commands.Add("sessions", "Lists who is logged on.", [&](const json&, json& answer) {
        // Set before the loop, so that a server without sessions answers with an empty list rather
        // than no field.
        answer["sessions"] = json::array();
        for (const Session* session : base.Sessions())
        {
            const Identity& who = session->Who();
            answer["sessions"].push_back({{"login", who.account.login},
                                          {"nickname", who.account.nickname},
                                          {"id", who.account.id},
                                          {"realm", who.account.realm},
                                          {"auth_method", who.authMethod},
                                          {"player", session->Player() ? session->Player()->TypeName() : ""}});
        }
    });

    commands.Add("kick", "[login], [reason], [ban_expiry: Unix time]. Ends the session and says why.",
                 [&](const json& request, json&) {
                     for (Session* session : ChosenSessions(request, base))
                     {
                         // Without "ban_expiry" the kick carries kNoBan, so an expiry has to be
                         // given for a ban.
                         session->Kick(request.value("reason", ""), request.value("ban_expiry", kNoBan));
                     }
                 });

    commands.Add("log_off", "[login]. Ends the session and gives no reason.", [&](const json& request, json&) {
        for (Session* session : ChosenSessions(request, base))
        {
            session->LogOff();
        }
    });

    commands.Add("switch", "[login]. Moves the session as if to another base server.", [&](const json& request, json&) {
        for (Session* session : ChosenSessions(request, base))
        {
            base.Switch(*session);
        }
    });
}
} // namespace

std::vector<Session*> ChosenSessions(const json& request, const BaseServer& base)
{
    // This is a copy of the list, so a caller that ends sessions in a loop does not disturb what
    // it walks. With ann logged on in two realms and bob in one, login "ann" leaves two sessions
    // and no login leaves three.
    std::vector<Session*> sessions = base.Sessions();
    if (request.contains("login"))
    {
        const std::string login = request["login"];
        std::erase_if(sessions, [&](const Session* session) { return session->Who().account.login != login; });
    }
    if (sessions.empty())
    {
        throw std::runtime_error("no such session");
    }
    return sessions;
}

void AddConnectionCommands(CommandRegistry& commands, LoginServer& login, BaseServer& base, AccountStore& accounts)
{
    AddNetworkFaults(commands, login, base);
    AddLogOnCommands(commands, login, accounts);
    AddSessionCommands(commands, base);
}
} // namespace DevServer
