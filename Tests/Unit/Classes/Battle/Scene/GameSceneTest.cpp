/*
 * Loads small hand-made maps into the battle scene and checks what it makes of them: spawn areas
 * and flags, hit effects, grass, shadow colour, levels of detail, editor-only geometry and the
 * debug fog. Most tests add marked entities first and then call the scene's own step, PlaceFlags
 * or OnLevelLoaded, which works on what is there by then. Tests that depend on loading replace the
 * fixture's scene with a fresh one, as the fixture's constructor has already called OnLevelLoaded
 * on its own.
 */
#include "Classes/Battle/Scene/GameScene.h"

#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Scene/EffectPoolManager.h"
#include "Classes/Options/Store/OptionNames.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Scene/Components/CustomPropertiesComponent.h"
#include "Engine/Scene/Components/LodComponent.h"
#include "Engine/Scene/Components/ParticleEffectComponent.h"
#include "Engine/Scene/Components/RenderComponent.h"
#include "Engine/Scene/Components/StateComponents.h"
#include "Engine/Scene/Drawing/RenderSystem.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Geometry/PolygonGroup.h"
#include "Engine/Scene/Geometry/RenderObject.h"
#include "Engine/Sound/SoundEvent.h"
#include "Tests/Unit/Classes/Battle/Scene/BattleSceneTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

using namespace Pelma;

namespace
{
class GameSceneTest : public Testing::BattleSceneTest
{
protected:
    // Builds a point the way a map stores it, with its type and team as custom properties. With
    // `user` false it lacks the UserComponent, and PlaceFlags must then pass it over.
    void AddSpawnPoint(const Vector3& place, int team, bool user = true)
    {
        RefPtr<Entity> point = MakeRef<Entity>("spawn");
        point->SetLocalTransform(Matrix4::MakeTranslation(place));
        KeyedArchive* properties = point->GetOrCreateComponent<CustomPropertiesComponent>()->GetArchive();
        properties->SetString("type", "spawnpoint");
        properties->SetInt32("team", team);
        if (user)
        {
            point->AddComponent(std::make_unique<UserComponent>());
        }
        scene->AddNode(point);
    }
};

TEST_F(GameSceneTest, SpawnPointsOfOneSideAndNumberSpanOneArea)
{
    AddSpawnPoint({10, 20, 0}, 1);
    AddSpawnPoint({30, -5, 0}, 1);
    AddSpawnPoint({100, 100, 0}, 2);
    // This point has the right team but no UserComponent; were it counted, the own area would
    // reach to 500, 500.
    AddSpawnPoint({500, 500, 0}, 1, false);
    scene->PlaceFlags(1);
    ASSERT_EQ(scene->GetOwnSpawnAreas().size(), 1u);
    const AABBox2& own = scene->GetOwnSpawnAreas().at(1);
    // The two points at (10, 20) and (30, -5) give the least x and y, 10 and -5, and the greatest,
    // 30 and 20. Neither point is a corner of the area itself.
    EXPECT_EQ(own.min, Vector2(10, -5));
    EXPECT_EQ(own.max, Vector2(30, 20));
    EXPECT_EQ(scene->GetEnemySpawnAreas().size(), 1u);
    // With no control point on the map the position asked for is the zero vector.
    EXPECT_EQ(scene->GetFlagPosition(0), Vector2());
}

TEST_F(GameSceneTest, EachControlPointGetsAFlagAndGivesItsPlace)
{
    for (const float x : {40.0f, -60.0f})
    {
        RefPtr<Entity> point = MakeRef<Entity>("base");
        point->SetLocalTransform(Matrix4::MakeTranslation({x, 5, 0}));
        point->GetOrCreateComponent<CustomPropertiesComponent>()->GetArchive()->SetString("type", "controlpoint");
        point->AddComponent(std::make_unique<UserComponent>());
        scene->AddNode(point);
    }
    scene->PlaceFlags(1);
    // Flags are numbered in the order in which the points were added to the scene, not by place.
    EXPECT_EQ(scene->GetFlagPosition(0), Vector2(40, 5));
    EXPECT_EQ(scene->GetFlagPosition(1), Vector2(-60, 5));
    EXPECT_EQ(scene->GetFlagPosition(2), Vector2());
    int flags = 0;
    for (const RefPtr<Entity>& child : scene->GetChildren())
    {
        // The flag hangs somewhere below the scene's child, so each child is searched by name; the
        // comparison adds 1 for a find and 0 otherwise.
        flags += child->FindByName("base_flag") != nullptr;
    }
    EXPECT_EQ(flags, 2);
}

TEST_F(GameSceneTest, HitsBeyondTheGroupsShowNothingAndUnknownResultsCountAsResisted)
{
    EXPECT_EQ(ShotResult::GetName(3), "armorHit");
    EXPECT_EQ(ShotResult::GetName(200), "armorResisted");
    const std::size_t before = scene->GetChildren().size();
    // 250 is a group number past the last one. Such a hit must add no effect to the scene, so the
    // number of children stays the same.
    scene->OnHitDamage(Vector3(), ShotResult::HIT, 250, false);
    EXPECT_EQ(scene->GetChildren().size(), before);
}

TEST_F(GameSceneTest, AHitShowsItsGroupsEffectForTheResultWhereTheShellMet)
{
    EffectPoolManager& pools = *scene->GetEffectPoolManager();
    scene->OnHitDamage({5, 6, 1}, ShotResult::HIT, 2, false);
    // The path leads to the same pool that the hit has just used, so the running effect can be
    // counted there.
    ParticleEffectPool* hit = pools.GetEffectPool("~res:/3d/FX/hits/armor_hit.sc2");
    ASSERT_NE(hit, nullptr);
    ASSERT_EQ(hit->GetActiveCount(), 1u);
    Entity* effect = hit->GetNextEffect();
    EXPECT_EQ(effect->GetParent(), nullptr) << "the only one is taken over";

    const SoundEvent* sound =
        SfxSystem::Instance()->FindSound(SfxSystem::Instance()->StringToIdSound("hits/armor_hit"));
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->GetPosition(), Vector3(5, 6, 1)) << "heard where the shell met the vehicle";

