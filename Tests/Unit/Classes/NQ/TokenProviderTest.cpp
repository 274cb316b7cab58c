#include "Classes/NQ/Tokens/TXAAuthTokenProviderSingleton.h"
#include "Classes/Utils/Timers/TimeScheduler.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Libs/pickle/PickleWriter.h"
#include "Tests/Support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
class TokenProvider : public Testing::EngineTest, public TXAAuthTokenProvider
{
protected:
    void RequestTXAAuthToken(std::uint16_t requestId, KV_TOKEN_TYPE::Enum) override { asked.push_back(requestId); }

    void OnToken(Pelma::BaseObject*, void*, void* data)
    {
        const auto& result = *static_cast<AuthTokenResult*>(data);
        results.push_back(result.databaseId + "/" + result.token + "/" + result.error);
    }

    bool Request() { return tokens.RequestTXAAuthToken(KV_TOKEN_TYPE::WEB_SIGN_IN, {this, &TokenProvider::OnToken}); }
    void Answer(const OC::Tab& reply) { tokens.ParseTXAAuthToken(asked.back(), 2, OC::Dumps(reply)); }

    TimeScheduler scheduler;
    TXAAuthTokenProviderSingleton tokens;
    std::vector<std::uint16_t> asked;
    std::vector<std::string> results;
};
} // namespace

TEST_F(TokenProvider, ARequestNeedsAPlayerAndIsAnsweredOnce)
{
    EXPECT_FALSE(Request());
    tokens.SetProvider(this, false);
    ASSERT_TRUE(Request());
    Answer({{"databaseID", 12}, {"token", "abc"}});
    Answer({{"databaseID", 12}, {"token", "again"}});
    EXPECT_THAT(results, ElementsAre("12/abc/"));
}

TEST_F(TokenProvider, ACooldownIsRetriedFiveTimes)
{
    tokens.SetProvider(this, false);
    Request();
    for (int answer = 0; answer < 6; ++answer)
    {
        EXPECT_THAT(results, IsEmpty());
        Answer({{"error", "COOLDOWN"}});
        Pelma::SystemTimer::realFrameDelta = 1.1f;
        scheduler.Update();
    }
    EXPECT_EQ(asked.size(), 6u);
    EXPECT_THAT(results, ElementsAre("//Retry count has reached max value"));
}

TEST_F(TokenProvider, ListenersHearOfEveryPlayerButAGuest)
{
    struct Listener final : TXAAuthTokenAvailabilityListener
    {
        void OnTXAAuthTokenAvailable() override { heard += '+'; }
        void OnTXAAuthTokenUnavailable() override { heard += '-'; }
        std::string heard;
    } early, late;

    tokens.AddAvailabilityListener(&early);
    tokens.SetProvider(this, /*isGuest*/ true);
    tokens.ClearProvider();
    tokens.SetProvider(this, /*isGuest*/ false);
    tokens.AddAvailabilityListener(&late);
    EXPECT_EQ(early.heard, "-++");
    EXPECT_EQ(late.heard, "+");
}
