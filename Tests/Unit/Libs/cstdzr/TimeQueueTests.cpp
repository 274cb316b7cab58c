/*
 * Drives a timer queue with made-up times and reads the order of time-outs and releases from a
 * log. Cancelling releases a timer at once, though its entry may stay in the queue for a while.
 */
#include "Libs/cstdzr/Time/TimeQueue.h"
#include "Libs/cstdzr/Time/TimerHandler.h"
#include "Tests/Unit/Libs/cstdzr/WireTest.h"

namespace
{
/// Logs "t" for a time-out and "r" for a release.
struct Timers : WireTest, TimerHandler
{
    void handleTimeout(TimerHandle handle, void*) override
    {
        log += 't';
        onTimeout(handle);
    }

    void onRelease(TimerHandle, void*) override { log += 'r'; }
    TimerHandle add(TimeStamp time, TimeStamp interval) { return queue.add(time, interval, this, nullptr); }

    std::string log;
    std::function<void(TimerHandle)> onTimeout = [](TimerHandle) {};
    TimeQueue queue;
};
} // namespace

TEST_F(Timers, ARepeatingTimerCatchesUpAndAOnceOffTimerIsReleased)
{
    add(100, 100);
    add(150, 0);
    EXPECT_EQ(queue.process(450), 5);
    // The repeating timer fires at 100, 200, 300 and 400, and the other at 150, where it is also
    // released.
    EXPECT_EQ(log, "ttrttt");
    EXPECT_EQ(queue.nextExp(450), 50u);
}

TEST_F(Timers, AHandlerMayCancelItsOwnTimerAndOthersThatAreDue)
{
    add(10, 1);
    TimerHandle other = add(11, 1);
    onTimeout = [&](TimerHandle own) {
        other.cancel();
        own.cancel();
    };
    queue.process(100);
    // The second timer was due as well but is released without a time-out.
    EXPECT_EQ(log, "trr");
    EXPECT_TRUE(queue.empty());
}

TEST_F(Timers, CancelledTimersArePurgedOnceTheyAreTheMajority)
{
    TimerHandle handles[] = {add(1, 0), add(2, 0), add(3, 0), add(4, 0)};
    handles[0].cancel();
    handles[3].cancel();
    // Two of four is no majority, so cancelled entries still count; the third cancellation leaves
    // one.
    EXPECT_EQ(queue.size(), 4u);
    handles[1].cancel();
    EXPECT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue.nextExp(0), 3u);

    queue.clear(true);
    // The handle is stale after the clear, and cancelling it adds no fifth "r".
    handles[2].cancel();
    EXPECT_EQ(log, "rrrr");
}
