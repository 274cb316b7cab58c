/*
 * The crash report's values are checked as the helper writes them into a fake reporter. The tests
 * move the system timer by hand and pass the same step to the helper, so the clocks read exact
 * values without any waiting.
 */
#include "Classes/CrashReports/CrashReportHelper.h"

#include "Classes/CrashReports/CrashReportOutput.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Tests/Unit/Classes/Analytics/BridgeTest.h"

using namespace Pelma;
using namespace testing;

namespace
{
class CrashReportHelperTest : public BridgeTest
{
protected:
    // The helper learns of log-ons, log-offs and screens from events, so it subscribes before a
    // test raises one.
    CrashReportHelperTest() { helper.SubscribeOnEvents(); }

    void Frame(int milliseconds)
    {
        SystemTimer::AdvanceMS(milliseconds);
        SystemTimer::StartFrame();
        helper.Update(milliseconds / 1000.0f);
    }

    // A key that was never written throws here instead of reading as an empty value.
    std::string Value(const char* key) const { return kits.crashReporter.GetValues().at(key); }

    CrashReportHelper helper;
};
} // namespace

TEST_F(CrashReportHelperTest, TheClocksAreRefreshedAfterMoreThanTwoSeconds)
{
    for (int frame = 0; frame < 5; ++frame)
    {
        Frame(500);
    }
    EXPECT_EQ(Value("UPTIME"), "00:00:00");
    Frame(500);
    EXPECT_EQ(Value("UPTIME"), "00:00:02");
    // Hours run on past 24: 61:02:03 is added to the two seconds already shown.
    Frame((61 * 3600 + 2 * 60 + 3) * 1000);
    EXPECT_EQ(Value("UPTIME"), "61:02:05");
    EXPECT_EQ(Value("SESSION TIME"), "00:00:00");
}

TEST_F(CrashReportHelperTest, TheSessionTimeStartsAtZeroInTheFrameOfTheLogOnAndStopsOffline)
{
    SystemTimer::StartFrame();
    // The log-on falls 5 ms after the frame's start; measured from that start the session would be
    // -5 ms old, yet it must read zero.
    SystemTimer::AdvanceMS(5);
    connection.onLoggedOn();
    helper.Update(0.016f);
    EXPECT_EQ(Value("SESSION TIME"), "00:00:00");

    // Seconds are cut, not rounded: 59999 ms is still 59.
    Frame(59999);
    EXPECT_EQ(Value("SESSION TIME"), "00:00:59");
    connection.onLoggedOff();
    Frame(10000);
    EXPECT_EQ(Value("SESSION TIME"), "00:00:59");
}

TEST_F(CrashReportHelperTest, TheContextNamesTheScreenAndThePlayerButNeverTheLogin)
{
    const auto next = MakeRef<UIScreen>();
    next->SetName("GarageScreen");
    UIControlSystem::Instance()->SetScreen(next.Get());
    RunFrames(2);
    helper.SetLoginStr(L"zoe@example.org");
    helper.SetPlayerNameStr(L"Zo\u00EB");

    EXPECT_EQ(Value("SCREEN DID APPEAR"), "GarageScreen");
    EXPECT_THAT(kits.crashReporter.GetUser(), ElementsAre(Pair("name", "Zo\xC3\xAB")));
    EXPECT_THAT(kits.crashReporter.GetValues(), Not(Contains(Pair(_, HasSubstr("example.org")))));
}

TEST_F(CrashReportHelperTest, LogLinesFromTheMinimumLevelUpAreCopiedAsTheyAre)
{
    CrashReportOutput output(Logger::LEVEL_WARNING);
    output.Output(Logger::LEVEL_INFO, "quiet");
    // The percent sign shows that a line is copied as text and not taken as a format.
    output.Output(Logger::LEVEL_WARNING, "100%s");
    EXPECT_THAT(kits.crashReporter.GetLog(), ElementsAre("[warning] 100%s"));
}
