/*
 * Plays one effect by keeping the living particles of each layer, moving and ageing them, and
 * emitting new ones as the rounds run. Start sets how many rounds are left, Update spends the
 * elapsed time on them, and ForEachQuad turns the survivors into textured quads without changing
 * anything. The states run parallel to the layers of the definition, so one index serves both, and
 * without a definition there are no states to walk. Once the rounds are used up emission ends,
 * while living particles play out unless they are deleted.
 */
#include "Engine/Scene/Particles/ParticleEffect.h"

#include "Engine/Core/Math/MathConstants.h"
#include "Engine/Core/Math/Quaternion.h"
#include "Engine/Core/Math/Random.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/Gpu/Texture.h"

#include <algorithm>
#include <limits>

namespace Pelma
{
namespace
{
constexpr int kForEver = std::numeric_limits<int>::max();
constexpr std::size_t kMaxParticlesInLayer = 2000;

float Pick(const ParticleLayer::Range& range)
{
    return Random::RandFloat(range.low, range.high);
}

Vector3 PickInBox(const Vector3& halfSize)
{
    return halfSize * Vector3(Random::RandFloat(-1, 1), Random::RandFloat(-1, 1), Random::RandFloat(-1, 1));
}

/// Evenly over the cap of the unit sphere.
Vector3 PickInCone(const Vector3& axis, float degrees)
{
    // Equal slices of a sphere's height have equal area, so a uniform height gives an even spread.
    // 0 degrees leaves just the axis, and 180 gives heights from -1 to 1, the whole sphere.
    const float along = Random::RandFloat(std::cos(DegToRad(degrees)), 1.0f);
    // Rounding could push the difference slightly below zero, and the root would then be NaN.
    const float across = std::sqrt(std::max(0.0f, 1.0f - along * along));
    const float around = Random::RandFloat(0.0f, kTwoPi);
    const Matrix4 toAxis = Quaternion::MakeRotation(Vector3(0.0f, 0.0f, 1.0f), axis).GetMatrix();
    return toAxis.TransformDirection({across * std::cos(around), across * std::sin(around), along});
}

// Treats the keys as evenly spaced over 0 to 1 and blends the two around the fraction: with three
// keys, 0.75 gives place 1.5, halfway between the second and the third. There must be at least one
// key, because size() - 1 wraps around on an empty list.
template <class T>
T Sample(const Vector<T>& keys, float fraction)
{
    const float place = fraction * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - static_cast<float>(before));
}
} // namespace

// The parameter has been moved from by the time the states are sized, hence this->. It works
// because definition is declared before states in the class.
ParticleEffect::ParticleEffect(std::shared_ptr<const ParticleEffectDefinition> definition)
    : definition(std::move(definition))
    , states(this->definition ? this->definition->layers.size() : 0)
{
}

void ParticleEffect::Start()
{
    if (definition)
    {
        time = 0.0f;
        roundsLeft = definition->loops ? kForEver : 1;
    }
}

void ParticleEffect::Stop(bool deleteAllParticles)
{
    roundsLeft = 0;
    if (deleteAllParticles)
    {
        // Fresh states also drop the fractions owed, which a plain stop keeps.
        std::ranges::fill(states, LayerState());
    }
}

void ParticleEffect::StopAfterNRepeats(int count)
{
    if (roundsLeft > 0)
    {
        // The round in progress counts: 1 lets it finish and then ends, and 0 stops emission at
        // once.
        roundsLeft = count;
    }
}

void ParticleEffect::SetExternalValue(const FastName& name, float value)
{
    const auto found = std::ranges::find(externalValues, name, &std::pair<FastName, float>::first);
    if (found != externalValues.end())
    {
        found->second = value;
    }
    else
    {
        externalValues.emplace_back(name, value);
    }
}

float ParticleEffect::GetExternalValue(const FastName& name) const
{
    const auto found = std::ranges::find(externalValues, name, &std::pair<FastName, float>::first);
    return found != externalValues.end() ? found->second : 1.0f;
}

std::size_t ParticleEffect::GetParticleCount() const
{
    std::size_t count = 0;
    for (const LayerState& state : states)
    {
        count += state.particles.size();
    }
    return count;
}

void ParticleEffect::Update(float timeElapsed, const Matrix4& emitter)
{
    // Moving comes first, so particles born in this update stay at their birthplace with age 0
    // until the next one.
    Move(timeElapsed);
    // A long step is cut at the round ends. With a duration of 1, a time of 0.75 and 1.5 seconds
    // elapsed, a looping effect emits over 0.75 to 1, 0 to 1 and 0 to 0.25.
    while (definition && roundsLeft > 0 && timeElapsed > 0.0f)
    {
        const float restOfRound = definition->duration - time;
        if (timeElapsed < restOfRound)
        {
            Emit(time, time + timeElapsed, emitter);
            time += timeElapsed;
            return;
        }
        Emit(time, definition->duration, emitter);
        timeElapsed -= restOfRound;
        time = 0.0f;
        --roundsLeft;
    }
}

