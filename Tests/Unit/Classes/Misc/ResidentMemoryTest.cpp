#include "Classes/Misc/ResidentMemory.h"

#include <gtest/gtest.h>
#include <vector>

TEST(ResidentMemory, GrowsWithWhatIsWritten)
{
    const std::uint64_t before = GetResidentMemory();
    const std::vector<char> block(64 << 20, 'x');
    EXPECT_GT(GetResidentMemory(), before + block.size() / 2);
}
