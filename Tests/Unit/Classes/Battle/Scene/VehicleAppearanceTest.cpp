/*
 * Checks how a vehicle's appearance turns engine commands, water and the state of the battle into
 * hull movement, splashes and sounds. The first two tests work on bare appearances made without a
 * vehicle and read the results back from the fashion, the effect pools and the water sound. Most
 * of the others hand tank models from dry or wet scenes to the appearance of a battle's enemy.
 * There the order counts: a model is set, an update runs, the result is read, and the model is
 * forgotten before the test ends.
 */
#include "Classes/Battle/Scene/VehicleAppearance.h"

#include "Classes/Battle/Logic/KVVehicleFilter2.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Classes/Battle/Scene/EffectPoolManager.h"
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Battle/Scene/TankSound.h"
#include "Classes/Battle/Scene/TankVisualAlive.h"
#include "Engine/Sound/SoundEvent.h"
#include "Tests/Unit/Classes/Battle/FlatWorld.h"
#include "Tests/Unit/Classes/Battle/Ground/GroundFixtures.h"
#include "Tests/Unit/Classes/Battle/Scene/BattleSceneTest.h"
#include "Tests/Unit/Classes/Battle/Scene/OwnVehicleScene.h"

#include <gmock/gmock.h>

namespace
{
constexpr uint8_t kIdle = 1;
constexpr uint8_t kWorking = 3;
// Each direction has a bit of its own, and 0 stands for no direction at all, which the push test
// uses for stopping.
constexpr uint8_t kBackward = 1;
constexpr uint8_t kForward = 2;
constexpr uint8_t kTurning = 4;

// Holds one appearance started without a vehicle, enough to drive its engine mode by hand.
class VehicleAppearanceTest : public Testing::BattleSceneTest
{
protected:
    VehicleAppearanceTest()
        : appearance(Pelma::MakeRef<VehicleAppearance>(nullptr))
    {
        appearance->Start(nullptr);
    }

    // Dereferences without a check, so it may only be used once Start() has run in the
    // constructor.
    KVVehicleFashion& Fashion() const { return *appearance->GetFashion(); }

