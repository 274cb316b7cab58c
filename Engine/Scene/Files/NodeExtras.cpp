/*
 * Turns the extras of a scene node into components of its entity. A table pairs each key with a
 * reader that builds one component from the value under that key. `AddComponentsFromExtras` walks
 * the table, not the extras, so keys outside the table pass without an error. A reader sees its
 * own value and not the entity, so what depends on other components waits until the table is done.
 */
#include "Engine/Scene/Files/NodeExtras.h"

#include "Engine/Core/Data/YamlNode.h"
#include "Engine/Scene/Components/CustomPropertiesComponent.h"
#include "Engine/Scene/Components/EnvironmentComponent.h"
#include "Engine/Scene/Components/LodComponent.h"
#include "Engine/Scene/Components/ParticleEffectComponent.h"
#include "Engine/Scene/Components/SoundComponent.h"
#include "Engine/Scene/Components/StateComponents.h"
#include "Engine/Scene/Entity.h"

#include <algorithm>
#include <stdexcept>

namespace Pelma
{
namespace
{
std::unique_ptr<Component> ReadProperties(const YamlNode& node)
{
    auto properties = std::make_unique<CustomPropertiesComponent>();
    // The exception travels up to `SceneFile::Read`, which then refuses the whole file.
    if (!properties->GetArchive()->LoadFromYamlNode(&node))
    {
        throw std::runtime_error("a custom property is malformed");
    }
    return properties;
}

std::unique_ptr<Component> ReadLod(const YamlNode& node)
{
    auto lod = std::make_unique<LodComponent>();
    const YamlNode& distances = node["distances"];
    // Distances past `kMaxLayers` are dropped, and a layer without one keeps the component's
    // default.
    for (int layer = 0; layer < std::min<int>(distances.GetCount(), LodComponent::kMaxLayers); ++layer)
    {
        lod->SetLodLayerDistance(layer, distances[layer].AsFloat());
    }
    lod->SetFlags(static_cast<uint32>(node["flags"].AsInt32(0)));
    return lod;
}

std::unique_ptr<Component> ReadEnvironment(const YamlNode& node)
{
    const Environment usual;
    // Keys that are left out take their value from `usual`. The sky depends on `zenithColor` being
    // there; a `sunGlowColor` alone does not turn it on. The direction need not have unit length:
    // (0, 0, -2) becomes (0, 0, -1).
    return std::make_unique<EnvironmentComponent>(Environment{
        .keyDirection = node["keyDirection"].AsVector3(usual.keyDirection).Normalized(),
        .keyColor = node["keyColor"].AsVector3(usual.keyColor),
        .skyColor = node["skyColor"].AsVector3(usual.skyColor),
        .groundColor = node["groundColor"].AsVector3(usual.groundColor),
        .fogColor = node["fogColor"].AsVector3(usual.fogColor),
        .fogDensity = node["fogDensity"].AsFloat(usual.fogDensity),
        .hasSky = node.Get("zenithColor") != nullptr,
        .zenithColor = node["zenithColor"].AsVector3(usual.zenithColor),
        .sunGlowColor = node["sunGlowColor"].AsVector3(usual.sunGlowColor),
    });
}

std::unique_ptr<Component> ReadParticles(const YamlNode& node)
{
    return std::make_unique<ParticleEffectComponent>(ParticleEffectDefinition::Read(node));
}

std::unique_ptr<Component> ReadSounds(const YamlNode& node)
{
    auto sounds = std::make_unique<SoundComponent>();
    for (const YamlNode& event : node)
    {
        sounds->AddAmbience(event.AsString());
    }
    return sounds;
}

std::unique_ptr<Component> ReadSwitch(const YamlNode& node)
{
    auto component = std::make_unique<SwitchComponent>();
    component->SetSwitchIndex(node.AsInt32(0));
    return component;
}

std::unique_ptr<Component> ReadActions(const YamlNode& node)
{
    Vector<FastName> names;
    for (const YamlNode& action : node)
    {
        names.push_back(action.AsFastName());
    }
    return std::make_unique<ActionComponent>(std::move(names));
}

// The value is not looked at, so `"user": false` adds the component too. The unused parameter
// gives the signature that the table needs.
template <class T>
std::unique_ptr<Component> ReadMarker(const YamlNode& /*node*/)
{
    return std::make_unique<T>();
}

constexpr std::pair<std::string_view, std::unique_ptr<Component> (*)(const YamlNode&)> kReaders[] = {
    {"properties", ReadProperties},
    {"lod", ReadLod},
    {"environment", ReadEnvironment},
    {"particles", ReadParticles},
    {"sounds", ReadSounds},
    {"switch", ReadSwitch},
    {"actions", ReadActions},
    {"speedTree", ReadMarker<SpeedTreeComponent>},
    {"animation", ReadMarker<AnimationComponent>},
    {"user", ReadMarker<UserComponent>},
};
} // namespace

void AddComponentsFromExtras(Entity& entity, const YamlNode& extras)
{
    for (const auto& [key, read] : kReaders)
    {
        if (const YamlNode* node = extras.Get(key))
        {
            entity.AddComponent(read(*node));
        }
    }
    // `ReadSwitch` set the index before the component had an entity. Setting the same index again
    // is what reaches the render object, so the caller must have added that one by now.
    if (auto* states = entity.GetComponent<SwitchComponent>())
    {
        states->SetSwitchIndex(states->GetSwitchIndex()); // the render object shows that state from the start
    }
}
} // namespace Pelma
