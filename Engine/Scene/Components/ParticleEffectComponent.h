#pragma once

#include "Engine/Scene/Components/Component.h"
#include "Engine/Scene/Particles/ParticleEffect.h"

namespace Pelma
{
/// Emits particles at its entity's place. It never starts by itself, and runs only while the entity is in a scene.
class ParticleEffectComponent final : public Component
{
public:
    static constexpr eType kType = PARTICLE_EFFECT_COMPONENT;

    explicit ParticleEffectComponent(std::shared_ptr<const ParticleEffectDefinition> definition = nullptr)
        : Component(kType)
        , effect(std::move(definition))
    {
    }

    void Start() { effect.Start(); }
    void Stop(bool deleteAllParticles = true) { effect.Stop(deleteAllParticles); }
    void StopAfterNRepeats(int count) { effect.StopAfterNRepeats(count); }
    bool IsStopped() const { return effect.IsStopped(); }

    ParticleEffect& GetEffect() { return effect; }

    std::unique_ptr<Component> Clone() const override
    {
        return std::make_unique<ParticleEffectComponent>(effect.GetDefinition());
    }

private:
    ParticleEffect effect;
};
} // namespace Pelma
