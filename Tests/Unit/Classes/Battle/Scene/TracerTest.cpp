/*
 * Tests how shell tracers are drawn, reused, stopped and heard. The first tests drive the ribbon
 * builder alone, adding points and reading back its vertex and index data. The others send shots
 * and explosions through the scene's tracer manager, then step a node by hand and look at its
 * flight, bullet and fade. Positions go in along the server's axes, where y is height, and come
 * out with height in z, so (30, -1.5, 5) corresponds to x 30, y 5. Explosion tests also read the
 * log, the pool's use count, the splash sound's position or the scene's last child to learn which
 * effect was shown and where.
 */
#include "Classes/Battle/Scene/TracerManager.h"
#include "Classes/Battle/Scene/TracerNode.h"

#include "Classes/Battle/Scene/EffectPoolManager.h"
#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Effects/ShotEffectDict.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Engine/Scene/Geometry/RenderDataObject.h"
#include "Engine/Scene/Geometry/RenderObject.h"
#include "Engine/Sound/SoundEvent.h"
#include "Tests/Support/CapturedLog.h"
#include "Tests/Unit/Classes/Battle/Ground/GroundFixtures.h"
#include "Tests/Unit/Classes/Battle/Scene/BattleSceneTest.h"
#include "Tests/Unit/Classes/Battle/Scene/OwnVehicleScene.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace Pelma;
using Builder = TracerNode::TracerGeometryBuilder;

namespace
{
// The frame counts below depend on this step: at 100 m/s and 80 % of the time one call moves a
// tracer 100 / 60 * 0.8 = 1.333 m.
constexpr float kStep = 1.0f / 60.0f;

class TracerTest : public Testing::BattleSceneTest
{
protected:
    TracerManager& Tracers() { return *scene->GetTracerManager(); }
    // Relies on the manager keeping the latest shot at the back of its list. After another shot
    // this yields a different node, so a test that follows one tracer must keep the reference.
    TracerNode& Newest() { return *Tracers().GetNodes().back(); }

    /// A level shot along +x from (0, 10, 0) in the server's axes, at 100 m/s.
    void Shoot(int32_t shotId, uint8_t effectsIndex = 0, int32_t shooterId = 7)
    {
        // The manager takes the shooter before the shot, the reverse of this helper's order. The
        // last argument is gravity; zero keeps the shell at height 10.
        Tracers().OnShowTracer(shooterId, shotId, effectsIndex, {0, 10, 0}, {100, 0, 0}, 0.0f);
    }

    // Steps just the given node, not the scene, so the other tracers neither move nor fade
    // meanwhile.
    void Fly(TracerNode& node, int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            node.UpdateBeforeTransform(kStep);
        }
    }
};

TEST(TracerGeometryBuilderTest, PointsFadeOverTheFadeTimeAndFadedSegmentsAreNotDrawn)
{
    auto data = MakeRef<RenderDataObject>();
    Builder builder(data.Get());
    builder.fadeTime = 0.6f;
    builder.fadeTimeInverse = 1.0f / 0.6f;
    builder.color = Color(1.0f, 0.5f, 0.25f, 0.5f);
    // The first point only opens the trace; each later one closes a segment of 8 vertices with 4
    // colour floats. Four points therefore give 3 segments.
    builder.AddTracePoint({0, 0, 0}, true, 0, 1);
    for (int i = 1; i <= 3; ++i)
    {
        builder.AddTracePoint({float(i), 0, 0}, false, 0.01f, 1);
    }
    ASSERT_EQ(builder.points.size(), 4u);
    ASSERT_EQ(builder.vertexColors.size(), 3u * 8 * 4);

    // 0.3 s is half the fade time, so alpha 0.5 falls to 0.25 while green keeps its 0.5: fading
    // touches alpha alone.
    EXPECT_TRUE(builder.UpdatePoints(0.3f));
    // Segment 1's first vertices fade in from its start; its far end is at half the colour's alpha.
    EXPECT_FLOAT_EQ(builder.vertexColors[(8 + 2) * 4 + 3], 0.25f);
    EXPECT_FLOAT_EQ(builder.vertexColors[(8 + 2) * 4 + 1], 0.5f);
    EXPECT_FLOAT_EQ(builder.vertexColors[8 * 4 + 3], 0.0f);
    // The segment from the muzzle is never drawn.
    EXPECT_EQ(data->GetIndexStart(), 12u);
    // Each segment takes 12 indices. Skipping segment 0 starts the range at 12, and segments 1 and
    // 2 fill 24.
    EXPECT_EQ(data->GetIndexCount(), 24u);

    // After the next 0.3 s the older points reach 0.6 and are gone, while this one stands at -0.7.
    // Segment 2 still has a live end, so it alone is drawn, from index 2 * 12 = 24.
    builder.points[3].age = -1.0f; // the newest point stays
    EXPECT_TRUE(builder.UpdatePoints(0.3f));
    EXPECT_EQ(builder.firstDrawnSegment, 2);
    EXPECT_EQ(data->GetIndexStart(), 24u);
    EXPECT_EQ(data->GetIndexCount(), 12u);
    // Another 2 s brings the newest point to 1.3, past 0.6. False tells the caller that nothing is
    // left to draw.
    EXPECT_FALSE(builder.UpdatePoints(2.0f));
    EXPECT_EQ(data->GetIndexCount(), 0u);
}

