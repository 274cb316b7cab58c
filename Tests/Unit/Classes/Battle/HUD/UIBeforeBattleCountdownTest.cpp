/*
 * Walks the before-battle box through the arena's periods and checks which of its heading, status
 * and number show, and whether its countdown sound is on. Period hands over a report without
 * running frames, so the first checks see what the report itself sets. Wait then moves both the
 * frames and the scheduler, which the countdown needs in order to tick. As the server's clock
 * reads 0, a period's end time equals the time left of it.
 */
#include "Classes/Battle/HUD/UIBeforeBattleCountdown.h"

#include "Classes/Utils/Timers/TimeScheduler.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Support/UI/UITest.h"

#include <gmock/gmock.h>

namespace
{
/// Without a battle the server's clock reads 0 and the player has no vehicle.
class Countdown : public Testing::UITest
{
public:
    Countdown() { box = Add<UIBeforeBattleCountdown>(Pelma::Vector2(512.0f, 250.0f), 1024.0f); }

    void Period(std::int32_t period, double endTime, std::int32_t length)
    {
        ArenaPeriodInfo info;
        info.period = period;
        info.endTime = endTime;
        info.length = length;
        box->OnPeriodInfoUpdated(&info, true);
    }

    /// Frame by frame, with the timers firing as the game's loop fires them.
    void Wait(float seconds)
    {
        // The cast drops a part of a frame, so one more is added to keep the wait from falling
        // short.
        for (int frame = 0; frame < static_cast<int>(seconds / kFrameSeconds) + 1; ++frame)
        {
            RunFrames();
            scheduler.Update();
        }
    }

    std::wstring Number() const { return box->GetNumber()->GetText(); }

    TimeScheduler scheduler;
    UIBeforeBattleCountdown* box = nullptr;
};

TEST_F(Countdown, ShowsNothingUntilTheArenaTellsItsPeriodThenWhatItWaitsFor)
{
    EXPECT_FALSE(box->GetVisible());
    Period(ArenaPeriodInfo::PERIOD_WAITING, 100.0, 100);
    EXPECT_TRUE(box->GetVisible());
    EXPECT_TRUE(box->GetHeading()->GetVisible());
    EXPECT_FALSE(box->GetNumber()->GetVisible());
    EXPECT_EQ(box->GetHeading()->GetText(), L"Combat mission");
    EXPECT_EQ(box->GetStatus()->GetText(), L"Waiting for other players.");
    EXPECT_FALSE(box->IsCountdownSoundOn());
}

TEST_F(Countdown, APreBattleOfThirtySecondsCountsFrom29ToZeroAndStaysThere)
{
    Period(ArenaPeriodInfo::PERIOD_PREBATTLE, 30.0, 30);
    EXPECT_EQ(box->GetStatus()->GetText(), L"Get ready for battle!");
    EXPECT_TRUE(box->GetNumber()->GetVisible());
    // The first number is the length less one, 29 for 30 seconds, even with the whole period left.
    EXPECT_EQ(Number(), L"29");
    EXPECT_TRUE(box->IsCountdownSoundOn()) << "the box is on screen";
    Wait(1.0f);
    EXPECT_EQ(Number(), L"28");
    // Longer than the 28 seconds left, so the number has time to run past zero if nothing holds
    // it.
    Wait(35.0f);
    EXPECT_EQ(Number(), L"0");
}

TEST_F(Countdown, ABoxThatHearsOfThePeriodLateCountsWhatIsLeftOfIt)
{
    struct Case
    {
        double endTime;
        const wchar_t* shown;
    };
    // The whole seconds left are kept between 0 and the length less one: 5.9 gives 5, 200 is cut
    // to 29 and -3 is raised to 0.
    for (const Case& c : {Case{5.0, L"5"}, Case{5.9, L"5"}, Case{200.0, L"29"}, Case{-3.0, L"0"}})
    {
        Period(ArenaPeriodInfo::PERIOD_PREBATTLE, c.endTime, 30);
        EXPECT_EQ(Number(), c.shown) << "the period ends at " << c.endTime;
    }
}

TEST_F(Countdown, TheBattleStartingWithThePlayerDeadHidesTheBoxAtOnceAndStopsTheLoop)
{
    Period(ArenaPeriodInfo::PERIOD_PREBATTLE, 30.0, 30);
    // Without this, the sound being off below would prove nothing.
    ASSERT_TRUE(box->IsCountdownSoundOn());
    Period(ArenaPeriodInfo::PERIOD_BATTLE, 900.0, 900);
    EXPECT_FALSE(box->GetVisible());
    EXPECT_FALSE(box->IsCountdownSoundOn());
    EXPECT_EQ(box->GetStatus()->GetText(), L"Battle!");
    EXPECT_FALSE(box->GetHeading()->GetVisible());
    EXPECT_FALSE(box->GetNumber()->GetVisible());
    // The number is hidden by now, but its text can still be read, which shows whether the
    // countdown goes on behind it.
    const std::wstring shown = Number();
    Wait(3.0f);
    EXPECT_EQ(Number(), shown) << "the countdown stopped with the battle";
}

TEST_F(Countdown, TheEndOfTheBattleShowsTheBoxAgainWithoutHeadingOrNumber)
{
    Period(ArenaPeriodInfo::PERIOD_PREBATTLE, 30.0, 30);
    // The battle hides the box, so its being visible after the next report means it was shown
    // again.
    Period(ArenaPeriodInfo::PERIOD_BATTLE, 900.0, 900);
    Period(ArenaPeriodInfo::PERIOD_AFTERBATTLE, 910.0, 0);
    EXPECT_TRUE(box->GetVisible());
    EXPECT_EQ(box->GetStatus()->GetText(), L"Battle finished.");
    EXPECT_FALSE(box->GetHeading()->GetVisible());
    EXPECT_FALSE(box->GetNumber()->GetVisible());
    Period(7, 0.0, 0);
    EXPECT_EQ(box->GetStatus()->GetText(), L"Battle finished.") << "an unknown period keeps the message";
}
} // namespace