    Pelma::RefPtr<VehicleAppearance> appearance;
};

// The last argument tells the server's word (true) from the player's own command (false). Only the
// former sets a push time, while the lean follows both.
TEST_F(VehicleAppearanceTest, OnlyTheServersEngineModeWithANewDirectionPushesTheHull)
{
    appearance->changeEngineMode(kWorking, kForward, false);
    EXPECT_EQ(Fashion().GetPushTime(), 0.0f) << "the player's own command";
    EXPECT_EQ(Fashion().GetTurnValue(), 0.5f) << "still standing, it leans as it pulls away";

    // The direction is the one just given locally, yet it still pushes: a local command does not
    // count as the direction already known from the server.
    appearance->changeEngineMode(kWorking, kForward, true);
    EXPECT_EQ(Fashion().GetPushTime(), 2.0f);
    EXPECT_EQ(Fashion().GetDirectionSign(), 1);

    // Cleared by hand so that a second push for the same direction would show as a value other
    // than 0.
    Fashion().SetPushTime(0.0f);
    appearance->changeEngineMode(kWorking, kForward, true);
    EXPECT_EQ(Fashion().GetPushTime(), 0.0f) << "the same direction again";

    appearance->changeEngineMode(kWorking, kBackward, true);
    EXPECT_EQ(Fashion().GetDirectionSign(), -1);
    EXPECT_EQ(Fashion().GetTurnValue(), -0.5f);

    appearance->changeEngineMode(kWorking, 0, true);
    EXPECT_EQ(Fashion().GetPushTime(), 2.0f) << "stopping";
    Fashion().SetPushTime(0.0f);
    // Turning alone pushes for half as long as a change of driving direction, 1.0 against 2.0, and
    // has no sign, being neither forwards nor backwards.
    appearance->changeEngineMode(kWorking, kTurning, true);
    EXPECT_EQ(Fashion().GetPushTime(), 1.0f) << "turning on the spot";
    EXPECT_EQ(Fashion().GetDirectionSign(), 0);

    appearance->changeEngineMode(kIdle, kForward, false);
    EXPECT_EQ(Fashion().GetTurnValue(), 0.0f) << "an idle engine pulls nothing";
}

// Each row checks three results apart from one another: which pool gains an effect, how hard the
// hit sounds, and that the sound plays even where no splash is shown.
TEST_F(VehicleAppearanceTest, DrivingIntoWaterSplashesByItsSpeedAndDepthAndAlwaysSounds)
{
    constexpr char kHigh[] = "~res:/3d/FX/water_tank_splash.sc2";
    constexpr char kLow[] = "~res:/3d/FX/water_tank_splash_low.sc2";
    struct Case
    {
        float speed, depth;
        const char* splash; ///< none below the slowest splashing speed
        // Grows by 0.072 for each m/s and stops at 1: 3 m/s gives 0.216, while 20 m/s would give
        // 1.44 and reads 1.0. Depth plays no part, as the two rows at 8 m/s both give 0.576.
        float hardness;
    };
    // Room for every splash of the table at once.
    EffectPoolManager& pools = *scene->GetEffectPoolManager();
    pools.GetEffectPool(kHigh)->Resize(8);
    pools.GetEffectPool(kLow)->Resize(8);
    // The shipped vehicles splash from 1.5 m/s, high from beyond 6 m/s into more than half a metre of water.
    for (const Case& entry :
         {Case{3.0f, 0.2f, kLow, 0.216f}, Case{1.0f, 0.2f, nullptr, 0.072f}, Case{1.5f, 2.0f, kLow, 0.108f},
          Case{8.0f, 0.5f, kLow, 0.576f}, Case{8.0f, 0.6f, kHigh, 0.576f}, Case{6.0f, 2.0f, kLow, 0.432f},
          Case{20.0f, 2.0f, kHigh, 1.0f}})
    {
        SCOPED_TRACE(testing::Message() << entry.speed << " m/s into " << entry.depth << " m");
        // Splashes of earlier rows may still be active, so a row is judged by the change in the
        // counts and not by the counts themselves.
        const std::size_t highBefore = pools.GetEffectPool(kHigh)->GetActiveCount();
        const std::size_t lowBefore = pools.GetEffectPool(kLow)->GetActiveCount();
        // A fresh appearance for each row, so that its sound cannot still be playing from the row
        // before.
        const auto splashing = Pelma::MakeRef<VehicleAppearance>(nullptr);
        Pelma::SoundEvent* sound = splashing->GetWaterHitSound();
        ASSERT_NE(sound, nullptr);

        // Depth comes before speed here, the other way round than in the table.
        splashing->Splash(*scene, Pelma::Vector3(10.0f, 20.0f, 1.0f), entry.depth, entry.speed);
        // Compares addresses, not text. That works because the table holds pointers to these very
        // arrays; a row with its own copy of the path would match neither.
        const bool high = entry.splash == kHigh;
        const bool low = entry.splash == kLow;
        EXPECT_EQ(pools.GetEffectPool(kHigh)->GetActiveCount(), highBefore + (high ? 1u : 0u));
        EXPECT_EQ(pools.GetEffectPool(kLow)->GetActiveCount(), lowBefore + (low ? 1u : 0u));
        EXPECT_NEAR(sound->GetParameterValue(SfxSystem::SOUND_PARAM_COLLISION_HARDNESS), entry.hardness, 0.001f);
        EXPECT_EQ(sound->GetParameterValue(SfxSystem::SOUND_PARAM_VIEWMODE), 0.0f) << "not in the sniper view";
        EXPECT_TRUE(sound->IsActive());
    }
}

/// The other player's vehicle of a real battle, shown in battle scenes of the test's own.
using VehicleComingIntoViewTest = Testing::OwnVehicleScene;

/// A scene of a pond whose surface lies 1 m above where the vehicle stands.
Pelma::RefPtr<GameScene> MakePond()
{
    // The water is added before the level is reported as loaded, so that it is part of the level
    // by then. The caller must keep the returned reference for as long as it uses models of this
    // scene.
    const auto wet = Pelma::MakeRef<GameScene>();
    wet->AddNode(Testing::MakeBox({{-10, -10, -1}, {10, 10, 3}}, CollisionType::Water));
    wet->OnLevelLoaded();
    return wet;
}

// Period 3 is the running battle. The same steps are run in both periods, so that any difference
// in the engine's parameters comes from the period alone.
TEST_F(VehicleComingIntoViewTest, AVehicleSeenWhileTheBattleRunsIsHeardRunningNotStartingUp)
{
    VehicleGameLogic* enemy = Context().GetVehiclesInBattle()->GetVisibleVehiclesById(kEnemy);
    ASSERT_NE(enemy, nullptr);
    VehicleAppearance& appearance = *enemy->GetAppearance();
    // Before the battle, and while it runs.
    for (const int period : {2, 3})
    {
        SCOPED_TRACE(period);
        Context().GetClientArena()->UpdateArena(ClientArena::UPDATE_PERIOD,
                                                OC::Dumps(OC::Tup{period, 500.0, 420, OC::Tup{1, 2}}));
        // The id differs in each pass, so the two passes do not ask for the same vehicle's model.
        TankModel* model = scene->AddPrecachedTankModel(nullptr, kEnemy + period, enemy->GetVehicleDescr());
        appearance.SetTankModel(model);
        appearance.RunVisualization();
        appearance.UpdateMovementSounds();
        const Pelma::SoundEvent* engine =
            dynamic_cast<TankVisualAlive&>(*model->GetVisual()).GetEngineSound()->GetOtherEvent();
        EXPECT_TRUE(engine->IsActive());
        // Its engine is taken as started: it follows the vehicle at once, not after its first second.
        EXPECT_EQ(engine->GetParameterValue(SfxSystem::SOUND_PARAM_ENGINE_LOAD), period == 3 ? 0.9f : 0.0f);
        // Set before the trigger, it leaves out the start-up that the engine's content has.
        ASSERT_TRUE(engine->IsParameterExists(SfxSystem::SOUND_PARAM_ENGINE_START));
        EXPECT_EQ(engine->GetParameterValue(SfxSystem::SOUND_PARAM_ENGINE_START), period == 3 ? 1.0f : 0.0f);
        appearance.ForgetTankModel();
    }
}

// The fashion holds pointers into the filter's helper instead of copies, so addresses are
// compared. It has to be set up after the filter is in place, for the helper comes from that
// filter.
TEST_F(VehicleComingIntoViewTest, TheHullSwingReadsItsMovementFiltersBlocks)
{
    VehicleGameLogic* enemy = Context().GetVehiclesInBattle()->GetVisibleVehiclesById(kEnemy);
    ASSERT_NE(enemy, nullptr);
    Testing::FlatWorld world;
    auto filter = std::make_unique<KVVehicleFilter2>(world, enemy);
    // Has to come before the filter is handed over, since the enemy owns it after the move.
    filter->initHelper();
    enemy->setEntityFilter(std::move(filter));
    const KVVehicleFilterHelper* helper = enemy->GetFilterHelper();
    ASSERT_NE(helper, nullptr);
    enemy->GetAppearance()->SetupVehicleFashion(false);
    const KVVehicleFashion& fashion = *enemy->GetAppearance()->GetFashion();
    EXPECT_EQ(fashion.GetPostRotation(), &helper->GetPostMultiplyMatrix());
    EXPECT_EQ(fashion.GetSpeedSource(), helper->GetMovementInfo());
    EXPECT_EQ(fashion.GetSwingInput(), helper->GetSwingInput());
    EXPECT_EQ(fashion.GetSpeedThreshold(), 11.0f);
}

// Only the step from dry to wet splashes. The second update in the pond is silent because the
// vehicle is already in water, and going ashore arms the splash again for the fourth.
TEST_F(VehicleComingIntoViewTest, AVehicleStandingInWaterSplashesOnlyAsItComesIntoIt)
{
    // A pond, and the dry ground of the other scene.
    const auto wet = MakePond();
    VehicleGameLogic* enemy = Context().GetVehiclesInBattle()->GetVisibleVehiclesById(kEnemy);
    ASSERT_NE(enemy, nullptr);
    TankModel* inPond = wet->AddPrecachedTankModel(nullptr, kEnemy, enemy->GetVehicleDescr());
    TankModel* ashore = scene->AddPrecachedTankModel(nullptr, kEnemy, enemy->GetVehicleDescr());
    VehicleAppearance& appearance = *enemy->GetAppearance();
    Pelma::SoundEvent& splash = *appearance.GetWaterHitSound();

    const struct
    {
        TankModel* model;
        bool splashes;
    } updates[] = {{inPond, true}, {inPond, false}, {ashore, false}, {inPond, true}};
    for (const auto& update : updates)
    {
        // Silenced before each update, so that an active sound can only come from this one.
        splash.Stop(true);
        appearance.SetTankModel(update.model);
        appearance.UpdateWaterStatus();
        EXPECT_EQ(splash.IsActive(), update.splashes) << (&update - updates);
    }
    // The last update was in the pond, so its values remain. Depth and level are both 1 because
    // the vehicle stands at height 0.
    EXPECT_TRUE(appearance.IsInWater());
    EXPECT_FLOAT_EQ(appearance.GetWaterDepth(), 1.0f);
    EXPECT_FLOAT_EQ(appearance.GetWaterLevel(), 1.0f);
    appearance.ForgetTankModel();
}

// A low turret is not enough: at -5 m on dry ground the answer is still no, and the same height in
// the pond gives yes.
TEST_F(VehicleComingIntoViewTest, ATurretIsUnderWaterOnlyInWaterWhereverItsModelStillStands)
{
    // Its model stands 5 m lower, where it was before the vehicle came into view, so that its turret lies well below
    // the vehicle until the scene places the model.
    const auto wet = MakePond();
    VehicleGameLogic* enemy = Context().GetVehiclesInBattle()->GetVisibleVehiclesById(kEnemy);
    ASSERT_NE(enemy, nullptr);
    VehicleAppearance& appearance = *enemy->GetAppearance();
    const struct
    {
        GameScene* scene;
        float modelHeight;
        bool underWater;
    } cases[] = {{scene.Get(), 0.0f, false}, {scene.Get(), -5.0f, false}, {wet.Get(), -5.0f, true}};
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(&entry - cases);
        TankModel* model = entry.scene->AddPrecachedTankModel(nullptr, kEnemy, enemy->GetVehicleDescr());
        // Placed before the appearance gets the model, so the update already finds the turret at
        // this height.
        model->GetVisual()->SetLocalTransform(Pelma::Matrix4::MakeTranslation({0.0f, 0.0f, entry.modelHeight}));
        appearance.SetTankModel(model);
        appearance.UpdateWaterStatus();
        EXPECT_EQ(appearance.IsTurretUnderWater(), entry.underWater);
    }
    // The appearance belongs to the enemy and outlives this test's pond, so it must let go of the
    // model first.
    appearance.ForgetTankModel();
}
} // namespace
