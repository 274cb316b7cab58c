/*
 * Checks the angle that a replay applies to the camera, and that a controller which cannot start a
 * playback stays idle.
 */
#include "Classes/Replay/ReplayController.h"
#include "Tests/Support/EngineTest.h"

#include <gtest/gtest.h>

namespace
{
TEST(ReplayCameraAngle, TheRecordedAngleTurnsTheShortWayToWhereTheCameraIsHeading)
{
    struct Case
    {
        float recorded;
        float target;
        float applied;
    };
    // A whole turn is added or taken off when that brings the angle nearer: -170 is 345 from 175,
    // but -170 + 360 = 190 is only 15 away. At exactly 180 apart the recorded angle stays.
    for (const Case& c : {Case{-170.0f, 175.0f, 190.0f}, Case{170.0f, -175.0f, -190.0f}, Case{10.0f, 20.0f, 10.0f},
                          Case{180.0f, 0.0f, 180.0f}})
    {
        EXPECT_FLOAT_EQ(ReplayController::NearestXAngle(c.recorded, c.target), c.applied)
            << c.recorded << " towards " << c.target;
    }
}

using ReplayStart = Testing::EngineTest;

TEST_F(ReplayStart, WithoutAConnectionNothingPlaysAndTheControllerStaysIdle)
{
    ReplayController controller;
    EXPECT_FALSE(controller.startPlayback("~doc:/replays/none.frwreplay"));
    EXPECT_EQ(controller.GetMode(), ReplayController::MODE_IDLE);
    EXPECT_FALSE(controller.IsPlaying());
    // Nothing to play: a tick changes nothing.
    controller.tick(0.1f);
    EXPECT_EQ(controller.GetMode(), ReplayController::MODE_IDLE);
}
} // namespace
