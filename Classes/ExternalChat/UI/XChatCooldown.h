#pragma once

#include <cstdint>

/// Holds back a flood of posts. Posts are counted in windows: the third post after the one that opened a window is
/// checked, and when it comes sooner than the threshold after that opening, posting stops for the cooldown duration.
/// The post that ends a cooldown opens the next window as its first post.
class XChatCooldown
{
public:
    /// Whether a post may go out now, with the limits of the settings; it is counted.
    bool AllowPost();
    /// The same at a given calendar time, in whole seconds.
    bool AllowPost(std::int64_t now, float threshold, float duration);

    bool IsCoolingDown() const { return coolingDown; }

private:
    std::int64_t windowStart = 0;
    std::int64_t cooldownStart = 0;
    std::int32_t postCounter = 0;
    bool coolingDown = false;
};
