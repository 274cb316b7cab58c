/*
 * Gives the battle timer a period and an end time, then checks its text and colour. With the
 * server's clock at 0, the end time is also the time left.
 */
#include "Classes/Battle/HUD/UIBattleTimer.h"

#include "Tests/Support/UI/UITest.h"

#include <gmock/gmock.h>

namespace
{
/// Without a battle the server's clock reads 0.
class BattleClock : public Testing::UITest
{
public:
    BattleClock() { clock = Add<UIBattleTimer>(false, Pelma::Rect(0.0f, 0.0f, 72.0f, 24.0f)); }

    void Period(std::int32_t period, double endTime)
    {
        ArenaPeriodInfo info;
        info.period = period;
        info.endTime = endTime;
        clock->OnPeriodInfoUpdated(&info, true);
        RunFrames();
    }

    UIBattleTimer* clock = nullptr;
};

const Pelma::Color RED(1.0f, 0.2f, 0.1f, 1.0f);

TEST_F(BattleClock, ShowsMinutesAndTwoDigitSecondsWhiteOnlyWhileTheBattleRuns)
{
    struct Case
    {
        std::int32_t period;
        double endTime;
        const wchar_t* shown;
        Pelma::Color color;
    };
    // 125 s is 2 * 60 + 5 and reads 2:05; 9.7 loses its fraction, and -20 stops at 0:00. Minutes
    // are not padded, seconds are.
    for (const Case& c :
         {Case{3, 125.0, L"2:05", Pelma::Color::White}, Case{2, 9.0, L"0:09", RED},
          Case{3, 9.7, L"0:09", Pelma::Color::White}, Case{4, -20.0, L"0:00", RED}, Case{1, 600.0, L"10:00", RED}})
    {
        Period(c.period, c.endTime);
        EXPECT_EQ(clock->GetText(), c.shown) << "period " << c.period << " ending at " << c.endTime;
        EXPECT_EQ(clock->GetTextColor(), c.color) << "period " << c.period;
    }
}

TEST_F(BattleClock, AReportWithTheSameTimeLeftStillRedrawsForTheNewPeriod)
{
    Period(ArenaPeriodInfo::PERIOD_PREBATTLE, 60.0);
    EXPECT_EQ(clock->GetText(), L"1:00");
    EXPECT_EQ(clock->GetTextColor(), RED);
    // The text stays 1:00, so a timer that skipped its update whenever the text is unchanged would
    // stay red here.
    Period(ArenaPeriodInfo::PERIOD_BATTLE, 60.0);
    EXPECT_EQ(clock->GetText(), L"1:00");
    EXPECT_EQ(clock->GetTextColor(), Pelma::Color::White);
}
} // namespace
