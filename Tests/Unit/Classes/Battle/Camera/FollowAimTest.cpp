#include "Classes/Battle/Camera/FollowAimController.h"

#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Tests/Support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Pelma;

namespace
{
class Recorder : public FollowAimListener
{
public:
    void OnFollowAim(int newId, int oldId) override { log.push_back({newId, oldId}); }
    void OnFollowAimCancelled(int id) override { log.push_back({-2, id}); }
    std::vector<std::pair<int, int>> log;
};

class FollowAim : public Testing::EngineTest
{
protected:
    MapsList maps;
    GameOptions options;
    FollowAimController controller;
};

TEST_F(FollowAim, TheMagnetHoldsBackAMoveAwayFromTheCentreTheMoreTheFartherTheVehicle)
{
    // The constructor's tuning: radius 4.3, power at least 0.3 and its distance term at most 0.4; deceleration 0.4
    // plus 0.55 of the distance share. An offset of 1 m going back to the centre:
    const struct
    {
        float scaledDistance;
        float expected;
    } cases[] = {
        {1.0f, 1 - 0.7f * 0.4f},                                     // close: no distance share
        {1000.0f, 1 - 0.7f * (0.4f + (1 - 0.0043f / 0.4f) * 0.55f)}, // far
    };
    for (const auto& each : cases)
    {
        Vector3 offset(1, 0, 0);
        controller.ApplyMagnet(offset, {0, 0, 0}, each.scaledDistance);
        EXPECT_NEAR(offset.x, each.expected, 1e-4f) << each.scaledDistance;
        EXPECT_FLOAT_EQ(offset.y, 0);
    }

    // Towards a goal beyond it, the component moves, and never past 0's side.
    Vector3 offset(1, 0, 0);
    controller.ApplyMagnet(offset, {2, 0, 0}, 1.0f);
    EXPECT_NEAR(offset.x, 1 + 0.3f * (1 - 2) * 0.3f, 1e-4f);
}

TEST_F(FollowAim, StoppingTellsTheListenersEvenWhenNothingWasFollowed)
{
    Recorder recorder;
    controller.AddFollowAimListener(&recorder);
    controller.StopFollowMode();
    EXPECT_THAT(recorder.log, testing::ElementsAre(std::pair(-2, -1)));
    EXPECT_FALSE(controller.IsFollowing());
}
} // namespace
