/*
 * Checks that the resident memory reading follows real use, and that a failed query is logged and
 * gives zero.
 */
#include "Classes/Misc/ResidentMemory.h"

#include "Engine/Core/Platform/DeviceInfo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

using namespace Pelma;
using testing::HasSubstr;
using testing::Not;

TEST(ResidentMemory, GrowsWithWhatIsWritten)
{
    const std::uint64_t before = GetResidentMemory();
    // Filling the 64 MiB makes the system back the pages with memory; half of that is demanded as
    // growth.
    const std::vector<char> block(64 << 20, 'x');
    EXPECT_GT(GetResidentMemory(), before + block.size() / 2);
}

TEST(ResidentMemory, AQueryThatFailsIsLoggedWithTheSystemsReasonAndGivesNothing)
{
    DeviceInfo::SetMemoryUsage(
        DeviceInfo::MemoryUsage{.residentBytes = 0, .virtualBytes = 0, .error = "Permission denied"});
    testing::internal::CaptureStderr();
    const std::uint64_t resident = GetResidentMemory();
    const std::string logged = testing::internal::GetCapturedStderr();
    // Removes the substitute reading before the checks, so that later tests measure real memory
    // again.
    DeviceInfo::SetMemoryUsage(std::nullopt);

    EXPECT_EQ(resident, 0u);
    EXPECT_THAT(logged, HasSubstr("Error with task_info(): Permission denied"));
    EXPECT_THAT(logged, Not(HasSubstr("Memory in use")));
}
