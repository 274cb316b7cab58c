#include "Classes/Battle/Ground/VehicleGunRotator.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/Options/Graphics/GraphicsDetect.h"
#include "Classes/Utils/Diagnostics/DebugChartControl.h"
#include "Engine/Core/Math/MathConstants.h"
#include "Tests/Unit/Classes/Battle/OwnVehicleBattle.h"

namespace
{
/// The player's own vehicle in a battle scene, and the developer chart of its gun ten columns wide.
class GunChart : public Testing::OwnVehicleBattle
{
protected:
    GunChart()
    {
        sfx.LoadGameSfx();
        scene = Pelma::MakeRef<GameScene>();
        scene->OnLevelLoaded();
        vehicle = Avatar().GetPlayerVehicle();
        model = scene->AddPrecachedTankModel(nullptr, kTank, vehicle->GetVehicleDescr());
        model->SetVehicle(vehicle);
        chart = Avatar().GetVehicleGunRotator()->GetDebugChart();
        chart->SetRect(Pelma::Rect(0.0f, 0.0f, 10.0f, 100.0f));
    }

    ~GunChart() override
    {
        model->SetVehicle(nullptr);
        scene = nullptr;
    }

    /// One frame of the scene; the newest column of the chart.
    Pelma::Vector<float> Frame()
    {
        scene->Update(1.0f / 30.0f);
        const unsigned newest = (chart->GetWriteIndex() + 9u) % 10u;
        return chart->GetColumns()[newest];
    }

    GraphicsDetect graphics;
    SfxSystem sfx;
    Pelma::RefPtr<GameScene> scene;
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
