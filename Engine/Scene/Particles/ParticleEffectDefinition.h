#pragma once

#include "Engine/Core/Base/BaseTypes.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Core/Strings/FastName.h"

#include <memory>

namespace Pelma
{
class Sprite;
class YamlNode;

/// One kind of particle. Lengths are metres in a scene and virtual units in a control; times are seconds.
struct ParticleLayer
{
    struct Range
    {
        float low = 0.0f;
        float high = 0.0f;
    };

    RefPtr<Sprite> sprite;
    bool additive = true;
    /// The emitter that the layer belongs to, by which game code finds it; empty for none.
    FastName emitter;
    /// The name of an external value that multiplies the rate, such as a vehicle's speed; empty for none.
    FastName external;

    float startTime = 0.0f;
    float endTime = 0.0f;
    int burst = 0;     ///< born at the start time
    float rate = 0.0f; ///< born each second until the end time
    Range life;

    Vector3 position;
    Vector3 area; ///< half the size of the box around the position in which they are born
    Vector3 direction;
    float spread = 0.0f; ///< degrees from the direction; 180 is everywhere
    Range speed;
    Vector3 gravity;
    float drag = 0.0f; ///< per second

    Range scale;
    float streak = 0.0f;  ///< a particle is drawn out over the way it covers in this time
    Vector<float> sizes;  ///< spread evenly over the life; never empty
    Vector<Color> colors; ///< likewise
};

/// What an effect does, shared by all that play it. `Docs/Models.md` lists the keys.
struct ParticleEffectDefinition
{
    /// A layer whose sprite is missing is left out.
    static std::shared_ptr<const ParticleEffectDefinition> Read(const YamlNode& node);

    /// The first layer of the named emitter; null when it has none.
    const ParticleLayer* FindEmitterLayer(const FastName& emitter) const;

    Vector<ParticleLayer> layers;
    float duration = 0.0f; ///< of one round; above 0
    bool loops = false;
};
} // namespace Pelma
