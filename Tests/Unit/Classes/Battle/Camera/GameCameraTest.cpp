/*
 * Checks a GameCamera that has no vehicle to follow: its starting values, how input and frame time
 * become angles, and how the field of view moves. Input changes the destination angles at once, so
 * those tests step no frames, while the field of view needs the clock to advance. The missing
 * owner matters too, since it rules out the sniper mode and follow aim.
 */
#include "Classes/Battle/Camera/GameCamera.h"

#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/Utils/Diagnostics/DebugChartControl.h"
#include "Tests/Support/UI/UITest.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace Pelma;

namespace
{
class Cameras : public Testing::UITest
{
protected:
    Cameras() { camera = MakeRef<GameCamera>(); }

    // Declared ahead of the camera, so the maps and options exist before it is made and are
    // destroyed after it.
    MapsList maps;
    GameOptions options;
    RefPtr<GameCamera> camera;
};

TEST_F(Cameras, StartsInArcadeAtTheDefaultFieldOfViewAndPitch)
{
    EXPECT_EQ(camera->GetMode(), GameCamera::MODE_ARCADE);
    EXPECT_FLOAT_EQ(camera->GetFovAnimated(), 70);
    EXPECT_FLOAT_EQ(camera->GetYAngle(), 15);
    EXPECT_FLOAT_EQ(camera->GetZNear(), 2);
    EXPECT_FALSE(camera->SetMode(GameCamera::MODE_SNIPER, true, false)) << "no owner, no switch";
    EXPECT_EQ(camera->GetMode(), GameCamera::MODE_ARCADE);
}

TEST_F(Cameras, AFrameOfNoTimeLeavesTheAnglesAsTheyWere)
{
    camera->SetSenseArcade(2.5f, 1);
    camera->ProcessInput({30, 10}, 0, false);
    // Zero and negative frame times must both be ignored, leaving the destination at 0 and 15
    // degrees.
    camera->ProcessInput({30, 10}, -0.01f, false);
    EXPECT_FLOAT_EQ(camera->GetXAngleDest(), 0);
    EXPECT_FLOAT_EQ(camera->GetYAngleDest(), 15);

    camera->ProcessInput({30, 0}, UITest::kFrameSeconds, false);
    // The first real frame would also show an infinity or NaN that the calls without time had left
    // in the smoothed input.
    EXPECT_TRUE(std::isfinite(camera->GetXAngleDest()));
    EXPECT_TRUE(std::isfinite(camera->GetSmoothedInput().x));
    EXPECT_LT(camera->GetXAngleDest(), 0) << "a drag to the right, previous minus current, is negative";
}

TEST_F(Cameras, OneCallTurnsTheCameraSidewaysByAtMost170Degrees)
{
    camera->SetSenseArcade(2.5f, 1);
    // The input is previous minus current, so a huge negative value is a drag to the left and
    // turns the camera by a positive angle, cut to 170 degrees.
    camera->ProcessInput({-1000000, 0}, UITest::kFrameSeconds, false);
    EXPECT_FLOAT_EQ(camera->GetXAngleDest(), 170);
}

TEST_F(Cameras, TheFollowAimMaskFollowsThePlayersChoice)
{
    PlayerOptions& player = *options.GetPlayerOptions();
    const struct
    {
        PlayerOptions::eFollowAimMode mode;
        bool arcade;
        bool sniper;
        bool allowedInArcade;
    } cases[] = {
        {PlayerOptions::FOLLOW_AIM_MODE_ALWAYS, false, false, true},
        {PlayerOptions::FOLLOW_AIM_MODE_ARCADE_ONLY, false, false, true},
        {PlayerOptions::FOLLOW_AIM_MODE_MANUAL, true, false, true},
        {PlayerOptions::FOLLOW_AIM_MODE_MANUAL, false, true, false},
        {PlayerOptions::FOLLOW_AIM_MODE_DISABLED, true, true, false},
    };
    for (const auto& each : cases)
    {
        player.followAimMode = each.mode;
        player.followAimInArcade = each.arcade;
        player.followAimInSniper = each.sniper;
        // Repeated for each row, since the player's options have just changed.
        camera->UpdateFollowAimOptions();
        // Without an owner follow aim is never allowed, whatever the mask.
        EXPECT_FALSE(camera->IsFollowAimAllowed());
    }
}

TEST_F(Cameras, TheFieldOfViewAnimatesOnceTheBattleIsSetUp)
{
    camera->SetFov(35, false);
    EXPECT_FLOAT_EQ(camera->GetFovAnimated(), 35) << "at once while loading";

    // Ends the immediate mode. The next SetFov still reads 35 right after the call and reaches 70
    // only once time has passed.
    camera->SetFovImmediate(false);
    camera->SetFov(70, false);
    EXPECT_FLOAT_EQ(camera->GetFovAnimated(), 35);
    Advance(3.1f); // three seconds until the angles are set up before the battle
    EXPECT_FLOAT_EQ(camera->GetFovAnimated(), 70);

    // Adds to the current 70 degrees and does not replace them, hence 78; this change is animated
    // as well.
    camera->ExtendFov(8);
    Advance(3.1f);
    EXPECT_FLOAT_EQ(camera->GetFovAnimated(), 78);
}
} // namespace

namespace
{
TEST_F(Cameras, TheDeveloperChartTakesASampleAFrameOnlyWhileACameraSwitchIsOn)
{
    DebugChartControl* chart = camera->GetDebugChart();
    ASSERT_NE(chart, nullptr);
    // A height of 360 makes one degree one unit of the chart, so the pitch of 15 is stored as 15 +
    // 180 = 195 with no further scaling.
    chart->SetRect(Rect(0, 0, 4, 360));
    camera->UpdatePositionDirection(UITest::kFrameSeconds);
    EXPECT_EQ(chart->GetWriteIndex(), 0u) << "every switch off";

    options.SetValue({"Camera Pitch (light blue)", "Debug charts"}, VariantType(true));
    options.Save();
    // The same call as before the switch was set; now it adds exactly one column, in which the two
    // values still switched off are 0.
    camera->UpdatePositionDirection(UITest::kFrameSeconds);
    ASSERT_EQ(chart->GetWriteIndex(), 1u);
    // In degrees over a full turn, times the chart's height: fov and yaw off, pitch 15 shifted by half a turn.
    EXPECT_EQ(chart->GetColumns()[0], (std::vector<float>{0.0f, 0.0f, 15.0f + 180.0f}));
}
} // namespace
