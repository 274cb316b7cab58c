#include "Classes/Login/Portal/KVXPageWalk.h"
#include "Classes/Utils/ValUtils.h"
#include "DevServer/Server.h"
#include "Libs/cstdzr/Streams/MemoryIStream.h"
#include "Tests/Support/Online/OnlineTest.h"

using namespace std::string_view_literals;

using WebTokenTest = Testing::OnlineTest;

TEST_F(WebTokenTest, TheGameServersTokenOpensThePortalOnce)
{
    constexpr int kRequestTokenMethod = 2;
    constexpr std::string_view kPickleHeader = "\x80\x02";
    ASSERT_TRUE(LogOn());
    ASSERT_TRUE(RunUntil([this] { return Session().Player() != nullptr; }));

    // Request 7, for a web sign-in. The answer is read before it leaves the server.
    MemoryIStream arguments("\x07\x00\x02"sv);
    ASSERT_TRUE(Session().Player()->OnBaseMethod(kRequestTokenMethod, arguments));
    const Ostrel::Packet& packet = *Session().Bundle().firstPacket();
    const std::string_view unsent(packet.data(), packet.msgEndOffset());
    OC::Val answer;
    ASSERT_TRUE(ValUtils::TarvoLoadValFromString(unsent.substr(unsent.rfind(kPickleHeader)), answer));

    const std::string address = server->Web().Url("/id/signin/token/?account_id=") +
                                answer.find("databaseID")->as<std::string>() +
                                "&token=" + answer.find("token")->as<std::string>();
    for (const bool opens : {true, false})
    {
        WriteDocument("auth_cookies.txt", "");
        KVXPageWalk walk(server->Web().Url(), address, "agent");
        walk.Run();
        EXPECT_EQ(!walk.GetCsrfToken().empty(), opens);
    }
}
