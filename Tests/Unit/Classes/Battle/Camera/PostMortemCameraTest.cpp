#include "Classes/Battle/Camera/PostMortemAnimationController.h"

#include "Classes/Battle/Camera/CameraController.h"
#include "Classes/Battle/Camera/PostMortemSwitcher.h"
#include "Classes/Battle/Ground/PlayerController.h"
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Battle/Scene/TankVisualAlive.h"
#include "Tests/Unit/Classes/Battle/Scene/OwnVehicleScene.h"

#include <gmock/gmock.h>

using namespace Pelma;

namespace
{
/// The player's death in a real battle, with the scene's tracers and camera.
class DeathCamera : public Testing::OwnVehicleScene
{
protected:
    /// A second enemy the player never saw: the arena knows it, the world holds no vehicle of it.
    static constexpr EntityID kUnseen = 53;

    DeathCamera()
    {
        AddVehicle(kUnseen, "Cid", 2);
        GameOptions::Instance()->postmortem.showKillerTracer = true;
        facade->SetTracerManager(scene->GetTracerManager());
        controller.SetGameLogic(facade.get());
    }

    ~DeathCamera() override { controller.SetGameLogic(nullptr); }

    void KilledBy(EntityID killer)
    {
        ASSERT_TRUE(Context().GetClientArena()->UpdateArena(ClientArena::UPDATE_VEHICLE_KILLED,
                                                            OC::Dumps(OC::Tup{kTank, killer, 1})));
    }

    void Shoots(EntityID shooter, int shot)
    {
        scene->GetTracerManager()->OnShowTracer(shooter, shot, 0, {0, 2, -200}, {0, 0, 100}, 9.81f);
    }

    CameraController cameraController{scene.Get()};
    PostMortemAnimationController controller{scene.Get(), &cameraController};
};

TEST_F(DeathCamera, AnUnseenKillerThatNeverHitBeforeLeavesTheViewAloneAndItsNextShellIsDrawn)
{
    GameCamera& camera = *scene->GetCamera();
    camera.SetXAngle(120, true);
    camera.SetYAngle(20, true);
    KilledBy(kUnseen);

    // No way to the killer: the view stays, and no ribbon is made up.
    EXPECT_FLOAT_EQ(camera.GetXAngleDest(), 120);
    EXPECT_FLOAT_EQ(camera.GetYAngleDest(), 20);
    EXPECT_EQ(controller.GetDeathTracerCount(), 0u);
    EXPECT_EQ(controller.GetKillerId(), kUnseen);

    // Another vehicle's shell is not the killer's; the killer's own is drawn, from its muzzle to the wreck.
    Shoots(kEnemy, 1);
    EXPECT_EQ(controller.GetDeathTracerCount(), 0u);
    Shoots(kUnseen, 2);
    EXPECT_EQ(controller.GetDeathTracerCount(), 1u);
    EXPECT_EQ(controller.GetDeathTracer().size(), 51u);
}

TEST_F(DeathCamera, AKillThatComesAfterTheKillersTracerHasFadedStillDrawsThatShell)
{
    // The shell lands and its tracer fades out before the news of the kill arrives, as over a slow network.
    Shoots(kEnemy, 7);
    scene->GetTracerManager()->OnStopTracer(7, {0, 2, -100});
    std::array<TracerNode*, 1> live{};
    for (int frame = 0; frame < 100 && scene->GetTracerManager()->GetTracerNodesByShooter(kEnemy, 1, live.data()) > 0;
         ++frame)
    {
        scene->Update(0.1f);
    }
    ASSERT_EQ(scene->GetTracerManager()->GetTracerNodesByShooter(kEnemy, 1, live.data()), 0)
        << "the tracer's node is free again";

    KilledBy(kEnemy);
    ASSERT_EQ(controller.GetDeathTracerCount(), 1u);
    ASSERT_EQ(controller.GetDeathTracer().size(), 51u);
    // From that shell's muzzle, along its flight (scene axes, z up).
    EXPECT_EQ(controller.GetDeathTracer().front().position, Vector3(0, -200, 2));
    EXPECT_GT(controller.GetDeathTracer().back().position.y, -200);
}

TEST_F(DeathCamera, WatchingAnAllyHidesTheOutlinesAndTheEndOfItGivesThePlayerControllerThemBack)
{
    constexpr EntityID kAlly = 54;
    AddVehicle(kAlly, "Dan", 1);
    PlayerController player;
    const auto switcher = MakeRef<PostMortemSwitcher>();
    GameLogicFacade withSwitcher(&Context(), switcher.Get());
    controller.SetGameLogic(&withSwitcher);
    // The death animation has switched the outlines under the aim off.
    player.SetSilhouetteAutoDetectionEnabled(false);
    switcher->Enable(Context().GetClientArena());
    ASSERT_TRUE(switcher->IsEnabled()) << "an ally lives to be watched";

    // The killer's outline, shown at the death.
    TankModel* killer = scene->AddPrecachedTankModel(nullptr, kEnemy, Avatar().GetPlayerVehicle()->GetVehicleDescr());
    auto* visual = dynamic_cast<TankVisualAlive*>(killer->GetVisual());
    ASSERT_NE(visual, nullptr);
    visual->SetSilhouetteVisible(true);
    scene->Update(0.02f); // outlines change at the next frame
    ASSERT_TRUE(visual->IsSilhouetteShown());
    switcher->SwitchToVehicle(false, true);
    scene->Update(0.02f);
    EXPECT_FALSE(visual->IsSilhouetteShown()) << "the ally's view shows no outline of the killer";

    switcher->Disable();
    EXPECT_TRUE(player.IsSilhouetteAutoDetectionEnabled());
    controller.SetGameLogic(nullptr);
}
} // namespace
