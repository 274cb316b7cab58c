#pragma once

#include <cstdint>
#include <string_view>

// TODO(DominantMap): read the kinds of a map's four terrain layers from "map_effects.yaml" (GetMaterialForLayer).
/// The kinds of ground. They choose the dust and mud that a vehicle throws up.
class MaterialIndex
{
public:
    enum MaterialEnum : int32_t
    {
        Ground,
        Snow,
        Sand,
        Stone,
        Water,
        Default
    };

    /// `Default` for an unknown name.
    static MaterialEnum GetIndexByName(std::string_view name);
};
