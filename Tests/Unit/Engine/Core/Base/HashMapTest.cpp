/*
 * Checks that reading a HashMap through a const reference gives the default for an absent key and
 * stores nothing, while the mutable operator adds the key.
 */
#include "Engine/Core/Base/HashMap.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace Pelma;

namespace
{
TEST(HashMap, AMissingKeyReadsAsTheDefaultWithoutBeingAdded)
{
    HashMap<std::string, std::vector<float>> empty;
    EXPECT_TRUE(std::as_const(empty)["FPS"].empty());
    EXPECT_EQ(empty.size(), 0u);

    HashMap<std::string, int> counts(128, -1);
    EXPECT_EQ(std::as_const(counts)["a"], -1);
    EXPECT_FALSE(counts.Contains("a"));

    // The absent key is first stored with the default -1, so adding 3 leaves 2.
    counts["a"] += 3;
    counts["b"] = 7;
    EXPECT_EQ(std::as_const(counts)["a"], 2);
    EXPECT_EQ(counts.size(), 2u);

    int sum = 0;
    for (const auto& [key, value] : std::as_const(counts))
    {
        sum += value;
    }
    EXPECT_EQ(sum, 9);

    counts.clear();
    EXPECT_TRUE(counts.empty());
    EXPECT_EQ(std::as_const(counts)["b"], -1);
}
} // namespace