TEST(TracerGeometryBuilderTest, RibbonWidensWithCameraDistance)
{
    const struct
    {
        float distance;
        // The factors follow 0.35 + distance / 70, so a half width of 0.2 becomes 0.27 at 70 m.
        float widthFactor;
    } cases[] = {{0.0f, 0.35f}, {70.0f, 1.35f}, {140.0f, 2.35f}};
    for (const auto& c : cases)
    {
        Builder builder;
        builder.halfWidth = 0.2f;
        builder.cameraDistance = c.distance;
        builder.AddMeshSegment({0, 0, 0}, {10, 0, 0}, 0.0f);
        ASSERT_EQ(builder.vertexPositions.size(), 8u * 3);
        // Flat quad: across the flight in the ground plane; upright quad: straight up.
        EXPECT_NEAR(builder.vertexPositions[1], 0.2f * c.widthFactor, 1e-3f) << c.distance;
        EXPECT_NEAR(builder.vertexPositions[4], -0.2f * c.widthFactor, 1e-3f) << c.distance;
        EXPECT_NEAR(builder.vertexPositions[4 * 3 + 2], 0.2f * c.widthFactor, 1e-3f) << c.distance;
    }
}

TEST(TracerGeometryBuilderTest, PointsComeEveryStepAtFirstAndStopAtEighty)
{
    Builder builder;
    builder.AddTracePoint({0, 0, 0}, true, 0, 1);
    for (int i = 1; i <= 10; ++i)
    {
        // A step of 0.001 s is far too short for the later spacing, yet each of these ten calls
        // must add a point.
        builder.AddTracePoint({float(i), 0, 0}, false, 0.001f, 1);
    }
    EXPECT_EQ(builder.points.size(), 11u);
    // From here points are spaced by time: one call of 0.02 s adds nothing, the second does.
    builder.AddTracePoint({11, 0, 0}, false, 0.02f, 1);
    EXPECT_EQ(builder.points.size(), 11u);
    builder.AddTracePoint({12, 0, 0}, false, 0.02f, 1);
    EXPECT_EQ(builder.points.size(), 12u);
    for (int i = 0; i < 200; ++i)
    {
        builder.AddTracePoint({float(13 + i), 0, 0}, false, 0.05f, 1);
    }
    EXPECT_EQ(builder.points.size(), 80u);
    EXPECT_EQ(builder.vertexPositions.size(), 79u * 8 * 3);
    // 640 vertices are 80 segments of 8, so the buffer must not grow beyond what the cap of 80
    // points needs.
    EXPECT_LE(builder.vertexPositions.capacity(), 640u * 3);
}

TEST_F(TracerTest, TenNodesWaitHiddenAndAnEleventhShotTakesTheOldest)
{
    ASSERT_EQ(Tracers().GetNodes().size(), 10u);
    for (const auto& node : Tracers().GetNodes())
    {
        EXPECT_EQ(node->GetShotId(), -1);
        EXPECT_FALSE(node->IsShown());
    }
    for (int shot = 1; shot <= 10; ++shot)
    {
        Shoot(shot);
    }
    // A raw pointer, so that the node can be recognised after it moves from the front of the list
    // to the back.
    TracerNode* oldest = Tracers().GetNodes().front().Get();
    EXPECT_EQ(oldest->GetShotId(), 1);
    Shoot(11);
    EXPECT_EQ(&Newest(), oldest);
    EXPECT_EQ(Newest().GetShotId(), 11);
    EXPECT_EQ(Tracers().GetNodes().front()->GetShotId(), 2);
    EXPECT_TRUE(Newest().IsShown());

    // A freed node is taken before the oldest one.
    TracerNode* middle = std::next(Tracers().GetNodes().begin(), 4)->Get();
    middle->ClearAndRemove();
    Shoot(12);
    EXPECT_EQ(&Newest(), middle);
}

