/*
 * Drives a UISightCursor through its setters and event calls and checks the controls it exposes:
 * the clip icons, the yaw and pitch marks, the two sights and the tube geometry. The fixture puts
 * one cursor over a 1024 by 768 area, so expected positions are measured from its centre at (512,
 * 384). GoogleTest builds a new fixture for each test, so a clip, a set of limits or a look chosen
 * in one test does not reach the next.
 */
#include "Classes/Battle/HUD/UISightCursor.h"

#include "Tests/Support/UI/UITest.h"

#include <gmock/gmock.h>

using Pelma::Color;

namespace
{
class Sight : public Testing::UITest
{
public:
    UISightCursor* sight = Add<UISightCursor>(Pelma::Rect(0.0f, 0.0f, 1024.0f, 768.0f));
};

struct Icon
{
    int frame;
    Color color;
    // Each and ElementsAre compare with ==, so the struct needs this operator to be usable in the
    // matchers below.
    bool operator==(const Icon&) const = default;
};

// Reduces each icon to its frame and colour, in the order the cursor keeps them, so that one
// matcher can check the whole clip.
std::vector<Icon> Icons(const UISightCursor& sight)
{
    std::vector<Icon> icons;
    for (const auto& icon : sight.GetBulletIcons())
    {
        icons.push_back({icon->GetBackground()->GetFrame(), icon->GetBackground()->GetColor()});
    }
    return icons;
}

const Color GREEN{0.0f, 1.0f, 0.0f, 1.0f};
const Color YELLOW{1.0f, 1.0f, 0.0f, 1.0f};
const Color RED{1.0f, 0.0f, 0.0f, 1.0f};

TEST_F(Sight, AClipShowsOneIconABurstColouredByWhatIsLeft)
{
    // Six rounds fired two at a time make 6 / 2 = 3 icons.
    sight->SetClip(6, 2);
    ASSERT_EQ(sight->GetBulletIcons().size(), 3u);
    EXPECT_THAT(Icons(*sight), testing::Each(Icon{0, Color::White})) << "empty before the first report";

    sight->OnAmmoAdded({{}, 0, 30, 6});
    sight->OnCurrentAmmoChanged(0, true);
    EXPECT_THAT(Icons(*sight), testing::Each(Icon{1, GREEN})) << "a full clip is green";

    // Four rounds left are two bursts, so two icons stay lit, and the colour of every lit icon
    // changes with the total. With two rounds left one icon is lit, in red.
    sight->OnAmmoQuantityChanged({{}, 0, 28, 4});
    EXPECT_THAT(Icons(*sight), testing::ElementsAre(Icon{1, YELLOW}, Icon{1, YELLOW}, Icon{0, Color::White}));
    sight->OnAmmoQuantityChanged({{}, 0, 26, 2});
    EXPECT_THAT(Icons(*sight), testing::ElementsAre(Icon{1, RED}, Icon{0, Color::White}, Icon{0, Color::White}));

    sight->OnCurrentAmmoChanged(5, true);
    EXPECT_THAT(Icons(*sight), testing::Each(Icon{0, Color::White})) << "a shell never added has an empty clip";

    // The icons lie below the centre, 70 units away, and 130 in the sniper look.
    const Pelma::Vector2 offset = sight->GetBulletIcons()[1]->GetPosition() - Pelma::Vector2(512.0f, 384.0f);
    EXPECT_NEAR(offset.Length(), 70.0f, 1e-3f);
    // Icon 1 is the middle one of three, so nearly all of its 70 units must point down the screen,
    // where y grows.
    EXPECT_GT(offset.y, 60.0f);
    sight->OnSniperMode();
    EXPECT_NEAR((sight->GetBulletIcons()[1]->GetPosition() - Pelma::Vector2(512.0f, 384.0f)).Length(), 130.0f, 1e-3f);
}

TEST_F(Sight, AGunWithoutAClipShowsNoIcons)
{
    sight->SetClip(1, 1);
    sight->OnAmmoQuantityChanged({{}, 0, 30, 1});
    EXPECT_TRUE(sight->GetBulletIcons().empty());
}

TEST_F(Sight, YawMarksShowInTheSniperLookOnlyForAGunThatSwingsWithinASector)
{
    struct Case
    {
        bool turret;
        UISightCursor::YawLimits limits;
        bool yawMarks;
    };
    // One cursor serves all three cases. Each pass ends with the marker back in view and the
    // arcade look on, so the next case starts from the same state. Default limits on a turret
    // stand for free rotation and give no yaw marks, while the pitch mark shows in all three.
    for (const Case& c : {Case{true, {}, false}, Case{false, {-0.2f, 0.2f}, true}, Case{true, {-0.5f, 0.5f}, true}})
    {
        sight->SetLimits(c.turret, c.limits);
        sight->OnSniperMode();
        EXPECT_EQ(sight->GetLeftYawMark()->GetVisible(), c.yawMarks) << c.turret << " " << c.limits.left;
        EXPECT_EQ(sight->GetRightYawMark()->GetVisible(), c.yawMarks);
        EXPECT_TRUE(sight->GetUpperPitchMark()->GetVisible());
        EXPECT_TRUE(sight->GetSniperSight()->GetVisible());
        EXPECT_FALSE(sight->GetArcadeSight()->GetVisible());

        sight->SetMarkerInViewHalfSphere(false);
        EXPECT_FALSE(sight->GetLeftYawMark()->GetVisible()) << "an aim behind the camera hides the marks";
        EXPECT_FALSE(sight->GetLowerPitchMark()->GetVisible());
        sight->SetMarkerInViewHalfSphere(true);

        sight->OnArcadeMode();
        EXPECT_FALSE(sight->GetLeftYawMark()->GetVisible());
        EXPECT_FALSE(sight->GetUpperPitchMark()->GetVisible());
        EXPECT_TRUE(sight->GetArcadeSight()->GetVisible());
    }
}

TEST_F(Sight, AnEnemyUnderTheAimTurnsBothSightsToTheirSecondFrame)
{
    sight->SetTargetUnderAim(true);
    EXPECT_EQ(sight->GetArcadeSight()->GetBackground()->GetFrame(), 1);
    EXPECT_EQ(sight->GetSniperSight()->GetBackground()->GetFrame(), 1);
    sight->SetTargetUnderAim(false);
    EXPECT_EQ(sight->GetArcadeSight()->GetBackground()->GetFrame(), 0);
}
} // namespace