    // 200 is no known result, so the effect shown is the one for resisted armour, in step with
    // GetName(200) above.
    scene->OnHitDamage({5, 6, 1}, static_cast<ShotResult::Enum>(200), 2, true);
    EXPECT_EQ(pools.GetEffectPool("~res:/3d/FX/hits/armor_resisted.sc2")->GetActiveCount(), 1u);
}
} // namespace

namespace
{
TEST_F(GameSceneTest, GrassHidesThroughTheGunUnlessThePlayerWantsIt)
{
    // A map of its own, with grass, loaded into a fresh scene.
    scene = MakeRef<GameScene>();
    RefPtr<Entity> grass = MakeRef<Entity>("grass");
    auto object = MakeRef<RenderObject>(RenderObject::TYPE_VEGETATION);
    grass->AddComponent(std::make_unique<RenderComponent>(object));
    scene->AddNode(grass);
    // The grass has to be in the scene before this call, since it is loaded as part of the map.
    scene->OnLevelLoaded();
    // The camera changes its mode only with a vehicle to look from.
    scene->GetCamera()->SetOwner(scene->AddPrecachedTankModel(nullptr, 1, Vehicle().Get()));

    PlayerOptions& player = *options.GetPlayerOptions();
    for (const bool wanted : {false, true})
    {
        // Set before the change of mode, because that change is when the grass is hidden or left
        // alone. Back in arcade mode the grass must show again in both cases.
        player.showGrassInSniper = wanted;
        scene->GetCamera()->SetMode(GameCamera::MODE_SNIPER, false, false);
        EXPECT_EQ(object->IsHidden(), !wanted) << wanted;
        scene->GetCamera()->SetMode(GameCamera::MODE_ARCADE, false, false);
        EXPECT_FALSE(object->IsHidden()) << wanted;
    }
    // The camera lets go of the vehicle's model before the fixture takes the scene down.
    scene->GetCamera()->SetOwner(nullptr);
}
} // namespace

