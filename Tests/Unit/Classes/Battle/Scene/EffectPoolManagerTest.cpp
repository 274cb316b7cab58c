/*
 * Checks how particle effects are pooled for a battle scene. GetEffectPool finds or makes the pool
 * for a path and counts the request as a use; the pool lends out effect entities, and those that
 * finish while Wait moves the scene on return to its free ones. The tests follow a pool through
 * balancing, reuse of a running effect and shrinking, and then cover paths without a file and a
 * map's own variant.
 */
#include "Classes/Battle/Scene/EffectPoolManager.h"

#include "Classes/Battle/Ground/DestructiblesCache.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Scene/Components/ParticleEffectComponent.h"
#include "Tests/Unit/Classes/Battle/Scene/BattleSceneTest.h"

#include <gmock/gmock.h>

using namespace Pelma;

namespace
{
constexpr char kEarth[] = "~res:/3d/FX/explosion_earth.sc2";
constexpr char kCollision[] = "~res:/3d/FX/collision.sc2";

class EffectPoolManagerTest : public Testing::BattleSceneTest
{
protected:
    EffectPoolManager& Pools() { return *scene->GetEffectPoolManager(); }
};

TEST_F(EffectPoolManagerTest, PoolsShareTheBudgetByHowMuchEachWasUsed)
{
    ParticleEffectPool* earth = nullptr;
    for (int use = 0; use < 30; ++use)
    {
        // Asking for the pool is itself the use that is counted, hence the loop. The 30 and 10
        // requests stand 3 to 1, and so do the expected sizes of 15 and 5.
        earth = Pools().GetEffectPool(kEarth);
    }
    ParticleEffectPool* collision = nullptr;
    for (int use = 0; use < 10; ++use)
    {
        collision = Pools().GetEffectPool(kCollision);
    }
    Pools().EnableBalancing();
    EXPECT_EQ(earth->GetSize(), 15);
    EXPECT_EQ(collision->GetSize(), 5);
    EXPECT_EQ(earth->GetFreeCount(), 15u);
}

TEST_F(EffectPoolManagerTest, AFullPoolTakesOverItsOldestEffectAndAFinishedOneComesBack)
{
    ParticleEffectPool* pool = Pools().GetEffectPool(kEarth);
    pool->PutEffectToScene(Vector3(1, 2, 3));
    // The pool holds a single effect, which is already running, so it is pulled out of the scene
    // and handed over again. It stays counted as active without a parent.
    Entity* first = pool->GetNextEffect();
    EXPECT_EQ(first->GetParent(), nullptr);
    EXPECT_EQ(pool->GetActiveCount(), 1u);

    pool->PutEffectToScene(Vector3(1, 2, 3));
    EXPECT_EQ(first->GetParent(), scene.Get());
    Wait(3.0f);
    EXPECT_EQ(first->GetParent(), nullptr);
    EXPECT_EQ(pool->GetFreeCount(), 1u);
    EXPECT_EQ(pool->GetActiveCount(), 0u);
}

TEST_F(EffectPoolManagerTest, AShrunkPoolTakesTheRunningEffectsItGivesUpOutOfTheScene)
{
    ParticleEffectPool* pool = Pools().GetEffectPool(kEarth);
    pool->Resize(3);
    // Weak pointers, since an effect the pool gives up may be destroyed; the check at the end
    // accepts either a dead effect or one without a parent.
    std::vector<WeakPtr<Entity>> fired;
    for (int shot = 0; shot < 3; ++shot)
    {
        Entity* effect = pool->StartEffect();
        scene->AddNode(RefPtr<Entity>(effect));
        fired.emplace_back(effect);
    }
    // A gun's flash hangs on the vehicle rather than in the scene itself; it takes over the oldest.
    RefPtr<Entity> joint = MakeRef<Entity>();
    scene->AddNode(joint);
    joint->AddNode(RefPtr<Entity>(pool->StartEffect()));

    // Two of the three running effects must go, and one of the three hangs on the joint, so
    // removal cannot assume that the scene is the parent.
    pool->Resize(1);
    EXPECT_EQ(pool->GetActiveCount(), 1u);
    EXPECT_EQ(pool->GetFreeCount(), 0u);
    Wait(3.0f);
    for (const WeakPtr<Entity>& effect : fired)
    {
        EXPECT_EQ(effect ? effect->GetParent() : nullptr, nullptr) << "left behind, stopped, for good";
    }
    EXPECT_TRUE(joint->GetChildren().empty());
    EXPECT_EQ(pool->GetFreeCount(), 1u) << "the one kept comes back once it has finished";
}

TEST_F(EffectPoolManagerTest, AMissingEffectIsLoggedEveryTimeAndNeverRegistered)
{
    EXPECT_EQ(Pools().GetEffectPool("~res:/3d/FX/none.sc2"), nullptr);
    EXPECT_EQ(Pools().GetEffectPool("~res:/3d/FX/none.sc2"), nullptr);
    EXPECT_EQ(Pools().GetEffectPool(""), nullptr);
    // Two requests for the missing file give two errors, so the failure is not remembered, while
    // the empty path gives none.
    EXPECT_THAT(log.Errors(),
                testing::ElementsAre(testing::HasSubstr("GetEffectPool ~res:/3d/FX/none.sc2 is not a file"),
                                     testing::HasSubstr("none.sc2 is not a file")));
    EXPECT_EQ(Pools().GetTotalUseCount(), 0);
}

TEST_F(EffectPoolManagerTest, TheMapsOwnVariantFillsThePoolUnderTheNameAsked)
{
    const std::optional<String> bytes = FileSystem::ReadFile(kCollision);
    ASSERT_TRUE(bytes.has_value());
    // The bytes of another shipped effect make the variant a loadable file, so only its place
    // under m1 decides whether it is chosen.
    WriteResource("3d/FX/m1/explosion_earth.sc2", *bytes);
    DestructiblesCache destructibles;
    destructibles.SetMapName("m1");

    ParticleEffectPool* pool = Pools().GetEffectPool(kEarth);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->GetPath(), "~res:/3d/FX/m1/explosion_earth.sc2");
    EXPECT_EQ(Pools().GetEffectPool(kEarth), pool) << "kept under the plain name";
    EXPECT_EQ(Pools().GetPools().size(), 1u);
}
} // namespace