TEST_F(TracerTest, ShellKindChoosesWidthColourAndFade)
{
    Testing::CapturedLog log;
    Shoot(1, 3); // high explosive, from a shooter nobody knows: 80 mm
    EXPECT_TRUE(log.Contains("GameScene::StartTrace vehicleDescriptor (7) is not avalible"));
    // Half width is calibre times 0.0015, times 1.2 for this shell kind: 80 * 0.0015 * 1.2 =
    // 0.144.
    EXPECT_FLOAT_EQ(Newest().GetHalfWidth(), 80 * 0.0015f * 1.2f);
    EXPECT_FLOAT_EQ(Newest().GetBuilder().fadeTime, 0.6f);
    EXPECT_FLOAT_EQ(Newest().GetColor().a, 0.8f);

    Shoot(2, 1);
    EXPECT_FLOAT_EQ(Newest().GetBuilder().fadeTime, 0.8f);

    // An index outside the known kinds still gives a tracer, with plain width 0.12, a 2 s fade and
    // faint white.
    Shoot(3, 18);
    EXPECT_TRUE(log.Contains("GameScene::StartTrace effectsIndex (18) is not acceptable"));
    EXPECT_FLOAT_EQ(Newest().GetHalfWidth(), 80 * 0.0015f);
    EXPECT_FLOAT_EQ(Newest().GetBuilder().fadeTime, 2.0f);
    EXPECT_EQ(Newest().GetColor(), Color(1, 1, 1, 0.15f));
}

TEST_F(TracerTest, OnlyLiveTracersOfTheShooterAreFound)
{
    Shoot(1, 0, 5);
    Shoot(2, 0, 6);
    Shoot(3, 0, 5);
    Shoot(4, 0, 5);
    std::array<TracerNode*, 10> found{};
    // The second argument caps how many nodes are written, so it must not exceed the array's size.
    // Results come oldest first: shots 1 and 3 under a cap of 2.
    EXPECT_EQ(Tracers().GetTracerNodesByShooter(5, 0, found.data()), 0);
    EXPECT_EQ(Tracers().GetTracerNodesByShooter(5, 2, found.data()), 2);
    EXPECT_EQ(found[0]->GetShotId(), 1);
    EXPECT_EQ(found[1]->GetShotId(), 3);
    found[0]->ClearAndRemove();
    EXPECT_EQ(Tracers().GetTracerNodesByShooter(5, 10, found.data()), 2);
    EXPECT_EQ(found[0]->GetShotId(), 3);
}

TEST_F(TracerTest, FlightEndsAtTheStopPoint)
{
    // Each step of 1/60 s at 80 % of the time carries the shell 4/3 m.
    const struct
    {
        float stopX;
        int framesBefore;
        float endX;
    } cases[] = {
        {0.5f, 0, 0.5f},         // within the next step: the shell lands on it
        {-5.0f, 0, 4.0f / 3.0f}, // already behind: flight ends where the shell is
        {20.0f, 20, 20.0f},
    };
    for (const auto& c : cases)
    {
        Shoot(1);
        TracerNode& node = Newest();
        node.Stop({c.stopX, 10, 0});
        Fly(node, c.framesBefore + 1);
        EXPECT_FALSE(node.IsFlying()) << c.stopX;
        EXPECT_NEAR(node.GetPosition().x, c.endX, 1e-3f) << c.stopX;
        EXPECT_FLOAT_EQ(node.GetPosition().z, 10.0f);
    }
}