namespace
{
TEST_F(GameSceneTest, TheMapsShadowColourOrElseMagentaColoursTheShadowRectangle)
{
    const Color dusk(0.2f, 0.25f, 0.4f, 0.6f);
    for (const bool painted : {true, false})
    {
        // Each pass needs a scene of its own, or the colour set by the painted landscape could
        // carry over into the pass without one.
        scene = MakeRef<GameScene>();
        RefPtr<Entity> landscape = MakeRef<Entity>("Landscape");
        if (painted)
        {
            // The colour is a custom property of the landscape entity; without it the expected
            // colour is magenta, while the blend mode is Multiply either way.
            landscape->GetOrCreateComponent<CustomPropertiesComponent>()->GetArchive()->SetColor("ShadowColor", dusk);
        }
        scene->AddNode(landscape);
        scene->OnLevelLoaded();
        scene->AdjustAfterLoad();
        const RenderSystem& render = scene->GetRenderSystem();
        EXPECT_EQ(render.GetShadowRectColor(), painted ? dusk : Color(1.0f, 0.0f, 1.0f, 1.0f)) << painted;
        EXPECT_EQ(render.GetShadowBlendMode(), ShadowPassBlendMode::Multiply);
    }
}
} // namespace

namespace
{
/// A map object of a box of these extents, under levels of detail at these distances.
Entity* AddMapObject(GameScene& scene, const Vector3& extents, std::initializer_list<float> distances,
                     int collisionType = 0, const char* materialName = "paint", float scale = 1.0f)
{
    // Two corners, the origin and `extents`, are enough to give the object its bounding box; the
    // triangle 0, 1, 1 has no area and only makes the data complete.
    Vector<PolygonGroup::Vertex> corners(2);
    corners[1].position = extents;
    auto polygons = MakeRef<PolygonGroup>();
    polygons->SetData(std::move(corners), {0, 1, 1});
    auto object = MakeRef<RenderObject>();
    // The batch's material is an instance whose parent bears `materialName`, so a check by name
    // has to look at the parent.
    object->AddRenderBatch(
        {polygons, MakeRef<NMaterial>(MakeRef<NMaterial>(FastName(materialName), NMaterial::Surface()))});
    RefPtr<Entity> entity = MakeRef<Entity>("object");
    entity->AddComponent(std::make_unique<RenderComponent>(object));
    entity->SetLocalTransform(Matrix4::MakeScale(scale));
    auto* lod = static_cast<LodComponent*>(entity->AddComponent(std::make_unique<LodComponent>()));
    int layer = 0;
    for (const float distance : distances)
    {
        // Each number is where a layer starts: {0, 30} starts layer 0 at 0 and layer 1 at 30, and
        // the remaining layers are not set.
        lod->SetLodLayerDistance(layer++, distance);
    }
    // Type 0 writes no property at all, like a map object that has none.
    if (collisionType != 0)
    {
        entity->GetOrCreateComponent<CustomPropertiesComponent>()->GetArchive()->SetInt32("CollisionType",
                                                                                          collisionType);
    }
    return scene.AddNode(entity);
}

// Returns the near and far distance of every layer up to kMaxLayers, so the tests also see what
// the layers without a distance hold.
std::vector<std::pair<float, float>> Layers(const Entity* entity)
{
    std::vector<std::pair<float, float>> layers;
    for (int layer = 0; layer < LodComponent::kMaxLayers; ++layer)
    {
        const LodComponent::Layer& values = entity->GetComponent<LodComponent>()->GetLodLayer(layer);
        layers.emplace_back(values.nearDistance, values.farDistance);
    }
    return layers;
}

TEST_F(GameSceneTest, MapObjectsTakeTheLevelsDistancesAndAreHiddenByTheirSize)
{
    // The low preset: distances times 0.6, hidden beyond the middle extent over 0.014.
    options.SetSelectedComboIndex({GRAPHICS_SETTINGS, GENERAL_GROUP}, 1);
    // The settings are reloaded after the preset is chosen and before the scene is made, so that
    // the objects are adjusted by the low preset.
    graphics.ReloadSettings();
    scene = MakeRef<GameScene>();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // What the layers without a distance hold once an object is hidden by its size; the effect,
    // which is not hidden, keeps 0 to infinity there.
    const std::pair<float, float> unused{100000.0f, 100010.0f};

    // Its middle extent is 4, scaled to 8 by its transform.
    Entity* rock = AddMapObject(*scene, {2, 6, 4}, {0, 30}, 0, "paint", 2.0f);
    Entity* pebble = AddMapObject(*scene, {0.01f, 0.01f, 0.01f}, {0, 30});
    Entity* bush = AddMapObject(*scene, {1, 1, 1}, {0, 10, 20, 40}, 8, "leaves");
    Entity* tree = AddMapObject(*scene, {1, 1, 1}, {0, 10, 20, 40}, 8, "trunk_bark");
    Entity* sparks = AddMapObject(*scene, {1, 1, 1}, {0, 30});
    sparks->AddComponent(std::make_unique<ParticleEffectComponent>());
    scene->OnLevelLoaded();

    // The start at 30 becomes 30 x 0.6 = 18, and the rock's extent of 8 gives an end at 8 / 0.014,
    // about 571. The pebble's 0.01 would end at about 0.7, before its last level even starts, so
    // its end is 18 + 10 = 28.
    EXPECT_THAT(Layers(rock),
                testing::ElementsAre(std::pair(0.0f, 18.0f), std::pair(18.0f, 8.0f / 0.014f), unused, unused));
    EXPECT_THAT(Layers(pebble), testing::ElementsAre(std::pair(0.0f, 18.0f), std::pair(18.0f, 28.0f), unused, unused))
        << "a small object ends 10 m after its last level starts";
    // Layer 1 still starts at the unscaled 10, while 20 and 40 become 12 and 24. The end is 1 /
    // 0.014, about 71.
    EXPECT_THAT(Layers(bush), testing::ElementsAre(std::pair(0.0f, 10.0f), std::pair(10.0f, 12.0f),
                                                   std::pair(12.0f, 24.0f), std::pair(24.0f, 1.0f / 0.014f)))
        << "a bush keeps its nearest two levels";
    // It has the same collision type and distances as the bush and differs only in its material's
    // name, so here 10 becomes 6.
    EXPECT_EQ(Layers(tree)[1], std::pair(6.0f, 12.0f)) << "one with a trunk is no bush";
    EXPECT_THAT(Layers(sparks), testing::ElementsAre(std::pair(0.0f, 18.0f), std::pair(18.0f, kInfinity),
                                                     std::pair(0.0f, kInfinity), std::pair(0.0f, kInfinity)))
        << "an effect is scaled, but not hidden";
}

TEST_F(GameSceneTest, EditorOnlyGeometryStaysHiddenWithAllBelowItWhateverTheLevelsOfDetailChoose)
{
    scene = MakeRef<GameScene>();
    Entity* marker = AddMapObject(*scene, {1, 1, 1}, {0, 30}, 7);
    Entity* house = AddMapObject(*scene, {1, 1, 1}, {0, 30});
    RefPtr<Entity> inner = MakeRef<Entity>("inner");
    inner->AddComponent(std::make_unique<RenderComponent>(MakeRef<RenderObject>()));
    // The inner object needs a batch, because `shown` is false for an object without any and the
    // last check would then prove nothing.
    inner->GetRenderObject()->AddRenderBatch(marker->GetRenderObject()->GetRenderBatches().front());
    marker->AddNode(inner);
    scene->OnLevelLoaded();
    // Gives the levels of detail time to choose their layers; that choice must not bring the
    // marker back.
    Wait(0.5f);

    const auto shown = [](const Entity* entity) {
        const RenderObject* object = entity->GetRenderObject();
        return std::ranges::any_of(object->GetRenderBatches(),
                                   [&](const RenderBatch& batch) { return object->IsShown(batch); });
    };
    EXPECT_TRUE(shown(house));
    EXPECT_FALSE(shown(marker));
    EXPECT_FALSE(shown(inner.Get())) << "what hangs below it goes with it";
}
} // namespace

namespace
{
TEST_F(GameSceneTest, TheDebugFogThickensTheScenesFogOnlyWhileTheOptionIsOn)
{
    const NMaterial& global = *scene->GetGlobalMaterial();
    const FastName vertexFog(NMaterial::FLAG_VERTEXFOG);
    // A first call with the option off shows that the flag comes from the option and not from the
    // call itself.
    scene->OnDevOptionsChanged();
    EXPECT_FALSE(global.IsFlagEffective(vertexFog)) << "the shipped option is off";

    options.SetValue({DEBUG_FOG, STUFF_GROUP}, VariantType(true));
    // SetValue only stores the option; the scene takes it up here, and turns the fog blue with a
    // density of 1.
    scene->OnDevOptionsChanged();
    EXPECT_TRUE(global.IsFlagEffective(vertexFog));
    EXPECT_EQ(*global.GetPropertyValue(FastName(NMaterial::PARAM_FOG_COLOR)), Vector4(0, 0, 1, 1));
    EXPECT_EQ(global.GetPropertyValue(FastName(NMaterial::PARAM_FOG_DENSITY))->x, 1.0f);
}
} // namespace
