/*
 * Points OpenAL at an ALSA configuration with an unusable card and checks that opening the device
 * gives null, with the reason in the log and not on the terminal.
 */
#include "Engine/Sound/AudioDevice.h"

#include "Tests/Support/CapturedLog.h"
#include "Tests/Support/EngineTest.h"

#include <cstdlib>
#include <fstream>

using namespace Pelma;
using namespace testing;

namespace
{
class AudioDeviceTest : public Testing::EngineTest
{
};

TEST_F(AudioDeviceTest, WithoutASoundCardOnlyTheLogTellsWhy)
{
    // The system's output names a card that no machine has, as a machine without one does.
    const String config = GetScratchFolder().GetAbsolutePathname() + "asound.conf";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // ALSA reads it.
    std::ofstream(config) << "pcm.!default { type hw card NoSuchCard }\n";
    ASSERT_EQ(setenv("ALSOFT_DRIVERS", "alsa", 1), 0);
    ASSERT_EQ(setenv("ALSA_CONFIG_PATH", config.c_str(), 1), 0);

    const Testing::CapturedLog log;
    // The capture must start before Open, since that is where ALSA would print its own messages.
    internal::CaptureStderr();
    const std::unique_ptr<AudioDevice> device = AudioDevice::Open();
    const std::string terminal = internal::GetCapturedStderr();

    EXPECT_EQ(device, nullptr);
    EXPECT_THAT(terminal, Not(HasSubstr("ALSA lib")));
    EXPECT_TRUE(log.Contains("NoSuchCard"));
    EXPECT_TRUE(log.Contains("the game is silent"));
}
} // namespace
