#include "Classes/Battle/Camera/GameCamera.h"

#include "Tests/Unit/Classes/Battle/Scene/OwnVehicleScene.h"

#include <gmock/gmock.h>

#include <numbers>

namespace
{
using InitialAngles = Testing::OwnVehicleScene;

TEST_F(InitialAngles, TheCameraStartsBehindWhereTheVehicleFacesNotWhereItsHullIsDrawn)
{
    TankModel* model = ShowPlayersVehicle();
    VehicleGameLogic& vehicle = *Avatar().GetPlayerVehicle();
    // The server has turned the vehicle a sixth of a half turn, as the connection would tell the entity; nothing has
    // drawn it turned yet.
    auto& entity = const_cast<NQEntity&>(*vehicle.pEntity());
    entity.setSpaceVehiclePositionAndDirection(entity.spaceID(), 0, NQ::Vector3(),
                                               Direction3D(0.0f, 0.0f, std::numbers::pi_v<float> / 6));
    EXPECT_FLOAT_EQ(model->GetDirection().z, std::numbers::pi_v<float> / 6);

    GameCamera& camera = *scene->GetCamera();
    camera.SetOwner(model);
    camera.SetupInitialAngles(true);
    EXPECT_NEAR(camera.GetXAngle(), 30.0f, 0.01f);
    EXPECT_NEAR(camera.GetXAngleDest(), 30.0f, 0.01f);
}
} // namespace
