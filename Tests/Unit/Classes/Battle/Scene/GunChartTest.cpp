#include "Classes/Battle/Ground/VehicleGunRotator.h"
#include "Classes/Battle/Logic/KVVehicleFilter2.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Battle/Scene/TankVisualAlive.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/Utils/Diagnostics/DebugChartControl.h"
#include "Engine/Core/Math/MathConstants.h"
#include "Tests/Unit/Classes/Battle/FlatWorld.h"
#include "Tests/Unit/Classes/Battle/Scene/OwnVehicleScene.h"

namespace
{
/// The player's own vehicle in a battle scene, and the developer chart of its gun ten columns wide.
class GunChart : public Testing::OwnVehicleScene
{
protected:
    GunChart()
    {
        vehicle = Avatar().GetPlayerVehicle();
        model = ShowPlayersVehicle();
        chart = Avatar().GetVehicleGunRotator()->GetDebugChart();
        chart->SetRect(Pelma::Rect(0.0f, 0.0f, 10.0f, 100.0f));
    }

    /// One frame of the scene; the newest column of the chart.
    Pelma::Vector<float> Frame()
    {
        scene->Update(1.0f / 30.0f);
        const unsigned newest = (chart->GetWriteIndex() + 9u) % 10u;
        return chart->GetColumns()[newest];
    }

    VehicleGameLogic* vehicle = nullptr;
    TankModel* model = nullptr;
    DebugChartControl* chart = nullptr;
};

TEST_F(GunChart, ThePlayersGunDrawsItsAnglesInTurnsWhileAnOptionAsks)
{
    VehicleGunRotator& rotator = *Avatar().GetVehicleGunRotator();
    rotator.InitGunPitchTurretYaw(Pelma::kHalfPi, -0.1f * Pelma::kTwoPi);
    model->SetIsPlayer(true);
    Frame();
    EXPECT_EQ(chart->GetWriteIndex(), 0u) << "no option, no column";

    struct Case
    {
        bool yaw, pitch;
        float yawColumn, pitchColumn;
    };
    // A quarter turn of the turret; the gun 0.1 turn down, kept within one turn as 0.9. The chart is 100 high.
    for (const Case& check :
         {Case{true, false, 25.0f, 0.0f}, Case{false, true, 0.0f, 90.0f}, Case{true, true, 25.0f, 90.0f}})
    {
        options.debugCharts.gunYaw = check.yaw;
        options.debugCharts.gunPitch = check.pitch;
        const unsigned before = chart->GetWriteIndex();
        const Pelma::Vector<float> column = Frame();
        EXPECT_EQ(chart->GetWriteIndex(), before + 1u);
        ASSERT_EQ(column.size(), 2u);
        EXPECT_NEAR(column[0], check.yawColumn, 0.01f);
        EXPECT_NEAR(column[1], check.pitchColumn, 0.01f);
    }

    // Another vehicle's model, or the player's once it is no more his, feeds nothing.
    model->SetIsPlayer(false);
    const unsigned before = chart->GetWriteIndex();
    Frame();
    EXPECT_EQ(chart->GetWriteIndex(), before);
}
} // namespace

namespace
{
/// The server's angles, long since shown by the filter.
void ShowServerAngles(KVVehicleFilterHelper& filter, float yaw, float pitch)
{
    filter.syncGunAnglesAt(yaw, pitch, -1e6);
    filter.input(0.0, 1, 0, {}, {0.1f, 0.1f, 0.1f}, {});
    SpaceID space = 0;
    EntityID vehicle = 0;
    NQ::Vector3 position;
    NQ::Vector3 velocity;
    Direction3D direction;
    filter.output(0.1, space, vehicle, position, velocity, direction);
}

/// The angles that the filter would show at the latest, from its last sample.
std::pair<float, float> LastFilterSample(const KVVehicleFilterHelper& filter)
{
    const auto angles = filter.extractGunAngles(1e9);
    return angles ? *angles : std::pair(-1.0f, -1.0f);
}

TEST_F(GunChart, TheTurretFollowsTheRotatorWhileItTurnsItAndHandsOverToTheServersAnglesOnce)
{
    VehicleGunRotator& rotator = *Avatar().GetVehicleGunRotator();
    Testing::FlatWorld world;
    auto installed = std::make_unique<KVVehicleFilter2>(world, vehicle);
    installed->initHelper();
    vehicle->setEntityFilter(std::move(installed));
    KVVehicleFilterHelper* filter = vehicle->GetFilterHelper();
    ASSERT_NE(filter, nullptr);
    TankVisual& visual = *model->GetVisual();
    model->SetIsPlayer(true);
    rotator.InitGunPitchTurretYaw(1.0f, 0.05f);
    // What the server last said of the turret, long ago.
    filter->syncGunAnglesAt(2.5f, 0.1f, -1e6);
    ASSERT_TRUE(rotator.IsClientMode());
    TankVisualAlive::prevHandledInClientMode = false;

    Frame();
    EXPECT_FLOAT_EQ(visual.GetTurretAngle(), 1.0f) << "the rotator turns the turret itself";
    EXPECT_TRUE(TankVisualAlive::prevHandledInClientMode);
    EXPECT_EQ(LastFilterSample(*filter), std::pair(2.5f, 0.1f)) << "the first frame leaves the filter alone";

    Frame();
    EXPECT_EQ(LastFilterSample(*filter), std::pair(1.0f, 0.05f)) << "from then on the filter starts from the rotator";

    // The rotator stops turning the turret: one more frame of its angles, handed to the filter, then the server's.
    rotator.SetClientMode(false);
    rotator.InitGunPitchTurretYaw(1.5f, 0.05f);
    Frame();
    EXPECT_FLOAT_EQ(visual.GetTurretAngle(), 1.5f);
    EXPECT_FALSE(TankVisualAlive::prevHandledInClientMode);
    EXPECT_EQ(LastFilterSample(*filter), std::pair(1.5f, 0.05f));

    ShowServerAngles(*filter, 2.5f, 0.1f);
    Frame();
    EXPECT_FLOAT_EQ(visual.GetTurretAngle(), 2.5f) << "the server's angles, through the filter";
    EXPECT_EQ(LastFilterSample(*filter), std::pair(2.5f, 0.1f)) << "and the filter is no longer overwritten";

    // Another vehicle's turret, or the player's once it is no more his, follows the filter and touches nothing.
    rotator.SetClientMode(true);
    TankVisualAlive::prevHandledInClientMode = true;
    model->SetIsPlayer(false);
    Frame();
    EXPECT_FLOAT_EQ(visual.GetTurretAngle(), 2.5f);
    EXPECT_TRUE(TankVisualAlive::prevHandledInClientMode);
}
} // namespace
