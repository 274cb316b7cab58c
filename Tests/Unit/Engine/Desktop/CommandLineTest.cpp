/*
 * Checks how command line arguments become settings, which arguments are refused with an
 * exception, and where user data goes on a desktop. The last test changes the process environment
 * and puts it back afterwards.
 */
#include "Engine/Desktop/CommandLine.h"

#include "Engine/Core/Files/UserDataFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>

using namespace Pelma;
using Arguments = std::vector<std::string>;

TEST(CommandLine, ReadsValuesInBothFormsAndRepeatedResources)
{
    // Values may follow an equals sign or come as the next argument. The text is split at the
    // first equals sign, so b=c stays whole, and repeated resources add up in order.
    const CommandLine line = CommandLine::Parse(
        Arguments{"--device=phone", "--scale", "2", "--resources", "a", "--fullscreen", "--resources=b=c"});
    EXPECT_EQ(line.device.size, (Size2i{960, 640}));
    EXPECT_EQ(line.scale, 2.0f);
    EXPECT_TRUE(line.fullscreen);
    EXPECT_THAT(line.resources, testing::ElementsAre("a", "b=c"));
    EXPECT_EQ(CommandLine::Parse({}).device.name, "tablet");
}

TEST(CommandLine, RefusesWhatItCannotUse)
{
    for (const char* argument : {"--fast", "stray", "--locale", "--scale=0", "--scale=nan", "--scale=2x", "--drive=1"})
    {
        EXPECT_THROW(CommandLine::Parse(Arguments{argument}), std::invalid_argument) << argument;
    }
}

TEST(CommandLine, WithoutAFolderTheDocumentsGoWhereTheDesktopKeepsUserData)
{
    // Copies the value, because a later setenv may invalidate the pointer from getenv. The
    // optional keeps unset apart from empty.
    const auto saved = [](const char* name) {
        return std::getenv(name) ? std::optional<std::string>(std::getenv(name)) : std::nullopt;
    };
    const std::optional<std::string> savedHome = saved("HOME");
    const std::optional<std::string> savedDataHome = saved("XDG_DATA_HOME");
    ASSERT_EQ(setenv("HOME", "/home/tank", 1), 0);
    const std::pair<const char*, const char*> cases[] = {
        {"/data", "/data/tarvo/"},
        {"relative/data", "/home/tank/.local/share/tarvo/"}, // such a value is to be ignored
        {"", "/home/tank/.local/share/tarvo/"},
        {nullptr, "/home/tank/.local/share/tarvo/"},
    };
    for (const auto& [dataHome, folder] : cases)
    {
        // A null entry stands for an unset variable, which setenv cannot express.
        ASSERT_EQ(dataHome ? setenv("XDG_DATA_HOME", dataHome, 1) : unsetenv("XDG_DATA_HOME"), 0);
        EXPECT_EQ(GetUserDataFolder().GetStringValue(), folder) << (dataHome ? dataHome : "unset");
    }

    for (const auto& [name, value] : {std::pair("HOME", savedHome), std::pair("XDG_DATA_HOME", savedDataHome)})
    {
        // A variable that was unset before is removed again, not left behind empty.
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
}
