#include "Classes/NQ/NQApp.h"
#include "Classes/NQ/NQWrapper.h"
#include "DevServer/Server.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Libs/connection/Protocol/ClientInterface.h"
#include "Libs/connection/Protocol/StructMessage.h"
#include "Libs/connection/SmartServerConnection.h"
#include "Libs/connection_model/NQConnection.h"
#include "Libs/entity_defs/DefsDigest.h"
#include "Tests/Support/Online/AccountTest.h"

#include <sys/socket.h>

using namespace Pelma;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace
{
constexpr std::size_t kRequestHeaderBytes = 11; // flags, id, length, reply id, link to the next request

/// Writes the connection's events into a journal: "on", "failed STATUS" and "off REASON".
class LogOnTest : public Testing::AccountTest
{
protected:
    LogOnTest()
    {
        connection.AddEvent(ConnectionManager::EVENT_LOGGED_ON, {this, &LogOnTest::OnLoggedOn});
        connection.AddEvent(ConnectionManager::EVENT_LOGON_FAILURE, {this, &LogOnTest::OnFailure});
        connection.AddEvent(ConnectionManager::EVENT_LOGGED_OFF, {this, &LogOnTest::OnLoggedOff});
    }

    void OnLoggedOn(BaseObject*, void*, void* data)
    {
        message = *static_cast<std::string*>(data);
        events.emplace_back("on");
    }

    void OnFailure(BaseObject*, void*, void* data)
    {
        message = *static_cast<std::string*>(data);
        events.push_back("failed " + std::to_string(connection.GetLastLogOnStatus().value()));
    }

    void OnLoggedOff(BaseObject*, void*, void* data)
    {
        events.push_back("off " + std::to_string(*static_cast<ConnectionManager::eDisconnectReason*>(data)));
    }

    void Begin(const std::string& host) { connection.Login(1, host, "Local", kRookie, PasswordOf(kRookie), ""); }

    /// All events of the next half minute, which is longer than any log-on takes.
    std::vector<std::string> Outcome()
    {
        Advance(30);
        return std::exchange(events, {});
    }

    static SmartServerConnection& Client() { return NQApp::Instance()->GetServerConnection(); }
    static bool HasPlayer() { return NQApp::Instance()->GetConnection().entities().pPlayer() != nullptr; }

    /// The datagram that the server is about to read.
    static std::string Peek(DevServer::LoopbackSocket& socket)
    {
        char bytes[2048];
        const ssize_t length =
            recv(socket.Interface().socket().fileno(), bytes, sizeof(bytes), MSG_PEEK | MSG_DONTWAIT);
        return std::string(bytes, std::max<ssize_t>(length, 0));
    }

    std::string DecipherWithOpenssl(std::string_view blocks) const
    {
        constexpr std::size_t kKeyBytes = 256;
        const std::string key = (GetScratchFolder() + "server/login.key").GetAbsolutePathname();
        std::string clear;
        for (; blocks.size() >= kKeyBytes; blocks.remove_prefix(kKeyBytes))
        {
            const std::string file = WriteDocument("block", blocks.substr(0, kKeyBytes)).GetAbsolutePathname();
            EXPECT_EQ(0, std::system(Format("openssl pkeyutl -decrypt -pkeyopt rsa_padding_mode:oaep -inkey '%s' "
                                            "-in '%s' -out '%s.clear'",
                                            key, file, file)
                                         .c_str()));
            clear += FileSystem::ReadFile(file + ".clear").value_or("");
        }
        return clear;
    }

    std::vector<std::string> events;
    std::string message;
};

std::string Counted(const std::string& text)
{
    return static_cast<char>(text.size()) + text;
}

template <class T>
std::string BytesOf(const T& value)
{
    return {reinterpret_cast<const char*>(&value), sizeof(value)};
}
} // namespace

TEST_F(LogOnTest, TheLoginRequestIsWhatOpensslReads)
{
    connection.Login(1, LoginHost(), "Local", "zo\xC3\xAB\"@tarvo.test", "secret", "");
    const std::string body = Peek(*server->Login().Hosts().front()).substr(kRequestHeaderBytes);
    ASSERT_THAT(body, StartsWith("\x00\x08\x00\x02"s));

    const std::string name = R"({"auth_method": "basic", "game": "frwt", "login": "zo)"
                             "\xC3\xAB"
                             R"(\"@tarvo.test", "session": ")" +
                             ConnectionManager::GetSessionID() + R"(", "temporary": "1"})";
    const std::string expected = "\x01" + Counted(name) + Counted("secret") + Counted(Client().pFilter()->key()) +
                                 BytesOf(DefsDigest::constants().digest.bytes);
    const std::string clear = DecipherWithOpenssl(body.substr(4));
    EXPECT_THAT(clear, StartsWith(expected));
    EXPECT_EQ(clear.size(), expected.size() + sizeof(uint32)) << "the nonce";
}

