/*
 * Checks vectors, matrices, boxes and averaged rates against values worked out by hand, mainly at
 * their edges: zero length, no inverse, touching faces and a counter that wraps.
 */
#include "Libs/math/BoundingBox.h"
#include "Libs/math/Matrix.h"
#include "Libs/math/StatWithRatesOfChange.h"

#include <gtest/gtest.h>

using NQ::Vector3;

namespace
{
bool near(const Vector3& a, const Vector3& b)
{
    return almostEqual(a, b, 1e-4f);
}
} // namespace

TEST(NetworkMath, VectorsNormaliseUnlessTheyAreZero)
{
    Vector3 vector(3.f, 4.f, 0.f);
    vector.normalise();
    EXPECT_TRUE(near(vector, {0.6f, 0.8f, 0.f}));

    vector.setZero();
    vector.normalise();
    EXPECT_EQ(vector, Vector3::s_zero);
}

TEST(NetworkMath, SetRotateLeavesOutTheCrossTerms)
{
    Matrix matrix;
    matrix.setRotate(std::asin(0.6f), std::asin(0.8f), std::asin(0.28f));
    // The sines are 0.6, 0.8 and 0.28, the cosines 0.8, 0.6 and 0.96. The first element is 0.8 *
    // 0.96 alone, with no product of the three sines added.
    EXPECT_TRUE(near(matrix[0], {0.768f, 0.168f, -0.3968f}));
    EXPECT_TRUE(near(matrix[1], {-0.224f, 0.576f, 0.7824f}));
    EXPECT_TRUE(near(matrix[2], {0.36f, -0.8f, 0.48f}));
    EXPECT_NEAR(matrix.pitch(), std::asin(0.8f), 1e-4f);

    matrix.setRotate(0.f, 0.3f, -0.5f);
    // With a yaw of 0 the omitted terms vanish, so the roll can be read back.
    EXPECT_NEAR(matrix.roll(), -0.5f, 1e-4f);
}

TEST(NetworkMath, AnInverseUndoesATransformAndASingularMatrixHasNone)
{
    Matrix matrix({0, 2, 0, 0}, {-1, 0, 0, 0}, {1, 0, 4, 0}, {5, 6, 7, 1});
    // Points are row vectors: x is 1 * 0 + 2 * -1 + 3 * 1 + 5 = 6.
    EXPECT_TRUE(near(matrix.applyPoint({1, 2, 3}), {6, 8, 19}));
    ASSERT_TRUE(matrix.invert());
    EXPECT_TRUE(near(matrix.applyPoint({6, 8, 19}), {1, 2, 3}));

    matrix.row(1, {0, 0, 0, 0});
    const Matrix before = matrix;
    EXPECT_FALSE(matrix.invert());
    EXPECT_EQ(matrix, before);
}

TEST(NetworkMath, ABoxOwnsItsMinimumFacesAndMeetsBoxesThatTouchIt)
{
    const NQ::BoundingBox box({0, 0, 0}, {1, 1, 1});
    EXPECT_TRUE(box.intersects(Vector3(0.f, 0.5f, 0.5f)));
    EXPECT_FALSE(box.intersects(Vector3(1.f, 0.5f, 0.5f)));
    EXPECT_TRUE(box.intersects(NQ::BoundingBox({1, 0, 0}, {2, 1, 1})));
    EXPECT_FALSE(box.intersects(NQ::BoundingBox({0, 0, 1.1f}, {1, 1, 2})));
}

TEST(NetworkMath, ARateIsAveragedAcrossTheWrapOfItsTotal)
{
    StatWithRatesOfChange<unsigned> stat;
    // 6 below the wrap, so adding 200 leaves 194; the unsigned difference is still 200.
    stat.setTotal(4'294'967'290u);
    stat.tick(1.0);
    stat.monitorRateOfChange(5);
    stat += 200;
    stat.tick(2.0);
    EXPECT_NEAR(stat.getRateOfChange(), 45.07f, 0.01f);
}
