/*
 * Reuses particle effects instead of cloning one for every use. A pool moves its clones between a
 * free and an active list: a request takes one, and the end of playback brings it back. The
 * manager makes a pool at the first request for a path and, once balancing is enabled, shares its
 * budget among the pools by how often each is used. Uses are counted both in the pool and in the
 * manager, as the shares need both numbers.
 */
#include "Classes/Battle/Scene/EffectPoolManager.h"

#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Scene/Components/ParticleEffectComponent.h"
#include "Engine/Scene/Scene.h"

using namespace Pelma;

namespace
{
constexpr float kBalancingPeriod = 5.0f;

ParticleEffectComponent* GetParticles(Entity* entity)
{
    return entity ? entity->GetComponent<ParticleEffectComponent>() : nullptr;
}
} // namespace

ParticleEffectPool::ParticleEffectPool(const std::string& path, int initialSize, Scene* scene,
                                       EffectPoolManager* manager, int sizeMultiplier)
    : manager(manager)
    , size(initialSize)
    , path(path)
    , scene(scene)
    , sizeMultiplier(sizeMultiplier)
{
    const Entity* root = scene->GetRootNode(path);
    // Without a loaded child there is no prototype: the pool stays empty and requests for an
    // effect return null.
    prototype = root && !root->GetChildren().empty() ? root->GetChildren().front().Get() : nullptr;
    ExtendFreeEffects(initialSize);
}

ParticleEffectPool::~ParticleEffectPool()
{
    manager = nullptr;
}

void ParticleEffectPool::ExtendFreeEffects(int count)
{
    for (int made = 0; prototype && made < count; ++made)
    {
        RefPtr<Entity> effect = prototype->Clone();
        if (auto* particles = GetParticles(effect.Get()))
        {
            // This message is what brings a finished clone back to the free list; one without
            // particles stays active until it is taken over or given up.
            particles->SetPlaybackCompleteMessage({this, &ParticleEffectPool::OnEffectFinished});
        }
        freeEffects.push_back(std::move(effect));
    }
}

Entity* ParticleEffectPool::GetNextEffect()
{
    RefPtr<Entity> effect;
    if (!freeEffects.empty())
    {
        effect = std::move(freeEffects.front());
        freeEffects.pop_front();
    }
    else if (!activeEffects.empty())
    {
        // New uses join at the back, so the front is the oldest: with two clones both running, a
        // third request takes over the first one started. It leaves the list before it is stopped,
        // so a finish message sent by the stop would find no entry and could not put it among the
        // free ones.
        effect = std::move(activeEffects.front());
        activeEffects.pop_front();
        if (auto* particles = GetParticles(effect.Get()))
        {
            particles->Stop(true);
        }
        effect->RemoveFromParent();
    }
    if (!effect)
    {
        return nullptr;
    }
    activeEffects.push_back(effect);
    return effect.Get();
}

Entity* ParticleEffectPool::Fire(const Matrix4& transform)
{
    Entity* effect = GetNextEffect();
    if (!effect)
    {
        return nullptr;
    }
    scene->AddNode(RefPtr<Entity>(effect));
    effect->SetLocalTransform(transform);
    if (auto* particles = GetParticles(effect))
    {
        particles->Start();
        // One repeat lets the playback complete, and so the clone return to the pool.
        particles->StopAfterNRepeats(1);
    }
    CountUse();
    if (manager)
    {
        manager->CountUse();
    }
    return effect;
}

void ParticleEffectPool::PutEffectToScene(const Vector3& position)
{
    Fire(Matrix4::MakeTranslation(position));
}

void ParticleEffectPool::PutEffectToScene(const Matrix4& transform)
{
    Fire(transform);
}

void ParticleEffectPool::PutEffectToSceneWithParameter(const Vector3& position, const std::string& name, float value)
{
    if (auto* particles = GetParticles(Fire(Matrix4::MakeTranslation(position))))
    {
        particles->SetExtertnalValue(name, value);
    }
}

Entity* ParticleEffectPool::StartEffect()
{
    // Unlike `Fire`, this does not put the effect into the scene or place it; that is left to the
    // caller. The pool keeps hold of it and may take it over for a later request.
    Entity* effect = GetNextEffect();
    if (!effect)
    {
        return nullptr;
    }
    GameplayUtils::StartEffectInternal(effect, 1);
    CountUse();
    if (manager)
    {
        manager->CountUse();
    }
    return effect;
}

