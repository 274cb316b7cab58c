/*
 * Checks that completing a configured sequence of taps switches a cheat on or off, and that the
 * log level file is read and written as raw bytes. The fixture loads the sequence against a small
 * screen and listens to the cheat, so taps made through TapEach show up as entries in states. Time
 * passes for the cheats only when a test sets the frame delta and updates the scheduler.
 */
#include "Classes/Misc/Cheats/Cheat.h"

#include "Classes/Misc/Cheats/CheatListener.h"
#include "Classes/Misc/Cheats/CheatManager.h"
#include "Classes/Misc/LogLevelFile.h"
#include "Classes/Utils/Timers/TimeScheduler.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;
using namespace testing;
using namespace std::string_view_literals;

namespace
{
constexpr auto kId = CheatManager::CHEAT_REGIONS;

class CheatTest : public Testing::UITest, public CheatListener
{
protected:
    CheatTest()
    {
        WriteResource("cheats.yaml", "regions: [{control: a, taps: 2}, {control: b}, {control: a, taps: 2}]\n"
                                     "assert: [{control: a}, {control: missing}]");
        LoadLayout("a (Group): {rect: [0, 0, 50, 50]}\nb (Group): {rect: [100, 0, 50, 50]}");
        cheats.CreateCheat(kId);
        EXPECT_TRUE(cheats.LoadSequence(kId, screen.Get()));
        cheats.AddCheatListener(kId, this);
    }

    void OnCheat(Cheat* cheat) override { states.push_back(cheat->IsActive()); }

    void TapEach(std::string_view names)
    {
        for (const char& name : names)
        {
            Tap(Find({&name, 1}));
        }
    }

    TimeScheduler scheduler;
    CheatManager cheats;
    std::vector<bool> states;
};
} // namespace

TEST_F(CheatTest, EachCompletionTogglesItAndTapsOutOfTurnDoNoHarm)
{
    TapEach("aaba");
    EXPECT_THAT(states, IsEmpty());
    TapEach("a");
    // The leading b, the third and fourth a, and the second b come out of turn and are ignored.
    // What remains is a a b a a again, which completes the sequence a second time and switches the
    // cheat off.
    TapEach("baaaabbaa");
    EXPECT_THAT(states, ElementsAre(true, false));

    cheats.DeleteCheat(kId);
    TapEach("aabaa");
    EXPECT_THAT(states, SizeIs(2));
}

TEST_F(CheatTest, AnAttemptThatTakesTooLongStartsOver)
{
    TapEach("aab");
    // The pause discards the three taps already made. The next aa therefore serves as the first
    // step of a new attempt, not as the last step of the old one, and baa completes it.
    SystemTimer::realFrameDelta = 2.1f;
    scheduler.Update();
    TapEach("aa");
    EXPECT_THAT(states, IsEmpty());
    TapEach("baa");
    EXPECT_THAT(states, ElementsAre(true));
}

TEST_F(CheatTest, ASequenceWithAMissingControlGetsNoSteps)
{
    cheats.CreateCheat(CheatManager::CHEAT_ASSERT);
    EXPECT_FALSE(cheats.LoadSequence(CheatManager::CHEAT_ASSERT, screen.Get()));
    TapEach("a");
    EXPECT_FALSE(cheats.GetCheat(CheatManager::CHEAT_ASSERT)->IsActive());
}

TEST_F(CheatTest, TheLogLevelFileIsALittleEndianNumberOfUpToFourBytes)
{
    // The sv suffix keeps the zero bytes, where a plain literal would end. Missing bytes count as
    // zero, those after the fourth are ignored, and an empty file or an out-of-range number gives
    // 4.
    const std::pair<std::string_view, int> cases[] = {
        {"\1\0\0\0"sv, 1}, {"\0\0\0\0more"sv, 0}, {"\2"sv, 2}, {""sv, 4}, {"debug"sv, 4}};
    for (const auto& [bytes, level] : cases)
    {
        WriteDocument("loglevel", bytes);
        EXPECT_EQ(LogLevelFile::Read(), level) << PrintToString(bytes);
    }
    LogLevelFile::Write(Logger::LEVEL_DEBUG);
    EXPECT_EQ(FileSystem::ReadFile("~doc:/loglevel"), "\1\0\0\0"sv);
    LogLevelFile::Delete();
    EXPECT_EQ(LogLevelFile::Read(), Logger::LEVEL_ERROR);
}
