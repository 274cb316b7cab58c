#include "Engine/Desktop/CommandLine.h"

#include <gmock/gmock.h>

using namespace Pelma;
using Arguments = std::vector<std::string>;

TEST(CommandLine, ReadsValuesInBothFormsAndRepeatedResources)
{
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