void ParticleEffectPool::OnEffectFinished(BaseObject* sender, void*, void*)
{
    const auto found = std::ranges::find(activeEffects, sender, &RefPtr<Entity>::Get);
    // An effect that the pool has already taken back or given up is no longer listed, and its
    // message is ignored.
    if (found == activeEffects.end())
    {
        return;
    }
    RefPtr<Entity> effect = std::move(*found);
    activeEffects.erase(found);
    effect->RemoveFromParent();
    freeEffects.push_back(std::move(effect));
}

void ParticleEffectPool::Resize(int count)
{
    if (count < 1)
    {
        return;
    }
    // With a multiplier of 2, a count of 2 makes 4: a pool of 6 gives up two, free ones first,
    // then the running ones started last.
    const int target = count * sizeMultiplier;
    if (target > size)
    {
        ExtendFreeEffects(target - size);
    }
    // `size` still holds the old value, so after growth the surplus is negative and the loop does
    // not run.
    for (int surplus = size - target; surplus > 0; --surplus)
    {
        std::list<RefPtr<Entity>>& from = !freeEffects.empty() ? freeEffects : activeEffects;
        if (from.empty())
        {
            break;
        }
        // A running one given up goes out of the scene too: stopped, it would never tell its end, and would stay
        // where it hangs for the rest of the battle.
        RefPtr<Entity> effect = std::move(from.back());
        from.pop_back();
        if (auto* particles = GetParticles(effect.Get()))
        {
            particles->Stop(true);
        }
        effect->RemoveFromParent();
    }
    size = target;
}

EffectPoolManager::EffectPoolManager(Scene* scene, int budget)
    : scene(scene)
    , budget(budget)
{
}

EffectPoolManager::~EffectPoolManager()
{
    balancingTimer.Stop();
    for (auto& [path, pool] : pools)
    {
        // A pool is reference-counted and may outlive the manager; cleared, the pointer makes it
        // skip the manager's count.
        pool->manager = nullptr;
    }
}

ParticleEffectPool* EffectPoolManager::GetEffectPool(const std::string& path, int multiplier)
{
    if (path.empty())
    {
        return nullptr;
    }
    // Pools are kept under the path as asked for, before it is resolved. The multiplier matters
    // only to the call that makes the pool, and a failure is not kept, so the next request tries
    // the file again.
    auto found = pools.find(path);
    if (found == pools.end())
    {
        RefPtr<ParticleEffectPool> pool = CreateEffectPool(GameplayUtils::FindCustomEffect(path), multiplier);
        if (!pool)
        {
            Logger::Error("ERROR: EffectPoolManager::GetEffectPool %s is not a file, pool=NULL", path);
            return nullptr;
        }
        found = pools.emplace(path, std::move(pool)).first;
    }
    found->second->CountUse();
    CountUse();
    return found->second.Get();
}

RefPtr<ParticleEffectPool> EffectPoolManager::CreateEffectPool(const std::string& file, int multiplier)
{
    if (!FileSystem::IsFile(file))
    {
        return nullptr;
    }
    RefPtr<ParticleEffectPool> pool = MakeRef<ParticleEffectPool>(file, 1, scene, this, multiplier);
    Logger::Debug("EffectPoolManager::CreateEffectPool found file %s, pool=%p", file, static_cast<void*>(pool.Get()));
    return pool;
}

void EffectPoolManager::EnableBalancing()
{
    balancingTimer.SetListener(this);
    balancingTimer.Start(kBalancingPeriod, true);
    // Balances once now instead of waiting for the first period to pass.
    OnTimer(&balancingTimer);
}

void EffectPoolManager::OnTimer(Timer*)
{
    // Also keeps the division below from dividing by zero.
    if (totalUseCount == 0 || pools.empty())
    {
        return;
    }
    for (auto& [path, pool] : pools)
    {
        const int share = pool->GetUseCount() * 100 / totalUseCount;
        // Both divisions round down: with a budget of 50, a pool with 30 of 120 uses has a share
        // of 25 and gets 12. A share rounded down to 0 still gets 1, as `Resize` ignores anything
        // less.
        pool->Resize(std::max(budget * share / 100, 1));
    }
}
