#pragma once

#include "Engine/Core/Base/Function.h"
#include "Engine/Core/Math/Matrix4.h"
#include "Engine/Scene/Particles/ParticleEffectDefinition.h"

#include <array>

namespace Pelma
{
/// A particle as it is drawn.
struct ParticleQuad
{
    static constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};

    struct Corner
    {
        Vector3 position;
        Vector2 texCoord;
    };

    std::array<Corner, 4> corners; ///< counter-clockwise
    Color color;
};

/// One playing of a definition, with its living particles.
class ParticleEffect
{
public:
    /// Without a definition it never emits.
    explicit ParticleEffect(std::shared_ptr<const ParticleEffectDefinition> definition = nullptr);

    const std::shared_ptr<const ParticleEffectDefinition>& GetDefinition() const { return definition; }

    /// From the beginning; particles that are alive stay.
    void Start();
    void Stop(bool deleteAllParticles);
    /// Holds until the next start. An effect that has been stopped stays so.
    void StopAfterNRepeats(int count);
    bool IsStopped() const { return roundsLeft <= 0 && GetParticleCount() == 0; }
    std::size_t GetParticleCount() const;

    /// Multiplies the rate of the layers that name it; 1 until it is set. Lasts through starts and stops.
    void SetExternalValue(const FastName& name, float value);
    /// 1 for a value that was never set.
    float GetExternalValue(const FastName& name) const;
    /// Multiplies the rate of every layer, as the scene's detail allows; bursts keep their count.
    void SetRateScale(float scale) { rateScale = scale; }

    /// Particles are born in the space of `emitter`, and do not follow it afterwards.
    void Update(float timeElapsed, const Matrix4& emitter);
    /// Layer by layer, in the plane of the two unit vectors.
    void ForEachQuad(const Vector3& right, const Vector3& up,
                     const Function<void(const ParticleLayer&, const ParticleQuad&)>& visit) const;

private:
    struct Particle
    {
        Vector3 position;
        Vector3 velocity;
        float scale;
        float life;
        float age;
    };

    struct LayerState
    {
        Vector<Particle> particles;
        float owed = 0.0f; ///< the fraction of a particle that the rate has earned so far
    };

    void Move(float timeElapsed);
    void Emit(float from, float to, const Matrix4& emitter);

    std::shared_ptr<const ParticleEffectDefinition> definition;
    Vector<std::pair<FastName, float>> externalValues;
    Vector<LayerState> states; ///< one for each layer
    float time = 0.0f;         ///< within the round
    float rateScale = 1.0f;
    int roundsLeft = 0;
};
} // namespace Pelma
