#include "Classes/ExternalChat/UI/XChatCooldown.h"

#include <gtest/gtest.h>

namespace
{
constexpr float kThreshold = 3;
constexpr float kDuration = 10;

TEST(XChatCooldown, TheSixthQuickPostIsRefusedAndPostingStaysShutForTheDuration)
{
    XChatCooldown cooldown;
    const std::int64_t start = 1'700'000'000;
    // The first window opens at time 0, so the first three always pass.
    for (int post = 1; post <= 5; ++post)
    {
        EXPECT_TRUE(cooldown.AllowPost(start + post / 3, kThreshold, kDuration)) << post;
    }
    EXPECT_FALSE(cooldown.AllowPost(start + 2, kThreshold, kDuration));
    EXPECT_FALSE(cooldown.AllowPost(start + 11, kThreshold, kDuration));
    EXPECT_TRUE(cooldown.IsCoolingDown());

    // The post that ends the cooldown is the first of a new window: the second after it is checked.
    EXPECT_TRUE(cooldown.AllowPost(start + 12, kThreshold, kDuration));
    EXPECT_TRUE(cooldown.AllowPost(start + 12, kThreshold, kDuration));
    EXPECT_FALSE(cooldown.AllowPost(start + 13, kThreshold, kDuration));
}

TEST(XChatCooldown, PostsSpreadOverTheThresholdAreNeverRefused)
{
    XChatCooldown cooldown;
    std::int64_t now = 1'700'000'000;
    for (int post = 0; post < 30; ++post, now += 1)
    {
        EXPECT_TRUE(cooldown.AllowPost(now, kThreshold, kDuration)) << post;
    }
}
} // namespace
