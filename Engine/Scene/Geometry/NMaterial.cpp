/*
 * Works out what a batch is drawn with from a chain of materials that runs from an instance
 * through its parents. Flags and properties are searched from the instance upwards and the nearest
 * entry wins, while the surface comes from the root of the chain. State flags and blend factors
 * are not inherited: they are read from the instance itself, and a state flag that is not set
 * there falls back on the surface.
 */
#include "Engine/Scene/Geometry/NMaterial.h"

namespace Pelma
{
namespace
{
// Atomic, so that surfaces made on several threads at once still get different keys.
std::atomic<uint32> surfacesMade = 0;
}

NMaterial::NMaterial(const FastName& name, Surface surface)
    : name(name)
    , surface(std::move(surface))
    , sortingKey(surfacesMade++)
{
}

// `parent` must not be null. The key is read through `this->parent` because the parameter has
// already been moved from; that relies on the member `parent` being declared before `sortingKey`.
NMaterial::NMaterial(RefPtr<NMaterial> parent)
    : parent(std::move(parent))
    , sortingKey(this->parent->sortingKey)
{
}

RefPtr<NMaterial> NMaterial::CreateMaterial(const FastName& name, const FastName& templateName, const FastName&)
{
    // The templates differ in their shader and passes, which the renderer picks by the name; the surface only tells
    // how the colour is laid on. One quality serves them all.
    const std::string_view kind = templateName.c_str();
    Surface surface;
    surface.lit = false;
    // The string view makes these comparisons go by content, not by pointer. Any other name,
    // `SHADOW_VOLUME` among them, stays opaque and so is culled by default.
    if (kind == NMaterialName::SILHOUETTE || kind == NMaterialName::TEXTURED_ALPHABLEND ||
        kind == NMaterialName::VERTEXCOLOR_ALPHABLEND)
    {
        surface.blending = Blending::Alpha;
    }
    auto material = MakeRef<NMaterial>(name, std::move(surface));
    material->templateName = templateName;
    return material;
}

bool NMaterial::IsFlagEffective(const FastName& flag) const
{
    for (const NMaterial* material = this; material != nullptr; material = material->parent.Get())
    {
        if (const auto found = material->flags.find(flag); found != material->flags.end())
        {
            return found->second;
        }
    }
    return false;
}

bool NMaterial::IsFlagSwitchedOff(const FastName& flag) const
{
    // Not the opposite of `IsFlagEffective`: for a flag that no material in the chain has set,
    // both return false.
    for (const NMaterial* material = this; material != nullptr; material = material->parent.Get())
    {
        if (const auto found = material->flags.find(flag); found != material->flags.end())
        {
            return !found->second;
        }
    }
    return false;
}

const Vector4* NMaterial::GetPropertyValue(const FastName& property) const
{
    for (const NMaterial* material = this; material != nullptr; material = material->parent.Get())
    {
        if (const auto found = material->properties.find(property); found != material->properties.end())
        {
            // Points into the map of the material that holds the value, so the result must not
            // outlive that material.
            return &found->second;
        }
    }
    return nullptr;
}

void NMaterial::SetStateFlag(const FastName& /*pass*/, uint32 stateFlag, bool on)
{
    // One pass is drawn: the forward one.
    stateFlags[stateFlag] = on;
}

bool NMaterial::IsStateFlagOn(uint32 stateFlag) const
{
    if (const auto found = stateFlags.find(stateFlag); found != stateFlags.end())
    {
        return found->second;
    }
    if (stateFlag == kStateBlend)
    {
        return GetSurface().blending != Blending::Opaque;
    }
    // Without a setting of its own, an alpha surface gives false here for culling and an opaque
    // one true; any flag other than blend and cull is off.
    return stateFlag == kStateCull && GetSurface().blending == Blending::Opaque;
}

void NMaterial::SetBlendFactors(const FastName& /*pass*/, int source, int destination)
{
    blendFactors = {source, destination};
}

NMaterial::Blending NMaterial::GetEffectiveBlending() const
{
    const Blending own = GetSurface().blending;
    if (const auto found = stateFlags.find(kStateBlend); found != stateFlags.end())
    {
        // Switching blending on gives an opaque surface alpha blending, but leaves an additive one
        // additive. Switching it off makes either opaque.
        return !found->second ? Blending::Opaque : own == Blending::Opaque ? Blending::Alpha : own;
    }
    return own;
}
} // namespace Pelma
