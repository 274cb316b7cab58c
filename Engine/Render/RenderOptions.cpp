/*
 * Gives each render option a readable name, looked up by its number. The names must stand in the
 * order of the enum: the assertion notices a missing name but not two that are swapped.
 * `OPTIONS_COUNT` itself has no name.
 */
#include "Engine/Render/RenderOptions.h"

#include <iterator>

namespace Pelma
{
const char* RenderOptions::GetOptionName(eOption option)
{
    static constexpr const char* kNames[] = {
        "Draw Opaque",       "Draw Transparent",    "Draw Landscape",   "Draw Water",       "Draw Vegetation",
        "Draw Sprites",      "Draw Text",           "Draw Shadows",     "Enable Fog",       "Draw Particles",
        "Draw Silhouettes",  "Draw Skinned Meshes", "Draw Reflections", "Draw Refractions", "Enable Lighting",
        "Enable Textures",   "Frustum Culling",     "Static Occlusion", "Update LODs",      "Update Particles",
        "Update Animations", "Update Wind",         "Batch Sprites",    "Enable Clipping",
    };
    static_assert(std::size(kNames) == OPTIONS_COUNT);
    return kNames[option];
}
} // namespace Pelma