TEST_F(TracerTest, BulletShowsInFlightAndTheNodeFreesItselfOnceFaded)
{
    Shoot(1, 3);
    TracerNode& node = Newest();
    Fly(node, 1);
    ASSERT_NE(node.GetBullet(), nullptr);
    EXPECT_FALSE(node.GetBullet()->GetRenderObject()->IsHidden());
    EXPECT_EQ(node.GetBullet()->GetLocalTransform().GetTranslationVector(), node.GetPosition());
    node.Stop({10, 10, 0});
    // 10 m is reached in the 8th step, counting the one above. The bullet hides on landing, but
    // the node keeps its shot id while the ribbon fades.
    Fly(node, 10);
    EXPECT_FALSE(node.IsFlying());
    EXPECT_TRUE(node.GetBullet()->GetRenderObject()->IsHidden());
    EXPECT_EQ(node.GetShotId(), 1);
    // The high-explosive ribbon fades in 0.6 s.
    Fly(node, 40);
    EXPECT_EQ(node.GetShotId(), -1);
    EXPECT_FALSE(node.IsShown());
}

TEST_F(TracerTest, ExplosionOutsideTheTablesShowsNothingAndStillStopsTheTracer)
{
    Shoot(1);
    const int usedBefore = scene->GetEffectPoolManager()->GetTotalUseCount();
    Testing::CapturedLog log;
    // The second argument is the effects index and the third the material; 250 is outside the
    // first table, and 7 below is outside the second. The stop point behind the shell ends the
    // flight in one step.
    Tracers().OnExplodeProjectile(1, 250, 0, {-5, 10, 0}, {100, 0, 0}, 0);
    Fly(Newest(), 1);
    EXPECT_FALSE(Newest().IsFlying());
    EXPECT_FALSE(log.Contains("OnExplodeProjectile"));

    Shoot(2);
    Tracers().OnExplodeProjectile(2, 0, 7, {-5, 10, 0}, {100, 0, 0}, 0);
    Fly(Newest(), 1);
    EXPECT_FALSE(Newest().IsFlying());
    EXPECT_FALSE(log.Contains("OnExplodeProjectile"));
    EXPECT_EQ(scene->GetEffectPoolManager()->GetTotalUseCount(), usedBefore);

    // Ground, with nothing in the collision world to meet, so not the landscape: the effect for an object.
    Tracers().OnExplodeProjectile(3, 0, 0, {-5, 10, 0}, {100, 0, 0}, 0);
    EXPECT_TRUE(log.Contains("OnExplodeProjectile ~res:/3d/FX/hits/ground_object.sc2 0"));
}

TEST_F(TracerTest, UnderWaterTheShellBurstsAtTheSurfaceAsShallowOrDeepAsItWent)
{
    // A lake whose surface, the mid-height of its box, lies at 0.
    scene = MakeRef<GameScene>();
    scene->AddNode(Testing::MakeBox({{-200, -50, -3}, {200, 50, 3}}, CollisionType::Water));
    scene->OnLevelLoaded();
    const ShotEffectDict& effects = *VehicleCache::Instance()->GetShotEffects()[0];
    // The cases need this limit: a depth of 0.2 m is shallow and 1.5 m is deep.
    ASSERT_FLOAT_EQ(effects.shallowWaterDepth, 1.0f);
    const SoundEvent* splash = sfx.FindSound(effects.hits.at("shallowWaterHit").soundNPC);
    ASSERT_NE(splash, nullptr);

    // Fired level from 10 m up at 100 m/s, a falling shell meets the surface this far on.
    const float reach = 100.0f * std::sqrt(2.0f * 10.0f / 9.81f);
    const struct
    {
        int32_t shotId; ///< 99 has no tracer
        float gravity;
        NQ::Vector3 end; ///< as the server reports it
        const char* effect;
        Vector3 burst;
    } cases[] = {
        {1, 9.81f, {140, -0.2f, 0}, "water_shallow", {reach, 0, 0}}, // where the tracer's flight met the surface
        {2, 0.0f, {30, -1.5f, 5}, "water_deep", {30, 5, 0}},         // a flight that never meets it: straight above
        {99, 0.0f, {30, -0.2f, 5}, "water_shallow", {30, 5, 0.05f}}, // just above the surface
    };
    for (const auto& c : cases)
    {
        if (c.shotId != 99)
        {
            Tracers().OnShowTracer(7, c.shotId, 0, {0, 10, 0}, {100, 0, 0}, c.gravity);
        }
        // A fresh log for each case, so that an earlier shallow burst cannot satisfy a later one.
        Testing::CapturedLog log;
        Tracers().OnExplodeProjectile(c.shotId, 0, 0, c.end, {100, 0, 0}, 0);
        EXPECT_TRUE(log.Contains(std::string("OnExplodeProjectile ~res:/3d/FX/hits/") + c.effect + ".sc2 0"))
            << c.shotId;
        EXPECT_NEAR((splash->GetPosition() - c.burst).Length(), 0.0f, 0.01f) << c.shotId;
    }
}

