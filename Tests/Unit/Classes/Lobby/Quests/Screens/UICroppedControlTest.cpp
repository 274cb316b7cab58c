/*
 * Checks a control that keeps the part of its rectangle on one side of a cut line. The line is
 * given by a point and a direction, and updating the control works out the outline that remains.
 * Clip does this for a 100 by 100 square and returns the corners; the screen test moves the point
 * by animation and then clones the control.
 */
#include "Classes/Lobby/Quests/Screens/UICroppedControl.h"

#include "Tests/Support/UI/UITest.h"

#include <cmath>

using namespace Pelma;

namespace
{
// A unit vector: each part is the square root of one half, pointing up and to the left.
constexpr Vector2 kDiagonal{-0.70710677f, -0.70710677f};

/// The clipped outline, rounded to whole units.
std::vector<Vector2> Clip(const Vector2& point, const Vector2& direction)
{
    const RefPtr<UICroppedControl> crop = MakeRef<UICroppedControl>(Rect(0, 0, 100, 100));
    crop->SetCropPoint(point);
    crop->SetCropDirection(direction);
    // No time passes, but the update is what computes the outline from the point and direction
    // just set.
    crop->Update(0);
    std::vector<Vector2> points = crop->GetClippedOutline().points;
    for (Vector2& each : points)
    {
        // Rounding a small negative number gives -0, which adding 0 turns into a plain 0.
        each = Vector2(std::round(each.x) + 0.0f, std::round(each.y) + 0.0f);
    }
    return points;
}
} // namespace

TEST(UICroppedControl, KeepsOnlyTheSideOfTheCutThatItFaces)
{
    // Along the falling diagonal the kept side is the top right one.
    EXPECT_EQ(Clip({-1000, 1000}, kDiagonal), (std::vector<Vector2>{{0, 0}, {100, 0}, {100, 100}, {0, 100}}));
    EXPECT_TRUE(Clip({1000, -1000}, kDiagonal).empty());
    // The cut through (60, 40) is the line y = x - 20, which meets the top edge at (20, 0) and the
    // right edge at (100, 80).
    EXPECT_EQ(Clip({60, 40}, kDiagonal), (std::vector<Vector2>{{20, 0}, {100, 0}, {100, 80}}));
    EXPECT_TRUE(Clip({50, 50}, {0, 0}).empty()) << "a cut without a direction keeps nothing";

    // A cut across two opposite corners' neighbours leaves a pentagon, the most there can be.
    EXPECT_EQ(Clip({50, 90}, kDiagonal).size(), size_t{UICroppedControl::MAX_CLIPPED_VERTICES});
}

class UICroppedControlTest : public Testing::UITest
{
};

TEST_F(UICroppedControlTest, TheCropPointMovesOnItsTrackAndAClonesStartsAfresh)
{
    auto* crop = Add<UICroppedControl>(Rect(0, 0, 100, 100));
    crop->SetCropDirection(kDiagonal);
    crop->SetCropPoint({-100, 100});
    // Wait and movement share track 2, so the movement starts only when the wait of 0.5 is over.
    crop->WaitAnimation(0.5f, 2);
    crop->CropPointAnimation({100, -100}, 1.0f, Interpolation::Linear, 2);
    Advance(0.5f);
    EXPECT_EQ(crop->GetCropPoint(), Vector2(-100, 100)) << "not before the wait ahead of it";
    EXPECT_EQ(crop->GetClippedOutline().GetPointCount(), 4);
    Advance(0.5f);
    // Half of the one-second movement from -100 to 100 leads to 0. At 200 units a second, a
    // tolerance of 4 allows for 0.02 seconds.
    EXPECT_NEAR(crop->GetCropPoint().x, 0, 4);
    Advance(0.6f);
    EXPECT_EQ(crop->GetCropPoint(), Vector2(100, -100));
    EXPECT_EQ(crop->GetClippedOutline().GetPointCount(), 0);

    const RefPtr<UIControl> copy = crop->Clone();
    auto* clone = dynamic_cast<UICroppedControl*>(copy.Get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetCropPoint(), Vector2());
    EXPECT_EQ(clone->GetCropDirection(), Vector2());
    EXPECT_EQ(clone->GetSize(), Vector2(100, 100));
}
