/*
 * Runs Prosody as a child process and tells it, through a ChatComponent, of the accounts, tokens,
 * bans and moderators of the development server. The constructor writes certificates and
 * configuration, starts the server and waits for the link before it makes the bots and registers
 * the account handler and the commands. A token goes from IssueToken through Feed to the chat
 * server, and its callback hands it on once the server has answered. Process has to be called
 * again and again: it reads the link, revives the server or the link, and serves the bots. After a
 * break, FeedAll restores the server's knowledge from accounts, activeBans and moderators.
 */
#include "DevServer/Xmpp/ChatServer.h"

#include "DevServer/Base/AccountEntity.h"
#include "DevServer/Base/Session.h"
#include "DevServer/Economy/BattleResult.h"
#include "DevServer/Lobby/Squad.h"
#include "DevServer/Regions/Realms.h"
#include "DevServer/Script/ChosenAccount.h"
#include "DevServer/Server.h"
#include "DevServer/Support/Files.h"
#include "DevServer/Support/FreePorts.h"
#include "DevServer/Support/Secrets.h"
#include "DevServer/Xmpp/ChatBot.h"
#include "DevServer/Xmpp/ChatComponent.h"
#include "Libs/pickle/PickleWriter.h"
#include "Libs/pickle/Val.h"

#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/timerfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>

using nlohmann::json;