TEST_F(TracerTest, AShellThatBurstsOnAWallShowsTheEffectForAnObjectTurnedToTheWallsFace)
{
    // A wall across the x axis, whose face towards the shell looks along -x.
    scene = MakeRef<GameScene>();
    scene->AddNode(Testing::MakeBox({{10, -50, -10}, {12, 50, 10}}, CollisionType::Solid));
    scene->OnLevelLoaded();
    scene->InitBullet();
    constexpr uint8_t kStone = 1;

    Testing::CapturedLog log;
    Tracers().OnExplodeProjectile(1, 3, kStone, {10, 0, 0}, {100, 0, 0}, 0);
    EXPECT_TRUE(log.Contains("OnExplodeProjectile ~res:/3d/FX/hits/stone_object.sc2 0"));
    // The burst is taken to be the scene's last child, so nothing may be added between the
    // explosion and this line.
    const Matrix4& burst = scene->GetChildren().back()->GetLocalTransform();
    const Vector3 up = burst.GetAxis(2);
    EXPECT_NEAR((up - Vector3(-1, 0, 0)).Length(), 0.0f, 1e-4f) << "its up turned onto the face";
    EXPECT_NEAR((burst.GetTranslationVector() - Vector3(10, 0, 0)).Length(), 0.0f, 1e-4f);
}

/// Both players of a battle in one vehicle type, whose gun's calibre chooses the sound of its shells in flight.
struct FlightSound
{
    const char* vehicle;
    bool topModules;
    float calibre;
    const char* sound;
};

// GoogleTest finds this through the parameter's namespace and prints the vehicle's name in place
// of raw bytes.
void PrintTo(const FlightSound& sound, std::ostream* out)
{
    *out << sound.vehicle;
}

class TracerFlightSoundTest : public Testing::OwnVehicleScene, public testing::WithParamInterface<FlightSound>
{
protected:
    TracerFlightSoundTest()
        : OwnVehicleScene(GetParam().vehicle, GetParam().topModules)
    {
        scene->SetGameLogic(facade.get());
    }

    // The scene holds a plain pointer to the facade. This runs before the base class destroys its
    // members, so the scene lets go of it first.
    ~TracerFlightSoundTest() override { scene->SetGameLogic(nullptr); }

    // Takes the shooter first, unlike the helper of the same name in the fixture above.
    TracerNode& Shoot(EntityID shooter, int32_t shotId)
    {
        TracerManager& tracers = *scene->GetTracerManager();
        tracers.OnShowTracer(shooter, shotId, 0, {0, 10, 0}, {100, 0, 0}, 0.0f);
        return *tracers.GetNodes().back();
    }
};

TEST_P(TracerFlightSoundTest, AnotherVehiclesShellIsHeardByItsCalibreAndThePlayersOwnIsNot)
{
    // Checks the vehicle data first, so that a changed gun fails here and not as a wrong sound.
    ASSERT_FLOAT_EQ(PlayerVehicle().gun->shots.front().shell->caliber, GetParam().calibre);
    const SoundEvent* heard = Shoot(kEnemy, 1).GetSound();
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->GetName(), GetParam().sound);
    EXPECT_EQ(heard->GetParameterValue(SfxSystem::SOUND_PARAM_VIEWMODE), 0.0f) << "not in the sniper view";
    EXPECT_EQ(Shoot(kTank, 2).GetSound(), nullptr) << "the player hears his gun, not his shell";
    EXPECT_EQ(Shoot(kEnemy + 40, 3).GetSound(), nullptr) << "a shooter out of sight";
}

// One calibre for each sound: 37 light, 60 medium, 118 hard, the last with the top modules fitted.
INSTANTIATE_TEST_SUITE_P(Calibres, TracerFlightSoundTest,
                         testing::Values(FlightSound{"ussr:Siskin", false, 37, "guns/tracers/tracer_light"},
                                         FlightSound{"ussr:Goshawk", false, 60, "guns/tracers/tracer_medium"},
                                         FlightSound{"ussr:Lammergeier", true, 118, "guns/tracers/tracer_hard"}));
} // namespace
