/*
 * Reads an effect from a YAML node into a definition that players share as const, filling absent
 * keys with defaults. The duration is read before the layers, because a layer without an end time
 * emits until the round ends.
 */
#include "Engine/Scene/Particles/ParticleEffectDefinition.h"

#include "Engine/Core/Data/YamlNode.h"
#include "Engine/Render/2D/Sprite.h"

#include <algorithm>

namespace Pelma
{
namespace
{
// Each round must use up some time, since ParticleEffect::Update subtracts whole rounds from a
// step until it is spent.
constexpr float kShortestRound = 0.05f;

/// Two numbers, or one for both.
ParticleLayer::Range ReadRange(const YamlNode& node, float absent)
{
    // The single number is the fallback for the pair, so a lone 2 becomes the range 2 to 2, and an
    // absent node gives the default at both ends.
    const float single = node.AsFloat(absent);
    const Vector2 pair = node.AsVector2({single, single});
    return {pair.x, pair.y};
}

template <class T, class Read>
Vector<T> ReadKeys(const YamlNode& node, T absent, Read read)
{
    Vector<T> keys;
    std::ranges::transform(node, std::back_inserter(keys), read);
    // One key at least, as the sampling of sizes and colours over a particle's life requires.
    return keys.empty() ? Vector<T>{absent} : keys;
}

ParticleLayer ReadLayer(const YamlNode& node, float duration)
{
    return {
        .sprite = Sprite::Create(node["sprite"].AsString()),
        .additive = node["additive"].AsBool(true),
        .emitter = FastName(node["emitter"].AsString()),
        .external = FastName(node["external"].AsString()),
        .startTime = node["startTime"].AsFloat(),
        .endTime = node["endTime"].AsFloat(duration),
        .burst = node["burst"].AsInt32(),
        .rate = node["rate"].AsFloat(),
        .life = ReadRange(node["life"], 1.0f),
        .position = node["position"].AsVector3(),
        .area = node["area"].AsVector3(),
        .direction = node["direction"].AsVector3({0.0f, 0.0f, 1.0f}).Normalized(),
        .spread = node["spread"].AsFloat(),
        .speed = ReadRange(node["speed"], 0.0f),
        .gravity = node["gravity"].AsVector3(),
        .drag = node["drag"].AsFloat(),
        .scale = ReadRange(node["scale"], 1.0f),
        .streak = node["streak"].AsFloat(),
        .sizes = ReadKeys(node["sizes"], 1.0f, [](const YamlNode& key) { return key.AsFloat(); }),
        .colors = ReadKeys(node["colors"], Color::White, [](const YamlNode& key) { return key.AsColor(); }),
    };
}
} // namespace

std::shared_ptr<const ParticleEffectDefinition> ParticleEffectDefinition::Read(const YamlNode& node)
{
    auto definition = std::make_shared<ParticleEffectDefinition>();
    definition->duration = std::max(kShortestRound, node["duration"].AsFloat(1.0f));
    definition->loops = node["loops"].AsBool();
    for (const YamlNode& layer : node["layers"])
    {
        definition->layers.push_back(ReadLayer(layer, definition->duration));
    }
    // Drawing reads the sprite without a null check, so these layers must go before the definition
    // is handed out.
    std::erase_if(definition->layers, [](const ParticleLayer& layer) { return !layer.sprite; });
    return definition;
}

const ParticleLayer* ParticleEffectDefinition::FindEmitterLayer(const FastName& wanted) const
{
    const auto found = std::ranges::find(layers, wanted, &ParticleLayer::emitter);
    // Layers without an emitter hold an empty name, which an empty wanted name would match, hence
    // the validity test. The pointer leads into the definition's own list and lasts no longer than
    // that.
    return wanted.IsValid() && found != layers.end() ? &*found : nullptr;
}
} // namespace Pelma
