/*
 * Checks two battle controls on a bare test screen: a free-camera strip that draws a row of fading
 * marks, and a button that switches follow-aim in arcade mode. Each fixture adds its control in
 * the constructor and lets the tests drive it with drags, taps or option changes. The results are
 * read back from drawn marks, background frames and colours, or the player options. Option changes
 * reach the button only after a commit and an explicit notification, while drag results are read
 * after a frame has run.
 */
#include "Classes/Battle/HUD/UIFollowAimSwitchButton.h"
#include "Classes/Battle/HUD/UIFreeCameraZone.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/Options/Store/OptionNames.h"
#include "Tests/Support/UI/UITest.h"

#include <gmock/gmock.h>

using Pelma::Rect;
using Pelma::Vector2;

namespace
{
class FreeCameraZone : public Testing::UITest
{
protected:
    FreeCameraZone()
    {
        // The pivot is the middle of the rectangle and the position is that same point on screen,
        // so the zone spans x 600 to 800 and y 300 to 420.
        zone = Add<UIFreeCameraZone>();
        zone->SetRect(Rect(600.0f, 300.0f, 200.0f, 120.0f));
        zone->SetPivotPoint({100.0f, 60.0f});
        zone->SetPosition({700.0f, 360.0f});
        RunFrames();
    }

    std::vector<float> MarkXs() const
    {
        std::vector<float> xs;
        for (const auto& [x, alpha] : zone->GetDrawnMarks())
        {
            xs.push_back(x);
        }
        return xs;
    }

    // Plays a complete drag with a single move, then runs a frame so that the marks are drawn
    // anew. Whether the drag counts depends on where it starts.
    void DragBy(const Vector2& from, float dx)
    {
        zone->OnDragStart(from);
        zone->OnDrag(from + Vector2(dx, 0.0f), from, 0.016);
        zone->OnDragEnd(from + Vector2(dx, 0.0f));
        RunFrames();
    }

    // The body runs before the members are destroyed, so the controls leave the screen while the
    // options still exist.
    ~FreeCameraZone() override { screen->RemoveAllControls(); }

    MapsList maps;
    GameOptions options;
    UIFreeCameraZone* zone = nullptr;
};

TEST_F(FreeCameraZone, ElevenMarksATenthApartOpaqueAtThePivotAndGoneAtTheEnds)
{
    const auto& marks = zone->GetDrawnMarks();
    ASSERT_EQ(marks.size(), 11u);
    for (std::size_t i = 0; i < marks.size(); ++i)
    {
        EXPECT_NEAR(marks[i].first, 600.0f + 20.0f * static_cast<float>(i), 1e-3f) << i;
    }
    EXPECT_NEAR(marks[5].second, 1.0f, 1e-5f);
    EXPECT_NEAR(marks[0].second, 0.0f, 1e-5f);
    EXPECT_NEAR(marks[10].second, 0.0f, 1e-5f);
    // Mark 3 stands at 660, which is 40 from the pivot at 700. With a half width of 100 its alpha
    // is 1 - 40 / 100 = 0.6.
    EXPECT_NEAR(marks[3].second, 0.6f, 1e-5f);
}

TEST_F(FreeCameraZone, ADragInsideMovesTheMarksAndWrapsEveryTenth)
{
    const std::vector<float> still = MarkXs();
    DragBy({650.0f, 350.0f}, 7.0f);
    EXPECT_NEAR(MarkXs()[0], 607.0f, 1e-3f);
    // Each drag counts from its own start. If this one added to the earlier 7, the total of 27
    // would wrap to 7 and leave the first mark at 607; 20 alone wraps to 0.
    DragBy({650.0f, 350.0f}, 20.0f);
    EXPECT_THAT(MarkXs(), testing::Pointwise(testing::FloatNear(1e-3f), still)) << "a tenth of the width";
}

TEST_F(FreeCameraZone, ADragFromOutsideLeavesTheMarksWhereTheyAre)
{
    DragBy({650.0f, 350.0f}, 7.0f);
    const std::vector<float> before = MarkXs();
    DragBy({100.0f, 350.0f}, 13.0f);
    EXPECT_EQ(MarkXs(), before);
    DragBy({800.0f, 350.0f}, 13.0f);
    EXPECT_EQ(MarkXs(), before) << "the right edge lies outside";
}

TEST_F(FreeCameraZone, ADisabledZoneTakesTheDisabledColourAndItsMarksItsAlpha)
{
    const Pelma::Color disabled = options.hud.disabledControlColor;
    // With an opaque colour the mark's alpha below would be 1 whether or not it followed the
    // background.
    ASSERT_LT(disabled.a, 1.0f) << "the shipped colour is translucent";
    zone->SetDisabled(true);
    RunFrames();
    EXPECT_EQ(zone->GetBackground()->GetColor(), disabled);
    EXPECT_NEAR(zone->GetDrawnMarks()[5].second, disabled.a, 1e-5f);
    zone->SetDisabled(false);
    EXPECT_EQ(zone->GetBackground()->GetColor(), Pelma::Color::White);
}

class FollowAimSwitch : public Testing::UITest
{
protected:
    FollowAimSwitch()
    {
        button = Add<UIFollowAimSwitchButton>();
        button->SetRect(Rect(200.0f, 400.0f, 64.0f, 64.0f));
    }

