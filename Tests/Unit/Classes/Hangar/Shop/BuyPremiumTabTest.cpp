#include "Classes/Hangar/Shop/BuyPremiumTab.h"

#include <gtest/gtest.h>

namespace
{
constexpr double kDay = 86400;

TEST(PremiumDaysLeft, HalfAMinuteOfGraceDecidesTheLastDay)
{
    // A server time of today's size, at which a float keeps only every other second.
    constexpr double now = 1.8e9;
    const auto left = [](double seconds) { return BuyPremiumTab::DaysLeft(now + seconds, now); };
    EXPECT_EQ(left(359 * kDay + 20), 359);
    EXPECT_EQ(left(359 * kDay + 31), 360);
    EXPECT_EQ(left(370 * kDay), 370);
    EXPECT_EQ(left(30), 0);
}
} // namespace
