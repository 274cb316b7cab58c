/*
 * Checks on which side of a line a point lies, and where a segment crosses that line within a
 * given tolerance.
 */
#include "Classes/Utils/MathHelpers.h"

#include <gtest/gtest.h>

TEST(MathHelpers, ASegmentMeetsALineOnlyBetweenItsEnds)
{
    // The second argument is a direction, not another point: from (1, 2) along (2, 2) the slope is
    // 1.
    const Line diagonal({1, 2}, {2, 2}); // y = x + 1
    EXPECT_EQ(diagonal.PointSide({0, 5}), 1);
    EXPECT_EQ(diagonal.PointSide({5, 0}), -1);

    Pelma::Vector2 crossing;
    ASSERT_TRUE((Segment{{0, 4}, {10, 4}}.Intersect(diagonal, crossing, 0.001f)));
    EXPECT_NEAR(crossing.x, 3, 0.001);
    EXPECT_NEAR(crossing.y, 4, 0.001);

    // The lines cross at x = 3, half a unit before the segment starts, so a tolerance of 0.6
    // reaches it and 0.001 does not. For parallel lines no tolerance helps.
    EXPECT_FALSE((Segment{{3.5f, 4}, {10, 4}}.Intersect(diagonal, crossing, 0.001f)));
    EXPECT_TRUE((Segment{{3.5f, 4}, {10, 4}}.Intersect(diagonal, crossing, 0.6f)));
    EXPECT_FALSE((Segment{{0, 0}, {4, 4}}.Intersect(diagonal, crossing, 10)));
}
