/*
 * Drives timers frame by frame with made-up frame times and checks when they fire, in which order,
 * and what their handlers may do to them. The fixture is itself the listener: it notes an L for
 * the listener and an M for the message callback, and Frame returns the letters of one update. A
 * short test at the end covers the id generator.
 */
#include "Classes/Utils/Timers/Timer.h"

#include "Classes/Utils/SequenceIdGenerator.h"
#include "Classes/Utils/Timers/TimeScheduler.h"
#include "Engine/Core/Time/SystemTimer.h"

#include <gmock/gmock.h>
#include <memory>
#include <numeric>
#include <random>

using testing::ElementsAre;

namespace
{
struct TimerTest : testing::Test, TimerListener
{
    void OnTimer(Timer*) override
    {
        heard += 'L';
        onListener();
    }
    void OnMessage() { heard += 'M'; }
    void OnTick(Timer*, float seconds) { elapsed.push_back(seconds); }

    std::string Frame(float seconds)
    {
        heard.clear();
        // Timers run on this real frame time. The large value passed to Update would fire nearly
        // everything at once if it were used instead.
        Pelma::SystemTimer::realFrameDelta = seconds;
        scheduler.Update(1000.0f);
        return heard;
    }

    TimeScheduler scheduler;
    Timer timer{this};
    Pelma::Function<void()> onListener;
    std::string heard;
    std::vector<float> elapsed;
};

TEST_F(TimerTest, FiresOnceAfterItsLatestStartAndTellsTheListenerFirst)
{
    timer.Start(1.0f, true);
    Frame(0.5f);
    // The second start replaces delay, repetition and callback, and discards the half second
    // already counted.
    timer.Start(1.0f, false, {this, &TimerTest::OnMessage});

    // Reaching the delay exactly is not enough; the timer fires in the first frame that goes past
    // it.
    EXPECT_EQ(Frame(1.0f), "");
    EXPECT_TRUE(timer.IsActive());
    EXPECT_EQ(Frame(0.25f), "LM");
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(Frame(10.0f), "");
}

TEST_F(TimerTest, ARepeatingOneFiresOnceAFrameAndDoesNotMakeUpForLateness)
{
    timer.Start(1.0f, true, Timer::Callback(this, &TimerTest::OnTick));
    // The first frame spans five intervals but fires once. Counting then restarts from that frame,
    // so 0.75 is too little, and the next firing reports 0.75 + 0.5 = 1.25 seconds.
    for (const float seconds : {5.5f, 0.75f, 0.5f})
    {
        Frame(seconds);
    }
    EXPECT_THAT(elapsed, ElementsAre(5.5f, 1.25f));
}

TEST_F(TimerTest, AHandlerMayRestartOrStopItsTimer)
{
    timer.Start(1.0f, false);
    // A negative delay is due at once, but the restarted timer must wait for the next frame;
    // otherwise this repeating one would fire again within the same update.
    onListener = [this] { timer.Start(-1.0f, true); };
    EXPECT_EQ(Frame(2.0f), "L");

    onListener = nullptr;
    EXPECT_EQ(Frame(0.25f), "L");
    EXPECT_EQ(Frame(0.25f), "L");

    timer.Start(0.0f, true, {this, &TimerTest::OnMessage});
    // The listener is told first, so a stop there must also suppress the callback: L is heard
    // without M.
    onListener = [this] { timer.Stop(); };
    EXPECT_EQ(Frame(0.25f), "L");
    EXPECT_EQ(Frame(0.25f), "");
}

TEST_F(TimerTest, AHandlerMayDestroyItsOwnTimerAndAnother)
{
    auto first = std::make_unique<Timer>(this);
    auto second = std::make_unique<Timer>();
    auto third = std::make_unique<Timer>(this);
    // All three are due in the same frame. The first dies inside its listener call, so its M must
    // not follow. The second then destroys itself, along with the callback being run, and the
    // third, whose L must not be heard although its time has come.
    onListener = [&] { first.reset(); };
    first->Start(1.0f, true, {this, &TimerTest::OnMessage});
    second->Start(2.0f, true, [&] {
        second.reset();
        third.reset();
    });
    third->Start(3.0f, true);

    EXPECT_EQ(Frame(5.0f), "L");
    EXPECT_EQ(Frame(5.0f), "");
}

TEST_F(TimerTest, ManyFireInOrderWhicheverAreStopped)
{
    std::vector<int> delays(300);
    std::iota(delays.begin(), delays.end(), 0);
    // A fixed seed keeps the order repeatable from run to run.
    std::shuffle(delays.begin(), delays.end(), std::mt19937(1));
    std::vector<Timer> timers(delays.size());
    std::vector<int> fired;
    for (std::size_t i = 0; i < timers.size(); ++i)
    {
        timers[i].Start(delays[i], false, [&, i] { fired.push_back(delays[i]); });
    }
    // Stopping every third timer removes 100 of the 300 from among the others, and the remaining
    // 200 must still fire by delay.
    for (std::size_t i = 0; i < timers.size(); i += 3)
    {
        timers[i].Stop();
    }

    Frame(1000.0f);
    EXPECT_EQ(fired.size(), 200u);
    EXPECT_TRUE(std::ranges::is_sorted(fired));
}

TEST_F(TimerTest, StillCountsFramesAfterAMonth)
{
    // At 2,592,000 seconds neighbouring float values are 0.25 apart, so a frame of 0.016 would
    // vanish if the total time were kept in a float.
    Frame(30 * 86400.0f);
    timer.Start(0.01f, false);
    EXPECT_EQ(Frame(0.016f), "L");
}

TEST(SequenceIdGenerator, StartsAtOneAndWrapsToZero)
{
    SequenceIdGenerator ids;
    for (int expected = 1; expected <= 32766; ++expected)
    {
        ASSERT_EQ(ids.next(), expected);
    }
    // The id after 32766 is 0, which the first round did not give out.
    EXPECT_EQ(ids.next(), 0);
    EXPECT_EQ(ids.next(), 1);
}
} // namespace
