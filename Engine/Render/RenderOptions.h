/*
 * Keeps one bit for each rendering switch, which drawing code can ask for before it does the work.
 * The enum values are the bit positions, and they also index the table of names.
 */
#pragma once

#include <bitset>

namespace Pelma
{
/// Switches for finding out what a frame spends its time on. All start on.
class RenderOptions
{
public:
    enum eOption
    {
        OPAQUE_DRAW = 0,
        TRANSPARENT_DRAW = 1,
        LANDSCAPE_DRAW = 2,
        WATER_DRAW = 3,
        VEGETATION_DRAW = 4,
        SPRITE_DRAW = 5,
        TEXT_DRAW = 6,
        SHADOW_DRAW = 7,
        FOG_ENABLE = 8,
        PARTICLES_DRAW = 9,
        SILHOUETTE_DRAW = 10,
        SKINNED_MESH_DRAW = 11,
        REFLECTION_DRAW = 12,
        REFRACTION_DRAW = 13,
        LIGHTING_ENABLE = 14,
        TEXTURES_ENABLE = 15,
        FRUSTUM_CULLING = 16,
        STATIC_OCCLUSION = 17,
        LOD_UPDATE = 18,
        PARTICLES_UPDATE = 19,
        ANIMATIONS_UPDATE = 20,
        WIND_UPDATE = 21,
        SPRITE_BATCHING = 22,
        CLIPPING_ENABLE = 23,

        // Stays last, so that it equals the number of switches and sizes the bitset.
        OPTIONS_COUNT
    };

    bool IsOptionEnabled(eOption option) const { return !disabled[option]; }
    void SetOption(eOption option, bool enabled) { disabled[option] = !enabled; }
    static const char* GetOptionName(eOption option);

private:
    // Stored inverted: a new bitset is all zeros, which makes every option start enabled.
    std::bitset<OPTIONS_COUNT> disabled;
};
} // namespace Pelma
