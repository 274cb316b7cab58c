#pragma once

#include "Engine/Core/Base/Message.h"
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

    /// A hidden effect goes on emitting, but none of its particles are drawn.
    void SetHidden(bool isHidden) { hidden = isHidden; }
    bool IsHidden() const { return hidden; }

    /// Multiplies the rate of the layers that name it, such as a vehicle's speed or an explosion's strength.
    void SetExtertnalValue(const String& name, float value) { effect.SetExternalValue(FastName(name), value); }
    float GetExternalValue(const String& name) const { return effect.GetExternalValue(FastName(name)); }

    /// Sent with the entity as its caller in the scene's update, once each time a playing effect has stopped and
    /// its last particle is gone. The handler may take the entity out of the scene.
    void SetPlaybackCompleteMessage(const Message& message) { playbackComplete = message; }

    /// Added to the distance by which blended effects are sorted: the greater, the later it is drawn.
    void SetSortingOffset(float offset) { sortingOffset = offset; }
    float GetSortingOffset() const { return sortingOffset; }

    std::unique_ptr<Component> Clone() const override
    {
        auto copy = std::make_unique<ParticleEffectComponent>(effect.GetDefinition());
        copy->sortingOffset = sortingOffset;
        return copy;
    }

private:
    friend class Scene;

    ParticleEffect effect;
    Message playbackComplete;
    float sortingOffset = 0.0f;
    bool hidden = false;
    bool playing = false; ///< as the last update left it, so that the end is told once
};
} // namespace Pelma
