#include "Classes/Battle/Scene/GameScene.h"

#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Scene/EffectPoolManager.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Scene/Components/CustomPropertiesComponent.h"
#include "Engine/Scene/Components/RenderComponent.h"
#include "Engine/Scene/Components/StateComponents.h"
#include "Engine/Scene/Drawing/RenderSystem.h"
#include "Engine/Scene/Geometry/RenderObject.h"
#include "Engine/Sound/SoundEvent.h"
#include "Tests/Unit/Classes/Battle/Scene/BattleSceneTest.h"

#include <gmock/gmock.h>

using namespace Pelma;

namespace
{
class GameSceneTest : public Testing::BattleSceneTest
{
protected:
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
    AddSpawnPoint({500, 500, 0}, 1, false);
    scene->PlaceFlags(1);
    ASSERT_EQ(scene->GetOwnSpawnAreas().size(), 1u);
    const AABBox2& own = scene->GetOwnSpawnAreas().at(1);
    EXPECT_EQ(own.min, Vector2(10, -5));
    EXPECT_EQ(own.max, Vector2(30, 20));
    EXPECT_EQ(scene->GetEnemySpawnAreas().size(), 1u);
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
    EXPECT_EQ(scene->GetFlagPosition(0), Vector2(40, 5));
    EXPECT_EQ(scene->GetFlagPosition(1), Vector2(-60, 5));
    EXPECT_EQ(scene->GetFlagPosition(2), Vector2());
    int flags = 0;
    for (const RefPtr<Entity>& child : scene->GetChildren())
    {
        flags += child->FindByName("base_flag") != nullptr;
    }
    EXPECT_EQ(flags, 2);
}

TEST_F(GameSceneTest, HitsBeyondTheGroupsShowNothingAndUnknownResultsCountAsResisted)
{
    EXPECT_EQ(ShotResult::GetName(3), "armorHit");
    EXPECT_EQ(ShotResult::GetName(200), "armorResisted");
    const std::size_t before = scene->GetChildren().size();
    scene->OnHitDamage(Vector3(), ShotResult::HIT, 250, false);
    EXPECT_EQ(scene->GetChildren().size(), before);
}

TEST_F(GameSceneTest, AHitShowsItsGroupsEffectForTheResultWhereTheShellMet)
{
    EffectPoolManager& pools = *scene->GetEffectPoolManager();
    scene->OnHitDamage({5, 6, 1}, ShotResult::HIT, 2, false);
    ParticleEffectPool* hit = pools.GetEffectPool("~res:/3d/FX/hits/armor_hit.sc2");
    ASSERT_NE(hit, nullptr);
    ASSERT_EQ(hit->GetActiveCount(), 1u);
    Entity* effect = hit->GetNextEffect();
    EXPECT_EQ(effect->GetParent(), nullptr) << "the only one is taken over";

    const SoundEvent* sound =
        SfxSystem::Instance()->FindSound(SfxSystem::Instance()->StringToIdSound("hits/armor_hit"));
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->GetPosition(), Vector3(5, 6, 1)) << "heard where the shell met the vehicle";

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
    scene->OnLevelLoaded();
    // The camera changes its mode only with a vehicle to look from.
    scene->GetCamera()->SetOwner(scene->AddPrecachedTankModel(nullptr, 1, Vehicle().Get()));

    PlayerOptions& player = *options.GetPlayerOptions();
    for (const bool wanted : {false, true})
    {
        player.showGrassInSniper = wanted;
        scene->GetCamera()->SetMode(GameCamera::MODE_SNIPER, false, false);
        EXPECT_EQ(object->IsHidden(), !wanted) << wanted;
        scene->GetCamera()->SetMode(GameCamera::MODE_ARCADE, false, false);
        EXPECT_FALSE(object->IsHidden()) << wanted;
    }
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
        scene = MakeRef<GameScene>();
        RefPtr<Entity> landscape = MakeRef<Entity>("Landscape");
        if (painted)
        {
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
