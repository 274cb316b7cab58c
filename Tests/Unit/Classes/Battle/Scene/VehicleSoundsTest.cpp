#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Battle/Scene/TankSound.h"
#include "Classes/Battle/Scene/TankVisualAlive.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Engine/Scene/Components/SoundComponent.h"
#include "Engine/Sound/SoundEvent.h"
#include "Tests/Unit/Classes/Battle/Scene/BattleSceneTest.h"

#include <gmock/gmock.h>

using namespace Pelma;

namespace
{
constexpr uint8_t kMoving = 3;

class VehicleSoundsTest : public Testing::BattleSceneTest
{
protected:
    VehicleSoundsTest()
        : model(scene->AddPrecachedTankModel(nullptr, 1, Vehicle().Get()))
        , visual(dynamic_cast<TankVisualAlive*>(model->GetVisual()))
    {
        if (!visual)
        {
            throw std::runtime_error("no live visual");
        }
    }

    static float Parameter(const TankSound* sound, const FastName& name)
    {
        return sound->GetCurrent()->GetParameterValue(name);
    }

    TankModel* model;
    TankVisualAlive* visual;
};

TEST_F(VehicleSoundsTest, EveryVehicleSoundsInBothVersionsAndTheGunFromItsMuzzle)
{
    const TankSound* engine = visual->GetEngineSound();
    ASSERT_NE(engine, nullptr);
    EXPECT_THAT(engine->GetPlayerEvent()->GetName(), testing::EndsWith("/engine_pc"));
    EXPECT_THAT(engine->GetOtherEvent()->GetName(), testing::EndsWith("/engine_npc"));
    EXPECT_THAT(visual->GetMovementSound()->GetPlayerEvent()->GetName(), testing::EndsWith("/tracks_pc"));
    EXPECT_EQ(visual->GetTrackBreakdownSound()->GetOtherEvent()->GetName(), "tank_physics/tank_breakdown/hit_treads");
    EXPECT_EQ(visual->GetTrackRepairSound()->GetPlayerEvent()->GetName(), "tank_physics/tank_repair/track_functional");
    EXPECT_EQ(visual->GetTrackRepairSound()->GetOtherEvent(), nullptr);
    ASSERT_NE(visual->GetCannonade(), nullptr);
    EXPECT_THAT(visual->GetCannonade()->GetName(), testing::EndsWith("/cannonade"));
    // Another vehicle's versions, until the camera follows it.
    EXPECT_EQ(engine->GetCurrent(), engine->GetOtherEvent());
    EXPECT_EQ(visual->GetTrackRepairSound()->GetCurrent(), nullptr);

    const auto* muzzle = model->GetGunFireJoint()->GetComponent<SoundComponent>();
    ASSERT_NE(muzzle, nullptr);
    std::vector<std::string> names;
    for (uint32 index = 0; index < muzzle->GetEventsCount(); ++index)
    {
        names.push_back(muzzle->GetSoundEvent(index)->GetName());
    }
    EXPECT_THAT(names, testing::ElementsAre(testing::EndsWith("/shot_pc"), testing::EndsWith("/shot_npc"),
                                            testing::EndsWith("/cannonade")));

    visual->GunShoot(false);
    EXPECT_TRUE(visual->GetGunSound()->GetOtherEvent()->IsActive());
    EXPECT_TRUE(visual->GetCannonade()->IsActive());
}

TEST_F(VehicleSoundsTest, TheCameraSwitchesToThePlayersVersionsWhichStartAtTheNextUpdate)
{
    visual->UpdateMovementSounds(0.0f, 0.0f, 1);
    TankSound* engine = visual->GetEngineSound();
    ASSERT_TRUE(engine->GetOtherEvent()->IsActive());

    visual->SetIsPlayerCharacterSounds(true);
    EXPECT_FALSE(engine->GetOtherEvent()->IsActive()) << "stopped at the switch";
    EXPECT_FALSE(engine->GetPlayerEvent()->IsActive()) << "not yet started";
    EXPECT_EQ(visual->GetTrackRepairSound()->GetCurrent(), visual->GetTrackRepairSound()->GetPlayerEvent());
    visual->UpdateMovementSounds(0.0f, 0.0f, 1);
    EXPECT_TRUE(engine->GetPlayerEvent()->IsActive());
    EXPECT_TRUE(visual->GetMovementSound()->GetPlayerEvent()->IsActive());

    visual->StopMovementSounds();
    EXPECT_FALSE(engine->IsCurrentActive());
    EXPECT_FALSE(visual->GetMovementSound()->IsCurrentActive());
}

TEST_F(VehicleSoundsTest, TheEngineIsLeftAloneForASecondStrainsForTwoAndThenFollowsItsModeAndSpeed)
{
    const TankSound* engine = visual->GetEngineSound();
    const TankSound* tracks = visual->GetMovementSound();
    visual->UpdateMovementSounds(10.0f, 0.0f, kMoving);
    EXPECT_FLOAT_EQ(Parameter(tracks, SfxSystem::SOUND_PARAM_TRACK_SPEED), 0.0f) << "nothing in the first second";

    Wait(1.2f);
    visual->UpdateMovementSounds(0.8f, 0.0f, kMoving);
    EXPECT_FLOAT_EQ(Parameter(engine, SfxSystem::SOUND_PARAM_ENGINE_LOAD), 0.9f);
    EXPECT_FLOAT_EQ(Parameter(engine, SfxSystem::SOUND_PARAM_ENGINE_HIGHRPM), 1.0f);

    Wait(1.0f);
    visual->UpdateMovementSounds(10.0f, 0.0f, kMoving);
    EXPECT_FLOAT_EQ(Parameter(engine, SfxSystem::SOUND_PARAM_ENGINE_LOAD), 3.0f);
    EXPECT_FLOAT_EQ(Parameter(engine, SfxSystem::SOUND_PARAM_ENGINE_HIGHRPM), 0.0f);
    EXPECT_NEAR(Parameter(tracks, SfxSystem::SOUND_PARAM_TRACK_SPEED), 36.0f, 0.01f);
    EXPECT_NEAR(Parameter(tracks, SfxSystem::SOUND_PARAM_TRACK_TRANSMISSION), 36.0f, 0.01f);
    EXPECT_NEAR(Parameter(engine, SfxSystem::SOUND_PARAM_ENGINE_SPEED),
                10.0f / model->GetDescriptor()->forwardSpeedLimit, 1e-5f);

    // An engine that is off idles in the sound; one that races at a stand still revs.
    visual->UpdateMovementSounds(1.7f, 0.0f, 0);
    EXPECT_FLOAT_EQ(Parameter(engine, SfxSystem::SOUND_PARAM_ENGINE_LOAD), 1.0f);
    EXPECT_FLOAT_EQ(Parameter(engine, SfxSystem::SOUND_PARAM_ENGINE_HIGHRPM), 0.0f);
}

TEST_F(VehicleSoundsTest, ABrokenTrackIsHeardOnceAndItsMendingOnlyByThePlayer)
{
    model->SetLeftTrackCrash(true);
    SoundEvent* breakdown = visual->GetTrackBreakdownSound()->GetCurrent();
    ASSERT_NE(breakdown, nullptr);
    EXPECT_TRUE(breakdown->IsActive());
    EXPECT_TRUE(visual->IsLeftTrackBroken());
    breakdown->Stop(true);
    model->SetLeftTrackCrash(true);
    EXPECT_FALSE(breakdown->IsActive()) << "a track that is broken breaks no more";

    model->SetLeftTrackCrash(false);
    EXPECT_FALSE(visual->IsLeftTrackBroken());
    EXPECT_FALSE(visual->GetTrackRepairSound()->GetPlayerEvent()->IsActive()) << "another vehicle's mending";

    visual->SetIsPlayerCharacterSounds(true);
    model->SetRightTrackCrash(true);
    model->SetRightTrackCrash(false);
    EXPECT_TRUE(visual->GetTrackRepairSound()->GetPlayerEvent()->IsActive());
}

TEST_F(VehicleSoundsTest, DeathSilencesTheEngineAndTheTracks)
{
    visual->UpdateMovementSounds(0.0f, 0.0f, 1);
    ASSERT_TRUE(visual->GetEngineSound()->IsCurrentActive());
    model->OnVehicleDeath(false);
    EXPECT_FALSE(visual->GetEngineSound()->IsCurrentActive());
    EXPECT_FALSE(visual->GetMovementSound()->IsCurrentActive());
}
} // namespace