    // Stores and commits the mode, then notifies the button directly, since no HUD is present to
    // pass the change on.
    void SetMode(PlayerOptions::eFollowAimMode mode)
    {
        player.SetSelectedComboIndex(PLAYER_OPTIONS_FOLLOW_AIM_MODE2, mode);
        player.CommitChanges(false);
        button->OnPlayerOptionsChanged();
    }

    int Frame() const { return button->GetBackground()->GetFrame(); }

    ~FollowAimSwitch() override { screen->RemoveAllControls(); }

    MapsList maps;
    GameOptions options;
    // Initialised from options, so it must stay declared after it.
    PlayerOptions& player = *options.GetPlayerOptions();
    UIFollowAimSwitchButton* button = nullptr;
};

TEST_F(FollowAimSwitch, ShowsOnlyInTheManualMode)
{
    ASSERT_TRUE(options.followAimSwitch.showInArcade) << "the shipped options show it in arcade mode";
    for (const auto mode : {PlayerOptions::FOLLOW_AIM_MODE_ALWAYS, PlayerOptions::FOLLOW_AIM_MODE_ARCADE_ONLY,
                            PlayerOptions::FOLLOW_AIM_MODE_DISABLED})
    {
        SetMode(mode);
        EXPECT_FALSE(button->GetVisible()) << mode;
    }
    SetMode(PlayerOptions::FOLLOW_AIM_MODE_MANUAL);
    EXPECT_TRUE(button->GetVisible());
}

TEST_F(FollowAimSwitch, ATapTurnsArcadeFollowAimOverAndShowsIt)
{
    SetMode(PlayerOptions::FOLLOW_AIM_MODE_MANUAL);
    // The starting value is read, not assumed, so the test holds with either default.
    const bool before = player.followAimInArcade;
    EXPECT_EQ(Frame(), before ? UIFollowAimSwitchButton::FRAME_ARCADE_ON : UIFollowAimSwitchButton::FRAME_ARCADE_OFF);
    Tap(button);
    EXPECT_EQ(player.followAimInArcade, !before);
    EXPECT_EQ(player.Get<bool>(PLAYER_OPTIONS_FOLLOW_AIM_MANUAL_MODE_SNIPER), player.followAimInSniper)
        << "the sniper switch is left alone";
    EXPECT_EQ(Frame(), before ? UIFollowAimSwitchButton::FRAME_ARCADE_OFF : UIFollowAimSwitchButton::FRAME_ARCADE_ON);
    Tap(button);
    EXPECT_EQ(player.followAimInArcade, before);
}
} // namespace
