/*
 * Pins the conventions of the math types with small worked cases. Vectors are rows multiplied from
 * the left, so in a product of matrices the leftmost acts first, and a positive angle turns
 * clockwise when seen from the tip of the axis. The remaining tests cover rectangle edges, the
 * accuracy of the fast approximations and the random sequence.
 */
#include "Engine/Core/Math/AABBox3.h"
#include "Engine/Core/Math/FastMath.h"
#include "Engine/Core/Math/MathConstants.h"
#include "Engine/Core/Math/Quaternion.h"
#include "Engine/Core/Math/Random.h"
#include "Engine/Core/Math/Rect.h"

#include <cmath>
#include <gmock/gmock.h>

using namespace Pelma;

namespace
{
constexpr Vector3 kX{1.0f, 0.0f, 0.0f};
constexpr Vector3 kY{0.0f, 1.0f, 0.0f};
constexpr Vector3 kZ{0.0f, 0.0f, 1.0f};

MATCHER_P3(IsAt, x, y, z, "")
{
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    // Measures the distance to the expected point, since a rotation by a rounded half pi does not
    // land exactly on the axes.
    return std::hypot(arg.x - x, arg.y - y, arg.z - z) < 1e-4f;
}

TEST(Matrix4, RotatesClockwiseAndAppliesTheLeftFactorFirst)
{
    EXPECT_THAT(kY * Matrix4::MakeRotation(kX, kHalfPi), IsAt(0, 0, -1));
    EXPECT_THAT(kX * Matrix4::MakeRotation(kY, kHalfPi), IsAt(0, 0, 1));
    EXPECT_THAT(kX * Matrix4::MakeRotation(kZ, kHalfPi), IsAt(0, -1, 0));

    // Traced for kX: scaling gives (2, 0, 0), the turn about z gives (0, -2, 0), and the
    // translation gives (10, 18, 30). A direction skips the last step.
    const Matrix4 transform =
        Matrix4::MakeScale(2.0f) * Matrix4::MakeRotation(kZ, kHalfPi) * Matrix4::MakeTranslation({10.0f, 20.0f, 30.0f});
    EXPECT_THAT(kX * transform, IsAt(10, 18, 30));
    EXPECT_THAT(transform.TransformDirection(kX), IsAt(0, -2, 0));

    Matrix4 inverse;
    ASSERT_TRUE(transform.GetInverse(inverse));
    EXPECT_THAT(Vector3(10.0f, 18.0f, 30.0f) * inverse, IsAt(1, 0, 0));
    // Scaling y to zero flattens space, so there is no inverse.
    EXPECT_FALSE(Matrix4::MakeScale({1.0f, 0.0f, 1.0f}).GetInverse(inverse));

    // The turn sends x to -y and y to x, so the transformed corners must be sorted into minimum
    // and maximum again: x runs from 10 to 10 + 4, y from 20 - 2 to 20.
    const AABBox3 box = AABBox3({0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 3.0f}).GetTransformedBox(transform);
    EXPECT_THAT(box.min, IsAt(10, 18, 30));
    EXPECT_THAT(box.max, IsAt(14, 20, 36));
}

TEST(Matrix4, TheCameraLooksAlongItsNegativeZ)
{
    // The camera stands five units back on y, so a point at y = 0 lies at depth -5, with world z
    // as its height.
    const Matrix4 view = Matrix4::MakeLookAt({0.0f, -5.0f, 0.0f}, {}, kZ);
    EXPECT_THAT(Vector3(1.0f, 0.0f, 2.0f) * view, IsAt(1, 2, -5));
}

TEST(Quaternion, TurnsAgainstTheMatrixAndBetweenAnyTwoDirections)
{
    // The negative angle gives the same turn that the matrix makes with a positive one.
    const Quaternion joint{0.0f, 0.0f, std::sin(-kHalfPi / 2), std::cos(-kHalfPi / 2)};
    EXPECT_THAT(kX * joint.GetMatrix(), IsAt(0, -1, 0));
    EXPECT_THAT(kX * Quaternion::MakeRotation(kX, kZ).GetMatrix(), IsAt(0, 0, 1));
    // Opposite directions have a zero cross product, so the rotation axis cannot be taken from it.
    EXPECT_THAT(kX * Quaternion::MakeRotation(kX, -kX).GetMatrix(), IsAt(-1, 0, 0));
}

TEST(Rect, FarEdgesHoldNoPointButCountAsOverlap)
{
    // The far edges lie at 1 + 2 = 3: a point there is outside, but a rectangle starting there
    // overlaps.
    const Rect rect(1.0f, 1.0f, 2.0f, 2.0f);
    EXPECT_TRUE(rect.PointInside({1.0f, 1.0f}));
    EXPECT_FALSE(rect.PointInside({3.0f, 2.0f}));
    EXPECT_TRUE(rect.RectIntersects({3.0f, 3.0f, 1.0f, 1.0f}));
    EXPECT_EQ(rect.Combine({-1.0f, 2.0f, 1.0f, 5.0f}), Rect(-1.0f, 1.0f, 4.0f, 6.0f));
}

TEST(FastMath, StaysCloseOverSeveralTurns)
{
    // Covers about three turns either way, far outside the range from -pi to pi.
    for (float angle = -20.0f; angle < 20.0f; angle += 0.1f)
    {
        EXPECT_NEAR(SinFast(angle), std::sin(angle), 0.002f) << angle;
        EXPECT_NEAR(CosFast(angle), std::cos(angle), 0.002f) << angle;
    }
    EXPECT_NEAR(InvSqrtFast(4.0f), 0.5f, 0.001f);
}

TEST(Random, IsTheStandardTwisterAndDrawsEveryValueBelowTheBound)
{
    // 5489 is the default seed of the 32-bit Mersenne Twister, and the value below is its first
    // output. The fixed seed also makes the draws that follow repeatable.
    Random::Seed(5489);
    EXPECT_EQ(Random::Rand(), 3499211612u);

    Set<uint32> drawn;
    for (int i = 0; i < 200; ++i)
    {
        drawn.insert(Random::RandBelow(5));
    }
    EXPECT_THAT(drawn, testing::ElementsAre(0, 1, 2, 3, 4));
}
} // namespace