TEST_F(LogOnTest, EachKindOfLogOnHasItsOwnUserName)
{
    const auto nameOf = [&](const Function<void()>& logOn) {
        logOn();
        const std::string body = Peek(*server->Login().Hosts().front()).substr(kRequestHeaderBytes + 4);
        const std::string clear = DecipherWithOpenssl(body);
        NQWrapper::Logout();
        server->Process();
        return clear.substr(2, static_cast<uint8>(clear.at(1)));
    };
    const std::string session = R"("session": ")" + ConnectionManager::GetSessionID() + R"(", )";

    EXPECT_EQ(nameOf([&] { connection.LoginExternal(1, LoginHost(), "Local", 5'000'000'000, "t", ""); }),
              R"({"account_id": "5000000000", "auth_method": "token", "check_ip": "0", "game": "frwt", "login": "", )"
              R"("requested_for": "frwt", )" +
                  session + R"("token": "t"})");
    EXPECT_EQ(nameOf([&] { connection.LoginExternal(1, LoginHost(), "Local", 7, "t", "u"); }),
              R"({"account_id": "7", "auth_method": "token2", "game": "frwt", "login": "", )" + session +
                  R"("token2": "u"})");
    EXPECT_EQ(nameOf([&] { connection.LoginTutorial(LoginHost(), "Local", static_cast<Nations::eNationId>(2)); }),
              R"({"auth_method": "basic", "game": "frwt", "has_native_social_network": false, "login": "", )"
              R"("nation_id": 2, "tutorial": true})");
}

TEST_F(LogOnTest, TheFirstChannelPacketsShowTheKeyAndAskForEntities)
{
    Begin(LoginHost());
    for (int frame = 0; frame < 10 && connection.IsOffline(); ++frame)
    {
        server->Process();
        RunClientFrame();
    }
    std::string packet = Peek(server->Base().Socket());
    auto* bytes = reinterpret_cast<uint8*>(packet.data());
    ASSERT_GT(Client().pFilter()->decrypt(bytes, bytes, static_cast<int>(packet.size())), 0);

    server->Process();
    EXPECT_THAT(packet, StartsWith("\x58\x04\x01"s + BytesOf(Session().Key()) + "\x09\x00"s + std::string(8, '\0')));
}

TEST_F(LogOnTest, ThePasswordEarnsATokenThatLogsOnAndNeitherIsLogged)
{
    ASSERT_TRUE(LogOn());
    EXPECT_TRUE(RunUntil(HasPlayer));
    const std::string token = YamlParser::Parse(message)["token2"].AsString();
    ASSERT_FALSE(token.empty());
    LogOff();
    EXPECT_FALSE(HasPlayer());

    connection.Login(1, LoginHost(1), "Local", kRookie, "", token);
    EXPECT_THAT(Outcome(), ElementsAre("on", "off 0", "on"));
    EXPECT_EQ(Session().Who().authMethod, "token2");
    LogOff();

    connection.Login(1, LoginHost(), "Local", kVeteran, "", token);
    EXPECT_THAT(Outcome(), ElementsAre("off 0", "failed 67"));
    EXPECT_FALSE(log.Contains(token));
    EXPECT_FALSE(log.Contains(PasswordOf(kRookie)));
}

TEST_F(LogOnTest, EveryFailureIsReportedOnceAndTheNextLogOnWorks)
{
    const struct
    {
        const char *fault, *repair, *event, *text;
    } cases[] = {
        {R"({"command": "stall", "party": "login"})", R"({"command": "stall", "party": "login", "on": false})",
         "failed 89", "No response from LoginApp 127.0.0.1:"},
        {R"({"command": "stall", "party": "base"})", R"({"command": "stall", "party": "base", "on": false})",
         "failed 90", "No response from BaseApp 127.0.0.1:"},
        {R"({"command": "corrupt", "what": "login_reply"})", nullptr, "failed 2", "REASON_CORRUPTED_PACKET"},
        {R"({"command": "refuse", "status": 81, "message": "Later"})", nullptr, "failed 81", "Later"},
        {R"({"command": "refuse", "status": 254})", nullptr, "failed 254", "Unspecified error."},
        {R"({"command": "refuse", "status": 252})", nullptr, "failed 252", "Unelaborated error."},
    };
    for (const auto& [fault, repair, event, text] : cases)
    {
        Script(fault);
        Begin(LoginHost());
        EXPECT_THAT(Outcome(), ElementsAre(event)) << fault;
        EXPECT_THAT(message, HasSubstr(text));
        if (repair)
        {
            Script(repair);
        }
    }
    EXPECT_TRUE(LogOn());
}

TEST_F(LogOnTest, AHostThatNamesNoAddressFailsOnTheNextFrame)
{
    Begin("0.0.0.0:20013");
    RunClientFrame();
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("failed 3"));
    EXPECT_EQ(message, "DNS lookup failed");
    EXPECT_TRUE(LogOn());
}

TEST_F(LogOnTest, ABaseServerThatHasGoneEndsTheLogOn)
{
    Begin(LoginHost());
    server->Process();
    server.reset();
    EXPECT_THAT(Outcome(), ElementsAre("failed 90"));
}

TEST_F(LogOnTest, ABaseServerAttemptThatFailsEarlyIsFollowedByTheNext)
{
    Script(R"({"command": "stall", "party": "base"})");
    Ostrel::NetworkInterface& firstSocket = Client().networkInterface();
    Begin(LoginHost());
    ASSERT_TRUE(RunUntil([] { return !Client().hasInterface(); }));

    firstSocket.finaliseRequestManager(); // fails the attempt before its first second is over
    EXPECT_THAT(Outcome(), ElementsAre("failed 90"));
}

TEST_F(LogOnTest, WithoutAKeyTheLogOnFailsAtOnce)
{
    NQWrapper::DestroyNQApp();
    NQWrapper::CreateNQApp();
    NQWrapper::InitConnection("~res:/absent.pubkey", &connection);
    Begin(LoginHost());
    RunFrame();
    EXPECT_THAT(events, ElementsAre("failed 7"));
    EXPECT_TRUE(log.Contains("absent.pubkey"));
}

TEST_F(LogOnTest, LoggingOffCancelsALogOnAtEitherStage)
{
    for (const int frames : {0, 2})
    {
        Begin(LoginHost());
        Advance(frames * kFrameSeconds);
        NQWrapper::Logout();
        EXPECT_THAT(Outcome(), IsEmpty()) << frames;
        EXPECT_FALSE(Client().isOnline());
    }
    EXPECT_TRUE(LogOn());
}

TEST_F(LogOnTest, AStrangerCannotLogTheClientOff)
{
    ASSERT_TRUE(LogOn());
    Advance(1);
    Ostrel::EventDispatcher dispatcher;
    DevServer::LoopbackSocket stranger(dispatcher);
    Ostrel::Bundle bundle;
    addStructMessage(bundle, ClientInterface::loggedOff, ClientInterface::loggedOffArgs{}, Ostrel::UNRELIABLE);
    const unsigned packetsBefore = Client().packetsIn();
    stranger.Interface().send(Session().ClientAddress(), bundle);
    RunClientFrame();

    EXPECT_GT(Client().packetsIn(), packetsBefore);
    EXPECT_THAT(Outcome(), ElementsAre("on"));
}

TEST_F(LogOnTest, EveryEndIsReportedOnceAndTheNextLogOnWorks)
{
    ASSERT_TRUE(LogOn());
    Advance(1);
    Script(R"({"command": "kick", "reason": "Maintenance"})");
    EXPECT_THAT(Outcome(), ElementsAre("on", "off 1"));

    ASSERT_TRUE(LogOn());
    connection.RequestDisconnect(ConnectionManager::REASON_SYNC_FAILED, 1.0f);
    Advance(0.9f);
    EXPECT_FALSE(connection.IsOffline());
    EXPECT_THAT(Outcome(), ElementsAre("on", "off 2"));

    ASSERT_TRUE(LogOn());
    Advance(1);
    Script(R"({"command": "stall", "party": "base"})");
    Advance(35);
    EXPECT_THAT(Outcome(), ElementsAre("on", "off 4"));
}

TEST_F(LogOnTest, AMoveToAnotherBaseServerGoesUnnoticed)
{
    ASSERT_TRUE(LogOn());
    Advance(1);
    const EntityID before = Session().PlayerId();
    Script(R"({"command": "switch"})");
    EXPECT_THAT(Outcome(), ElementsAre("on"));
    EXPECT_NE(Session().PlayerId(), before);
    EXPECT_TRUE(HasPlayer());
}

TEST_F(LogOnTest, AMoveToABaseServerThatDoesNotAnswerIsOneLogOff)
{
    ASSERT_TRUE(LogOn());
    Advance(1);
    Script(R"({"command": "switch"})");
    server->Process();
    Script(R"({"command": "stall", "party": "base"})");
    EXPECT_THAT(Outcome(), ElementsAre("on", "off 4"));
    EXPECT_FALSE(HasPlayer());
}

TEST_F(LogOnTest, AClockThatHasFallenBehindTheServersTicksCatchesUp)
{
    ASSERT_TRUE(LogOn());
    Advance(3);
    const auto lag = [] { return Client().lastMessageTime() - NQApp::Instance()->GetClientTime(); };
    ASSERT_LT(lag(), 0.1);

    // Frames that are reported shorter than they were.
    for (int frame = 0; frame < 25; ++frame)
    {
        clock.advanceSeconds(kFrameSeconds);
        SystemTimer::AdvanceMS(std::lround(kFrameSeconds * 1000));
        server->Process();
        NQWrapper::DoLoopTasks(0.0f);
    }
    ASSERT_GT(lag(), 0.3);

    // Slewing alone, at 5 ms a tick, would need many times as long.
    Advance(1);
    EXPECT_LT(lag(), 0.1);
}
