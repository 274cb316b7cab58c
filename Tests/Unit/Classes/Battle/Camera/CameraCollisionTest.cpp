#include "Classes/Battle/Camera/CameraCollision.h"

#include <gmock/gmock.h>

using namespace Pelma;

namespace
{
/// A wall across the view at this many metres from the origin, which looks along +y.
struct Wall
{
    bool Test(const Vector3& from, const Vector3& to, Vector3& hit, int& crossings) const
    {
        if (!standing || (from.y - y) * (to.y - y) > 0)
        {
            return false;
        }
        const float share = (y - from.y) / (to.y - from.y);
        hit = from + (to - from) * share;
        crossings = 1;
        return true;
    }

    float y = 3;
    bool standing = true;
};

TEST(CameraCollision, AWallPullsTheCameraInFrontAtOnceAndLetsItBackOnTheTwentiethClearFrame)
{
    CameraCollision collision;
    collision.Calculate(70, 0.75f, 2, 12);
    const Vector3 wanted;
    const Matrix4 view = Matrix4::MakeLookAt(wanted, {0, 1, 0}, {0, 0, 1});
    Wall wall;
    const CameraCollision::RayTest test = [&wall](const Vector3& from, const Vector3& to, Vector3& hit,
                                                  int& crossings) { return wall.Test(from, to, hit, crossings); };

    // 3 m to the wall and 2 to the near plane: 5 m in front of where it wanted to be.
    const Vector3 placed = collision.Place(wanted, view, test);
    EXPECT_NEAR(placed.y, 5, 0.001f);
    EXPECT_NEAR(placed.x, 0, 0.001f);
    EXPECT_NEAR(placed.z, 0, 0.001f);

    wall.standing = false;
    for (int frame = 1; frame < CameraCollision::kHistory; ++frame)
    {
        EXPECT_NEAR(collision.Place(wanted, view, test).y, 5, 0.001f) << frame;
    }
    EXPECT_NEAR(collision.Place(wanted, view, test).y, 0, 0.001f);
}

TEST(CameraCollision, ACornerCountsOnlyWhereItCrossesIntoSomething)
{
    CameraCollision collision;
    collision.Calculate(70, 0.75f, 2, 12);
    const Matrix4 view = Matrix4::MakeLookAt({}, {0, 1, 0}, {0, 0, 1});
    // Only the rays off the centre hit, on their way out of a surface.
    const CameraCollision::RayTest leaving = [](const Vector3& from, const Vector3&, Vector3& hit, int& crossings) {
        if (from.x == 0)
        {
            return false;
        }
        hit = {from.x, 4, from.z};
        crossings = -1;
        return true;
    };
    EXPECT_NEAR(collision.Place({}, view, leaving).y, 0, 0.001f);
}
} // namespace
