/*
 * Decides whether a post may go out by counting posts in windows and timing the post that closes
 * each window. The public overload reads the limits and the clock; the other works from its
 * arguments and the stored state alone.
 */
#include "Classes/ExternalChat/UI/XChatCooldown.h"

#include "Classes/Options/GameOptions.h"

#include <ctime>

namespace
{
/// The posts of a window that go out unchecked, before the one that is checked against the threshold.
constexpr std::int32_t kUncheckedPosts = 2;
} // namespace

bool XChatCooldown::AllowPost()
{
    const auto threshold = GameOptions::GetOptionValue<float>(XCHAT_GROUP, XCHAT_COOLDOWN_THRESHOLD);
    const auto duration = GameOptions::GetOptionValue<float>(XCHAT_GROUP, XCHAT_COOLDOWN_DURATION);
    return AllowPost(static_cast<std::int64_t>(std::time(nullptr)), threshold, duration);
}

bool XChatCooldown::AllowPost(std::int64_t now, float threshold, float duration)
{
    if (coolingDown)
    {
        if (static_cast<float>(now - cooldownStart) < duration)
        {
            return false;
        }
        coolingDown = false;
        windowStart = now;
        postCounter = 1;
        return true;
    }

    // With a threshold of 5 and a window opened at 100, posts at 101 and 102 pass; one at 103
    // starts the cooldown, since 3 < 5.
    const std::int32_t before = postCounter++;
    if (before < kUncheckedPosts)
    {
        return true;
    }
    postCounter = 0;
    if (static_cast<float>(now - windowStart) < threshold)
    {
        coolingDown = true;
        cooldownStart = now;
        return false;
    }
    windowStart = now;
    return true;
}
