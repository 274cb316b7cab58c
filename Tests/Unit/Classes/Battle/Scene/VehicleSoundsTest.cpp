/*
 * Checks what a tank sounds like: which events its engine, tracks and gun own, which parameters
 * alter them, and when they start and stop. Most sounds come as a pair, one version for the player
 * and one for others, and the visual picks the current one. The tests feed speed and engine mode
 * to the visual's movement update, or crashes and death to the model, and read the current event
 * back. The last fixture goes the whole way, from device lists sent by the server to the engine's
 * parameters.
 */
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Battle/Scene/TankSound.h"
#include "Classes/Battle/Scene/TankVisualAlive.h"
#include "Classes/Common/Items/Extras/EntityExtra.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Engine/Scene/Components/SoundComponent.h"
#include "Engine/Sound/SoundDefinition.h"
#include "Engine/Sound/SoundEvent.h"
#include "Engine/Sound/SoundSystem.h"
#include "Tests/Unit/Classes/Battle/Scene/BattleSceneTest.h"
#include "Tests/Unit/Classes/Battle/Scene/OwnVehicleScene.h"

#include <gmock/gmock.h>

using namespace Pelma;

namespace
{
// The engine mode of a driving tank. The tests also pass 1 for an engine that runs at a stand, and
// 0 for one that is off.
constexpr uint8_t kMoving = 3;

// Shows one live tank that the camera does not follow, so each test begins with the versions for
// other vehicles.
class VehicleSoundsTest : public Testing::BattleSceneTest
{
protected:
    VehicleSoundsTest()
        : model(scene->AddPrecachedTankModel(nullptr, 1, Vehicle().Get()))
        , visual(dynamic_cast<TankVisualAlive*>(model->GetVisual()))
    {
        // Throwing in the constructor fails the test before its body could use a null visual.
        if (!visual)
        {
            throw std::runtime_error("no live visual");
        }
    }

    // Reads from the version that is current at the time of the call, so the answer moves to the
    // other event after a camera switch. It needs a sound that has a current version, which the
    // track repair lacks for other vehicles.
    static float Parameter(const TankSound* sound, const FastName& name)
    {
        return sound->GetCurrent()->GetParameterValue(name);
    }

    // Declared before the visual, whose initialiser already uses it; members are initialised in
    // this order.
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
    // Mending has no version for others, so its current event stays null until the player's
    // versions are chosen.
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
    // The order is checked too: the player's shot, the others' shot, then the cannonade.
    EXPECT_THAT(names, testing::ElementsAre(testing::EndsWith("/shot_pc"), testing::EndsWith("/shot_npc"),
                                            testing::EndsWith("/cannonade")));

