#include "Classes/Login/Queues/QueueInfoListener.h"

#include <gtest/gtest.h>

TEST(FormatWaitTime, ShowsMinutesWithoutLimitAndDashesForAnUnknownWait)
{
    const std::pair<int, std::wstring> cases[] = {{-1, L"--:--"}, {0, L"00:00"}, {75, L"01:15"}, {6000, L"100:00"}};
    for (const auto& [seconds, text] : cases)
    {
        EXPECT_EQ(FormatWaitTime(seconds), text) << seconds;
    }
}
