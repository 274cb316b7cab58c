/*
 * Checks the battle camera inside a running scene: its modes and their events, its field of view,
 * and its place behind the vehicle it follows. The fixture makes a tank model the camera's owner
 * and records the mode events in the order they are raised. Tests set a target and then let scene
 * time pass, because a change that is not immediate is reached only over the following updates.
 */
#include "Classes/Battle/Camera/GameCamera.h"

#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Battle/Scene/TankVisual.h"
#include "Tests/Unit/Classes/Battle/Scene/BattleSceneTest.h"

#include <gmock/gmock.h>

using namespace Pelma;

namespace
{
class SceneCamera : public Testing::BattleSceneTest
{
protected:
    SceneCamera()
    {
        camera = scene->GetCamera();
        model = scene->AddPrecachedTankModel(nullptr, 1, Vehicle().Get());
        camera->SetOwner(model);
        for (const int event : {GameCamera::EVENT_ARCADE_MODE, GameCamera::EVENT_SNIPER_MODE})
        {
            // The event number is captured by value, so each handler records the one it was added
            // for.
            camera->GetEvents()->AddEvent(event, {[this, event] { events.push_back(event); }});
        }
    }

    GameCamera* camera = nullptr;
    TankModel* model = nullptr;
    std::vector<int> events;
};

TEST_F(SceneCamera, EachSwitchRaisesOneEventAndSetsTheModesFieldOfView)
{
    camera->SetFovImmediate(false);
    EXPECT_TRUE(camera->SetMode(GameCamera::MODE_SNIPER, true, false));
    // Asking for the mode already set returns false and raises no second event.
    EXPECT_FALSE(camera->SetMode(GameCamera::MODE_SNIPER, true, false));
    EXPECT_THAT(events, testing::ElementsAre(GameCamera::EVENT_SNIPER_MODE));
    camera->SetCameraOffsetForCurrentMode(20, false);
    Advance(3.1f);
    // In the sniper mode the field of view follows the offset: 70 degrees at 40, hence 35 at 20.
    // The 3.1 seconds before it let the animation run out; back in the arcade mode it is 70 again.
    EXPECT_FLOAT_EQ(camera->GetFovAnimated(), 70 * 20 / 40.0f);

    EXPECT_TRUE(camera->SetMode(GameCamera::MODE_ARCADE, true, false));
    Advance(3.1f);
    EXPECT_THAT(events, testing::ElementsAre(GameCamera::EVENT_SNIPER_MODE, GameCamera::EVENT_ARCADE_MODE));
    EXPECT_FLOAT_EQ(camera->GetFovAnimated(), 70);
}

TEST_F(SceneCamera, TheSceneTurnsTheCameraToItsTargetBehindTheVehicle)
{
    camera->SetXAngle(30, false);
    Wait(1);
    EXPECT_NEAR(camera->GetXAngle(), 30, 0.01f);
    // The test never sets this angle: 15 is the one the camera starts with.
    EXPECT_NEAR(camera->GetYAngle(), 15, 0.01f);

    // Behind and above the pivot 4.8 m over the vehicle, at the arcade offset.
    const Vector3 pivot = model->GetVisual()->GetWorldTransform().GetTranslationVector() + Vector3(0, 0, 4.8f);
    const Vector3 back = pivot - GameCamera::DirectionOf(30, 15) * camera->GetModeState(GameCamera::MODE_ARCADE).offset;
    EXPECT_NEAR((camera->GetPosition() - back).Length(), 0, 0.01f);
    // The product of two unit vectors is 1 only when they point the same way.
    EXPECT_NEAR(camera->GetDirection().DotProduct(GameCamera::DirectionOf(30, 15)), 1, 1e-5f);
}

// The target 360.2 is stored as 0.2, and the angle on its way from 359.5 must end at 0.2 too, not
// at 360.2.
TEST_F(SceneCamera, AnXAngleAcrossTheTurnIsKeptWithinOne)
{
    camera->SetXAngle(359.5f, true);
    camera->SetXAngle(360.2f, false);
    Wait(1);
    EXPECT_NEAR(camera->GetXAngle(), 0.2f, 0.01f);
    EXPECT_NEAR(camera->GetXAngleDest(), 0.2f, 0.01f);
}
} // namespace
