/*
 * Checks a countdown against a clock that stands still until a test moves it. Start sets an end
 * time relative to that clock, Pass moves the clock and runs the scheduler once for the same span,
 * and Shown joins the labels into one text to compare.
 */
#include "Classes/Hangar/TopPanel/UIStrangeHMTimer.h"

#include "Classes/Utils/Timers/TimeScheduler.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;

namespace
{
class UIStrangeHMTimerTest : public Testing::UITest
{
protected:
    void SetUp() override
    {
        DateTime::SetNow(now);
        LoadLayout("timer (UIStrangeHMTimer): {Hours (Label): {}, ColonHM (Label): {}, Minutes (Label): {}, Unit "
                   "(Label): {}}");
        timer = Find<UIStrangeHMTimer>("timer");
    }

    void Start(int64 seconds) { timer->Start(DateTime(now + seconds)); }

    /// A little more than that, because a timer fires only once its time is past.
    void Pass(int seconds)
    {
        DateTime::SetNow(now += seconds);
        SystemTimer::realFrameDelta = static_cast<float>(seconds) + 0.01f;
        scheduler.Update();
    }

    std::wstring Shown() const
    {
        return Find<UIStaticText>("Hours")->GetText() + L":" + Find<UIStaticText>("Minutes")->GetText() + L" " +
               Find<UIStaticText>("Unit")->GetText();
    }
    bool IsColonShown() const { return Find("ColonHM")->GetVisible(); }

    TimeScheduler scheduler;
    int64 now = 1'000'000;
    UIStrangeHMTimer* timer = nullptr;
};
} // namespace

TEST_F(UIStrangeHMTimerTest, ShowsHoursAndMinutesUntilTheLastMinute)
{
    // 9015 s are 2 h 30 min 15 s, and the seconds are dropped. 25 hours show as 01:00, since whole
    // days fall away. Under a minute the second label holds seconds and the unit changes, while an
    // end already past shows zero.
    const std::pair<int, const wchar_t*> cases[] = {
        {9015, L"02:30 h"}, {25 * 3600, L"01:00 h"}, {61, L"00:01 h"}, {59, L"00:59 min"}, {-5, L"00:00 min"}};
    for (const auto& [seconds, shown] : cases)
    {
        Start(seconds);
        EXPECT_EQ(Shown(), shown) << seconds;
    }

    Start(9015);
    Pass(15);
    EXPECT_EQ(Shown(), L"02:30 h");
    // After 15 s exactly 9000 are left, still 02:30; one more leaves 8999, which is 2 h 29 min 59
    // s.
    Pass(1);
    EXPECT_EQ(Shown(), L"02:29 h");
}

TEST_F(UIStrangeHMTimerTest, BlinksUntilItHasRunOut)
{
    Start(2);
    EXPECT_FALSE(IsColonShown());
    Pass(1);
    EXPECT_TRUE(IsColonShown());
    EXPECT_EQ(Shown(), L"00:01 min");

    Pass(1);
    for (int second = 0; second < 3; ++second)
    {
        Pass(1);
        EXPECT_TRUE(IsColonShown());
        EXPECT_EQ(Shown(), L"00:00 min");
    }
}

TEST_F(UIStrangeHMTimerTest, CatchesUpWithTheClockWhenItIsShownAgain)
{
    Start(7200);
    timer->SetVisible(false);
    Pass(3000);
    EXPECT_EQ(Shown(), L"02:00 h");
    // Nothing is redrawn while hidden; 7200 - 3000 = 4200 s, or 1 h 10 min, must appear without
    // another scheduler update.
    timer->SetVisible(true);
    EXPECT_EQ(Shown(), L"01:10 h");
}