void ParticleEffect::Move(float timeElapsed)
{
    for (std::size_t index = 0; index < states.size(); ++index)
    {
        const ParticleLayer& layer = definition->layers[index];
        // The exponential makes the slowing independent of the frame rate: two half steps multiply
        // to the same factor as one whole step.
        const float slowing = std::exp(-layer.drag * timeElapsed);
        for (Particle& particle : states[index].particles)
        {
            particle.velocity = (particle.velocity + layer.gravity * timeElapsed) * slowing;
            particle.position += particle.velocity * timeElapsed;
            particle.age += timeElapsed;
        }
        std::erase_if(states[index].particles, [](const Particle& particle) { return particle.age >= particle.life; });
    }
}

void ParticleEffect::Emit(float from, float to, const Matrix4& emitter)
{
    for (std::size_t index = 0; index < states.size(); ++index)
    {
        const ParticleLayer& layer = definition->layers[index];
        LayerState& state = states[index];
        const float rate =
            rateScale * (layer.external.IsValid() ? layer.rate * GetExternalValue(layer.external) : layer.rate);
        // Only the overlap of the step with the layer's time window earns particles. A step from
        // 0.75 to 1.25 with an end time of 1 counts as 0.25 seconds, so a rate of 10 adds 2.5: two
        // are born and 0.5 is carried over.
        state.owed += rate * std::max(0.0f, std::min(to, layer.endTime) - std::max(from, layer.startTime));
        // The start time counts at the beginning of a step but not at its end, so steps that meet
        // there do not both fire the burst.
        if (from <= layer.startTime && layer.startTime < to)
        {
            state.owed += static_cast<float>(layer.burst);
        }

        for (; state.owed >= 1.0f && state.particles.size() < kMaxParticlesInLayer; state.owed -= 1.0f)
        {
            // The life is kept above zero because ForEachQuad divides by it.
            state.particles.push_back({
                .position = emitter.TransformPoint(layer.position + PickInBox(layer.area)),
                .velocity = emitter.TransformDirection(PickInCone(layer.direction, layer.spread)) * Pick(layer.speed),
                .scale = Pick(layer.scale),
                .life = std::fmax(Pick(layer.life), std::numeric_limits<float>::min()),
                .age = 0.0f,
            });
        }
        // In a full layer, whole particles still owed are forgotten, so they do not all burst out
        // once there is room again.
        state.owed -= std::floor(state.owed);
    }
}

void ParticleEffect::ForEachQuad(const Vector3& right, const Vector3& up,
                                 const Function<void(const ParticleLayer&, const ParticleQuad&)>& visit) const
{
    for (std::size_t index = 0; index < states.size(); ++index)
    {
        const ParticleLayer& layer = definition->layers[index];
        const PixelRect& frame = layer.sprite->GetFrameArea(0);
        const auto texCoord = [&](int x, int y) {
            return layer.sprite->GetTexture()->GetTextureCoordinates(Vector2(frame.x + x, frame.y + y));
        };
        const Vector2 topLeft = texCoord(0, 0);
        const Vector2 bottomRight = texCoord(frame.dx, frame.dy);

        for (const Particle& particle : states[index].particles)
        {
            // Move has removed those whose age reached their life, so this stays below 1.
            const float fraction = particle.age / particle.life;
            const float radius = Sample(layer.sizes, fraction) * particle.scale / 2.0f;

            // A streak lies along its way, as that is seen in the plane.
            const Vector2 way =
                Vector2(DotProduct(particle.velocity, right), DotProduct(particle.velocity, up)) * layer.streak;
            const float length = way.Length();
            // A particle at rest, or one without a streak, has no heading to normalise and stands
            // upright along up.
            const Vector2 heading = length > 0.0f ? way / length : Vector2(0.0f, 1.0f);
            // Half the streak is added at each end: a radius of 0.25 and a length of 1 give a quad
            // 1.5 long and 0.5 wide, centred on the particle.
            const Vector3 ahead = (right * heading.x + up * heading.y) * (radius + length / 2.0f);
            const Vector3 aside = (right * heading.y - up * heading.x) * radius;

            visit(layer, {{{{particle.position - aside - ahead, {topLeft.x, bottomRight.y}},
                            {particle.position + aside - ahead, bottomRight},
                            {particle.position + aside + ahead, {bottomRight.x, topLeft.y}},
                            {particle.position - aside + ahead, topLeft}}},
                          Sample(layer.colors, fraction)});
        }
    }
}
} // namespace Pelma
