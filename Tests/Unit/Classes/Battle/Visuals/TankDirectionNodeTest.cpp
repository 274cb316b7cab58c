/*
 * Checks the small tank silhouette that shows how the vehicle and its turret stand to the battle
 * camera. The indicator has a camera of its own; Update and Draw take the pose of the tank and the
 * battle camera and carry it over to the silhouette. It also owns a set of joypad arrows, which it
 * moves along in its own Update.
 */
#include "Classes/Battle/Visuals/TankDirectionNode.h"

#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Battle/Scene/TankVisual.h"
#include "Classes/Battle/Visuals/JoyDirNode.h"
#include "Classes/Options/Store/OptionNames.h"
#include "Engine/Core/Math/MathConstants.h"
#include "Engine/Scene/Camera.h"
#include "Tests/Unit/Classes/Battle/Scene/BattleSceneTest.h"

#include <cmath>

using namespace Pelma;

namespace
{
class TankDirectionNodeTest : public Testing::BattleSceneTest
{
protected:
    TankDirectionNodeTest()
    {
        battleCamera->SetupPerspective(70.0f, 0.75f, 2.0f, 1100.0f);
        indicator->LoadModel(true);
    }

    // The indicator is built from pointers to the camera and the joypad, so both are declared
    // before it: members are constructed in this order and destroyed in reverse.
    RefPtr<Camera> battleCamera = MakeRef<Camera>();
    JoypadController joypad;
    RefPtr<TankDirectionNode> indicator = MakeRef<TankDirectionNode>(battleCamera.Get(), &joypad);
};

TEST_F(TankDirectionNodeTest, WithoutAVehicleNothingIsPlacedOrTurned)
{
    // Makes sure the turret was loaded, as the checks below go through its pointer.
    ASSERT_NE(indicator->GetTurret(), nullptr);
    const Vector3 before = indicator->GetOwnCamera()->GetPosition();
    indicator->Update(0.1f);
    indicator->Draw();
    EXPECT_EQ(indicator->GetTurret()->GetLocalTransform(), Matrix4::Identity);
    EXPECT_EQ(indicator->GetOwnCamera()->GetPosition(), before);
}

TEST_F(TankDirectionNodeTest, TheSilhouetteIsSeenFromTheBattleCamerasSideAndTurnsItsTurretWithTheRealOne)
{
    TankModel* model = scene->AddPrecachedTankModel(nullptr, 1, Vehicle().Get());
    indicator->SetTankNode(model);
    // The vehicle faces +x; the battle camera looks at it along +x, from behind.
    model->GetVisual()->SetLocalTransform(Matrix4::MakeRotation({0.0f, 0.0f, 1.0f}, kPi / 2));
    battleCamera->SetPosition({-20.0f, 0.0f, 5.0f});
    battleCamera->SetDirection({1.0f, 0.0f, 0.0f});
    // The angle is set before Update, which copies the joint's local transform. That transform is
    // relative to the hull, so the hull's own rotation does not enter into it.
    model->GetVisual()->SetTurretAngle(1.0f);

    indicator->Update(0.1f);
    EXPECT_EQ(indicator->GetTurret()->GetLocalTransform(), model->GetTurretJointOut()->GetLocalTransform());
    indicator->Draw();
    const Camera& own = *indicator->GetOwnCamera();
    const float pitch =
        GameOptions::GetOptionValue<float>(SNIPER_MODE_TANK_INDICATOR, SNIPER_MODE_TANK_INDICATOR_PITCH_ANGLE) * kPi /
        180.0f;
    // Behind the silhouette too, 10.6 m off at the pitch angle, looking at its middle.
    const Vector3 expected = Vector3(0.0f, -std::cos(pitch), std::sin(pitch)) * 10.6f + Vector3(0.0f, 0.0f, 0.5f);
    // Only the direction between tank and camera is carried over, not the battle camera's distance
    // or its height of 5. The silhouette faces +y in its own space, so "behind" is -y; a pitch of
    // zero would put the camera at (0, -10.6, 0.5).
    EXPECT_NEAR(Distance(own.GetPosition(), expected), 0.0f, 1e-3f);
    // The field of view is 90 although the battle camera was set up with 70.
    EXPECT_NEAR(own.GetFOV(), 90.0f, 1e-4f);
    EXPECT_FLOAT_EQ(own.GetZNear(), 2.0f);
}

TEST_F(TankDirectionNodeTest, ItsArrowsStandOnTheSilhouettesHullAndHearTheJoypad)
{
    JoyDirNode* arrows = indicator->GetJoyDirNode();
    ASSERT_NE(arrows, nullptr) << "\"Show in sniper\" ships on";
    EXPECT_TRUE(arrows->IsSniperForm());
    EXPECT_EQ(arrows->GetParent(), indicator->GetSilhouette());
    EXPECT_EQ(arrows->GetJoypadController(), &joypad);
    const JoypadAnalogState forward = JoypadAnalogState::GetJoypadStateFromVector({0.0f, 0.5f});
    arrows->OnJoypadStateChange(forward, forward);
    // No scene frame runs here, so it is the indicator's Update that passes the time on to the
    // arrows.
    indicator->Update(0.5f);
    EXPECT_EQ(arrows->GetDynamic()->GetActiveSide(), JoyDirNode::DIR_FORWARD);
    EXPECT_GT(arrows->GetDynamic()->GetElementCount(), 0);
}
} // namespace
