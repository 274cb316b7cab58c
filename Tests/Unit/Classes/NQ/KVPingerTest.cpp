#include "Classes/NQ/Ping/KVPinger.h"

#include "DevServer/Server.h"
#include "Tests/Support/Online/OnlineTest.h"

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

namespace
{
class Pinger : public Testing::OnlineTest, public PingReplyDelegate
{
protected:
    void onGetPingResult(const std::string& host, double ping, double loss) override
    {
        results.emplace_back(host, Pelma::Format("%s/%.1f", ping < 0 ? "none" : "some", loss));
    }

    /// Names are looked up in real time, so the game's clock alone is no limit here.
    [[nodiscard]] bool RunFramesUntil(const Pelma::Function<bool()>& condition)
    {
        return Testing::PumpUntil([&] {
            RunFrame();
            return condition();
        });
    }

    std::vector<std::pair<std::string, std::string>> results;
};
} // namespace

TEST_F(Pinger, ReportsEachHostOnce)
{
    Script(R"({"command": "stall", "party": "login", "host": 1})");
    KVPinger pinger(this);
    pinger.Ping({"0.0.0.0", LoginHost(0), LoginHost(1)});
    ASSERT_TRUE(RunFramesUntil([&] { return results.size() == 3; }));
    Advance(10);
    EXPECT_THAT(results, UnorderedElementsAre(Pair("0.0.0.0", "none/-1.0"), Pair(LoginHost(0), "some/0.0"),
                                              Pair(LoginHost(1), "none/1.0")));
}

TEST_F(Pinger, ANewPassEndsTheOldOne)
{
    KVPinger pinger(this);
    pinger.Ping({LoginHost(1), "0.0.0.0"});
    pinger.Ping({LoginHost(0)});
    ASSERT_TRUE(RunFramesUntil([&] { return !results.empty(); }));
    Advance(10);
    EXPECT_THAT(results, ElementsAre(Pair(LoginHost(0), "some/0.0")));
}

TEST_F(Pinger, MayBeDestroyedWhileItsPassAndItsPingsAreUnderWay)
{
    auto pinger = std::make_unique<KVPinger>(this);
    pinger->Ping(std::vector(1000, LoginHost(0)));
    const auto& received = server->Login().Hosts().front()->Interface().receivingStats();
    ASSERT_TRUE(RunFramesUntil([&] { return received.numPacketsReceived() > 0; }));

    pinger.reset();
    Advance(10);
    EXPECT_THAT(results, testing::IsEmpty());
}