namespace DevServer
{
namespace
{
constexpr std::uint8_t kChatToken = 1;
constexpr std::uint8_t kFindUsers = 2;
constexpr std::uint8_t kUserBan = 48;
constexpr std::uint8_t kFindUsersAction = 12;
constexpr std::uint8_t kUserCommandAction = 20;
constexpr std::uint8_t kCommandRefused = 2;
constexpr std::int32_t kChatBanType = 3;
// Caps the search of the account store and, once the bots have been added and sorted in, the whole
// answer again.
constexpr int kFoundUsers = 20;
constexpr char kProsody[] = "/usr/bin/prosody";

char Lower(char c)
{
    // The cast matters: std::tolower is undefined for negative values, which a plain char may have
    // for bytes outside ASCII.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

/// ASCII letters in either case alike, as the account store compares nicknames.
bool LessNoCase(const std::string& a, const std::string& b)
{
    // When one name begins with the other, the shorter comes first: "Ann" sorts before "anna",
    // since the first three letters count as equal.
    return std::ranges::lexicographical_compare(a, b, [](char x, char y) { return Lower(x) < Lower(y); });
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix)
{
    // The length is checked first, because std::equal reads as many characters of the text as the
    // prefix has. An empty prefix matches every text.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}
/// How long the chat server may take to start while it still runs.
constexpr int kProsodyStartSeconds = 90;
constexpr char kAuthorityResource[] = "xmpp_ca.pem";
/// How often the link to a chat server that is starting again is tried, and how often it may be started.
constexpr auto kRetryPause = std::chrono::milliseconds(250);
// Counted from the last start, not from the end: a server that ran for an hour is started again at
// once, one that dies immediately only once a second.
constexpr auto kRestartPause = std::chrono::seconds(1);
/// How long a token that a command asks for may take to reach the chat server.
constexpr auto kTokenCommandWait = std::chrono::seconds(10);

/// The last `count` lines of `text` that begin at `from` or later.
std::string LastLines(const std::string& text, std::size_t from, std::size_t count)
{
    std::vector<std::string> lines;
    // The start is clamped, because substr throws when it lies beyond the end of the text.
    std::istringstream stream(text.substr(std::min(from, text.size())));
    for (std::string line; std::getline(stream, line);)
    {
        lines.push_back(std::move(line));
    }
    std::string last;
    // With 10 lines and a count of 8 this begins at index 2. The comparison comes before the
    // subtraction, which would wrap around for fewer lines than the count.
    for (std::size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i)
    {
        last += lines[i] + "\n";
    }
    return last;
}

// Makes a string literal for the Lua configuration. A quote or a backslash gets a backslash in
// front, as it would otherwise end the literal or start an escape.
std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text)
    {
        if (c == '"' || c == '\\')
        {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

/// Serves the chat's token and adds its settings to those that the client reads.
class ChatAccountHandler final : public AccountHandler
{
public:
    ChatAccountHandler(AccountEntity& account, ChatServer& chat)
        : account(account)
        , chat(chat)
        , alive(std::make_shared<bool>(true))
    {
    }

    // Token callbacks can outlive the handler while they wait in the component. They hold their
    // own reference to this flag and learn from it that the handler is gone.
    ~ChatAccountHandler() override { *alive = false; }

    void FillServerSettings(OC::Tab& settings) override
    {
        // The host is the chat domain, which the proper certificate names and the configuration
        // serves; the loopback address that is listened on goes separately in the connections
        // list.
        settings["xmpp_host"] = ChatServer::kDomain;
        settings["xmpp_port"] = chat.ClientPort();
        OC::Arr connections;
        OC::Tup pair;
        pair.append("127.0.0.1");
        pair.append(chat.ClientPort());
        connections.append(pair);
        settings["xmpp_connections"] = connections;
    }

    // Answers a request for a chat token in two steps: the token is issued here, and the client
    // hears of it when the chat server has confirmed it. A token of another type gets neither an
    // answer nor a log line.
    void requestToken(const std::uint16_t& requestID, const std::uint8_t& tokenType) override
    {
        if (tokenType != kChatToken)
        {
            return;
        }
        // The log tells each request and its fate, never the token, so that a journey can tell an answer that came
        // late from a request that the game gave up too soon.
        const auto& who = account.GetSession().Who().account;
        const std::int64_t id = who.id;
        LogToken(requestID, id, "received");
        if (chat.LoseTokenAnswer())
        {
            LogToken(requestID, id, "lost, as told");
            return;
        }
        // The answer goes out once the chat server knows the token.
        chat.IssueToken(id, who.nickname, [this, alive = alive, requestID, id](const std::string& token) {
            // While the link is down the request waits, so this can run long after the player has
            // left. The captured flag must be read before anything that goes through this, such as
            // the account.
            if (!*alive)
            {
                return;
            }
            OC::Tab reply;
            reply["databaseID"] = std::to_string(id);
            reply["token"] = token;
            account.Client().onTokenReceived(requestID, kChatToken, OC::Dumps(reply));
            // At once rather than with the next tick, so that the line below follows the answer onto the wire.
            account.GetSession().SendPending();
            LogToken(requestID, id, "answered");
        });
    }

    // The general arguments change their meaning with the command: a search takes its text from
    // strArg1, while a ban takes minutes from int64Arg, the type from int16Arg, and nickname and
    // reason from the two strings. Other commands get no answer.
    void chatCommand(const EntityMailBoxRef&, const int64_t& requestID, const uint8_t& command, const int32_t& channel,
                     const int64_t& int64Arg, const int16_t& int16Arg, const std::string& strArg1,
                     const std::string& strArg2) override
    {
        if (command == kFindUsers)
        {
            FindUsers(requestID, strArg1);
        }
        else if (command == kUserBan)
        {
            BanUser(requestID, channel, int64Arg, int16Arg, strArg1, strArg2);
        }
    }

private:
    static void LogToken(std::uint16_t requestID, std::int64_t accountId, const char* what)
    {
        std::cerr << "Chat token request " << requestID << " of account " << accountId << ' ' << what << ".\n"
                  << std::flush;
    }

    void Answer(std::int64_t requestID, std::uint8_t action, std::uint8_t result, const OC::Val& data) const
    {
        // The request's number goes back with the answer, so that the client can pair the two.
        // Both times are the present one in Unix seconds, and the data is serialised even when it
        // is None.
        ChatActionData answer{};
        answer.requestID = requestID;
        answer.action = action;
        answer.actionResponse = result;
        answer.time = answer.sentTime = static_cast<double>(std::time(nullptr));
        answer.data = OC::Dumps(data);
        account.Client().onChatAction(answer);
    }

    // Tells whether the player has a session on the game server, which says nothing about the chat
    // link. Bots have no such session and are asked through ChatBot::IsOnline instead.
    bool IsOnline(AccountId id) const
    {
        for (const Session* session : chat.GetServer().Base().Sessions())
        {
            if (session->Who().account.id == id)
            {
                return true;
            }
        }
        return false;
    }

    void FindUsers(std::int64_t requestID, const std::string& text) const
    {
        struct Found
        {
            std::string nickname;
            std::int64_t id;
            bool online;
        };
        std::vector<Found> found;
        // An empty text would match every bot as a prefix, so it is answered with an empty list
        // without searching.
        if (!text.empty())
        {
            // The players of the searcher's own region, and the bots, who play in every region.
            const std::string& realm = account.GetSession().Who().account.realm;
            for (const AccountRecord& record : chat.GetServer().Accounts().SearchByNickname(realm, text, kFoundUsers))
            {
                // Feeds the account as it is listed, so that the chat server is told of the
                // nickname even when that player has not asked for a token.
                chat.FeedAccount(record.id, record.nickname);
                found.push_back({record.nickname, record.id, IsOnline(record.id)});
            }
            for (const ChatBot* bot : chat.BotsNamed(text))
            {
                found.push_back({bot->Nickname(), bot->AccountId(), bot->IsOnline()});
            }
        }
        // Sorting comes before the cut. With 20 accounts and one bot there are 21 names, and the
        // one left out is the last in the alphabet, whether it is a player or a bot.
        std::ranges::sort(found, [](const Found& a, const Found& b) { return LessNoCase(a.nickname, b.nickname); });
        OC::Arr users;
        for (size_t i = 0; i < found.size() && i < static_cast<size_t>(kFoundUsers); ++i)
        {
            OC::Tup user;
            user.append(found[i].nickname);
            user.append(found[i].id);
            user.append(found[i].online);
            user.append("");
            users.append(user);
        }
        Answer(requestID, kFindUsersAction, 0, users);
    }

    // Bans a player for a moderator of the same realm. Each refusal looks alike to the client,
    // whether the right, the player or a positive time is missing.
    void BanUser(std::int64_t requestID, std::int32_t channel, std::int64_t minutes, std::int16_t type,
                 const std::string& nickname, const std::string& reason) const
    {
        const auto target =
            chat.GetServer().Accounts().FindByNickname(account.GetSession().Who().account.realm, nickname);
        // Only the room's moderators ban, and only a player who exists, for a time.
        if (!chat.IsModerator(account.GetSession().Who().account.id) || !target || minutes <= 0)
        {
            Answer(requestID, kUserCommandAction, kCommandRefused, OC::None);
            return;
        }
        // The chat server wants a moment, not a length: 30 minutes become the present Unix time
        // plus 1800 seconds. The answer below goes out without waiting for the chat server to
        // confirm.
        chat.Ban(target->id, std::time(nullptr) + minutes * 60, reason);
        chat.RecordBan(nickname, channel, minutes, type, reason);
        // The command comes back as it went, as every answer of this action does.
        OC::Tup command;
        command.append(static_cast<std::int32_t>(kUserBan));
        command.append(minutes);
        command.append(kChatBanType);
        command.append(nickname);
        command.append(reason);
        Answer(requestID, kUserCommandAction, 0, command);
    }

    AccountEntity& account;
    ChatServer& chat;
    // True while the handler lives. It is shared with the token callbacks, which may read it after
    // the handler's own memory has been released.
    std::shared_ptr<bool> alive;
};
} // namespace

// The order of the steps matters: the folder comes before the files in it, the certificate before
// the server that shows it, and the link before the bots, since the client port can still change
// while the server starts. The component secret is made anew each time and reaches both sides, the
// configuration and the ChatComponent. Throws when the chat server cannot be brought up.
ChatServer::ChatServer(Server& server)
    : server(server)
    , folder(CreatePrivateFolder(server.DataFolder() + "/chat"))
    , componentSecret(RandomHex(16))
    , retryTimer(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC))
{
    const std::string authorityPath = folder + "/authority.pem";
    const std::optional<std::string> authorityKey = ReadFile(folder + "/authority.key");
    const std::optional<std::string> authorityCertificate = ReadFile(authorityPath);
    // The authority is kept between runs, so that a copy of its certificate stays valid. Key and
    // certificate belong together: if either file is missing, both are replaced.
    if (authorityKey && authorityCertificate)
    {
        authority = {*authorityKey, *authorityCertificate};
    }
    else
    {
        authority = MakeAuthority("Tarvo development chat authority");
        WriteFile(folder + "/authority.key", authority.key);
        WriteFile(authorityPath, authority.certificate);
    }
    // Written on every start, so that the resource matches the authority in use. The bots below
    // are given the path of this copy.
    server.WriteResource(kAuthorityResource, authority.certificate);
    WriteCertificate(CertificateKind::Proper);
    // Emptied here, so that the chat_sessions command begins this run without the lines of an
    // earlier one.
    WriteFile(folder + "/sessions.log", "");
    ChoosePorts();
    StartAndConnect();

    const std::string caFile = server.ResourcesFolder() + "/" + kAuthorityResource;
    const std::pair<std::int64_t, const char*> players[] = {
        {kWingmanAccount, "Wingman"}, {kWingmanAccount + 1, "Stranger"}, {kWingmanAccount + 2, "Chatterbox"}};
    // These are the names that commands use, matched to the players above by position: "talker" is
    // the bot that others see as Chatterbox. Both lists must keep the same length and order.
    const char* const names[] = {"wingman", "stranger", "talker"};
    std::vector<BattleParticipant> others;
    for (size_t i = 0; i < std::size(players); ++i)
    {
        // Making a bot does not bring it online; that takes a token, which the chat_bot command
        // asks for.
        bots[names[i]] = std::make_unique<ChatBot>(players[i].first, players[i].second, kDomain, clientPort, caFile);
        FeedAccount(players[i].first, players[i].second);
        BattleParticipant other;
        other.accountId = players[i].first;
        other.name = players[i].second;
        others.push_back(std::move(other));
    }
    // They have no account, yet a player who meets them in the chat may look at their profiles.
    RememberBots(others);
    for (const Realm& realm : kRealms)
    {
        for (const SampleAccount& sample : server.GetSettings().accounts)
        {
            // The same login may exist in several realms, each with its own account, so each realm
            // is searched. A login that is not found there is skipped.
            if (const auto record = server.Accounts().FindByLogin(realm.name, sample.login))
            {
                FeedAccount(record->id, record->nickname);
            }
        }
        for (const std::string& nickname : server.GetSettings().chatModerators)
        {
            if (const auto record = server.Accounts().FindByNickname(realm.name, nickname))
            {
                // Only noted here; FeedAll below is what tells the chat server.
                moderators[record->id] = true;
            }
        }
    }
    FeedAll();
    server.Base().AddAccountHandler(
        [this](AccountEntity& account) { return std::make_unique<ChatAccountHandler>(account, *this); });
    AddCommands();
}

ChatServer::~ChatServer()
{
    // The bots and the component go before the process they are connected to. Destroying the
    // component also drops the callbacks that still wait in it.
    bots.clear();
    component.reset();
    StopProsody();
    if (retryTimer >= 0)
    {
        close(retryTimer);
    }
}

// Writes the key and certificate that the chat server shows. A foreign one has the right names but
// a signer made on the spot, a misnamed one has the right signer but another host, so each differs
// from the proper one in a single respect. A running server goes on with the old pair until it is
// told to reload.
void ChatServer::WriteCertificate(CertificateKind kind)
{
    PemPair signer = authority;
    if (kind == CertificateKind::Foreign)
    {
        signer = MakeAuthority("Someone else's authority");
    }
    const std::string host = kind == CertificateKind::Misnamed ? "elsewhere.invalid" : kDomain;
    const std::string names =
        kind == CertificateKind::Misnamed ? "DNS:elsewhere.invalid" : std::string("DNS:") + kDomain + ",IP:127.0.0.1";
    const PemPair certificate = MakeServerCertificate(signer, host, names);
    WriteFile(folder + "/server.key", certificate.key);
    WriteFile(folder + "/server.crt", certificate.certificate);
}

void ChatServer::WriteConfiguration()
{
    const Settings::Chat& chat = server.GetSettings().chat;
    const std::string modules = BuildFolder() + "/xmpp_modules";
    const std::string ssl =
        "{ key = " + Quoted(folder + "/server.key") + ", certificate = " + Quoted(folder + "/server.crt") + " }";
    std::ostringstream config;
    // Prosody stays in the foreground, so that the process made by fork is the server itself and
    // can be waited for and signalled. It refuses to run as root unless run_as_root is set. The
    // names beginning with "control." and "standard." must match those that StartAndConnect and
    // the chat_bot command use, and the secret must be the component's.
    config << "-- Written by the development server at each start.\n"
           << "run_as_root = true\n"
           << "daemonize = false\n"
           << "pidfile = " << Quoted(folder + "/prosody.pid") << "\n"
           << "data_path = " << Quoted(folder + "/data") << "\n"
           << "plugin_paths = { " << Quoted(modules) << " }\n"
           << "interfaces = { \"127.0.0.1\" }\n"
           << "local_interfaces = { \"127.0.0.1\" }\n"
           << "c2s_ports = { " << clientPort << " }\n"
           << "c2s_interfaces = { \"127.0.0.1\" }\n"
           << "component_ports = { " << componentPort << " }\n"
           << "component_interfaces = { \"127.0.0.1\" }\n"
           << "s2s_ports = { }\n"
           << "modules_enabled = { \"roster\", \"saslauth\", \"tls\", \"disco\", \"blocklist\", \"offline\", "
              "\"ping\", \"tarvo\" }\n"
           << "modules_disabled = { \"s2s\" }\n"
           << "c2s_require_encryption = true\n"
           << "allow_unencrypted_plain_auth = false\n"
           << "authentication = \"tarvo\"\n"
           << "storage = \"internal\"\n"
           << "log = { { levels = { min = \"info\" }, to = \"file\", filename = " << Quoted(folder + "/prosody.log")
           << " } }\n"
           << "certificates = " << Quoted(folder) << "\n"
           << "ssl = " << ssl << "\n"
           << "tarvo_component = " << Quoted(std::string("control.") + kDomain) << "\n"
           << "tarvo_muc_host = " << Quoted(std::string("standard.") + kDomain) << "\n"
           << "tarvo_user_host = " << Quoted(kDomain) << "\n"
           << "tarvo_token_lifetime = " << chat.tokenSeconds << "\n"
           << "tarvo_room_burst = " << chat.roomBurst << "\n"
           << "tarvo_room_rate = " << chat.roomLinesPerSecond << "\n"
           << "tarvo_sessions_log = " << Quoted(folder + "/sessions.log") << "\n\n"
           << "VirtualHost " << Quoted(kDomain) << "\n"
           << "    ssl = " << ssl << "\n\n"
           << "Component " << Quoted(std::string("standard.") + kDomain) << " \"muc\"\n"
           << "    modules_enabled = { \"tarvo_rooms\" }\n"
           << "    restrict_room_creation = true\n"
           << "    muc_room_locking = false\n"
           << "    muc_room_default_persistent = true\n"
           << "    muc_room_default_public = true\n"
           << "    muc_room_default_history_length = 50\n\n"
           << "Component " << Quoted(std::string("control.") + kDomain) << "\n"
           << "    component_secret = " << Quoted(componentSecret) << "\n";
    WriteFile(folder + "/prosody.cfg.lua", config.str());
}

// Starts the server with the configuration as it lies on disk. KeepRunning relies on this: the
// ports stay the same after a restart, so addresses already given to clients and bots still hold.
void ChatServer::StartProsody()
{
    startedAt = std::chrono::steady_clock::now();
    // Both paths are built before the fork, which leaves the child with little more than system
    // calls before it becomes the server.
    const std::string config = folder + "/prosody.cfg.lua";
    const std::string output = folder + "/prosody.out";
    prosody = fork();
    if (prosody < 0)
    {
        throw std::runtime_error("the chat server could not be started");
    }
    if (prosody == 0)
    {
        // Truncated on each start, so that the error message in StartAndConnect quotes only what
        // the latest start has printed.
        const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0)
        {
            dup2(fd, STDOUT_FILENO);
            dup2(fd, STDERR_FILENO);
            close(fd);
        }
        const int null = open("/dev/null", O_RDONLY);
        if (null >= 0)
        {
            dup2(null, STDIN_FILENO);
            close(null);
        }
        // It ends with the development server, however that ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execl(kProsody, kProsody, "--config", config.c_str(), "-F", static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit leaves without running the exit handlers or
        // flushing the buffers inherited from the parent, which then sees a child that has ended.
        _exit(127);
    }
}

void ChatServer::ChoosePorts()
{
    // New ports take effect only when the configuration is written again and a new component is
    // made, as the loop in StartAndConnect does.
    const std::vector<int> ports = FreeLoopbackPorts(2);
    clientPort = ports[0];
    componentPort = ports[1];
}

void ChatServer::StartAndConnect()
{
    // The ports are free when chosen, but another program may listen on one before the chat server does; the chat
    // server then runs without it. Such a start is given up and made again on other ports.
    constexpr int kAttempts = 3;
    for (int attempt = 1;; ++attempt)
    {
        // The log is looked at only from this length on, so that a port failure or an error of an
        // earlier start is not mistaken for one of this start.
        const std::size_t logStart = ReadFile(folder + "/prosody.log").value_or("").size();
        WriteConfiguration();
        StartProsody();
        // The port is fixed when a component is made, so each attempt needs a new one.
        component =
            std::make_unique<ChatComponent>(std::string("control.") + kDomain, kDomain, componentSecret, componentPort);
        bool taken = false;
        try
        {
            // On a busy machine the chat server can take far longer than usual to open its ports: wait while it runs.
            component->Connect(kProsodyStartSeconds, [&] {
                // Connect asks this before each turn of its wait, so a taken port or a server that
                // has ended stops the wait long before the 90 seconds are over.
                taken = PortTaken(logStart);
                return !taken && ProsodyRuns();
            });
            // Every port is opened before the first connection is taken, so a refused one is in the log by now.
            taken = PortTaken(logStart);
        }
        catch (const std::exception& error)
        {
            // A failure caused by a taken port is not final and falls through to the next attempt;
            // any other is thrown on with the details.
            if (!taken)
            {
                // Asked before StopProsody, which forgets the process. The answer decides what is
                // quoted: the log of a server that ran but did not accept the link, or the output
                // of one that ended by itself.
                const bool ran = ProsodyRuns();
                // An exception leaves the constructor unfinished and its destructor uncalled, so
                // the child has to be stopped here.
                StopProsody();
                if (ran)
                {
                    throw std::runtime_error(std::string(error.what()) +
                                             "; the chat server's log of this start ends:\n" +
                                             LastLines(ReadFile(folder + "/prosody.log").value_or(""), logStart, 8));
                }
                throw std::runtime_error(std::string(error.what()) +
                                         "; it ended, saying: " + ReadFile(folder + "/prosody.out").value_or(""));
            }
        }
        if (!taken)
        {
            return;
        }
        component.reset();
        StopProsody();
        // With three attempts the ports are chosen anew at most twice. The server has been stopped
        // by now, so the exception leaves no child behind.
        if (attempt == kAttempts)
        {
            throw std::runtime_error("the chat server found no free ports");
        }
        ChoosePorts();
    }
}

bool ChatServer::PortTaken(std::size_t from) const
{
    const std::optional<std::string> log = ReadFile(folder + "/prosody.log");
    // A log that is missing or has not grown counts as no failure. The search depends on the
    // wording of Prosody's own message.
    return log && log->size() > from && log->find("Failed to open server port", from) != std::string::npos;
}

bool ChatServer::ProsodyRuns()
{
    // Asking also collects an ended child, so that it does not stay a zombie. The number is then
    // forgotten, because the system may give it to another process that a later signal would hit.
    if (prosody > 0 && waitpid(prosody, nullptr, WNOHANG) == prosody)
    {
        prosody = -1;
    }
    return prosody > 0;
}

void ChatServer::StopProsody()
{
    if (prosody <= 0)
    {
        return;
    }
    kill(prosody, SIGTERM);
    // Asks 50 times with pauses of 100 ms, which gives the server about five seconds to end on its
    // own before it is killed. The wait after SIGKILL blocks, so the child is collected either
    // way.
    for (int i = 0; i < 50; ++i)
    {
        if (waitpid(prosody, nullptr, WNOHANG) == prosody)
        {
            prosody = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(prosody, SIGKILL);
    waitpid(prosody, nullptr, 0);
    prosody = -1;
}

// Brings back first the process and then the link, one step with each call from Process. While the
// link is down a timer paces the dialling, and Descriptors offers it to the caller's wait, so that
// the next attempt does not depend on other traffic.
void ChatServer::KeepRunning()
{
    if (!ProsodyRuns() && std::chrono::steady_clock::now() - startedAt >= kRestartPause)
    {
        std::cerr << "The chat server has ended; it is started again.\n" << std::flush;
        StartProsody();
    }
    if (component->IsConnected())
    {
        if (component->HasReconnected())
        {
            std::cerr << "The chat server has taken the component again.\n" << std::flush;
            // A server that was started again needs the accounts, bans and moderators first; only
            // then do the requests follow that waited for the link, such as tokens for those
            // accounts.
            FeedAll();
            component->SendWaiting();
        }
        if (retrying)
        {
            retrying = false;
            // A timer set to all zeros is disarmed.
            const itimerspec off{};
            timerfd_settime(retryTimer, 0, &off, nullptr);
        }
        return;
    }
    std::uint64_t expirations = 0;
    // The timer does not block: the read fails at once when it has not expired. A successful read
    // also resets it, without which its descriptor would stay readable and wake the caller again
    // and again.
    const bool due = read(retryTimer, &expirations, sizeof(expirations)) > 0;
    // The first call after a break arms the timer and dials at once; later calls dial only when
    // the timer is due, about four times a second.
    if (!retrying)
    {
        retrying = true;
        const auto pause = std::chrono::duration_cast<std::chrono::nanoseconds>(kRetryPause).count();
        itimerspec every{};
        // The first expiry has to be set along with the interval, as a zero there would leave the
        // timer disarmed. 250 ms are 250,000,000 ns; tv_nsec must stay below one billion, so a
        // pause of a second or more would need tv_sec too.
        every.it_interval.tv_nsec = every.it_value.tv_nsec = static_cast<long>(pause);
        timerfd_settime(retryTimer, 0, &every, nullptr);
    }
    else if (!due)
    {
        return;
    }
    component->TryConnect();
}

// Repeats everything that the server has to know and that is kept here. Tokens are not part of it:
// those without an answer wait in the component and are sent again by SendWaiting.
void ChatServer::FeedAll()
{
    std::vector<FeedItem> items;
    for (const auto& [id, nickname] : accounts)
    {
        items.push_back({"account", {{"id", std::to_string(id)}, {"nickname", nickname}}, {}});
    }
    for (const auto& [id, expiry] : activeBans)
    {
        // A ban that has run out stays in the map but is no longer sent.
        if (expiry.first <= std::time(nullptr))
        {
            continue;
        }
        items.push_back(
            {"ban",
             {{"id", std::to_string(id)}, {"reason", expiry.second}, {"expires-at", std::to_string(expiry.first)}},
             {}});
    }
    for (const auto& [id, is] : moderators)
    {
        items.push_back({"moderator", {{"id", std::to_string(id)}}, {}});
    }
    if (!items.empty())
    {
        component->Feed(items, {});
    }
}

void ChatServer::Process()
{
    // The link is read first, so that a break noticed there is dealt with by KeepRunning in the
    // same call.
    component->Process();
    KeepRunning();
    for (const auto& [name, bot] : bots)
    {
        bot->Process();
    }
}

std::vector<int> ChatServer::Descriptors() const
{
    std::vector<int> descriptors;
    // The descriptors change as links break and are made again, so the list has to be fetched anew
    // before each wait. The timer is part of it only while the link is being retried.
    for (const int fd : {component->Descriptor(), retrying ? retryTimer : -1})
    {
        if (fd >= 0)
        {
            descriptors.push_back(fd);
        }
    }
    for (const auto& [name, bot] : bots)
    {
        if (const int fd = bot->Descriptor(); fd >= 0)
        {
            descriptors.push_back(fd);
        }
    }
    return descriptors;
}

std::string ChatServer::Jid(std::int64_t accountId) const
{
    // The address is built from the account number and not the nickname: account 42 becomes "42@"
    // followed by the domain.
    return std::to_string(accountId) + "@" + kDomain;
}

// Turns a JSON object into feed items: each key becomes an element and the keys inside it its
// attributes, so {"account": {"id": "7"}} gives one account element with the id 7. The inner
// values must be strings, since get throws for numbers; hence the to_string calls of the callers.
// A key occurs once in an object, which is why FeedAll builds its many accounts directly.
void ChatServer::Feed(const std::string& items, std::function<void()> then)
{
    std::vector<FeedItem> feed;
    const json parsed = json::parse(items);
    for (const auto& [name, value] : parsed.items())
    {
        FeedItem item{name, {}, {}};
        for (const auto& [key, text] : value.items())
        {
            // This key stands for the text inside the element, as chat_inject uses it for raw XML.
            if (key == "#text")
            {
                item.text = text.get<std::string>();
            }
            else
            {
                item.attributes[key] = text.get<std::string>();
            }
        }
        feed.push_back(std::move(item));
    }
    component->Feed(feed, std::move(then));
}

void ChatServer::FeedAccount(std::int64_t accountId, const std::string& nickname)
{
    // Remembered before it is sent, so that FeedAll can repeat it to a restarted server. A new
    // nickname replaces the old one.
    accounts[accountId] = nickname;
    Feed(json{{"account", {{"id", std::to_string(accountId)}, {"nickname", nickname}}}}.dump());
}

// Makes a new token on each call and hands it to the callback only after the chat server has
// answered. The callback must not be empty: it is called from within a lambda, which hides an
// empty one from the component's own check.
void ChatServer::IssueToken(std::int64_t accountId, const std::string& nickname,
                            std::function<void(const std::string&)> then)
{
    const std::string token = RandomHex(24);
    accounts[accountId] = nickname;
    const json items = {{"account", {{"id", std::to_string(accountId)}, {"nickname", nickname}}},
                        {"token", {{"id", std::to_string(accountId)}, {"token", token}}}};
    Feed(items.dump(), [then = std::move(then), token] { then(token); });
}

// Takes the end of the ban in Unix seconds; zero or less lifts it, which the server is told with
// an empty expires-at. A new ban replaces the earlier one, and the map lets FeedAll repeat it
// after a reconnection.
void ChatServer::Ban(std::int64_t accountId, std::int64_t expiresAt, const std::string& reason)
{
    if (expiresAt > 0)
    {
        activeBans[accountId] = {expiresAt, reason};
    }
    else
    {
        activeBans.erase(accountId);
    }
    Feed(json{{"ban",
               {{"id", std::to_string(accountId)},
                {"reason", reason},
                {"expires-at", expiresAt > 0 ? std::to_string(expiresAt) : std::string()}}}}
             .dump());
}

// Each call uses up one of the answers to lose: after a count of 2 the first two requests are lost
// and the third is served.
bool ChatServer::LoseTokenAnswer()
{
    if (tokensToLose <= 0)
    {
        return false;
    }
    --tokensToLose;
    return true;
}

bool ChatServer::IsModerator(std::int64_t accountId) const
{
    // Being in the map is what counts; the value stored there is not looked at.
    return moderators.contains(accountId);
}

void ChatServer::RecordBan(const std::string& nickname, std::int32_t channel, std::int64_t minutes, int type,
                           const std::string& reason)
{
    // This list is only the record that chat_bans reads back, while activeBans holds what is in
    // force. Bans made by the chat_ban command do not appear here.
    bans.push_back(
        json{{"nickname", nickname}, {"channel", channel}, {"minutes", minutes}, {"type", type}, {"reason", reason}}
            .dump());
}

std::vector<const ChatBot*> ChatServer::BotsNamed(const std::string& prefix) const
{
    std::vector<const ChatBot*> named;
    for (const auto& [name, bot] : bots)
    {
        // Compares the nickname that players see, not the name used in commands: "chat" finds
        // Chatterbox, "talker" finds no bot.
        if (StartsWithNoCase(bot->Nickname(), prefix))
        {
            named.push_back(bot.get());
        }
    }
    return named;
}

ChatBot& ChatServer::Bot(const std::string& name)
{
    // Looked up with find, because the index operator would add an empty pointer for an unknown
    // name.
    const auto found = bots.find(name);
    if (found == bots.end())
    {
        throw std::runtime_error("no chat bot " + name + "; there are wingman, stranger and talker");
    }
    return *found->second;
}

// Registers the commands that tests and scripts steer the chat with. A field read with at() is
// required and throws when it is missing, while one read with value() has a default.
void ChatServer::AddCommands()
{
    CommandRegistry& commands = server.Commands();
    commands.Add("chat_bot",
                 "a chat bot (\"bot\": wingman, stranger or talker) does \"action\": online, offline, say (\"to\" an "
                 "account id or \"room\", \"text\"), ask, accept or block (\"to\" an account id), or invite [login] "
                 "into its squad",
                 [this](const json& request, json& answer) {
                     ChatBot& bot = Bot(request.at("bot"));
                     const std::string action = request.at("action");
                     // Only a number becomes an address. The word "room" leaves this empty and is
                     // handled by its own branch, which therefore stands before the general one
                     // for "say".
                     const std::string to = request.contains("to") && request["to"].is_number()
                                                ? Jid(request["to"].get<std::int64_t>())
                                                : std::string();
                     if (action == "online")
                     {
                         // The bot is connected later, when Process reads the server's answer, so
                         // the state reported below is usually still offline. The pointer stays
                         // good, as the bots live until the chat server is destroyed.
                         ChatBot* target = &bot;
                         IssueToken(bot.AccountId(), bot.Nickname(),
                                    [target](const std::string& token) { target->Connect(token); });
                     }
                     else if (action == "offline")
                     {
                         bot.Disconnect();
                     }
                     else if (action == "say" && request.value("to", json()) == "room")
                     {
                         bot.SayInRoom(std::string("general@standard.") + kDomain, request.at("text"));
                     }
                     else if (action == "say")
                     {
                         bot.Say(to, request.at("text"));
                     }
                     else if (action == "ask")
                     {
                         bot.Ask(to);
                     }
                     else if (action == "accept")
                     {
                         bot.Accept(to);
                     }
                     else if (action == "block")
                     {
                         bot.Block(to);
                     }
                     else if (action == "invite")
                     {
                         // An invitation into the bot's squad goes through the game server, to the chosen player.
                         ChosenAccount(request, server.Base()).Find<Squad>()->InviteFromTeammate(bot.Nickname());
                     }
                     else if (action != "status")
                     {
                         // The action "status" passes by here without doing anything and just gets
                         // the two answers below.
                         throw std::runtime_error("unknown action " + action);
                     }
                     answer["online"] = bot.IsOnline();
                     answer["heard"] = bot.Heard();
                 });
    commands.Add("chat_ban", "bans \"account\" from the chat for \"minutes\" (0 lifts it), for \"reason\"",
                 [this](const json& request, json& answer) {
                     const std::int64_t minutes = request.value("minutes", 0);
                     // 5 minutes give the present time plus 300 seconds. A missing or zero number
                     // gives 0, which Ban takes as lifting the ban.
                     const std::int64_t expiresAt = minutes > 0 ? std::time(nullptr) + minutes * 60 : 0;
                     Ban(request.at("account"), expiresAt, request.value("reason", ""));
                     answer["expires_at"] = expiresAt;
                 });
    commands.Add("chat_moderator", "makes \"account\" a moderator of the general room",
                 [this](const json& request, json&) {
                     const std::int64_t id = request.at("account");
                     // Noted as well as fed, since both IsModerator and FeedAll go by this map.
                     moderators[id] = true;
                     Feed(json{{"moderator", {{"id", std::to_string(id)}}}}.dump());
                 });
    commands.Add("chat_refuse_logins", "the chat server refuses the next \"count\" log-ins",
                 [this](const json& request, json&) {
                     // The count goes as a string, as Feed demands, but is read as an int first,
                     // so that a request without a whole number fails here. FeedAll does not
                     // repeat it to a restarted server.
                     Feed(json{{"refuse", {{"count", std::to_string(request.at("count").get<int>())}}}}.dump());
                 });
    commands.Add("chat_drop", "the chat server closes the next \"count\" connections as they ask for encryption",
                 [this](const json& request, json&) {
                     Feed(json{{"drop", {{"count", std::to_string(request.at("count").get<int>())}}}}.dump());
                 });
    // A new count replaces what is left of the last one; it is not added to it.
    commands.Add("chat_lose_tokens", "the game server leaves the next \"count\" requests of chat tokens unanswered",
                 [this](const json& request, json&) { tokensToLose = request.at("count").get<int>(); });
    commands.Add("chat_stall", "the chat server leaves encryption requests unanswered while \"on\" is true",
                 [this](const json& request, json&) {
                     Feed(json{{"stall", {{"on", request.value("on", true) ? "1" : "0"}}}}.dump());
                 });
    commands.Add("chat_inject",
                 "sends the raw \"xml\" to every session of \"account\"; or \"hex\", bytes that need not be text",
                 [this](const json& request, json&) {
                     // If both are given, the hex digits win. They travel as an attribute, while
                     // XML travels as the text of the element.
                     const std::string id = std::to_string(request.at("account").get<std::int64_t>());
                     // The feed is XML itself, which cannot carry bytes that are no UTF-8: those go as digits.
                     Feed(request.contains("hex")
                              ? json{{"inject", {{"id", id}, {"hex", request["hex"].get<std::string>()}}}}.dump()
                              : json{{"inject", {{"id", id}, {"#text", request.at("xml").get<std::string>()}}}}.dump());
                 });
    commands.Add("chat_certificate",
                 "the chat server shows a \"kind\" of certificate from its next connection: proper, foreign or "
                 "misnamed",
                 [this](const json& request, json&) {
                     const std::string kind = request.at("kind");
                     // Any word other than foreign or misnamed gives the proper certificate, which
                     // is also the way back from the other two.
                     WriteCertificate(kind == "foreign"    ? CertificateKind::Foreign
                                      : kind == "misnamed" ? CertificateKind::Misnamed
                                                           : CertificateKind::Proper);
                     // The server reads its certificates again when told to reload.
                     if (prosody > 0)
                     {
                         kill(prosody, SIGHUP);
                     }
                 });
    commands.Add("chat_token",
                 "a fresh one-time token of \"account\" (an id) or of the player of that \"nickname\", as the game "
                 "server hands them out, answered with the account once the chat server knows it",
                 [this](const json& request, json& answer) {
                     std::int64_t id = 0;
                     std::string nickname;
                     if (request.contains("nickname"))
                     {
                         nickname = request["nickname"].get<std::string>();
                         // The realms are searched in their listed order, and the first that has
                         // the nickname decides the account.
                         for (const Realm& realm : kRealms)
                         {
                             if (const auto record = server.Accounts().FindByNickname(realm.name, nickname))
                             {
                                 id = record->id;
                                 break;
                             }
                         }
                     }
                     else
                     {
                         id = request.at("account");
                         // What the chat has been told comes first, because the bots are known
                         // there but have no record in the account store.
                         if (const auto known = accounts.find(id); known != accounts.end())
                         {
                             nickname = known->second;
                         }
                         else if (const auto record = server.Accounts().FindById(id))
                         {
                             nickname = record->nickname;
                         }
                     }
                     if (id == 0 || nickname.empty())
                     {
                         throw std::runtime_error("no such account");
                     }
                     // Shared with the callback, which may still run after this command has given
                     // up waiting and its own variables are gone.
                     auto issued = std::make_shared<std::optional<std::string>>();
                     IssueToken(id, nickname, [issued](const std::string& token) { *issued = token; });
                     const auto deadline = std::chrono::steady_clock::now() + kTokenCommandWait;
                     // The command holds up its caller, so it has to call Process itself;
                     // otherwise the server's answer would not be read and the wait would last its
                     // full ten seconds.
                     while (!*issued && std::chrono::steady_clock::now() < deadline)
                     {
                         std::this_thread::sleep_for(std::chrono::milliseconds(5));
                         Process();
                     }
                     if (!*issued)
                     {
                         throw std::runtime_error("the chat server has not taken the token");
                     }
                     answer["account"] = id;
                     answer["token"] = **issued;
                 });
    commands.Add("chat_who", "the nickname that the chat knows for \"account\"",
                 [this](const json& request, json& answer) {
                     // An unknown account is no error: the answer then has no nickname.
                     if (const auto record = server.Accounts().FindById(request.at("account").get<std::int64_t>()))
                     {
                         answer["nickname"] = record->nickname;
                     }
                 });
    commands.Add("chat_bans", "the bans that moderators have made, in order", [this](const json&, json& answer) {
        answer["bans"] = json::array();
        for (const std::string& ban : bans)
        {
            // Each ban is kept as JSON text and parsed again, so that the answer holds objects and
            // not strings.
            answer["bans"].push_back(json::parse(ban));
        }
    });
    commands.Add("chat_sessions", "what the chat server saw of each connection, a line each",
                 [this](const json&, json& answer) {
                     // A log that cannot be read counts as empty and gives an empty list.
                     std::istringstream lines(ReadFile(folder + "/sessions.log").value_or(""));
                     answer["lines"] = json::array();
                     for (std::string line; std::getline(lines, line);)
                     {
                         answer["lines"].push_back(line);
                     }
                 });
}
} // namespace DevServer