    // The hull's sounds face along it; each event, the gun's too, keeps the direction it was added with.
    const Entity* holder = visual->FindByName("sounds");
    ASSERT_NE(holder, nullptr);
    const auto* hull = holder->GetComponent<SoundComponent>();
    ASSERT_NE(hull, nullptr);
    // The component's direction and the direction of its events are separate values: the hull's
    // component faces +y, while its events keep +x.
    EXPECT_EQ(hull->GetLocalDirection(), Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(muzzle->GetLocalDirection(), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(hull->GetEventsCount(), 6u);
    for (const SoundComponent* component : {hull, muzzle})
    {
        for (uint32 index = 0; index < component->GetEventsCount(); ++index)
        {
            EXPECT_EQ(component->GetSoundEventDirection(index), Vector3(1.0f, 0.0f, 0.0f)) << index;
            EXPECT_EQ(component->GetSoundEventFlags(index), 0u) << index;
        }
    }

    // The camera is not on this tank, so the shot comes from the others' version. The cannonade,
    // which has no pair, sounds along with it.
    visual->GunShoot(false);
    EXPECT_TRUE(visual->GetGunSound()->GetOtherEvent()->IsActive());
    EXPECT_TRUE(visual->GetCannonade()->IsActive());
}

// Guards against parameters that the code sets but the content ignores. For each row and event,
// the mix at a low value must differ from the mix at a high one.
TEST_F(VehicleSoundsTest, EveryParameterThatTheBattleSetsChangesWhatIsHeard)
{
    // A wrong id is not noticed here but at the null check in the loop below, where each event is
    // tested before use.
    const auto create = [](const char* id) {
        return SoundSystem::Instance()->CreateSoundEventByID(FastName(id), SfxSystem::SFX_SOUNDGROUP_FX);
    };
    const TankSound* engine = visual->GetEngineSound();
    const TankSound* tracks = visual->GetMovementSound();
    std::vector<RefPtr<SoundEvent>> engines{engine->GetPlayerEvent(), engine->GetOtherEvent()};
    std::vector<RefPtr<SoundEvent>> movements{tracks->GetPlayerEvent(), tracks->GetOtherEvent()};
    std::vector<RefPtr<SoundEvent>> collisions{create("tank_physics/collision/collision_hit"),
                                               create("tank_physics/collision/downfall_hard_hit"),
                                               create("tank_physics/collision/water_hit")};
    std::vector<RefPtr<SoundEvent>> captures{create("notifications/signals/base_capture_ally"),
                                             create("notifications/signals/base_capture_enemy")};
    std::vector<RefPtr<SoundEvent>> anything{visual->GetGunSound()->GetPlayerEvent(),
                                             visual->GetGunSound()->GetOtherEvent(),
                                             visual->GetCannonade(),
                                             visual->GetTrackBreakdownSound()->GetPlayerEvent(),
                                             visual->GetTrackRepairSound()->GetPlayerEvent(),
                                             create("tank_physics/tank_burning/tank_burning"),
                                             create("guns/tracers/tracer_medium")};
    // Copies the lists but not the events, so the groups and the combined list share them. The
    // capture signals stay out and are therefore not required to react to the view mode.
    for (const auto& group : {engines, movements, collisions})
    {
        anything.insert(anything.end(), group.begin(), group.end());
    }

    const struct
    {
        // Points at the vectors above instead of copying them, so those must be complete and stay
        // alive while the table is used.
        const std::vector<RefPtr<SoundEvent>>* events;
        FastName parameter;
        float low, high;
    } rows[] = {
        {&engines, SfxSystem::SOUND_PARAM_ENGINE_LOAD, 1.0f, 3.0f},
        {&engines, SfxSystem::SOUND_PARAM_ENGINE_SPEED, 0.0f, 1.0f},
        {&engines, SfxSystem::SOUND_PARAM_ENGINE_HIGHRPM, 0.0f, 1.0f},
        {&engines, SfxSystem::SOUND_PARAM_ENGINE_DAMAGED, 0.0f, 1.0f},
        {&engines, SfxSystem::SOUND_PARAM_ENGINE_DESTROYED, 0.0f, 1.0f},
        {&engines, SfxSystem::SOUND_PARAM_ENGINE_AFTERBURN, 0.0f, 1.0f},
        {&movements, SfxSystem::SOUND_PARAM_TRACK_SPEED, 5.0f, 36.0f},
        {&movements, SfxSystem::SOUND_PARAM_TRACK_TRANSMISSION, 5.0f, 36.0f},
        {&movements, SfxSystem::SOUND_PARAM_TRACK_FLY, 0.0f, 1.0f},
        {&movements, SfxSystem::SOUND_PARAM_TRACK_ROUGHNESS, 0.0f, 1.0f},
        {&movements, SfxSystem::SOUND_PARAM_SURFACE[0], 0.0f, 1.0f},
        {&movements, SfxSystem::SOUND_PARAM_SURFACE[1], 0.0f, 1.0f},
        {&movements, SfxSystem::SOUND_PARAM_SURFACE[2], 0.0f, 1.0f},
        {&movements, SfxSystem::SOUND_PARAM_SURFACE[3], 0.0f, 1.0f},
        {&movements, SfxSystem::SOUND_PARAM_SURFACE[4], 0.0f, 1.0f},
        {&collisions, SfxSystem::SOUND_PARAM_COLLISION_HARDNESS, 0.0f, 1.0f},
        {&captures, SfxSystem::SOUND_PARAM_PERCENT, 0.0f, 100.0f},
        {&captures, SfxSystem::SOUND_PARAM_BREAKING, 0.0f, 1.0f},
        {&anything, SfxSystem::SOUND_PARAM_VIEWMODE, 0.0f, 1.0f},
    };
    // Leaves the parameter changed, so the caller has to put the old value back. Two mixes differ
    // as soon as one of volume, pitch, treble or pan does.
    const auto heard = [](SoundEvent& event, const FastName& parameter, float value) {
        event.SetParameterValue(parameter, value);
        const SoundMix mix = event.GetDefinition().GetMix(event);
        return std::vector<float>{mix.volume, mix.pitch, mix.treble, mix.pan};
    };
    // Standing tracks are silent, whatever else is set on them.
    for (const RefPtr<SoundEvent>& event : movements)
    {
        // A track speed of 20 makes the tracks audible; without it, low and high would both be
        // silence and the rows for surface, roughness or flying could not differ.
        event->SetParameterValue(SfxSystem::SOUND_PARAM_TRACK_SPEED, 20.0f);
    }
    for (const auto& row : rows)
    {
        for (const RefPtr<SoundEvent>& event : *row.events)
        {
            ASSERT_NE(event, nullptr);
            SCOPED_TRACE(event->GetName() + " " + row.parameter.GetString());
            ASSERT_TRUE(event->IsParameterExists(row.parameter));
            // Remembered and restored after the comparison, so that each row starts from the same
            // settings. For the tracks this also brings back the speed of 20 that later rows need.
            const float before = event->GetParameterValue(row.parameter);
            const std::vector<float> low = heard(*event, row.parameter, row.low);
            EXPECT_NE(heard(*event, row.parameter, row.high), low);
            event->SetParameterValue(row.parameter, before);
        }
    }
    // The engines start up, which the parameter "start" leaves out.
    for (const RefPtr<SoundEvent>& event : engines)
    {
        EXPECT_TRUE(event->IsParameterExists(SfxSystem::SOUND_PARAM_ENGINE_START)) << event->GetName();
        // The start parameter only means something if there is a start-up to leave out, so the
        // content must name files for it.
        EXPECT_FALSE(event->GetDefinition().GetStartupFiles().empty()) << event->GetName();
    }
}

// The switch and the start are two steps: the switch stops the old version and makes the player's
// one current, and the next movement update starts it. Between them neither is heard.
TEST_F(VehicleSoundsTest, TheCameraSwitchesToThePlayersVersionsWhichStartAtTheNextUpdate)
{
    visual->UpdateMovementSounds(0.0f, 0.0f, 1);
    TankSound* engine = visual->GetEngineSound();
    ASSERT_TRUE(engine->GetOtherEvent()->IsActive());

    visual->SetIsPlayerCharacterSounds(true);
    EXPECT_FALSE(engine->GetOtherEvent()->IsActive()) << "stopped at the switch";
    EXPECT_FALSE(engine->GetPlayerEvent()->IsActive()) << "not yet started";
    // The repair sound had no current event before, so this shows that the switch covers all the
    // pairs and not just the engine's.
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
    // Drives at 10 m/s from the very first update, so a track speed that stays at 0 can only mean
    // that the update was held back.
    visual->UpdateMovementSounds(10.0f, 0.0f, kMoving);
    EXPECT_FLOAT_EQ(Parameter(tracks, SfxSystem::SOUND_PARAM_TRACK_SPEED), 0.0f) << "nothing in the first second";

    // Lands in the second phase, past the first second but before the end of the second one. The
    // load is then a fixed 0.9 with high revs.
    Wait(1.2f);
    visual->UpdateMovementSounds(0.8f, 0.0f, kMoving);
    EXPECT_FLOAT_EQ(Parameter(engine, SfxSystem::SOUND_PARAM_ENGINE_LOAD), 0.9f);
    EXPECT_FLOAT_EQ(Parameter(engine, SfxSystem::SOUND_PARAM_ENGINE_HIGHRPM), 1.0f);

    // About 2.2 s have now passed since the first update, so the start phases are over and mode
    // and speed take effect.
    Wait(1.0f);
    visual->UpdateMovementSounds(10.0f, 0.0f, kMoving);
    EXPECT_FLOAT_EQ(Parameter(engine, SfxSystem::SOUND_PARAM_ENGINE_LOAD), 3.0f);
    EXPECT_FLOAT_EQ(Parameter(engine, SfxSystem::SOUND_PARAM_ENGINE_HIGHRPM), 0.0f);
    // The sound wants km/h while the update takes m/s: 10 * 3.6 = 36.
    EXPECT_NEAR(Parameter(tracks, SfxSystem::SOUND_PARAM_TRACK_SPEED), 36.0f, 0.01f);
    EXPECT_NEAR(Parameter(tracks, SfxSystem::SOUND_PARAM_TRACK_TRANSMISSION), 36.0f, 0.01f);
    // The engine's speed is a share of the tank's own forward limit, not a speed in km/h as for
    // the tracks.
    EXPECT_NEAR(Parameter(engine, SfxSystem::SOUND_PARAM_ENGINE_SPEED),
                10.0f / model->GetDescriptor()->forwardSpeedLimit, 1e-5f);

    // An engine that is off idles in the sound; one that races at a stand still revs.
    visual->UpdateMovementSounds(1.7f, 0.0f, 0);
    EXPECT_FLOAT_EQ(Parameter(engine, SfxSystem::SOUND_PARAM_ENGINE_LOAD), 1.0f);
    EXPECT_FLOAT_EQ(Parameter(engine, SfxSystem::SOUND_PARAM_ENGINE_HIGHRPM), 0.0f);
}

// The sounds hang on the change of state, not on the call: reporting a broken track as broken
// again must play nothing.
TEST_F(VehicleSoundsTest, ABrokenTrackIsHeardOnceAndItsMendingOnlyByThePlayer)
{
    model->SetLeftTrackCrash(true);
    SoundEvent* breakdown = visual->GetTrackBreakdownSound()->GetCurrent();
    ASSERT_NE(breakdown, nullptr);
    EXPECT_TRUE(breakdown->IsActive());
    EXPECT_TRUE(visual->IsLeftTrackBroken());
    // Stopped by hand, so that a second breakdown sound would show as active again.
    breakdown->Stop(true);
    model->SetLeftTrackCrash(true);
    EXPECT_FALSE(breakdown->IsActive()) << "a track that is broken breaks no more";

    model->SetLeftTrackCrash(false);
    EXPECT_FALSE(visual->IsLeftTrackBroken());
    // Asks the player's event directly, because the repair sound has no current event for another
    // vehicle.
    EXPECT_FALSE(visual->GetTrackRepairSound()->GetPlayerEvent()->IsActive()) << "another vehicle's mending";

    visual->SetIsPlayerCharacterSounds(true);
    // Uses the other track, which has not been broken yet, so both changes happen after the switch
    // to the player's versions.
    model->SetRightTrackCrash(true);
    model->SetRightTrackCrash(false);
    EXPECT_TRUE(visual->GetTrackRepairSound()->GetPlayerEvent()->IsActive());
}

// Death alone must stop the sounds; no movement update follows that could do it instead.
TEST_F(VehicleSoundsTest, DeathSilencesTheEngineAndTheTracks)
{
    visual->UpdateMovementSounds(0.0f, 0.0f, 1);
    // Makes sure that something is playing, or the silence below would prove nothing.
    ASSERT_TRUE(visual->GetEngineSound()->IsCurrentActive());
    model->OnVehicleDeath(false);
    EXPECT_FALSE(visual->GetEngineSound()->IsCurrentActive());
    EXPECT_FALSE(visual->GetMovementSound()->IsCurrentActive());
}

/// The player's vehicle of a real battle, whose damaged and destroyed devices the server reports.
class EngineDamageTest : public Testing::OwnVehicleScene
{
protected:
    // The positions of the two lists among the vehicle's properties.
    static constexpr int kCriticalDevices = 8;
    static constexpr int kDestroyedDevices = 9;

    // Packs a list the way the property carries it: four bytes for the length, of which only the
    // first is filled, then one byte for each device. The list {0, 5} becomes 2 0 0 0 0 5. The
    // length must therefore stay below 256.
    void SetDevices(int property, const std::vector<uint8_t>& devices)
    {
        std::string bytes(4, '\0');
        bytes[0] = char(devices.size());
        bytes.append(devices.begin(), devices.end());
        ChangeVehicleProperty(kTank, property, bytes);
    }

    /// Where the engine is among the devices that the vehicle's lists name.
    uint8_t EngineIndex() const
    {
        const VehicleDescr& descr = *model->GetDescriptor();
        // Ends at 254. The counter is a byte, so a bound that included 255 would wrap to 0 and
        // never finish.
        for (uint8_t index = 0; index < 255; ++index)
        {
            // An index may have no extra, so the pointer is checked before its type is read.
            if (const EntityExtra* extra = descr.GetExtraByIndex(index); extra && extra->type == EXTRA_ENGINE)
            {
                return index;
            }
        }
        throw std::runtime_error("no engine among the extras");
    }

    // Runs after the base class has set up the battle, and before the visual below, which is taken
    // from this model.
    TankModel* model = ShowPlayersVehicle();
    // A cast to a reference throws if the visual is of another type, so no null check is needed.
    TankVisualAlive& visual = dynamic_cast<TankVisualAlive&>(*model->GetVisual());
};

// Sends both lists for each row, drives at the same speed and reads four engine parameters, so
// that the rows differ only by the devices reported.
TEST_F(EngineDamageTest, ADamagedEngineStrainsAndADestroyedOneFallsSilent)
{
    // Looked up from the descriptor instead of fixed, because the lists name devices by their
    // place among the vehicle's extras.
    const uint8_t engine = EngineIndex();
    // An index of the list that is not the engine: the first of the extras, or the one after the engine.
    const uint8_t other = engine == 0 ? 1 : 0;
    // 25 steps of 0.1 s make 2.5 s. Without them the fixed load of the start phases would hide the
    // values expected below.
    for (int frame = 0; frame < 25; ++frame)
    {
        scene->Update(0.1f); // past the start-up and the first seconds' load
    }
    // A quarter of the limit, so a healthy engine reads 0.25 on whatever tank the battle has.
    const float speed = 0.25f * model->GetDescriptor()->forwardSpeedLimit;
    const TankSound& sound = *visual.GetEngineSound();
    // Looks up the current event at each call, so it reads the version that the last update wrote
    // to.
    const auto parameter = [&](const FastName& name) { return sound.GetCurrent()->GetParameterValue(name); };

    const struct
    {
        std::vector<uint8_t> critical, destroyed;
        // The same speed reads 0.25 on a healthy engine and 0.5 on a damaged one. A destroyed
        // engine also counts as damaged although it is only in the second list, and its load drops
        // from 3 to 0.
        float damaged, destroyedValue, load, ratio;
    } rows[] = {
        {{}, {}, 0.0f, 0.0f, 3.0f, 0.25f},
        {{other}, {}, 0.0f, 0.0f, 3.0f, 0.25f},
        {{other, engine}, {}, 1.0f, 0.0f, 3.0f, 0.5f},
        {{}, {engine}, 1.0f, 1.0f, 0.0f, 0.5f},
    };
    for (const auto& row : rows)
    {
        // The index is a byte, which a stream would print as a character, hence the cast to int.
        SCOPED_TRACE(testing::Message() << row.critical.size() << " damaged, " << row.destroyed.size()
                                        << " destroyed, the engine at " << int(engine));
        // Both lists are replaced each time, an empty one included, or the devices of the row
        // before would still count.
        SetDevices(kCriticalDevices, row.critical);
        SetDevices(kDestroyedDevices, row.destroyed);
        // The lists are followed by an update before anything is read, since the parameters are
        // checked as this update leaves them.
        visual.UpdateMovementSounds(speed, 0.0f, kMoving);
        EXPECT_EQ(parameter(SfxSystem::SOUND_PARAM_ENGINE_DAMAGED), row.damaged);
        EXPECT_EQ(parameter(SfxSystem::SOUND_PARAM_ENGINE_DESTROYED), row.destroyedValue);
        EXPECT_EQ(parameter(SfxSystem::SOUND_PARAM_ENGINE_LOAD), row.load);
        EXPECT_NEAR(parameter(SfxSystem::SOUND_PARAM_ENGINE_SPEED), row.ratio, 1e-5f);
    }
}
} // namespace
