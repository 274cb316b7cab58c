/*
 * Checks a scene from outside: what it draws, plays and emits while entities are placed, moved,
 * cloned and removed. Most tests put entities into the fixture's scene, run a frame and compare
 * the triangle and draw call counts that DrawFrame returns, so each batch gets a triangle count
 * that tells it apart. Sounds and effects follow the entity's stay in the scene, and their tests
 * step the time by frames or by Scene::Update. The tests of world transforms and of copying a
 * camera need no scene view.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Math/MathConstants.h"
#include "Engine/Render/Gpu/Gpu.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Components/CustomPropertiesComponent.h"
#include "Engine/Scene/Components/LodComponent.h"
#include "Engine/Scene/Components/ParticleEffectComponent.h"
#include "Engine/Scene/Components/RenderComponent.h"
#include "Engine/Scene/Components/SoundComponent.h"
#include "Engine/Scene/Controls/UI3DView.h"
#include "Engine/Scene/Controls/UIParticles.h"
#include "Engine/Scene/Drawing/LodSystem.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Geometry/PolygonGroup.h"
#include "Engine/Scene/Geometry/RenderDataObject.h"
#include "Engine/Sound/SoundSystem.h"
#include "Tests/Unit/Engine/Scene/SceneViewTest.h"

using namespace Pelma;

namespace
{
// Repeats one triangle, always over the same three vertices, so the count changes while the shape
// and its bounds stay the same. That makes the triangle counter a label for what was drawn.
RefPtr<PolygonGroup> Triangles(int count)
{
    Vector<PolygonGroup::Vertex> vertices(3);
    vertices[1].position.x = vertices[2].position.z = 1.0f;
    Vector<uint16> indices;
    for (int i = 0; i < 3 * count; ++i)
    {
        indices.push_back(i % 3);
    }
    auto polygons = MakeRef<PolygonGroup>();
    polygons->SetData(vertices, indices);
    return polygons;
}

class SceneTest : public Testing::SceneViewTest
{
protected:
    /// With a batch of so many triangles for each level of detail.
    Entity* Place(const Vector3& position, std::initializer_list<int> triangles = {1})
    {
        const auto object = MakeRef<RenderObject>();
        for (int level = 0; const int count : triangles)
        {
            // Each batch gets a material instance of its own below the shared paint, and the
            // levels are numbered in the order of the list, from 0.
            object->AddRenderBatch({Triangles(count), MakeRef<NMaterial>(paint), level++});
        }
        // The scene keeps the entity alive, and the caller gets only a plain pointer to it.
        Entity* entity = scene->AddNode(MakeRef<Entity>());
        entity->GetOrCreateComponent<RenderComponent>()->SetRenderObject(object.Get());
        entity->SetLocalTransform(Matrix4::MakeTranslation(position));
        return entity;
    }
};

TEST_F(SceneTest, AmbienceStartsWhenShownFollowsItsEntityAndStopsWhenThatLeaves)
{
    const auto hall = MakeRef<Entity>();
    SoundComponent& sounds = *hall->AddNode(MakeRef<Entity>())->GetOrCreateComponent<SoundComponent>();
    sounds.AddAmbience("ambient/hangar/hall");
    // A second event that is not ambience. It must not start by itself, so the list of started
    // events below holds the hall alone.
    sounds.AddSoundEvent(SoundSystem::Instance()->CreateSoundEventByID(FastName(), FastName("FX")).Get());
    const SoundEvent& ambience = *sounds.GetSoundEvent(0);

    // The second round shows that the same entity starts its ambience again when it comes back
    // into the scene.
    for (const float x : {3.0f, 7.0f})
    {
        scene->AddNode(hall);
        // Adding the entity is not enough: the sound starts only with the next frame. The frame
        // after the move then carries the new position over to it.
        EXPECT_FALSE(ambience.IsActive());
        RunFrames();
        hall->SetLocalTransform(Matrix4::MakeTranslation({x, 0, 0}));
        RunFrames();
        EXPECT_TRUE(ambience.IsActive());
        EXPECT_THAT(SoundSystem::Instance()->TakeStartedEvents(), testing::ElementsAre("ambient/hangar/hall"));
        EXPECT_EQ(ambience.GetPosition(), Vector3(x, 0, 0));

        hall->RemoveFromParent();
        // The sound stops with the removal itself, with no frame in between.
        EXPECT_FALSE(ambience.IsActive());
    }
}

TEST_F(SceneTest, ParticlesOfALayoutStartWhenTheyAppearAndAMissingEffectIsReported)
{
    WriteResource("Sparks.yaml", "{loops: true, layers: [{sprite: '~res:/Gfx/FX/Spark', burst: 3, life: 5}]}");
    LoadLayout(R"(
sparks (UIParticles): {effect: "~res:/Sparks.yaml", autoStart: true}
idle (UIParticles): {effect: "~res:/Sparks.yaml"}
absent (UIParticles): {effect: "~res:/Absent.yaml", autoStart: true}
)");
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr("Absent.yaml")));
    // Each particle is a square of two triangles. Only "sparks" starts by itself, so its burst of
    // 3 gives 6, while "idle" waits for a call and "absent" has no effect.
    EXPECT_EQ(DrawFrame().triangles, 2 * 3);

    // The clone starts on its own as well and adds a second burst. Stopping the first with true
    // then takes its particles away at once, and only the clone's remain.
    screen->AddControl(Find("sparks")->Clone());
    EXPECT_EQ(DrawFrame().triangles, 2 * 6);
    Find<UIParticles>("sparks")->Stop(true);
    EXPECT_EQ(DrawFrame().triangles, 2 * 3);
}
} // namespace

TEST(Entity, WorldTransformsFollowEveryChangeAboveThem)
{
    const auto hull = MakeRef<Entity>();
    Entity* turret = hull->AddNode(MakeRef<Entity>());
    // Held by a reference of its own, so the gun survives being moved between parents and finally
    // removed.
    const RefPtr<Entity> gun = turret->AddNode(MakeRef<Entity>());
    const auto muzzle = [&] { return gun->GetWorldTransform().GetTranslationVector(); };
    gun->SetLocalTransform(Matrix4::MakeTranslation({0, 2, 0}));
    EXPECT_EQ(muzzle(), Vector3(0, 2, 0));

    // Here a positive quarter turn about z takes (0, 2, 0) to (2, 0, 0). With the hull's shift of
    // 10 the muzzle lies at (12, 0, 0).
    turret->SetLocalTransform(Matrix4::MakeRotation({0, 0, 1}, kHalfPi));
    hull->SetLocalTransform(Matrix4::MakeTranslation({10, 0, 0}));
    EXPECT_LT(Distance(muzzle(), {12, 0, 0}), 1e-5f);
    // The accumulation stops below the hull, so the hull's own shift of 10 is left out.
    EXPECT_LT(Distance(gun->AccamulateLocalTransform(hull.Get()).GetTranslationVector(), {2, 0, 0}), 1e-5f);

    // Adding a node that has a parent takes it from there first. Without the turret's turn the
    // muzzle is at (10, 0, 0) + (0, 2, 0).
    hull->AddNode(turret->GetChildren().front());
    EXPECT_TRUE(turret->GetChildren().empty());
    EXPECT_EQ(muzzle(), Vector3(10, 2, 0));
    // Without a parent the local transform is the world transform again.
    hull->RemoveAllChildren();
    EXPECT_EQ(muzzle(), Vector3(0, 2, 0));
}

TEST_F(SceneTest, AChildInsertedFirstComesFromItsFormerParentIntoTheScene)
{
    const RefPtr<Entity> vehicle = MakeRef<Entity>("vehicle");
    vehicle->AddNode(MakeRef<Entity>("hull"));
    const RefPtr<Entity> arrows = MakeRef<Entity>("arrows");
    Entity* holder = scene->AddNode(MakeRef<Entity>("holder"));
    holder->AddNode(arrows);
    scene->AddNode(vehicle);

    // The arrows still belong to the holder. The insertion must take them out of its children, put
    // them first here and leave them in the same scene.
    vehicle->InsertBeforeNode(arrows, vehicle->GetFirstChild());
    EXPECT_EQ(vehicle->GetFirstChild(), arrows.Get());
    EXPECT_EQ(vehicle->GetChildren().size(), 2u);
    EXPECT_TRUE(holder->GetChildren().empty());
    EXPECT_EQ(arrows->GetScene(), scene.Get());
    // Before what is no child, it goes last.
    vehicle->InsertBeforeNode(MakeRef<Entity>("last"), holder);
    EXPECT_EQ(vehicle->GetChildren().back()->GetName(), FastName("last"));
}

TEST_F(SceneTest, AClonesPropertiesAndMaterialsAreItsOwn)
{
    Entity* part = Place({});
    part->SetName("part");
    part->GetOrCreateComponent<CustomPropertiesComponent>()->GetArchive()->SetInt32("team", 1);

    // The cloned scene is a temporary that ends with this statement, so the reference has to take
    // hold of the part here. That is also why the copy belongs to no scene afterwards.
    const RefPtr<Entity> copy = scene->Clone()->FindByName("part");
    copy->GetCustomProperties()->SetInt32("team", 2);
    EXPECT_EQ(part->GetCustomProperties()->GetInt32("team"), 1);
    EXPECT_EQ(copy->GetScene(), nullptr);

    const RenderBatch& original = part->GetRenderObject()->GetRenderBatches().front();
    const RenderBatch& copied = copy->GetRenderObject()->GetRenderBatches().front();
    // The instances differ, but both still have the shared paint as their parent, so a change to
    // that reaches original and copy alike.
    EXPECT_NE(copied.material, original.material);
    EXPECT_EQ(copied.material->GetParent(), paint.Get());
}

TEST_F(SceneTest, OnlyWhatIsInSightAndInTheSceneIsDrawn)
{
    // The view is twice as wide as high, so at 10 metres it reaches 10 to each side and 5 up.
    Entity* ahead = Place({9.5f, 10, 0}, {1});
    // The counts are powers of two, so the sum tells which batches were drawn: 1 + 2 means the
    // first two and no other. The rest lie too far to the side, too high, behind the camera or too
    // far ahead.
    Place({0, 10, 4.5f}, {2});
    Place({10.5f, 10, 0}, {4});
    Place({0, 10, 5.5f}, {8});
    Place({0, -10, 0}, {16});
    Place({0, 600, 0}, {32});
    EXPECT_EQ(DrawFrame().triangles, 1 + 2);
    // The aspect is height over width, so a view twice as wide as high has 0.5 and not 2.
    EXPECT_EQ(camera->GetAspect(), 0.5f);

    ahead->RemoveFromParent();
    EXPECT_EQ(DrawFrame().triangles, 2);
}

TEST_F(SceneTest, GeometryInTheGamesArraysIsDrawnOverItsIndexRange)
{
    // Four corners of a square at y = 10, upright before the camera. The arrays stay the test's
    // and must outlive the draws below.
    Vector<float> positions = {0, 10, 0, 1, 10, 0, 1, 10, 1, 0, 10, 1};
    const Vector<uint16> indices = {0, 1, 2, 2, 3, 0};
    auto data = MakeRef<RenderDataObject>();
    data->SetPositionStream(&positions);
    data->SetIndices(&indices);
    NMaterial::Surface glow;
    glow.lit = false;
    glow.blending = NMaterial::Blending::Additive;
    RenderBatch batch;
    batch.data = data;
    batch.material = MakeRef<NMaterial>(FastName("glow"), glow);
    const auto object = MakeRef<RenderObject>(RenderObject::TYPE_RENDEROBJECT);
    object->AddRenderBatch(std::move(batch));
    scene->AddNode(MakeRef<Entity>())->AddComponent(std::make_unique<RenderComponent>(object));

    // The range is empty until it is set, so nothing is drawn although the arrays are bound.
    EXPECT_EQ(DrawFrame().triangles, 0);
    data->SetIndexRange(0, 6);
    EXPECT_EQ(DrawFrame().triangles, 2);
    // First index and count: the last three of the six, which is one triangle.
    data->SetIndexRange(3, 3);
    EXPECT_EQ(DrawFrame().triangles, 1);
}

TEST_F(SceneTest, BatchesThatStandStillShareADrawCall)
{
    Entity* wheel = Place({0, 10, 0});
    Place({1, 10, 0});
    Place({2, 10, 0});
    // The first frame draws each batch by itself. Only when the next one finds them unmoved are
    // they joined into one call, with all three triangles still in it.
    EXPECT_EQ(DrawFrame().drawCalls, 3);
    EXPECT_EQ(DrawFrame().drawCalls, 1);
    EXPECT_EQ(DrawFrame().triangles, 3);

    // Moving one of them dissolves the shared call for one frame, after which the batches are
    // joined again.
    wheel->SetLocalTransform(Matrix4::MakeTranslation({0, 11, 0}));
    EXPECT_EQ(DrawFrame().drawCalls, 3);
    EXPECT_EQ(DrawFrame().drawCalls, 1);

    const RefPtr<PolygonGroup> finer = Triangles(5);
    // The geometry is changed in place, with no call to the scene or the entity. The joined copy
    // must not go on showing the old triangle: 5 new ones and the other two make 7.
    wheel->GetRenderObject()->GetRenderBatches().front().polygons->SetData(finer->GetVertices(), finer->GetIndices());
    EXPECT_EQ(DrawFrame().triangles, 5 + 2);
}

TEST_F(SceneTest, DetailGoesWithDistanceAndComesBackWithZoom)
{
    Entity* tank = Place({}, {100, 10, 1});
    LodComponent* lod = tank->GetOrCreateComponent<LodComponent>();
    // Level 1 begins at 30 metres, level 2 at 50, and beyond 200 nothing is shown.
    lod->SetLodLayerDistance(1, 30);
    lod->SetLodLayerDistance(2, 50);
    lod->SetLodLayerFar(2, 200);

    const struct
    {
        float distance, fov;
        // The last case is as far away as the one before it, but at 10 degrees things look about
        // 11 times as large as at 90 (tan 45 / tan 5). That is as if the tank stood some 18 metres
        // off, below 30, so the finest level returns.
        int triangles;
    } cases[] = {{29, 90, 100}, {31, 90, 10}, {199, 90, 1}, {201, 90, 0}, {201, 10, 100}};
    for (const auto& [distance, fov, triangles] : cases)
    {
        tank->SetLocalTransform(Matrix4::MakeTranslation({0, distance, 0}));
        camera->SetFOV(fov);
        // Each case moves the tank or changes the lens, so the levels have to be chosen anew
        // before the draw.
        scene->GetLodSystem().SetForceUpdateAll();
        EXPECT_EQ(DrawFrame().triangles, triangles) << distance << " m at " << fov;
    }
}

TEST_F(SceneTest, LookingStraightDownAndBeyondHalfATurnStillShowsSomething)
{
    Place({0, 0, -10});
    // Looking along the vertical leaves no sideways direction to be had from it, and at 200
    // degrees the tangent of half the angle is negative. The camera must still give matrices that
    // show the one triangle.
    camera->SetDirection({0, 0, -1});
    camera->SetFOV(200.0f);
    EXPECT_EQ(DrawFrame().triangles, 1);
}

TEST_F(SceneTest, AnEffectRunsFromItsStartAndOnlyInAScene)
{
    const auto entity = MakeRef<Entity>();
    entity->AddComponent(std::make_unique<ParticleEffectComponent>(ParticleEffectDefinition::Read(YamlParser::Parse(
        "{duration: 1, loops: true, layers: [{sprite: '~res:/Gfx/FX/Spark', burst: 3, rate: 10, life: 5}]}"))));
    ParticleEffectComponent& particles = *entity->GetComponent<ParticleEffectComponent>();
    const auto aliveAfter = [&](float seconds) {
        scene->Update(seconds);
        return particles.GetEffect().GetParticleCount();
    };

    // Started outside the scene, so updating the scene does not reach the effect and no particle
    // appears.
    particles.Start();
    EXPECT_EQ(aliveAfter(1), 0u);
    // A clone is stopped even though its original has been started.
    EXPECT_TRUE(entity->Clone()->GetComponent<ParticleEffectComponent>()->IsStopped());

    scene->AddNode(entity);
    // The burst of 3 comes at once, and half a second at 10 per second adds 5. After 1.5 seconds
    // the loop has begun again, which makes two bursts and 15 more.
    EXPECT_EQ(aliveAfter(0.5f), 3u + 5);
    EXPECT_EQ(aliveAfter(1), 2 * 3u + 15);
    // Stopping with false ends the emission but lets living particles finish. After one more
    // second the oldest is 2.5 seconds old and all 21 remain; after five further seconds the
    // youngest has passed its life of 5.
    particles.Stop(false);
    EXPECT_EQ(aliveAfter(1), 2 * 3u + 15);
    EXPECT_EQ(aliveAfter(5), 0u);

    particles.Start();
    particles.StopAfterNRepeats(2);
    // Two rounds of one second give 3 + 10 particles each. After 4 seconds none has reached the
    // age of 5, so all 26 are alive, and each is drawn with two triangles.
    EXPECT_EQ(aliveAfter(4), 2 * 13u);
    EXPECT_EQ(DrawFrame().triangles, 2 * 2 * 13);
    particles.Stop(true);
    // Setting a number of repeats on a stopped effect must not start it again.
    particles.StopAfterNRepeats(1);
    EXPECT_TRUE(particles.IsStopped());
}

TEST_F(SceneTest, ParticlesOfOneSheetAndBlendingShareADrawCallWhateverTheirEffectsOrder)
{
    // Smoke and fire by turns, as the vehicles of a battle put them into the scene.
    for (const bool additive : {false, true, false, true})
    {
        const auto entity = MakeRef<Entity>();
        entity->SetLocalTransform(Matrix4::MakeTranslation({0, 10, 0}));
        entity->AddComponent(std::make_unique<ParticleEffectComponent>(ParticleEffectDefinition::Read(YamlParser::Parse(
            std::string("{duration: 1, loops: true, layers: [{sprite: '~res:/Gfx/FX/Spark', burst: 2, "
                        "life: 5, additive: ") +
            (additive ? "true" : "false") + "}]}"))));
        entity->GetComponent<ParticleEffectComponent>()->Start();
        scene->AddNode(entity);
    }
    scene->Update(0.1f);
    const Gpu::Counters counters = DrawFrame();
    // Four effects with a burst of 2, and two triangles for each particle.
    EXPECT_EQ(counters.triangles, 4 * 2 * 2);
    // Drawn in the order of the effects the blending would change each time and cost four calls.
    // Grouped by blending it takes one for the plain particles and one for the additive ones.
    EXPECT_EQ(counters.drawCalls, 2);
}

TEST_F(SceneTest, WhileTheSceneAllowsLowerDetailEffectsEmitAtHalfTheirRateButBurstInFull)
{
    const auto entity = MakeRef<Entity>();
    entity->AddComponent(std::make_unique<ParticleEffectComponent>(ParticleEffectDefinition::Read(YamlParser::Parse(
        "{duration: 1, loops: true, layers: [{sprite: '~res:/Gfx/FX/Spark', burst: 4, rate: 10, life: 5}]}"))));
    ParticleEffectComponent& particles = *entity->GetComponent<ParticleEffectComponent>();
    scene->AddNode(entity);
    particles.Start();

    scene->GetParticleEffectSystem().SetAllowLodDegrade(true);
    scene->Update(1.0f);
    // The burst stays at 4, while a second at 10 per second brings 5 instead of 10.
    EXPECT_EQ(particles.GetEffect().GetParticleCount(), 4u + 5);

    scene->GetParticleEffectSystem().SetAllowLodDegrade(false);
    scene->Update(0.5f);
    // Back at the full rate, half a second already brings 5. The other 4 are the next round's
    // burst: it falls due at the end of the first second but comes only with this update.
    EXPECT_EQ(particles.GetEffect().GetParticleCount(), 4u + 5 + 4 + 5);
}

TEST(Camera, ACopyOfTheMathsSeesWhatTheOriginalSeesUntilItsLensChanges)
{
    Camera original;
    original.SetupPerspective(40.0f, 0.75f, 2.0f, 900.0f);
    original.SetPosition({10.0f, -5.0f, 3.0f});
    original.SetTarget({30.0f, 40.0f, 0.0f});
    Camera copy;
    copy.CopyMathOnly(original);
    // Compared exactly, with no tolerance, so the copy must take the values over as they are.
    EXPECT_EQ(copy.GetViewProjMatrix(), original.GetViewProjMatrix());
    EXPECT_EQ(copy.GetTarget(), original.GetTarget());

    // The original moves on; the copy stays until it copies again.
    original.SetPosition({0.0f, 0.0f, 50.0f});
    EXPECT_NE(copy.GetPosition(), original.GetPosition());
    copy.CopyMathOnly(original);
    // Only the copy's lens changes, so its position still matches the original's. The narrower
    // view has the smaller zoom factor.
    copy.SetFOV(20.0f);
    EXPECT_EQ(copy.GetPosition(), original.GetPosition());
    EXPECT_LT(copy.GetZoomFactor(), original.GetZoomFactor());
}