namespace
{
TEST_F(Sight, TheSniperLookDarkensEachCornerWithTheTube)
{
    const std::vector<Pelma::Vertex2D>& tube = sight->GetTubeGeometry();
    ASSERT_EQ(tube.size(), 12u) << "four triangles; the sprite ships";
    // Each triangle starts at a screen corner and has legs of 384, half the height: 1024 - 384 =
    // 640 across and 768 - 384 = 384 down. The second vertex lies along x and the third along y,
    // which the texture checks below rely on.
    const std::vector<Pelma::Vector2> corners = {{0, 0},   {384, 0},   {0, 384}, {1024, 0},   {640, 0},   {1024, 384},
                                                 {0, 768}, {384, 768}, {0, 384}, {1024, 768}, {640, 768}, {1024, 384}};
    for (std::size_t i = 0; i < tube.size(); ++i)
    {
        EXPECT_EQ(tube[i].position, corners[i]) << i;
        EXPECT_EQ(tube[i].texCoord, tube[i % 3].texCoord) << "every triangle shows the same part of the sprite";
    }
    EXPECT_LT(tube[0].texCoord.x, tube[1].texCoord.x);
    EXPECT_LT(tube[0].texCoord.y, tube[2].texCoord.y);
    sight->OnSniperMode();
    // Nothing is expected of these frames beyond running through in both looks.
    RunFrames();
    sight->OnArcadeMode();
    RunFrames();
}
} // namespace
