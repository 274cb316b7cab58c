#include "Classes/Hangar/Prebattle/RandomQueueInfoMonitor.h"

#include "Classes/Common/AccountProtocol/AccountCommands.h"
#include "Classes/ExternalChat/UI/XChatPrebattlePanel.h"
#include "Classes/Hangar/Prebattle/RandomQueueInfoListener.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Libs/entity_defs/DataTypes.h"
#include "Tests/Support/Online/AccountTest.h"

using testing::ElementsAre;

namespace
{
class RandomQueueInfoMonitorTest : public Testing::AccountTest, public RandomQueueInfoListener
{
public:
    void OnReceiveQueueInfo(const RandomQueueInfo& info) override { received.push_back(info); }
    void OnTimerUpdated(unsigned seconds) override { ticks.push_back(seconds); }

    /// Returns how often the server has been asked meanwhile.
    auto Wait(float seconds)
    {
        Advance(seconds);
        return std::ranges::count(TakeCommands(), AccountCommands::CMD_REQ_QUEUE_INFO, &SentCommand::id);
    }

    RandomQueueInfoMonitor monitor;
    std::vector<RandomQueueInfo> received;
    std::vector<unsigned> ticks;
};

TEST_F(RandomQueueInfoMonitorTest, TicksEverySecondAndAsksEveryFiveUntilStopped)
{
    ASSERT_TRUE(EnterHangar());
    monitor.SetListener(this);
    monitor.Start();
    EXPECT_EQ(Wait(3.5f), 1);
    EXPECT_THAT(ticks, ElementsAre(0, 1, 2));

    // A squad's readiness can be announced twice; the two starts must not run side by side.
    ticks.clear();
    monitor.Start();
    EXPECT_EQ(Wait(6.5f), 2);
    EXPECT_THAT(ticks, ElementsAre(0, 1, 2, 3, 4, 5));

    monitor.Stop();
    EXPECT_EQ(Wait(6.0f), 0);
    EXPECT_EQ(monitor.GetSeconds(), 6u);
}

TEST_F(RandomQueueInfoMonitorTest, ALongFrameOrAClockJumpIsCountedInFull)
{
    ASSERT_TRUE(EnterHangar());
    monitor.SetListener(this);
    monitor.Start();
    Advance(1.5f);
    EXPECT_THAT(ticks, ElementsAre(0));

    // The animations see one short frame of this hour; the next tick tells the whole of it.
    Pelma::SystemTimer::AdvanceMS(3724'250);
    Advance(1.0f);
    EXPECT_THAT(ticks, ElementsAre(0, 3725));
    EXPECT_EQ(XChatPrebattlePanel::FormatWaitTime(ticks.back()), L"62:05");
    EXPECT_EQ(monitor.GetSeconds(), 3726u);

    // From there on, one second a second again.
    Advance(2.0f);
    EXPECT_THAT(ticks, ElementsAre(0, 3725, 3726, 3727));
}

TEST_F(RandomQueueInfoMonitorTest, ALateListenerHearsTheCountsOfThisWaitOnly)
{
    const RandomQueueInfo info{{500, 1, 2, 3}, {6}};
    monitor.Start();
    monitor.OnReceiveQueueInfo(info);
    EXPECT_EQ(monitor.GetWaitingPlayers(), 6u);
    monitor.SetListener(this);
    EXPECT_THAT(received, ElementsAre(info));

    monitor.Start();
    monitor.SetListener(this);
    EXPECT_EQ(received.size(), 1u);

    monitor.OnReceiveQueueInfo({});
    EXPECT_EQ(monitor.GetWaitingPlayers(), 0u);
}
} // namespace
