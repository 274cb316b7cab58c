#pragma once

#include "Classes/Utils/Timers/Timer.h"
#include "Classes/Utils/Timers/TimerListener.h"
#include "Engine/Core/Animation/AnimatedObject.h"
#include "Engine/Core/Math/Matrix4.h"
#include "Engine/Scene/Entity.h"

#include <list>
#include <map>
#include <string>

class EffectPoolManager;

namespace Pelma
{
class Scene;
}

/// Clones of one effect file for effects that are fired at a point and end by themselves. A finished effect comes
/// back; when all are in use the oldest running one is taken over. Main thread only.
class ParticleEffectPool : public Pelma::AnimatedObject
{
public:
    /// The first child of the file's root is the prototype; it carries the particle effect.
    ParticleEffectPool(const std::string& path, int initialSize, Pelma::Scene* scene, EffectPoolManager* manager,
                       int sizeMultiplier);

    /// Added to the scene at the place and started for one round.
    void PutEffectToScene(const Pelma::Vector3& position);
    void PutEffectToScene(const Pelma::Matrix4& transform);
    void PutEffectToSceneWithParameter(const Pelma::Vector3& position, const std::string& name, float value);
    /// Started for one round; the caller hangs it where it belongs.
    Pelma::Entity* StartEffect();
    /// The effect to use next, in no parent.
    Pelma::Entity* GetNextEffect();
    /// To `count` × the multiplier; below 1 is ignored.
    void Resize(int count);

    int GetSize() const { return size; }
    int GetUseCount() const { return useCount; }
    void CountUse() { ++useCount; }
    std::size_t GetFreeCount() const { return freeEffects.size(); }
    std::size_t GetActiveCount() const { return activeEffects.size(); }
    const std::string& GetPath() const { return path; }

protected:
    ~ParticleEffectPool() override;

private:
    friend class EffectPoolManager;

    void ExtendFreeEffects(int count);
    void OnEffectFinished(Pelma::BaseObject* sender, void* data, void* callerData);
    Pelma::Entity* Fire(const Pelma::Matrix4& transform);

    EffectPoolManager* manager;
    int size = 0;
    std::string path;
    Pelma::Scene* scene;
    std::list<Pelma::RefPtr<Pelma::Entity>> freeEffects;
    std::list<Pelma::RefPtr<Pelma::Entity>> activeEffects; ///< oldest first
    const Pelma::Entity* prototype = nullptr;
    int useCount = 0;
    int sizeMultiplier = 1;
};

/// The effect pools of a battle scene. Every 5 s it shares its budget of instances among them by how much each has
/// been used in the whole battle; each keeps at least one.
class EffectPoolManager : public Pelma::BaseObject, public TimerListener
{
public:
    EffectPoolManager(Pelma::Scene* scene, int budget);

    /// Made at the first request; null for an empty path or a missing file, which is logged each time.
    ParticleEffectPool* GetEffectPool(const std::string& path, int multiplier = 1);
    /// Balances now and every 5 s.
    void EnableBalancing();
    void OnTimer(Timer* timer) override;

    int GetTotalUseCount() const { return totalUseCount; }
    void CountUse() { ++totalUseCount; }
    /// By the path as it was asked for.
    const std::map<std::string, Pelma::RefPtr<ParticleEffectPool>>& GetPools() const { return pools; }

protected:
    ~EffectPoolManager() override;

private:
    Pelma::RefPtr<ParticleEffectPool> CreateEffectPool(const std::string& file, int multiplier);

    Pelma::Scene* scene;
    std::map<std::string, Pelma::RefPtr<ParticleEffectPool>> pools;
    int totalUseCount = 0;
    int budget;
    Timer balancingTimer;
};
